#include "ui/text_colour.h"

#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

// The first role is the one the control's own text is read from.
std::vector<QPalette::ColorRole> TextRoles(const QWidget *control) {
  if (qobject_cast<const QComboBox *>(control))
    // A drop-down list draws its text as a button's, an editable one in its
    // line edit; the list items use Text.
    return {QPalette::Text, QPalette::ButtonText};
  if (qobject_cast<const QLineEdit *>(control))
    return {QPalette::Text};
  return {QPalette::WindowText};
}

} // namespace

void SetTextColour(QWidget *control, const QColor &colour) {
  QPalette palette = control->palette();
  for (QPalette::ColorRole role : TextRoles(control)) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
  }
  control->setPalette(palette);
}

QColor TextColour(const QWidget *control) {
  return control->palette().color(QPalette::Active, TextRoles(control).front());
}
