#pragma once
// The window's fixed text colours and how a control's text takes one.

#include <QColor>

class QWidget;

namespace text_colour {
inline const QColor kRed(255, 0, 0);
inline const QColor kPurple(128, 0, 128);
inline const QColor kBlue(0, 0, 255);
inline const QColor kBlack(0, 0, 0);
} // namespace text_colour

// Sets the colour of the control's own text through its palette: the window
// text of labels, radio buttons and check boxes, the text of edits and combo
// boxes. A disabled control keeps the style's greyed text.
void SetTextColour(QWidget *control, const QColor &colour);

// The colour the control's text shows while enabled.
QColor TextColour(const QWidget *control);
