#pragma once
// Every record rate and quality side by side for one question: the table the
// window's "Compare Settings…" dialog and the command line's --compare show.
// Each cell is one whole calculation of the settings with the compared pair
// (record rate and quality) replaced, with the window's own texts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/decimal_separator.h"
#include "calc/settings.h"
#include "calc/storage.h"

namespace plan {

// What the customer needs: a record time of at least Days days and Hours
// hours, or a disk of at most DiskGB gigabytes.
enum class TNeedKind { None, AtLeastTime, AtMostDisk };
struct TNeed {
  TNeedKind Kind = TNeedKind::None;
  std::int64_t Days = 0;   // AtLeastTime
  int Hours = 0;           // AtLeastTime, 0..23
  std::int64_t DiskGB = 0; // AtMostDisk
};

// One rate and quality: the answer as the window shows it, or the error.
struct TCompareCell {
  // Made by hand, so that making a row does not first clear every byte of
  // its cells (as a defaulted constructor would for TCompareRow()); each
  // member has its own initial value.
  TCompareCell() {} // NOLINT(modernize-use-equals-default)

  bool Failed = false;
  std::string Error;                        // the message box's text when Failed
  std::string Answer;                       // AnswerText of the storage texts
  calc::TStorageResult Storage;             // the window's field and label texts
  std::vector<std::string> CameraRateTexts; // images per second of each camera
  // The answer as its texts show it, in tenths of an hour (days x 24 +
  // hours) or of a gigabyte, for a chart; nothing when they do not read as
  // plain numbers.
  std::optional<std::int64_t> ShownTenths;
  bool MeetsNeed = false; // at the worst end of its margin
  bool Best = false;      // the highest rate of its quality that does
};

// The record rates one row stands for: one rate, or a range of rates that
// give the same answer because a cap holds the recorder to Rate.
struct TCompareRow {
  TCompareRow() {} // NOLINT(modernize-use-equals-default): as TCompareCell's

  std::uint32_t LowRate = 0;
  std::uint32_t HighRate = 0;
  std::uint32_t Rate = 0;            // the rate the row is calculated with and names as best
  std::string RateText;              // "12 IPS", "30–60 IPS"
  std::array<TCompareCell, 4> Cells; // by TRecordQuality: Best, High, Standard, Basic
};

struct TComparison {
  calc::TCalcTarget Target = calc::ctRecordTime;
  bool AlarmPair = false;   // the alarm rate and quality are compared (an alarm is active)
  std::string ComparedText; // "Normal record rate and quality" or "Alarm ..."
  std::string Question;     // QuestionText of the settings
  TNeed Need;
  std::string NeedText;          // "At least 30 Day(s) 0 Hr(s)", "At most 500 GB(s)", or empty
  std::vector<TCompareRow> Rows; // rates from low to high
  std::array<std::optional<std::size_t>, 4> BestRow; // per quality, an index into Rows
  std::string Summary; // names each quality's best; empty without a need
};

// The comparison of the settings (the typed disk size or days already read
// into them) with the decimal separator of the answers' texts.
TComparison Compare(const calc::TRecordSettings &settings, calc::DecimalSeparator decimalSeparator,
                    const TNeed &need = {});

// Whether an answer meets the need at the worst end of its margin, judged on
// the numbers its texts show; an answer whose texts do not read as plain
// numbers (an error, "> 30000000") meets none.
bool MeetsNeed(calc::TCalcTarget target, const calc::TStorageResult &storage, const TNeed &need,
               calc::DecimalSeparator decimalSeparator);

// The answer its texts show, in tenths of an hour or of a gigabyte (see
// TCompareCell::ShownTenths).
std::optional<std::int64_t> ShownAnswerTenths(calc::TCalcTarget target,
                                              const calc::TStorageResult &storage,
                                              calc::DecimalSeparator decimalSeparator);

// The settings with the compared pair set to the rate and quality.
calc::TRecordSettings WithPair(calc::TRecordSettings settings, bool alarmPair, std::uint32_t rate,
                               calc::TRecordQuality quality);

} // namespace plan
