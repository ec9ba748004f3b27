/*
 * Predicts texts from a state read before the action, without touching a widget. The edit
 * functions splice strings around the cursor or selection in FieldState; InputAfterKey and
 * RateAfterKey choose among them by key and return nothing where they make no prediction.
 * ExpectedCalculate reads the one typed field its target needs, then passes the settings through
 * the reference plan, storage and camera rates. The first failure ends it with an error text
 * alone.
 */
#include "monkey_oracle.h"

#include <cmath>

#include <QRegularExpression>
#include <QTest>

#include "tests/reference/reference_numbers.h"
#include "tests/reference/reference_plan.h"
#include "tests/reference/reference_texts.h"
#include "ui/error_display.h"

namespace {

// Fills only the error; the other six members stay empty, so a failed outcome never carries
// partial results.
CalculateOutcome Fails(const QString &message) {
  return {WithFullStop(message), {}, {}, {}, {}, {}, {}};
}

QString Text(const std::string &text) { return QString::fromStdString(text); }

bool IsAscii(const QString &text) {
  for (QChar c : text)
    if (c.unicode() > 0x7f)
      return false;
  return true;
}

// With no selection both ends equal the cursor, so this inserts. With "123" and 1 to 2 selected,
// "9" gives "193".
QString OverSelection(const FieldState &before, const QString &text) {
  return before.text.left(before.selStart) + text + before.text.mid(before.selEnd);
}

} // namespace

QString WithoutSelection(const FieldState &before) {
  return before.text.left(before.selStart) + before.text.mid(before.selEnd);
}

// A selection goes as a whole and the character before it stays. Otherwise "123" with the cursor
// at 2 becomes "13", and at 0 nothing changes.
QString AfterBackspace(const FieldState &before) {
  if (before.selStart != before.selEnd)
    return WithoutSelection(before);
  if (before.cursor > 0)
    return before.text.left(before.cursor - 1) + before.text.mid(before.cursor);
  return before.text;
}

// The limit applies to the result, not to the text added: "12345" with two characters selected
// still takes "99", but with none selected it refuses even one more digit. Empty text leaves the
// selection in place.
QString InputAfterTyping(const FieldState &before, const QString &text) {
  const QString typed = OverSelection(before, text);
  return !text.isEmpty() && typed.size() <= kTypedLimit ? typed : before.text;
}

std::optional<QString> InputAfterKey(const FieldState &before, const TypedKey &key) {
  if (key.kind == Typed::Other)
    return before.text; // refused
  // Stricter than a test for two-unit characters: one character above 0x7f is enough to give no
  // prediction, except for refused keys, which are settled above.
  if (!IsAscii(before.text))
    return std::nullopt;
  if (key.key == Qt::Key_Backspace)
    return AfterBackspace(before);
  if (key.kind == Typed::DigitOrBackspace)
    return InputAfterTyping(before, key.text);
  // Unlike digits and Backspace, Delete does nothing in a read-only field. At the end of the text
  // mid() yields nothing, so the text stays as it was.
  if (key.key == Qt::Key_Delete && !before.readOnly)
    return before.selStart != before.selEnd
               ? WithoutSelection(before)
               : before.text.left(before.cursor) + before.text.mid(before.cursor + 1);
  return before.text;
}

// A character completes from the list when the text in front of the
// selection (the whole text when nothing is selected) followed by it begins
// an item, else it goes into the field and the list has no selection;
// Backspace leaves the list without a selection.
std::optional<RateEntry> RateAfterKey(const QStringList &items, const FieldState &before,
                                      const TypedKey &key) {
  // Shift is not in the mask, so "E" and "+" go on as ordinary characters.
  const bool command = key.modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (command)
    return std::nullopt;
  // Has to come before the printable test below, which would give Backspace no prediction.
  if (key.key == Qt::Key_Backspace)
    return RateEntry{AfterBackspace(before), -1, false};
  const QString typed = key.text.isNull() ? QString(QChar(QTest::keyToAscii(key.key))) : key.text;
  if (typed.size() != 1 || !typed.front().isPrint())
    return std::nullopt;
  // Text behind a selection is ignored: "15" with the "5" selected and "2" typed looks up "12".
  // Without a selection the character goes at the end of the lookup, wherever the cursor is.
  const QString lookup =
      (before.selStart != before.selEnd ? before.text.left(before.selStart) : before.text) + typed;
  // The first match in list order wins, ignoring case, and the field takes the item's own
  // spelling.
  for (int i = 0; i < items.size(); ++i)
    if (items[i].startsWith(lookup, Qt::CaseInsensitive))
      return RateEntry{items[i], i, true};
  // Here the character lands at the cursor, unlike in the lookup: "30" with the cursor at 1 and
  // "5" typed looks up "305" but becomes "350".
  return RateEntry{OverSelection(before, typed), -1, true};
}

bool KeptOrFilled(const QString &before, const QString &after) {
  return after == before || (before.isEmpty() && after == "1");
}

bool IsKnownMessage(const QString &shown) {
  // Anchored at both ends, so extra text or a missing full stop fails. The dot also matches line
  // breaks because the quoted part is whatever the field held.
  static const QRegularExpression known(
      R"(^('.*' is not a valid (integer value|floating point value|disk size: it must not be )"
      R"(negative|number of days: it must not be negative)|Floating point overflow|)"
      R"(Invalid floating point operation|Floating point division by zero)\.$)",
      QRegularExpression::DotMatchesEverythingOption);
  return known.match(shown).hasMatch();
}

CalculateOutcome ExpectedCalculate(calc::TRecordSettings s, const QString &diskText,
                                   const QString &daysText, std::string_view separator) {
  // Only the field of the current target is parsed, so bad text in the other one causes no error.
  // s is a copy, which lets the parsed value be filled in here.
  if (s.Target == calc::ctRecordTime) {
    const auto disk = reference::ReferenceParseInteger(diskText.toStdString());
    if (!disk)
      return Fails("'" + diskText + "' is not a valid integer value");
    if (*disk < 0)
      return Fails("'" + diskText + "' is not a valid disk size: it must not be negative");
    s.DiskSizeGB = *disk;
  } else {
    const reference::FloatSyntax syntax =
        reference::ReferenceFloatSyntax(daysText.toStdString(), separator);
    if (!syntax.valid || std::isinf(reference::ReferenceFloatValue(syntax)))
      return Fails("'" + daysText + "' is not a valid floating point value");
    s.Days = reference::ReferenceStoredDays(syntax);
    // A value can be finite as read and still become infinite once stored as days; that case has
    // its own message, apart from the one for unreadable text.
    if (std::isinf(s.Days))
      return Fails("Floating point overflow");
    if (s.Days < 0)
      return Fails("'" + daysText + "' is not a valid number of days: it must not be negative");
  }

  const reference::ReferencePlan plan = reference::ReferenceRatePlan(s);
  const reference::ReferenceStorage storage =
      reference::ReferenceStorageTexts(s, plan.dataRate, separator);
  // Checked before the camera rates are formatted, so a storage error returns without any rates.
  switch (storage.error) {
  case reference::ReferenceError::None:
    break;
  case reference::ReferenceError::ZeroDivide:
    return Fails("Floating point division by zero");
  case reference::ReferenceError::InvalidOp:
    return Fails("Invalid floating point operation");
  case reference::ReferenceError::Overflow:
    return Fails("Floating point overflow");
  }
  CalculateOutcome outcome{{},
                           Text(storage.daysText),
                           Text(storage.hoursText),
                           Text(storage.diskText),
                           Text(storage.diskLabel),
                           Text(storage.hoursLabel),
                           {}};
  for (double rate : reference::ReferenceCameraRates(s, plan))
    outcome.rates << Text(
        reference::ReferenceFormatGeneral(*reference::ReferenceRoundToDigits(rate, -2), separator));
  return outcome;
}
