#include "ui/Unit2.h"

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
