#include "plan/compare.h"

#include <exception>

#include "calc/calculation.h"
#include "calc/error_text.h"
#include "calc/rate_plan.h"
#include "plan/plan.h"
#include "plan/setting_texts.h"

namespace plan {
namespace {

// A shown number in tenths: digits, then the separator and one digit. The
// answers' hours and margins have at most one decimal and their days and
// gigabytes none; any other text (a sign, "> 30000000", an exponent) is no
// number a user could check against the need. Three of these per cell: one
// pass over the text, no more.
[[gnu::always_inline]] inline std::optional<std::int64_t> ShownTenths(std::string_view text,
                                                                      std::string_view mark) {
  constexpr std::size_t kMostDigits = 15; // far below the int64 range in tenths
  const std::size_t size = text.size();
  if (size == 0 || size > kMostDigits + mark.size() + 1)
    return std::nullopt;
  // Unsigned, so that a longer run of digits wraps harmlessly before it is
  // refused below.
  std::uint64_t whole = 0;
  std::size_t at = 0;
  for (unsigned digit; at < size && (digit = static_cast<unsigned char>(text[at]) - '0') <= 9; ++at)
    whole = whole * 10 + digit;
  if (at == 0 || at > kMostDigits)
    return std::nullopt;
  if (at == size)
    return static_cast<std::int64_t>(whole * 10);
  const unsigned last = static_cast<unsigned char>(text[size - 1]) - '0';
  if (size - at != mark.size() + 1 || last > 9)
    return std::nullopt;
  for (const char byte : mark) // one to four bytes
    if (text[at++] != byte)
      return std::nullopt;
  return static_cast<std::int64_t>(whole * 10 + last);
}

std::string RateText(std::uint32_t low, std::uint32_t high) {
  if (low == high)
    return std::to_string(low) + " IPS";
  return std::to_string(low) + "\u2013" + std::to_string(high) + " IPS";
}

std::string NeedTextOf(const TNeed &need) {
  switch (need.Kind) {
  case TNeedKind::AtLeastTime:
    return "At least " + std::to_string(need.Days) + " Day(s) " + std::to_string(need.Hours) +
           " Hr(s)";
  case TNeedKind::AtMostDisk:
    return "At most " + std::to_string(need.DiskGB) + " GB(s)";
  case TNeedKind::None:
    break;
  }
  return "";
}

// The pair of the settings the comparison changes from cell to cell.
void SetPair(calc::TRecordSettings &settings, bool alarmPair, std::uint32_t rate,
             calc::TRecordQuality quality) {
  (alarmPair ? settings.AlarmRecordRate : settings.NormalRecordRate) = rate;
  (alarmPair ? settings.AlarmRecordQuality : settings.NormalRecordQuality) = quality;
}

// The answer its texts show, in tenths (see ShownAnswerTenths); inlined in
// each cell's filling, as ShownTenths is.
[[gnu::always_inline]] inline std::optional<std::int64_t>
ShownAnswerTenthsOf(calc::TCalcTarget target, const calc::TStorageResult &storage,
                    std::string_view mark) {
  if (target == calc::ctRecordTime) {
    const auto days = ShownTenths(storage.DaysText, mark);
    const auto hours = ShownTenths(storage.HoursText, mark);
    if (!days || !hours)
      return std::nullopt;
    // Days show no decimal, so their tenths are whole days times ten.
    return *days * 24 + *hours;
  }
  return ShownTenths(storage.DiskText, mark);
}

// The worst end of the margin against the need, on the answer and margin
// as their texts show them (nothing when they do not read as numbers).
[[gnu::always_inline]] inline bool MeetsNeedShown(calc::TCalcTarget target,
                                                  std::optional<std::int64_t> answer,
                                                  std::optional<std::int64_t> margin,
                                                  const TNeed &need) {
  if (!answer || !margin)
    return false;
  if (need.Kind == TNeedKind::AtLeastTime && target == calc::ctRecordTime)
    return *answer - *margin >= (need.Days * 24 + need.Hours) * 10;
  if (need.Kind == TNeedKind::AtMostDisk && target == calc::ctHddSize)
    return *answer + *margin <= need.DiskGB * 10;
  return false;
}

// Fills the cell (left as it was made) with one calculation of the settings.
void FillCell(TCompareCell &cell, const calc::TRecordSettings &settings,
              calc::DecimalSeparator separator, const TNeed &need) {
  try {
    calc::TCalculation calculation = calc::Calculate(settings, separator);
    cell.Storage = std::move(calculation.Storage);
    cell.CameraRateTexts = std::move(calculation.CameraRateTexts);
  } catch (...) {
    cell.Failed = true;
    cell.Error = calc::DisplayedErrorText(std::current_exception()).value_or("");
    return;
  }
  cell.Answer = AnswerText(settings.Target, cell.Storage);
  cell.ShownTenths = ShownAnswerTenthsOf(settings.Target, cell.Storage, separator.Utf8());
  cell.MeetsNeed = MeetsNeedShown(settings.Target, cell.ShownTenths,
                                  ShownTenths(cell.Storage.MarginText, separator.Utf8()), need);
}

// Rates 1 to the standard's top, neighbours that the rate plan holds to the
// same total rate (a cap) taken together. A capped range is named by the
// rate the recorder records at.
std::vector<TCompareRow> RowsOf(calc::TRecordSettings settings, bool alarmPair) {
  const auto top = static_cast<std::uint32_t>(calc::StandardRates(settings.TvStandard).Top);
  std::vector<TCompareRow> rows;
  rows.reserve(top);
  std::uint32_t lastTotal = 0;
  for (std::uint32_t rate = 1; rate <= top; ++rate) {
    SetPair(settings, alarmPair, rate, calc::rqBest);
    const std::uint32_t total = calc::ComputeRatePlan(settings).TotalRate;
    if (!rows.empty() && total == lastTotal) {
      TCompareRow &row = rows.back();
      row.HighRate = rate;
      if (total >= row.LowRate && total <= rate)
        row.Rate = total;
    } else {
      TCompareRow &row = rows.emplace_back();
      row.LowRate = row.HighRate = row.Rate = rate;
    }
    lastTotal = total;
  }
  for (TCompareRow &row : rows)
    row.RateText = RateText(row.LowRate, row.HighRate);
  return rows;
}

std::string SummaryOf(const TComparison &comparison) {
  if (comparison.Need.Kind == TNeedKind::None)
    return "";
  std::string summary = "Highest rate that meets the need:";
  for (std::size_t quality = 0; quality < kQualityTexts.size(); ++quality) {
    summary += quality == 0 ? " " : ", ";
    summary += kQualityTexts[quality];
    const std::optional<std::size_t> best = comparison.BestRow[quality];
    summary += best ? " " + std::to_string(comparison.Rows[*best].Rate) + " IPS" : " none";
  }
  return summary;
}

} // namespace

calc::TRecordSettings WithPair(calc::TRecordSettings settings, bool alarmPair, std::uint32_t rate,
                               calc::TRecordQuality quality) {
  SetPair(settings, alarmPair, rate, quality);
  return settings;
}

std::optional<std::int64_t> ShownAnswerTenths(calc::TCalcTarget target,
                                              const calc::TStorageResult &storage,
                                              calc::DecimalSeparator separator) {
  return ShownAnswerTenthsOf(target, storage, separator.Utf8());
}

bool MeetsNeed(calc::TCalcTarget target, const calc::TStorageResult &storage, const TNeed &need,
               calc::DecimalSeparator separator) {
  return MeetsNeedShown(target, ShownAnswerTenths(target, storage, separator),
                        ShownTenths(storage.MarginText, separator.Utf8()), need);
}

TComparison Compare(const calc::TRecordSettings &settings, calc::DecimalSeparator separator,
                    const TNeed &need) {
  TComparison comparison;
  comparison.Target = settings.Target;
  comparison.AlarmPair = calc::ComputeRatePlan(settings).AlarmInEffect;
  comparison.ComparedText =
      comparison.AlarmPair ? "Alarm record rate and quality" : "Normal record rate and quality";
  comparison.Question = QuestionText(settings, separator);
  comparison.Need = need;
  comparison.NeedText = NeedTextOf(need);
  comparison.Rows = RowsOf(settings, comparison.AlarmPair);
  // One copy of the settings, its pair set for each cell in turn.
  calc::TRecordSettings cellSettings = settings;
  for (std::size_t index = 0; index < comparison.Rows.size(); ++index) {
    TCompareRow &row = comparison.Rows[index];
    for (std::size_t quality = 0; quality < row.Cells.size(); ++quality) {
      SetPair(cellSettings, comparison.AlarmPair, row.Rate,
              static_cast<calc::TRecordQuality>(quality));
      FillCell(row.Cells[quality], cellSettings, separator, need);
      if (row.Cells[quality].MeetsNeed)
        comparison.BestRow[quality] = index; // rows run from low to high
    }
  }
  for (std::size_t quality = 0; quality < comparison.BestRow.size(); ++quality)
    if (const std::optional<std::size_t> best = comparison.BestRow[quality])
      comparison.Rows[*best].Cells[quality].Best = true;
  comparison.Summary = SummaryOf(comparison);
  return comparison;
}

} // namespace plan
