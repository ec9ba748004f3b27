#include "ui/form_extras.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "ui/label_caption.h"
#include "ui/window_fonts.h"

namespace {

// The form's font of a control: its pixel height, and the family it names
// as the face that draws it (window_fonts.h).
void ApplyFormFont(QWidget *widget) {
  const QVariant height = widget->property("fontPixelHeight");
  if (!height.isValid())
    return;
  QFont font = widget->font();
  font.setPixelSize(height.toInt());
  font.setFamily(FormFamily(font.family()));
  widget->setFont(font);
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
    ApplyFormFont(*widget);
  ApplyFormFont(form);
  for (QLabel *label : form->findChildren<QLabel *>())
    FitToCaption(label);
}
