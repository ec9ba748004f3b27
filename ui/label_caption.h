#pragma once
// Labels size themselves to their caption in their font: the left and top
// edges stay, the label grows or shrinks to the right. Qt does not resize a
// label placed without a layout, so every caption change goes through here.

class QLabel;
class QString;

void SetCaption(QLabel *label, const QString &caption);

// Sizes the label to its current caption.
void FitToCaption(QLabel *label);
