#pragma once
// A drop-down list that is given its font when it is made. A QComboBox
// builds its list popup (a window with a list view, scroll bars and scroll
// arrows) the moment its font changes, to hand the font on; sixteen camera
// rows would build sixteen popups at start-up that may never open. This one
// takes its first font before there is a popup to hand it to: the popup, built
// when the list first opens, inherits the box's font as it always does.

#include <QComboBox>

class QFont;

class RowComboBox : public QComboBox {
public:
  RowComboBox(const QFont &font, QWidget *parent);

protected:
  void changeEvent(QEvent *event) override;

private:
  bool constructing_ = true;
};
