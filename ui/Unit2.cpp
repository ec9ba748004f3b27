#include "ui/Unit2.h"

#include <algorithm>
#include <utility>

#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>

#include "ui/form_extras.h"
#include "ui/window_placement.h"

TForm2 *Form2 = nullptr;

namespace {
constexpr int kAboutClientWidth = 264;
constexpr int kAboutClientHeight = 100;
} // namespace

TForm2::TForm2(QWidget *parent) : QDialog(parent) {
  setupUi(this);
  ApplyFormExtras(this);
  // A dialog border: fixed size, a close box, no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kAboutClientWidth, kAboutClientHeight);
}

void TForm2::ShowModalOver(const QWidget *owner) {
  if (!placed_) {
    placed_ = true;
    centreOver_ = owner;
  }
  exec();
}

void TForm2::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!centreOver_)
    return;
  // Centred by the outer sizes of both windows, halves toward zero, never
  // above or left of the screen's origin. Until the dialog is framed its
  // frame is taken to be like the owner's.
  const QWidget *ownerWidget = std::exchange(centreOver_, nullptr);
  const QWindow *owner = ownerWidget->windowHandle();
  const QRect ownerFrame = owner ? owner->frameGeometry() : ownerWidget->frameGeometry();
  PlaceOuter(
      this,
      [ownerFrame](QSize outer) {
        const int left = ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2;
        const int top = ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2;
        return QPoint(std::max(left, 0), std::max(top, 0));
      },
      owner ? owner->frameMargins() : QMargins());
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
