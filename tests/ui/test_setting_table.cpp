// The window's form keeps its own copy of the settings' lists, captions and
// starting choices (ui/Unit1.ui); they must be the table's
// (calc/setting_table.h), which the command line, --help and the plan read.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "calc/setting_table.h"
#include "list_items.h"
#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "user_input.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList Texts(std::span<const std::string_view> texts) {
  QStringList out;
  for (std::string_view text : texts)
    out << Text(text);
  return out;
}

QStringList Numbers(int from, int to) {
  QStringList out;
  for (int n = from; n <= to; ++n)
    out << QString::number(n);
  return out;
}

// What the form shows for a setting: its list's entries and the entry chosen
// at the start.
QStringList TableItems(const calc::TSetting &setting) {
  return setting.Kind == calc::TSettingKind::Number ? Numbers(setting.From, setting.To)
                                                    : Texts(setting.Texts);
}

QString TableDefault(const calc::TSetting &setting) {
  return setting.Kind == calc::TSettingKind::Number
             ? QString::number(setting.Default)
             : Text(setting.Texts[static_cast<std::size_t>(setting.Default)]);
}

// A button's text as shown: "&&" is one "&".
QString ShownText(const QAbstractButton *button) {
  return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

class SettingTableTest : public MainWindowFixture {
  Q_OBJECT

  const calc::TSetting *SettingOf(const QString &option) {
    for (const calc::TSetting *setting :
         {&calc::kStandardSetting, &calc::kAudioModeSetting, &calc::kSamplingSetting,
          &calc::kCamerasSetting, &calc::kNormalQualitySetting, &calc::kAlarmQualitySetting,
          &calc::kHoursSetting})
      if (Text(setting->Caption) == option)
        return setting;
    return nullptr;
  }

private slots:
  // The lists the form fills itself, by their label's caption.
  void formLists_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::newRow("standard") << "ComboBox7"
                              << "GLabel2";
    QTest::newRow("audio mode") << "ComboBox6"
                                << "GLabel3";
    QTest::newRow("sampling") << "ComboBox4"
                              << "GLabel4";
    QTest::newRow("cameras") << "CBox_CAM"
                             << "GLabel5";
    QTest::newRow("normal quality") << "ComboBox1"
                                    << "GLabel7";
    QTest::newRow("alarm quality") << "CBox_RQ"
                                   << "GLabel9";
    QTest::newRow("hours") << "ComBox_Hr"
                           << "ALabel7";
  }
  void formLists() {
    QFETCH(QString, box);
    QFETCH(QString, label);
    auto *list = window->findChild<QComboBox *>(box);
    auto *caption = window->findChild<QLabel *>(label);
    QVERIFY(list && caption);
    const calc::TSetting *setting = SettingOf(caption->text());
    QVERIFY2(setting, qPrintable("no setting of the table has the caption " + caption->text()));
    QCOMPARE(ListItems(list), TableItems(*setting));
    QCOMPARE(list->currentText(), TableDefault(*setting));
  }

  // Every caption of the table is on the form.
  void captions() {
    QStringList shown;
    for (const QLabel *label : window->findChildren<QLabel *>())
      shown << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
      shown << ShownText(button);
    for (const calc::TSetting *setting :
         {&calc::kFirmwareSetting, &calc::kStandardSetting, &calc::kAudioSetting,
          &calc::kAudioModeSetting, &calc::kSamplingSetting, &calc::kCamerasSetting,
          &calc::kNormalRateSetting, &calc::kNormalQualitySetting, &calc::kAlarmRateSetting,
          &calc::kAlarmQualitySetting, &calc::kAlarmSetting, &calc::kModesSetting,
          &calc::kHoursSetting})
      QVERIFY2(shown.contains(Text(setting->Caption)), qPrintable(Text(setting->Caption)));
  }

  // The firmware's buttons, in order, and the one checked at the start.
  void firmwareButtons() {
    QCOMPARE(window->GLabel1->text(), Text(calc::kFirmwareSetting.Caption));
    const QList<QRadioButton *> buttons{window->RB_V1, window->RB_V2};
    QStringList texts;
    for (const QRadioButton *button : buttons)
      texts << ShownText(button);
    QCOMPARE(texts, Texts(calc::kFirmwareSetting.Texts));
    QVERIFY(buttons[calc::kFirmwareSetting.Default]->isChecked());
  }

  // Audio starts off, its mode list as the table has it.
  void audioTick() {
    QCOMPARE(ShownText(window->CheckBox1), Text(calc::kAudioSetting.Caption));
    QCOMPARE(window->CheckBox1->isChecked(),
             calc::kAudioSetting.Choices()[static_cast<std::size_t>(calc::kAudioSetting.Default)] !=
                 "off");
  }

  // The rate lists hold 1 to the standard's top rate and start at its own
  // two, for each standard of the table.
  void rateLists() {
    QCOMPARE(window->GLabel6->text(), Text(calc::kNormalRateSetting.Caption));
    QCOMPARE(window->GLabel8->text(), Text(calc::kAlarmRateSetting.Caption));
    for (std::size_t i = 0; i < calc::kTvStandardTexts.size(); ++i) {
      const auto standard = static_cast<calc::TTvStandard>(i);
      QVERIFY(ChooseFromList(window->ComboBox7, Text(calc::kTvStandardTexts[i])));
      const QStringList rates = Numbers(1, calc::TopRate(standard));
      QCOMPARE(ListItems(window->ComboBox5), rates);
      QCOMPARE(ListItems(window->CBox_RR), rates);
      QCOMPARE(window->ComboBox5->currentText(),
               QString::number(calc::StandardDefault(calc::kNormalRateSetting, standard)));
      QCOMPARE(window->CBox_RR->currentText(),
               QString::number(calc::StandardDefault(calc::kAlarmRateSetting, standard)));
    }
  }

  // Every camera row's mode list and alarm tick, in all the rows there are.
  void cameraRows() {
    QVERIFY(ChooseFromList(window->CBox_CAM, QString::number(calc::kCamerasSetting.To)));
    const QList<TCalculator::TCameraRow> rows = window->CameraRows();
    QCOMPARE(rows.size(), calc::kCamerasSetting.To);
    for (const TCalculator::TCameraRow &row : rows) {
      QCOMPARE(ListItems(row.ModeBox), Texts(calc::kModesSetting.Texts));
      QCOMPARE(row.ModeBox->currentText(), TableDefault(calc::kModesSetting));
      QVERIFY(!row.AlarmBox->isChecked());
    }
  }
};

QTEST_MAIN(SettingTableTest)
#include "test_setting_table.moc"
