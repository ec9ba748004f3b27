#include "ui/form_extras.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVariant>
#include <QWidget>

#include "ui/label_caption.h"
#include "ui/typed_length_validator.h"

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

void ApplyPixelHeight(QWidget *widget) {
  const QVariant height = widget->property("fontPixelHeight");
  if (!height.isValid())
    return;
  QFont font = widget->font();
  font.setPixelSize(height.toInt());
  widget->setFont(font);
}

void ApplyTypedLength(QWidget *widget) {
  const QVariant length = widget->property("maxTypedLength");
  auto *edit = qobject_cast<QLineEdit *>(widget);
  if (length.isValid() && edit)
    edit->setValidator(new TypedLengthValidator(length.toInt(), edit));
}

void ApplyItemHeight(QWidget *widget) {
  const QVariant height = widget->property("itemHeight");
  auto *box = qobject_cast<QComboBox *>(widget);
  if (height.isValid() && box)
    box->setItemDelegate(new FixedItemHeightDelegate(height.toInt(), box));
}

} // namespace

void ApplyFormExtras(QWidget *form) {
  // findChildren lists every parent before its children, so a control's
  // font is final before its children copy it.
  ApplyPixelHeight(form);
  const QList<QWidget *> widgets = form->findChildren<QWidget *>();
  for (QWidget *widget : widgets) {
    ApplyPixelHeight(widget);
    ApplyTypedLength(widget);
    ApplyItemHeight(widget);
  }
  for (QLabel *label : form->findChildren<QLabel *>())
    FitToCaption(label);
}
