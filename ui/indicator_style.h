#pragma once
// The form's radio buttons and check boxes are sized for a 13-pixel
// indicator followed by a 4-pixel gap before the caption. Qt's Fusion style
// uses more room and would cut the end of captions such as "Record Time :";
// these buttons keep the form's proportions instead.

class QAbstractButton;
class QWidget;

// Gives every radio button and check box inside the window the form's
// indicator size and caption gap.
void UseFormIndicatorMetrics(QWidget *window);
// The same for one button made later (a radio button or check box; other
// buttons keep their style).
void UseFormIndicatorMetricsFor(QAbstractButton *button);
