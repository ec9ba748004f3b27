#pragma once
// Settings of the form descriptions (Unit1.ui, Unit2.ui) that Qt Designer has
// no property for are stored there as dynamic properties and applied here,
// right after setupUi:
//   fontPixelHeight  int   the font's character height in pixels
// and every label is sized to its caption. A drop-down list's
//   itemHeight       int   height of its list items in pixels
// is applied by the list itself when it first opens (drop_down_list.h).

class QWidget;

void ApplyFormExtras(QWidget *form);
