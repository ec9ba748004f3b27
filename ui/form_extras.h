#pragma once
// Settings of the form descriptions (Unit1.ui, Unit2.ui) that Qt Designer has
// no property for are stored there as dynamic properties and applied here,
// right after setupUi:
//   fontPixelHeight  int   the font's character height in pixels
//   itemHeight       int   height of a combo box's list items in pixels
// and every label is sized to its caption.

class QWidget;

void ApplyFormExtras(QWidget *form);
