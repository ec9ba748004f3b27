#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFont>
#include <QStyledItemDelegate>
#include <QVariant>

namespace {

class FixedItemHeightDelegate : public QStyledItemDelegate {
public:
  FixedItemHeightDelegate(int height, QObject *parent)
      : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

private:
  int height_;
};

} // namespace

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent) {}

DropDownList::DropDownList(const QFont &font, QWidget *parent) : QComboBox(parent) {
  setFont(font);
}

void DropDownList::showPopup() {
  if (!itemHeightSet_) {
    itemHeightSet_ = true;
    const QVariant height = property("itemHeight");
    if (height.isValid())
      setItemDelegate(new FixedItemHeightDelegate(height.toInt(), this));
  }
  QComboBox::showPopup();
}

QSize DropDownList::sizeHint() const {
  sizeHintComputed_ = true;
  return QComboBox::sizeHint();
}

QSize DropDownList::minimumSizeHint() const {
  sizeHintComputed_ = true;
  return QComboBox::minimumSizeHint();
}

bool DropDownList::HasPopup() const {
  // The popup's list view is the only item view inside the box.
  return findChild<QAbstractItemView *>() != nullptr;
}

void DropDownList::changeEvent(QEvent *event) {
  // Without a popup and a computed size hint, a new font leaves QComboBox
  // nothing to update but what QWidget updates: repaint and new geometry.
  if (event->type() == QEvent::FontChange && !sizeHintComputed_ && !HasPopup()) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}
