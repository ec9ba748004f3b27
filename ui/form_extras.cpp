#include "ui/form_extras.h"

#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVariant>
#include <QWidget>

#include "ui/label_caption.h"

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

void ApplyItemHeight(QWidget *widget) {
  const QVariant height = widget->property("itemHeight");
  auto *box = qobject_cast<QComboBox *>(widget);
  if (height.isValid() && box)
    box->setItemDelegate(new FixedItemHeightDelegate(height.toInt(), box));
}

} // namespace

void ApplyFormExtras(QWidget *form) {
  // Heights go on the innermost controls first (findChildren lists every
  // parent before its children): a control that already holds its own
  // height keeps its font when its parent's height changes later, so each
  // font changes once. Parents first, every height set on the form or a
  // group box would first reach all the controls below it, and combo boxes
  // and edits would load and lay out fonts in sizes no control keeps. Only
  // the size changes here, so the fonts come out the same either way.
  const QList<QWidget *> widgets = form->findChildren<QWidget *>();
  for (auto widget = widgets.crbegin(); widget != widgets.crend(); ++widget)
    ApplyPixelHeight(*widget);
  ApplyPixelHeight(form);
  for (QWidget *widget : widgets) {
    ApplyItemHeight(widget);
  }
  for (QLabel *label : form->findChildren<QLabel *>())
    FitToCaption(label);
}
