#pragma once
// Texts a user may paste into the disk size and days fields, with what the
// Calculate command must make of each on a freshly started window (one
// camera, NTSC, normal rate 30 at "High", 28 kB per image: 840 kB/s; alarm
// quality "High": a margin of 5 %; hours 0). The figures are worked out by
// hand from the arithmetic:
//   record time: hours = GB x 10^6 / 840 / 3600 = GB x 125/378, days =
//     hours / 24 cut to a whole number, the rest of the hours and 5 % of all
//     hours each rounded to one decimal;
//   disk size: GB = days x 24 x 3600 x 840 / 10^6 = days x 72.576, cut to a
//     whole number ("> 30000000" above that), 5 % of it rounded to one
//     decimal.
// The disk size field reads "$"/"x"/"0x" hexadecimal and leading blanks; the
// days field reads fractions, exponents and blanks on either side. A paste
// of more than 5 characters is refused whole and leaves the field as it was.

#include <vector>

#include <QString>
#include <QStringList>

struct PasteOutcome {
  QString message;     // the error box's text; empty when the results show
  QStringList results; // record time: days, hours, hours label;
                       // disk size: disk size, disk label
};

struct HostileText {
  QString text;
  PasteOutcome asDiskSize; // pasted into Edit_HDD in record-time mode
  PasteOutcome asDays;     // pasted into Edit_Day in disk-size mode
};

namespace hostile_detail {

inline PasteOutcome RecordTime(const QString &days, const QString &hours, const QString &margin) {
  return {{}, {days, hours, "Hr(s) [+/- " + margin + " Hr(s)]"}};
}
inline PasteOutcome DiskSize(const QString &size, const QString &margin) {
  return {{}, {size, "GB(s) [+/- " + margin + " GB(s)]"}};
}
inline PasteOutcome Error(const QString &message) { return {message, {}}; }
inline PasteOutcome NotInteger(const QString &text) {
  return Error("'" + text + "' is not a valid integer value.");
}
inline PasteOutcome NotFloat(const QString &text) {
  return Error("'" + text + "' is not a valid floating point value.");
}
inline PasteOutcome NegativeDiskSize(const QString &shown) {
  return Error("'" + shown + "' is not a valid disk size: it must not be negative.");
}
inline PasteOutcome NegativeDays(const QString &shown) {
  return Error("'" + shown + "' is not a valid number of days: it must not be negative.");
}
inline const PasteOutcome kOverflow = Error("Floating point overflow.");
inline const PasteOutcome kInvalid = Error("Invalid floating point operation.");

// The results of the starting texts, "10" GB and "1" day.
inline const PasteOutcome kTenGigabytes = RecordTime("0", "3.3", "0.2");
inline const PasteOutcome kOneDay = DiskSize("72", "3.6");

} // namespace hostile_detail

inline std::vector<HostileText> HostileTexts() {
  using namespace hostile_detail;
  const auto bothFail = [](const QString &text) {
    return HostileText{text, NotInteger(text), NotFloat(text)};
  };
  return {
      // Plain numbers. 99999 GB: 33068.45 h = 1377 days + 20.45 h, margin 1653.42.
      {"10", kTenGigabytes, DiskSize("725", "36.3")},
      {"0", RecordTime("0", "0", "0"), DiskSize("0", "0")},
      {"1", RecordTime("0", "0.3", "0"), kOneDay},
      {"99999", RecordTime("1377", "20.5", "1653.4"), DiskSize("7257527", "362876.4")},
      {"00100", RecordTime("1", "9.1", "1.7"), DiskSize("7257", "362.9")},
      {"+5", RecordTime("0", "1.7", "0.1"), DiskSize("362", "18.1")},
      {"  7", RecordTime("0", "2.3", "0.1"), DiskSize("508", "25.4")},
      {"10 ", NotInteger("10 "), DiskSize("725", "36.3")},
      {" 1 ", NotInteger(" 1 "), kOneDay},
      {"-0", RecordTime("0", "0", "0"), DiskSize("0", "0")},
      {"+0", RecordTime("0", "0", "0"), DiskSize("0", "0")},
      // Hexadecimal: 65535 GB = 21671.63 h = 902 days + 23.63 h; 4095 GB =
      // 1354.17 h = 56 days + 10.17 h; 0x1234 = 4660 GB = 1541.005 h.
      {"$FFFF", RecordTime("902", "23.6", "1083.6"), NotFloat("$FFFF")},
      {"$ffff", RecordTime("902", "23.6", "1083.6"), NotFloat("$ffff")},
      {"0xFFF", RecordTime("56", "10.2", "67.7"), NotFloat("0xFFF")},
      {"0X1f", RecordTime("0", "10.3", "0.5"), NotFloat("0X1f")},
      {"x1A", RecordTime("0", "8.6", "0.4"), NotFloat("x1A")},
      {"X10", RecordTime("0", "5.3", "0.3"), NotFloat("X10")},
      {"$0", RecordTime("0", "0", "0"), NotFloat("$0")},
      {"$1234", RecordTime("64", "5", "77.1"), NotFloat("$1234")},
      bothFail("$"),
      bothFail("0x"),
      bothFail("$G"),
      bothFail("$-1"),
      bothFail("-0x1"),
      bothFail("$ 1"),
      // Negative values: the message quotes the text as typed, not the
      // number read.
      {"-1", NegativeDiskSize("-1"), NegativeDays("-1")},
      {"-9999", NegativeDiskSize("-9999"), NegativeDays("-9999")},
      {"-007", NegativeDiskSize("-007"), NegativeDays("-007")},
      {"-1.5", NotInteger("-1.5"), NegativeDays("-1.5")},
      {"-.5", NotInteger("-.5"), NegativeDays("-.5")},
      {"-1e3", NotInteger("-1e3"), NegativeDays("-1e3")},
      {"-1e20", NotInteger("-1e20"), NegativeDays("-1e20")},
      {"-1e-5", NotInteger("-1e-5"), NegativeDays("-1e-5")},
      // Empty clipboard (Paste is greyed out), blanks and lone signs.
      {"", kTenGigabytes, kOneDay},
      bothFail(" "),
      bothFail("     "),
      bothFail("+"),
      bothFail("-"),
      bothFail("+-1"),
      bothFail("--1"),
      bothFail("1 0"),
      // Fractions and exponents: an "e" without digits is exponent 0, a lone
      // full stop reads 0.
      {"1.5", NotInteger("1.5"), DiskSize("108", "5.4")},
      {".5", NotInteger(".5"), DiskSize("36", "1.8")},
      {"5.", NotInteger("5."), DiskSize("362", "18.1")},
      {".", NotInteger("."), DiskSize("0", "0")},
      {"-.", NotInteger("-."), DiskSize("0", "0")},
      bothFail(".."),
      bothFail("1.2.3"),
      bothFail("1,5"),
      bothFail("e5"),
      {"1e3", NotInteger("1e3"), DiskSize("72576", "3628.8")},
      {"1E2", NotInteger("1E2"), DiskSize("7257", "362.9")},
      {"1e", NotInteger("1e"), kOneDay},
      {"1e+", NotInteger("1e+"), kOneDay},
      {"4e-1", NotInteger("4e-1"), DiskSize("29", "1.5")},
      {"1e-99", NotInteger("1e-99"), DiskSize("0", "0")},
      // Large days: the size passes 30000000 above 413359.8 days; a margin
      // above 9.2 x 10^17 GB cannot be rounded (its count of tenths passes
      // 2^63); the size passes the double range above 2.48 x 10^306 days.
      {"1e6", NotInteger("1e6"), DiskSize("> 30000000", "3628800")},
      {"1e17", NotInteger("1e17"), DiskSize("> 30000000", "3.6288E17")},
      {"2e17", NotInteger("2e17"), DiskSize("> 30000000", "7.2576E17")},
      {"3e17", NotInteger("3e17"), kInvalid},
      {"1e18", NotInteger("1e18"), kInvalid},
      {"1e300", NotInteger("1e300"), kInvalid},
      {"2e306", NotInteger("2e306"), kInvalid},
      {"3e306", NotInteger("3e306"), kOverflow},
      {"1e309", NotInteger("1e309"), kOverflow},
      {"1e400", NotInteger("1e400"), kOverflow},
      {"9e999", NotInteger("9e999"), kOverflow},
      // Words.
      bothFail("INF"),
      bothFail("NaN"),
      bothFail("12a"),
      // More than 5 characters: refused whole.
      {"123456", kTenGigabytes, kOneDay},
      {"1e4000", kTenGigabytes, kOneDay},
      {"-2147483648", kTenGigabytes, kOneDay},
      {"$FFFFFFFF", kTenGigabytes, kOneDay},
      {QStringLiteral("１２３４５６"), kTenGigabytes, kOneDay},
      // Not ASCII, and control characters: nothing but the space is a blank.
      bothFail(QStringLiteral("１０")),
      bothFail(QStringLiteral("٣")),
      bothFail(QStringLiteral("½")),
      bothFail(QStringLiteral("10€")),
      bothFail(QStringLiteral("😀")),
      bothFail(QStringLiteral("é")),
      bothFail(QStringLiteral("1\u00A0")),
      bothFail("\t7"),
  };
}

// The same texts for regional settings whose decimal separator is a comma:
// the full stop and the comma trade places in every pasted text and in the
// text quoted by a message, and results show the comma. (A full stop is then
// as foreign to the days field as a comma is with the full stop.)
inline std::vector<HostileText> HostileTextsWithComma() {
  const auto swapped = [](QString text) {
    for (QChar &c : text)
      c = c == '.' ? QChar(',') : c == ',' ? QChar('.') : c;
    return text;
  };
  const auto outcome = [&](PasteOutcome o) {
    if (o.message.startsWith('\'')) {
      const qsizetype end = o.message.lastIndexOf("' is not");
      o.message = "'" + swapped(o.message.mid(1, end - 1)) + o.message.mid(end);
    }
    for (QString &result : o.results)
      result.replace('.', ',');
    return o;
  };
  std::vector<HostileText> texts = HostileTexts();
  for (HostileText &t : texts)
    t = {swapped(t.text), outcome(t.asDiskSize), outcome(t.asDays)};
  return texts;
}
