/*
 * Judges the window after a random action by comparing what it shows with what the rules predict.
 * CheckWindow tests conditions that must hold between actions; the checks of single actions
 * compare the new state with one the caller read beforehand, so ReadTarget, ReadField and
 * CalculateResults must run before the click or key. CheckCalculation rebuilds the settings from
 * the screen and sets the window's results against ExpectedCalculate. Problems and tallies go into
 * the caller's MonkeyRecord. A failed expectation does not stop a check, so the lines after it
 * must cope with the bad state.
 */
#include "monkey_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

#include "monkey_window.h"
#include "ui/text_colour.h"
#include "visible_text.h"
#include "window_driver.h"

namespace {

// The settings the controls show, worked out from what each control means
// to the Calculate command: the captions and entries on screen, looked up
// in the tables below, not the list positions the window reads. The typed
// fields are left to ExpectedCalculate.
calc::TRecordSettings SettingsOnScreen(const TCalculator &w, MonkeyRecord &record) {
  using namespace calc;
  // The meaning of the entry a control shows; an entry the table does not
  // know is a problem of its own.
  const auto meaning = [&record](const QWidget *control, const QString &shown, const auto &table) {
    // The match is on the exact text, so a caption reworded in the window must be reworded in its
    // table too.
    for (const auto &[text, value] : table)
      if (text == shown)
        return value;
    record.Expect(false,
                  ControlName(control) + " shows an entry with no meaning: " + Visible(shown));
    // The first entry stands in, so that the remaining controls are still read after the problem
    // is recorded; the tables must not be empty.
    return table.front().second;
  };
  // Shared by the normal and the alarm quality lists, which show the same captions.
  const std::vector<std::pair<QString, TRecordQuality>> qualities{
      {"Best", rqBest}, {"High", rqHigh}, {"Standard", rqStandard}, {"Basic", rqBasic}};
  const std::vector<std::pair<QString, TAlarmRecordMode>> modes{{"NORMAL", amNormal},
                                                                {"DOUBLE", amDouble},
                                                                {"INTERLEAVED", amInterleaved},
                                                                {"EXCLUSIVE", amExclusive}};
  // A number list shows its numbers; the selected entry, never typed text.
  const auto number = [](const QComboBox *box) {
    // An editable list whose typed text matches no entry has index -1 and gives 0, whatever digits
    // it shows.
    return box->currentIndex() < 0 ? 0u : box->itemText(box->currentIndex()).toUInt();
  };

  TRecordSettings s;
  // The two buttons are read as a pair: if RB_V1 is not checked, RB_V2 counts as the choice.
  const QAbstractButton *firmware = w.RB_V1->isChecked() ? w.RB_V1 : w.RB_V2;
  // text() returns the caption with its mnemonic escape, so the table needs the doubled ampersand
  // that the screen shows as one.
  s.Version = meaning(firmware, firmware->text(),
                      std::vector<std::pair<QString, TFirmwareVersion>>{{"1.44A", fv144A},
                                                                        {"1.53A && Up", fv153AUp}});
  s.TvStandard =
      meaning(w.ComboBox7, w.ComboBox7->currentText(),
              std::vector<std::pair<QString, TTvStandard>>{{"NTSC", tsNTSC}, {"PAL", tsPAL}});
  // With audio off, the mode and sampling rate keep the values a new TRecordSettings has, and
  // their disabled lists are not read.
  s.AudioEnabled = w.CheckBox1->isChecked();
  if (s.AudioEnabled) {
    s.AudioMode = meaning(
        w.ComboBox6, w.ComboBox6->currentText(),
        std::vector<std::pair<QString, TAudioMode>>{{"Stereo", auStereo}, {"Mono", auMono}});
    s.SamplingRate = meaning(w.ComboBox4, w.ComboBox4->currentText(),
                             std::vector<std::pair<QString, TSamplingRate>>{
                                 {"8K", sr8K}, {"22K", sr22K}, {"44K", sr44K}});
  }
  s.CameraCount = int(number(w.CBox_CAM));
  s.NormalRecordRate = number(w.ComboBox5);
  s.NormalRecordQuality = meaning(w.ComboBox1, w.ComboBox1->currentText(), qualities);
  s.AlarmRecordRate = number(w.CBox_RR);
  s.AlarmRecordQuality = meaning(w.CBox_RQ, w.CBox_RQ->currentText(), qualities);
  // The second bound keeps CameraRow within the rows the window can have, should the list show a
  // larger count. Cameras past the count keep their initial settings.
  for (int i = 0; i < s.CameraCount && i < TCalculator::kCameraRows; ++i) {
    s.Cameras[i].AlarmActive = w.CameraRow(i).AlarmBox->isChecked();
    s.Cameras[i].Mode =
        meaning(w.CameraRow(i).ModeBox, w.CameraRow(i).ModeBox->currentText(), modes);
  }
  if (w.RB_Time->isChecked()) {
    s.Target = ctRecordTime;
  } else {
    // Hours are an input for this target alone; for record time they are a result, and the hours
    // list is hidden.
    s.Target = ctHddSize;
    s.Hours = int(number(w.ComBox_Hr));
  }
  return s;
}

} // namespace

void CheckActiveWindow(const TCalculator &w, MonkeyRecord &record) {
  QWidget *active = QApplication::activeWindow();
  // No active window, or an active one that is already hidden, is accepted: a closed popup can
  // leave either behind. The problem is another visible window being active. Monkey::Step must
  // call this before ActivateAgain, which would hide the evidence.
  record.Expect(active == &w || active == nullptr || !active->isVisible(),
                "the main window is not active" +
                    QString(" (%1, %2)")
                        .arg(active ? active->metaObject()->className() : "none")
                        .arg(QGuiApplication::focusWindow()
                                 ? QGuiApplication::focusWindow()->objectName()
                                 : "none"));
}

// Holds after any action, whatever it was. The caller keeps track of inputRefusing, since a
// refused key shows on the field only as its read-only state.
void CheckWindow(const TCalculator &w, bool inputRefusing, MonkeyRecord &record) {
  record.Expect(!QApplication::activeModalWidget(), "a modal window is still open");
  record.Expect(!QApplication::activePopupWidget(), "a popup is still open");

  // There may be more rows made than in use, because lowering the count hides rows and does not
  // remove them. With 9 made and 4 in use, rows 5 to 9 must be hidden, unticked and without a
  // rate, so the loop goes over the rows made.
  const int count = CamerasInUse(w);
  const QList<TCalculator::TCameraRow> rows = w.CameraRows();
  // A row is made when a count first shows it (until then it is hidden,
  // unticked and empty).
  record.Expect(rows.size() >= count,
                QString("%1 rows shown, %2 made").arg(count).arg(rows.size()));
  int ticked = 0;
  for (int i = 0; i < rows.size(); ++i) {
    const bool shown = i < count;
    const QString row = QString("row %1").arg(i + 1);
    // isVisibleTo asks whether the control would show with the window, so the answer does not
    // depend on the window itself being on screen.
    for (QWidget *control :
         {static_cast<QWidget *>(rows[i].Label), static_cast<QWidget *>(rows[i].ModeBox),
          static_cast<QWidget *>(rows[i].AlarmBox), static_cast<QWidget *>(rows[i].RateEdit)})
      record.Expect(control->isVisibleTo(&w) == shown,
                    row + (shown ? " is not shown whole" : " is not hidden whole"));
    if (!shown) {
      record.Expect(!rows[i].AlarmBox->isChecked(), row + " is hidden but ticked");
      record.Expect(rows[i].RateEdit->text().isEmpty(), row + " is hidden but shows a rate");
    } else if (rows[i].AlarmBox->isChecked()) {
      // Hidden rows stay out of the sum; a tick on one is a problem of its own.
      ++ticked;
    }
    record.Expect(rows[i].ModeBox->currentIndex() >= 0, row + " has no alarm record mode");
  }
  // AlarmCount is kept by the window as boxes change, so a missed or doubled update shows up here
  // as a difference from the fresh count.
  record.Expect(w.AlarmCount == ticked,
                QString("AlarmCount is %1 with %2 rows ticked").arg(w.AlarmCount).arg(ticked));
  // The two label groups swap colours at the first tick: with 0 rows ticked the normal group is
  // red and the alarm group black, with 1 or more it is the other way round.
  const QColor normal = ticked > 0 ? text_colour::kBlack : text_colour::kRed;
  const QColor alarm = ticked > 0 ? text_colour::kRed : text_colour::kBlack;
  for (QLabel *label : {w.GLabel6, w.GLabel7, w.GLabelB})
    record.Expect(TextColour(label) == normal, ControlName(label) + " has the wrong colour");
  for (QLabel *label : {w.GLabel8, w.GLabel9, w.GLabelC})
    record.Expect(TextColour(label) == alarm, ControlName(label) + " has the wrong colour");

  // Unequal flags mean exactly one is checked; both and neither fail alike.
  record.Expect(w.RB_Time->isChecked() != w.RB_HDD->isChecked(),
                "not exactly one target is checked");
  QLineEdit *input = InputField(w);
  record.Expect(TextColour(input) == text_colour::kPurple,
                ControlName(input) + " is the input but not purple");
  // Compared both ways: a field that stays writable after a refused key fails, and so does one
  // that is locked without such a key.
  record.Expect(input->isReadOnly() == inputRefusing,
                ControlName(input) + (inputRefusing ? " takes keys after a refused one"
                                                    : " is read-only without a refused key"));
  record.Expect(input->text().size() <= kTypedLimit,
                ControlName(input) + " holds more than the user may type");
  // Edit_Hr is an output for either target. The second output is whichever of the disk size and
  // days is not the input.
  std::vector<QLineEdit *> outputs{w.Edit_Hr};
  outputs.push_back(ShowsRecordTime(w) ? w.Edit_Day : w.Edit_HDD);
  for (QLineEdit *output : outputs) {
    record.Expect(TextColour(output) == text_colour::kRed,
                  ControlName(output) + " is an output but not red");
    record.Expect(output->isReadOnly(), ControlName(output) + " is an output but not read-only");
  }
  // Both halves are needed: one alone would let the hours field and the hours list show together,
  // or neither of them.
  record.Expect(w.Edit_Hr->isVisibleTo(&w) == ShowsRecordTime(w) &&
                    w.ComBox_Hr->isVisibleTo(&w) == !ShowsRecordTime(w),
                "the hours control does not match the target");
  // A field may be empty while the user is still editing it, that is, while it has the focus. Once
  // the focus is elsewhere it must hold something.
  for (QLineEdit *field : {w.Edit_HDD, w.Edit_Day})
    record.Expect(w.focusWidget() == field || !field->text().isEmpty(),
                  ControlName(field) + " was left empty");

  // Free text in the box goes with index -1. Any other index promises that the text is that entry,
  // which SettingsOnScreen relies on when it reads the rate.
  const int rate = w.ComboBox5->currentIndex();
  record.Expect(rate == -1 || w.ComboBox5->currentText() == w.ComboBox5->itemText(rate),
                "the normal rate shows another text than its selection");
}

void CheckSelectionHandler(const TCalculator &w, const QComboBox *box, int before,
                           MonkeyRecord &record) {
  // The index before is not consulted here: choosing the same camera count again must clear the
  // ticks and rates as well.
  if (box == w.CBox_CAM) {
    // Goes over the rows made, so rows that the new count hides are tested too.
    const QList<TCalculator::TCameraRow> rows = w.CameraRows();
    for (int i = 0; i < rows.size(); ++i) {
      record.Expect(!rows[i].AlarmBox->isChecked(),
                    QString("row %1 still ticked after choosing a camera count").arg(i + 1));
      record.Expect(w.CameraRow(i).RateEdit->text().isEmpty(),
                    QString("row %1 kept its rate after choosing a camera count").arg(i + 1));
    }
  } else if (box == w.ComboBox7 && box->currentIndex() != before) {
    // Indexes count from 0: for NTSC the normal rate returns to the 30th of 60 entries and the
    // alarm rate to the last, for PAL to the 25th of 50 and the last. Choosing the same standard
    // again resets nothing, so it is not tested.
    const bool ntsc = box->currentText() == "NTSC";
    record.Expect(w.ComboBox5->count() == (ntsc ? 60 : 50) &&
                      w.CBox_RR->count() == (ntsc ? 60 : 50),
                  "the rate lists do not match the video standard");
    record.Expect(w.ComboBox5->currentIndex() == (ntsc ? 29 : 24) &&
                      w.CBox_RR->currentIndex() == (ntsc ? 59 : 49),
                  "the rates were not reset with the video standard");
  }
}

// Call it before the click or key; CheckTargetClick compares the window with this afterwards.
TargetBefore ReadTarget(const TCalculator &w) {
  return {ShowsRecordTime(w), CalculateResults(w), w.ComBox_Hr->currentIndex()};
}

// Also serves the keyboard, where an arrow key can switch the target. Which target was showing
// before decides whether a reset is expected.
void CheckTargetClick(const TCalculator &w, const TargetBefore &before, MonkeyRecord &record) {
  const QStringList after = CalculateResults(w);
  const QStringList &was = before.results;
  // The target stayed the same, so nothing may be reset. The disk size and days go through
  // KeptOrFilled, since the click may take the focus from a field left empty; the hours must be
  // equal.
  if (ShowsRecordTime(w) == before.recordTime) {
    record.Expect(KeptOrFilled(was[kDisk], after[kDisk]) &&
                      KeptOrFilled(was[kDays], after[kDays]) && after[kHours] == was[kHours] &&
                      w.ComBox_Hr->currentIndex() == before.hours,
                  "clicking the checked target changed the fields");
    return;
  }
  // A switch gives the new input its starting value: 10 for the disk size, or 1 for the days. The
  // hours start over at the first list entry or at 0.
  if (ShowsRecordTime(w)) {
    record.Expect(after[kDisk] == "10" && w.ComBox_Hr->currentIndex() == 0,
                  "switching to record time did not reset the disk size and hours");
  } else {
    record.Expect(after[kDays] == "1" && after[kHours] == "0",
                  "switching to disk size did not reset the days and hours");
  }
  // The previous results stay until the next calculation.
  record.Expect(after[kDiskLabel] == was[kDiskLabel] && after[kHoursLabel] == was[kHoursLabel] &&
                    after.mid(kFirstRate) == was.mid(kFirstRate),
                "switching the target changed the results");
}

// There are three cases, by the role of the field at this moment: the normal rate box with its
// completion, an output, which must ignore the key, and the input field.
void CheckTypedKey(const TCalculator &w, const QLineEdit *field, const TypedKey &key,
                   const FieldState &before, int indexBefore, MonkeyRecord &record) {
  const QString after = field->text();
  if (field == RateField(w)) {
    const QComboBox *box = w.ComboBox5;
    const QString what =
        QString("typing %1 into the normal rate %2").arg(key.name, Visible(before.text));
    // RateAfterKey predicts the completion from the entries, so it gets them as they are now;
    // their number changes with the video standard.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
      items << box->itemText(i);
    const std::optional<RateEntry> expected = RateAfterKey(items, before, key);
    // Without a prediction only the selection is judged: unchanged text must keep the old index,
    // changed text must give -1.
    if (!expected) {
      // Any other edit leaves the list without a selection.
      record.Expect(box->currentIndex() == (after == before.text ? indexBefore : -1),
                    what +
                        QString(" gave %1 (item %2)").arg(Visible(after)).arg(box->currentIndex()));
      return;
    }
    // The tally shows whether a run reached both outcomes of the lookup, a match and none.
    if (expected->lookedUp)
      record.Count(expected->item >= 0 ? "rate completed" : "rate matched nothing");
    // Text and index are compared together, because a completed text without its selection would
    // make SettingsOnScreen read a rate of 0.
    record.Expect(after == expected->text && box->currentIndex() == expected->item,
                  what + QString(" gave %1 (item %2), not %3 (item %4)")
                             .arg(Visible(after))
                             .arg(box->currentIndex())
                             .arg(Visible(expected->text))
                             .arg(expected->item));
    return;
  }
  // For Edit_Hr and the camera rates this holds with either target; Edit_HDD and Edit_Day come
  // here while they show a result.
  if (field != InputField(w)) {
    record.Expect(after == before.text && field->isReadOnly(),
                  ControlName(field) + " took a typed key");
    return;
  }
  // No value means that this key has no predicted text; CheckWindow still tests the field's state
  // after the action.
  const std::optional<QString> expected = InputAfterKey(before, key);
  if (!expected)
    return;
  record.Expect(after == *expected,
                key.kind == Typed::Other
                    ? ControlName(field) + " took a refused key"
                    : QString("%1: typing %2 into %3 gave %4, not %5")
                          .arg(ControlName(field), key.name, Visible(before.text), Visible(after),
                               Visible(*expected)));
}

void CheckCommittedText(const QLineEdit *field, const QString &committed, const FieldState &before,
                        MonkeyRecord &record) {
  // The range is ASCII on purpose: QChar::isDigit would also accept full-width and Arabic digits,
  // which the field refuses. Committing "4é１7" counts as typing "47", and a text without digits as
  // typing nothing.
  QString digits;
  for (QChar c : committed)
    if (c >= u'0' && c <= u'9')
      digits += c;
  const QString expected = InputAfterTyping(before, digits);
  record.Expect(field->text() == expected,
                QString("%1: committing %2 into %3 gave %4, not %5")
                    .arg(ControlName(field), Visible(committed), Visible(before.text),
                         Visible(field->text()), Visible(expected)));
}

void CheckPaste(const TCalculator &w, const QLineEdit *field, const QString &text,
                const FieldState &before, int indexBefore, std::optional<bool> pasted,
                MonkeyRecord &record) {
  // pasted has three states: empty when no menu opened, false when the entry could not be chosen,
  // true when it was.
  record.Expect(pasted.has_value(), ControlName(field) + ": no context menu opened");
  record.Expect(HasFocusOn(w, field),
                ControlName(field) + " did not take the focus from a right click");
  // The expectation comes from the state before the menu opened: Paste needs a writable field and
  // some text. After a refused key the input field is read-only, so Paste must be unavailable
  // there too.
  const bool available = !before.readOnly && !text.isEmpty();
  record.Count(available ? "pasted" : "paste unavailable");
  record.Expect(pasted.value_or(false) == available,
                ControlName(field) +
                    (available ? ": Paste was not offered" : ": Paste was offered"));
  if (field == RateField(w)) {
    // Any edit but typing leaves the rate list without a selection.
    record.Expect(!available || field->text() == before.text || w.ComboBox5->currentIndex() == -1,
                  "a paste into the normal rate left it with a selection");
    // If nothing could be pasted, even the old selection must survive.
    record.Expect(available || w.ComboBox5->currentIndex() == indexBefore,
                  "the normal rate changed without a paste");
    return;
  }
  // The whole text is handed over, not just its digits as in CheckCommittedText; letters can enter
  // the field by pasting.
  const QString expected = available ? InputAfterTyping(before, text) : before.text;
  record.Expect(field->text() == expected,
                QString("%1: pasting %2 into %3 gave %4, not %5")
                    .arg(ControlName(field), Visible(text), Visible(before.text),
                         Visible(field->text()), Visible(expected)));
}

void CheckMenuEdit(const TCalculator &w, const QLineEdit *field, const QString &entry,
                   const FieldState &before, std::optional<bool> chosen, MonkeyRecord &record) {
  record.Expect(chosen.has_value(), ControlName(field) + ": no context menu opened");
  record.Expect(HasFocusOn(w, field),
                ControlName(field) + " did not take the focus from a right click");
  record.Count(chosen.value_or(false) ? "menu edit" : "menu edit unavailable");
  // Select All changes no text, so it alone may be available in a read-only field.
  if (before.readOnly && entry != "Select All")
    record.Expect(!chosen.value_or(false) && field->text() == before.text,
                  ControlName(field) + ": " + entry + " edited a read-only field");
  // The exact results below are for the input and output fields; the rate box is left to
  // CheckWindow.
  if (field == RateField(w) || !chosen.value_or(false))
    return;
  // Undo and Redo have no branch, so their resulting text is not predicted; the checks above and
  // CheckWindow still apply.
  if (entry == "Cut" || entry == "Delete")
    record.Expect(field->text() == WithoutSelection(before),
                  ControlName(field) + ": " + entry + " did not remove the selection");
  else if (entry == "Select All")
    record.Expect(field->text() == before.text && field->selectedText() == before.text,
                  ControlName(field) + ": Select All went wrong");
}

// before is read ahead of the command, and shown holds the texts of the message boxes it opened,
// in order.
void CheckCalculation(const TCalculator &w, const QStringList &before, const QStringList &shown,
                      MonkeyRecord &record) {
  const QStringList after = CalculateResults(w);
  // The index of the text the user supplies; the other of the two is a result.
  const int input = ShowsRecordTime(w) ? kDisk : kDays;
  record.Expect(KeptOrFilled(before[input], after[input]), "Calculate changed the input field");

  const calc::TRecordSettings settings = SettingsOnScreen(w, record);
  // The typed texts go in unparsed, with the decimal separator in use, so that reading numbers and
  // refusing bad ones is part of what is compared.
  const CalculateOutcome outcome = ExpectedCalculate(
      settings, w.Edit_HDD->text(), w.Edit_Day->text(), w.CurrentDecimalSeparator().Utf8());
  const QString &error = outcome.error;
  // Messages that begin with a quoted value are tallied by what follows "' is ", so different bad
  // inputs share one count: "'x' is bad" is counted as "error: bad". The last occurrence is used
  // because the quoted text may contain the same characters.
  if (error.isEmpty())
    record.Count(settings.Target == calc::ctRecordTime ? "record time" : "disk size");
  else
    record.Count("error: " +
                 (error.startsWith('\'') ? error.mid(error.lastIndexOf("' is ") + 5) : error));
  // Whatever the oracle expects, the window shows no message but one of the
  // program's own.
  for (const QString &message : shown)
    record.Expect(IsKnownMessage(message), "the window showed an unknown message: " + message);
  if (!error.isEmpty()) {
    // Exactly one message box is expected; a second one, or none, fails.
    record.Expect(shown == QStringList{error},
                  QString("expected the error %1, shown: %2").arg(error, shown.join(" | ")));
    // A failed calculation must leave no partial result, so labels and rates are compared too. The
    // input was judged above.
    for (int i = 0; i < before.size(); ++i)
      record.Expect(i == input || after[i] == before[i],
                    QString("a failed calculation changed text %1: %2 -> %3")
                        .arg(i)
                        .arg(Visible(before[i]), Visible(after[i])));
    return;
  }
  record.Expect(shown.isEmpty(), "an error was shown: " + shown.join(" | "));
  // Starts from the old texts and replaces those a calculation sets, so anything not replaced,
  // such as the rate of a hidden row, must be unchanged.
  QStringList expected = before;
  // Taken from the window, since KeptOrFilled has already judged it and a filled field would
  // differ from the old text.
  expected[input] = after[input];
  if (settings.Target == calc::ctRecordTime) {
    expected[kDays] = outcome.days;
    expected[kHours] = outcome.hours;
  } else {
    expected[kDisk] = outcome.disk;
  }
  expected[kDiskLabel] = outcome.diskLabel;
  expected[kHoursLabel] = outcome.hoursLabel;
  record.Expect(outcome.rates.size() == CamerasInUse(w), "one rate per camera expected");
  // Bounded by both counts, so that a wrong number of rates is reported above and not read past
  // the end. The third camera has i = 2 and its text is at kFirstRate + 2.
  for (int i = 0; i < CamerasInUse(w) && i < outcome.rates.size(); ++i)
    expected[kFirstRate + i] = outcome.rates[i];
  for (int i = 0; i < expected.size(); ++i)
    record.Expect(after[i] == expected[i],
                  QString("after Calculate text %1 is %2, the rules give %3")
                      .arg(i)
                      .arg(Visible(after[i]), Visible(expected[i])));
  // The captions change with the result, so the labels must be at least as wide as the new text
  // needs.
  for (QLabel *label : {w.ALabel5, w.ALabel7})
    record.Expect(label->width() >= label->sizeHint().width(),
                  ControlName(label) + " cuts its caption");
}
