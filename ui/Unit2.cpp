#include "ui/Unit2.h"

#include <algorithm>

#include <QKeyEvent>

#include "ui/form_extras.h"
#include "ui/window_fonts.h"

TForm2 *Form2 = nullptr;

namespace {
constexpr int kClientWidth = 264;
constexpr int kClientHeight = 100;
} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
  InstallFontSubstitutes();
  setupUi(this);
  ApplyFormExtras(this);
  // A dialog border: fixed size, a close box, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
}

void TForm2::ShowModalOver(const QWidget *owner) {
  if (!placed_) {
    placed_ = true;
    // Outer sizes; a dialog never shown has no frame yet, so it is taken to
    // get one like the owner's.
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frameMargins = ownerFrame.size() - owner->geometry().size();
    const QSize outer = frameGeometry().size() == size() ? size() + frameMargins
                                                         : frameGeometry().size();
    const int left = ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2;
    const int top = ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2;
    move(std::max(left, 0), std::max(top, 0));
  }
  exec();
}

void TForm2::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Escape:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    event->accept();
    return;
  default:
    QDialog::keyPressEvent(event);
  }
}
