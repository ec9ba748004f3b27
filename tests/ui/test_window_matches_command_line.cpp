// The window and the command line give the same texts for the same
// settings. A few hundred settings, a walk through the window's lists and
// fields that changes one to three of them at a time (deterministic), are
// set in the window as a user sets them and calculated with its button;
// the same settings go to record-calculator as one batch, and every text of
// the window (the answer fields and labels, the rate of every camera, or the
// error box's text) must equal the command line's JSON for that row.
//
// RC_DECIMAL_COMMA=1 runs it under a decimal comma, the batch asking for
// the same separator.

#include <algorithm>
#include <random>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/Unit1.h"
#include "window_driver.h"

namespace {

bool DecimalComma() { return qgetenv("RC_DECIMAL_COMMA") == "1"; }

constexpr int kCases = 300;

// One setting of the window, as the texts of its lists and fields.
struct TSetting {
  bool Firmware144 = false;
  QString Standard = "NTSC";
  QString Audio = "off"; // "off", "Mono", "Stereo"
  QString Sampling = "22K";
  int Cameras = 1;
  int NormalRate = 30;
  QString NormalQuality = "High";
  int AlarmRate = 60;
  QString AlarmQuality = "High";
  std::array<bool, 16> Alarm{};
  std::array<QString, 16> Modes;
  bool DiskSize = false; // the target: disk size for days, else record time
  QString Disk = "10";
  QString Days = "1";
  int Hours = 0;

  TSetting() { Modes.fill("INTERLEAVED"); }
};

const QStringList kQualities{"Best", "High", "Standard", "Basic"};
const QStringList kModes{"NORMAL", "DOUBLE", "INTERLEAVED", "EXCLUSIVE"};
// Rates every standard offers (NTSC up to 60, PAL up to 50).
const QList<int> kRates{1, 2, 7, 15, 25, 30, 50};
const QStringList kDisks{"10", "1", "0", "250", "4000", "99999"};
const QStringList kDays{"1", "0", "7", "30", "365", "99999"};

// The walk: each step changes one to three parts of the previous setting.
std::vector<TSetting> Walk() {
  std::mt19937 random(20261217);
  const auto pick = [&random](auto size) {
    return static_cast<int>(std::uniform_int_distribution<int>(0, int(size) - 1)(random));
  };
  std::vector<TSetting> settings;
  TSetting s;
  for (int n = 0; n < kCases; ++n) {
    for (int changes = 1 + pick(3); changes > 0; --changes) {
      switch (pick(12)) {
      case 0:
        s.Firmware144 = !s.Firmware144;
        break;
      case 1:
        // A standard sets its starting rates again.
        s.Standard = s.Standard == "NTSC" ? "PAL" : "NTSC";
        s.NormalRate = s.Standard == "NTSC" ? 30 : 25;
        s.AlarmRate = s.Standard == "NTSC" ? 60 : 50;
        break;
      case 2:
        s.Audio = QStringList{"off", "Mono", "Stereo"}[pick(3)];
        s.Sampling = QStringList{"8K", "22K", "44K"}[pick(3)];
        break;
      case 3:
        // A new camera count clears every alarm tick.
        s.Cameras = QList<int>{1, 2, 4, 8, 13, 16}[pick(6)];
        s.Alarm.fill(false);
        break;
      case 4:
        s.NormalRate = kRates[pick(kRates.size())];
        break;
      case 5:
        s.NormalQuality = kQualities[pick(4)];
        break;
      case 6:
        s.AlarmRate = kRates[pick(kRates.size())];
        break;
      case 7:
        s.AlarmQuality = kQualities[pick(4)];
        break;
      case 8:
      case 9: {
        const int row = pick(s.Cameras);
        s.Alarm[row] = !s.Alarm[row];
        s.Modes[row] = kModes[pick(4)];
        break;
      }
      case 10:
        s.DiskSize = !s.DiskSize;
        break;
      default:
        if (s.DiskSize) {
          s.Days = kDays[pick(kDays.size())];
          s.Hours = pick(24);
        } else {
          s.Disk = kDisks[pick(kDisks.size())];
        }
      }
    }
    settings.push_back(s);
  }
  // The largest disk size five typed digits reach, then the smallest disk.
  s.Standard = "NTSC";
  s.Audio = "Stereo";
  s.Sampling = "44K";
  s.Cameras = 16;
  s.NormalRate = s.AlarmRate = 60;
  s.NormalQuality = s.AlarmQuality = "Best";
  s.Alarm.fill(true);
  s.DiskSize = true;
  s.Days = "99999";
  s.Hours = 23;
  settings.push_back(s);
  s.DiskSize = false;
  s.Disk = "0";
  settings.push_back(s);
  return settings;
}

// Sets the window to the setting as a user does, touching only what
// differs; false when a control did not take its value.
bool SetWindow(TCalculator &w, const TSetting &s) {
  const auto choose = [](QComboBox *box, const QString &text) {
    return box->currentText() == text || ChooseFromList(box, text);
  };
  if (w.RB_V1->isChecked() != s.Firmware144)
    ClickThroughWindow(s.Firmware144 ? w.RB_V1 : w.RB_V2);
  bool ok = choose(w.ComboBox7, s.Standard);
  if (w.CheckBox1->isChecked() != (s.Audio != "off"))
    ClickThroughWindow(w.CheckBox1);
  if (s.Audio != "off")
    ok = ok && choose(w.ComboBox6, s.Audio) && choose(w.ComboBox4, s.Sampling);
  ok = ok && choose(w.CBox_CAM, QString::number(s.Cameras));
  ok = ok && choose(w.ComboBox5, QString::number(s.NormalRate)) &&
       choose(w.ComboBox1, s.NormalQuality) && choose(w.CBox_RR, QString::number(s.AlarmRate)) &&
       choose(w.CBox_RQ, s.AlarmQuality);
  for (int i = 0; ok && i < s.Cameras; ++i) {
    if (w.CameraRow(i).ModeBox->currentText() != s.Modes[i] ||
        w.CameraRow(i).AlarmBox->isChecked() != s.Alarm[i])
      ok = SetRow(w, i, s.Alarm[i], s.Modes[i]);
  }
  if (s.DiskSize != w.RB_HDD->isChecked())
    ClickThroughWindow(s.DiskSize ? w.RB_HDD : w.RB_Time);
  if (s.DiskSize) {
    if (w.Edit_Day->text() != s.Days)
      TypeIntoField(w.Edit_Day, s.Days);
    ok = ok && choose(w.ComBox_Hr, QString::number(s.Hours)) && w.Edit_Day->text() == s.Days;
  } else {
    if (w.Edit_HDD->text() != s.Disk)
      TypeIntoField(w.Edit_HDD, s.Disk);
    ok = ok && w.Edit_HDD->text() == s.Disk;
  }
  return ok && w.RB_HDD->isChecked() == s.DiskSize;
}

QString Quoted(const QString &cell) { return '"' + cell + '"'; }

// The batch: one row per setting, the header naming the options.
QByteArray BatchOf(const std::vector<TSetting> &settings) {
  QStringList rows{"firmware,standard,audio,sampling,cameras,normal-rate,normal-quality,"
                   "alarm-rate,alarm-quality,alarm,modes,disk,days,hours,separator"};
  for (const TSetting &s : settings) {
    QStringList alarms;
    QStringList modes;
    for (int i = 0; i < s.Cameras; ++i) {
      if (s.Alarm[i])
        alarms << QString::number(i + 1);
      modes << s.Modes[i];
    }
    rows << QStringList{s.Firmware144 ? "1.44A" : "1.53A",
                        s.Standard,
                        s.Audio.toLower(),
                        s.Audio == "off" ? QString() : s.Sampling,
                        QString::number(s.Cameras),
                        QString::number(s.NormalRate),
                        s.NormalQuality,
                        QString::number(s.AlarmRate),
                        s.AlarmQuality,
                        Quoted(alarms.join(',')),
                        Quoted(modes.join(',')),
                        s.DiskSize ? QString() : s.Disk,
                        s.DiskSize ? s.Days : QString(),
                        s.DiskSize ? QString::number(s.Hours) : QString(),
                        DecimalComma() ? Quoted(",") : QString()}
                .join(',');
  }
  return rows.join("\r\n").toUtf8() + "\r\n";
}

// The window's texts as the command line's JSON for one row would give them.
QStringList WindowTexts(const TCalculator &w, const TSetting &s, const QString &error) {
  if (!error.isNull())
    return {"error", error};
  QStringList texts;
  if (s.DiskSize)
    texts << w.Edit_HDD->text() << w.ALabel5->text() << w.ALabel7->text();
  else
    texts << w.Edit_Day->text() << w.Edit_Hr->text() << w.ALabel7->text() << w.ALabel5->text();
  for (int i = 0; i < s.Cameras; ++i)
    texts << w.CameraRow(i).ModeBox->currentText()
          << (w.CameraRow(i).AlarmBox->isChecked() ? "alarm" : "no alarm")
          << w.CameraRow(i).RateEdit->text();
  return texts;
}

QStringList CommandLineTexts(const QJsonObject &row) {
  const auto text = [&row](const char *key) { return row.value(key).toString(); };
  if (row.contains("error"))
    return {"error", text("error")};
  QStringList texts;
  if (row.contains("disk_gb"))
    texts << text("disk_gb") << "GB(s) [+/- " + text("margin_gb") + " GB(s)]"
          << "Hr(s)";
  else
    texts << text("days") << text("hours") << "Hr(s) [+/- " + text("margin_hours") + " Hr(s)]"
          << "GB(s)";
  for (const QJsonValue camera : row.value("cameras").toArray())
    texts << camera["mode"].toString() << (camera["alarm"].toBool() ? "alarm" : "no alarm")
          << camera["ips"].toString();
  return texts;
}

} // namespace

class WindowMatchesCommandLineTest : public MainWindowFixture {
  Q_OBJECT

private slots:
  void sameTextsForTheSameSettings() {
    const std::vector<TSetting> settings = Walk();

    QProcess commandLine;
    commandLine.start(QStringLiteral(RC_COMMAND_LINE), {"--batch=-"});
    QVERIFY2(commandLine.waitForStarted(), qPrintable(commandLine.errorString()));
    commandLine.write(BatchOf(settings));
    commandLine.closeWriteChannel();
    QVERIFY(commandLine.waitForFinished(60000));
    QCOMPARE(commandLine.exitStatus(), QProcess::NormalExit);
    const QByteArray errors = commandLine.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QList<QByteArray> lines = commandLine.readAllStandardOutput().split('\n');
    QCOMPARE(lines.size(), qsizetype(settings.size()) + 1); // ends in a line break

    QSet<QString> answers;
    for (std::size_t n = 0; n < settings.size(); ++n) {
      const QString where = QString("setting %1").arg(n);
      QVERIFY2(SetWindow(*window, settings[n]), qPrintable(where));
      QString error;
      const int boxes = PressCalculate(*window, &error);
      QVERIFY(boxes <= 1);
      if (boxes == 0)
        error = QString();
      QJsonParseError parseError;
      const QJsonObject row = QJsonDocument::fromJson(lines[qsizetype(n)], &parseError).object();
      QVERIFY2(parseError.error == QJsonParseError::NoError, lines[qsizetype(n)].constData());
      QCOMPARE(row.value("line").toInt(), int(n) + 2); // after the header
      if (row.contains("error")) {
        // The message box's text, byte for byte.
        QVERIFY2(!error.isNull(), qPrintable(where));
        QCOMPARE(error, row.value("error").toString());
        continue;
      }
      const QStringList shown = WindowTexts(*window, settings[n], error);
      const QStringList printed = CommandLineTexts(row);
      answers << shown.mid(0, 3).join(' ');
      if (shown != printed)
        QFAIL(qPrintable(where + "\nwindow:       " + shown.join(" | ") +
                         "\ncommand line: " + printed.join(" | ")));
    }
    // The walk reaches many answers, of both targets.
    QVERIFY2(answers.size() > int(settings.size()) / 2,
             qPrintable(QString::number(answers.size())));
    for (const char *label : {" GB(s) [+/- ", " Hr(s) [+/- "})
      QVERIFY(std::any_of(answers.begin(), answers.end(),
                          [label](const QString &answer) { return answer.contains(label); }));
  }
};

int main(int argc, char **argv) {
  const char *locale = DecimalComma() ? "de_DE.UTF-8" : "C.UTF-8";
  qputenv("LC_ALL", locale);
  qputenv("LANG", locale);
  QApplication app(argc, argv);
  WindowMatchesCommandLineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_window_matches_command_line.moc"
