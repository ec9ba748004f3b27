// On a dark desktop every text of the main window, the About dialog and the
// error message box stays as readable as on a light one: the WCAG contrast
// ratio between each text's colour and the background behind it is not
// below what the same text has with the light palette.

#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QTest>

#include "calc/errors.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/design_palette.h"
#include "ui/error_display.h"
#include "window_driver.h"

namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor &colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The roles a control draws its text and the background behind it with.
std::pair<QPalette::ColorRole, QPalette::ColorRole> TextRoles(const QWidget *w) {
  if (qobject_cast<const QLineEdit *>(w))
    return {QPalette::Text, QPalette::Base};
  if (const auto *box = qobject_cast<const QComboBox *>(w))
    return box->isEditable() ? std::pair{QPalette::Text, QPalette::Base}
                             : std::pair{QPalette::ButtonText, QPalette::Button};
  if (qobject_cast<const QPushButton *>(w))
    return {QPalette::ButtonText, QPalette::Button};
  return {QPalette::WindowText, QPalette::Window}; // labels, ticks, group titles, menu bar
}

bool HasText(const QWidget *w) {
  if (const auto *label = qobject_cast<const QLabel *>(w))
    return !label->text().isEmpty();
  if (const auto *button = qobject_cast<const QAbstractButton *>(w))
    return !button->text().isEmpty();
  if (const auto *group = qobject_cast<const QGroupBox *>(w))
    return !group->title().isEmpty();
  return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
         qobject_cast<const QMenuBar *>(w);
}

// The contrast of every shown text of the window, by window and control.
void AddContrasts(const QWidget *window, QMap<QString, double> &contrasts) {
  QList<const QWidget *> controls{window};
  for (const QWidget *w : window->findChildren<QWidget *>())
    controls << w;
  for (const QWidget *w : controls) {
    if (!w->isVisibleTo(window) || !HasText(w))
      continue;
    const auto [text, background] = TextRoles(w);
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette &palette = w->palette();
    const auto nameOf = [](const QWidget *o) {
      return o->objectName().isEmpty() ? QString(o->metaObject()->className()) : o->objectName();
    };
    QString name = nameOf(window) + "/" + nameOf(w);
    if (const auto *label = qobject_cast<const QLabel *>(w); label && w->objectName().isEmpty())
      name += " " + label->text();
    contrasts[name] = ContrastRatio(palette.color(group, text), palette.color(group, background));
  }
}

// Both windows as a user sees them after a calculation with 16 cameras, one
// alarm active (red and black captions), and the message box of an error.
QMap<QString, double> ContrastsOfEveryText() {
  QMap<QString, double> contrasts;
  TCalculator main;
  main.show();
  if (!QTest::qWaitForWindowExposed(&main))
    return {};
  if (!ChooseFromList(main.CBox_CAM, "16") || !SetRow(main, 0, true, "DOUBLE"))
    return {};
  PressCalculate(main);
  AddContrasts(&main, contrasts);

  TForm2 about;
  about.show();
  if (!QTest::qWaitForWindowExposed(&about))
    return {};
  AddContrasts(&about, contrasts);

  ModalBoxWatcher watcher([&contrasts](QMessageBox *box) { AddContrasts(box, contrasts); });
  ShowError(std::make_exception_ptr(calc::EZeroDivide()));
  return contrasts;
}

// Dark palettes as the platform themes give them (colours read off the
// windows under each theme).
QPalette DarkPalette(const QColor &window, const QColor &base, const QColor &text,
                     const QColor &button) {
  QPalette p(button, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(160));
  p.setColor(QPalette::Disabled, QPalette::Text, text.darker(160));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(160));
  return p;
}

} // namespace

class DarkDesktopTest : public QObject {
  Q_OBJECT

  QMap<QString, double> light;

private slots:
  void initTestCase() {
    // A light desktop: Qt's palette without a platform theme, which is the
    // palette the program keeps for a dark desktop.
    const QPalette qtLight = QApplication::palette();
    QVERIFY(!IsDarkPalette(qtLight));
    for (int g = 0; g < QPalette::NColorGroups; ++g)
      for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto group = QPalette::ColorGroup(g);
        const auto role = QPalette::ColorRole(r);
        if (role != QPalette::NoRole)
          QVERIFY2(DesignPalette().color(group, role).rgba() == qtLight.color(group, role).rgba(),
                   qPrintable(QString("group %1, role %2").arg(g).arg(r)));
      }
    KeepDesignedColoursReadable();
    light = ContrastsOfEveryText();
    // Every kind of text is there: a purple list, a purple and a red field,
    // the blue line, black and red captions, the About texts, the message.
    for (const char *name : {"Calculator/ComboBox7", "Calculator/Edit_HDD", "Calculator/Edit_Hr",
                             "Calculator/ALabel8", "Calculator/ALabel4", "Calculator/GLabel6",
                             "Calculator/CamRateEdit16", "Calculator/AButton", "Form2/Label1"})
      QVERIFY2(light.contains(name), name);
    QVERIFY2(std::any_of(light.keyBegin(), light.keyEnd(),
                         [](const QString &n) { return n.contains("qt_msgbox_label"); }),
             "the message box's text was not seen");
  }

  void darkPaletteIsSeenAsDark_data() { dark_data(); }
  void darkPaletteIsSeenAsDark() {
    QFETCH(QPalette, palette);
    QVERIFY(IsDarkPalette(palette));
  }

  void everyTextAsReadableAsOnALightDesktop_data() { dark_data(); }
  void everyTextAsReadableAsOnALightDesktop() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    KeepDesignedColoursReadable();
    const QMap<QString, double> dark = ContrastsOfEveryText();
    QCOMPARE(dark.keys(), light.keys());
    QStringList lessReadable;
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
      if (dark[it.key()] < it.value() - 1e-9)
        lessReadable << QString("%1: contrast %2 on the dark desktop, %3 on a light one")
                            .arg(it.key())
                            .arg(dark[it.key()], 0, 'f', 2)
                            .arg(it.value(), 0, 'f', 2);
    }
    QVERIFY2(lessReadable.isEmpty(), qPrintable(lessReadable.join("\n")));
  }

private:
  void dark_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("gtk3, Adwaita:dark")
        << DarkPalette(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xec),
                       QColor(0x35, 0x35, 0x35));
    QTest::newRow("qt6ct, darker")
        << DarkPalette(QColor(0x42, 0x42, 0x42), QColor(0x2e, 0x2e, 0x2e), QColor(0xf0, 0xf0, 0xf0),
                       QColor(0x4a, 0x4a, 0x4a));
  }
};

QTEST_MAIN(DarkDesktopTest)
#include "test_dark_desktop.moc"
