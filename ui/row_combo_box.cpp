#include "ui/row_combo_box.h"

#include <QEvent>
#include <QFont>

RowComboBox::RowComboBox(const QFont &font, QWidget *parent) : QComboBox(parent) {
  setFont(font);
  constructing_ = false;
}

void RowComboBox::changeEvent(QEvent *event) {
  // While constructing, the box has no popup to update, no line edit and no
  // size hint computed yet: only QWidget's part of the font change applies.
  if (constructing_ && event->type() == QEvent::FontChange) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}
