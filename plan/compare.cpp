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
// number a user could check against the need.
std::optional<std::int64_t> ShownTenths(std::string_view text, calc::DecimalSeparator separator) {
  std::string_view whole = text;
  std::string_view fraction;
  if (const std::size_t at = text.find(separator.Utf8()); at != std::string_view::npos) {
    whole = text.substr(0, at);
    fraction = text.substr(at + separator.Utf8().size());
    if (fraction.size() != 1)
      return std::nullopt;
  }
  constexpr std::size_t kMostDigits = 15; // far below the int64 range in tenths
  if (whole.empty() || whole.size() > kMostDigits)
    return std::nullopt;
  std::int64_t tenths = 0;
  for (char c : whole) {
    if (c < '0' || c > '9')
      return std::nullopt;
    tenths = tenths * 10 + (c - '0');
  }
  tenths *= 10;
  for (char c : fraction) {
    if (c < '0' || c > '9')
      return std::nullopt;
    tenths += c - '0';
  }
  return tenths;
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

TCompareCell CellOf(const calc::TRecordSettings &settings, calc::DecimalSeparator separator,
                    const TNeed &need) {
  TCompareCell cell;
  try {
    calc::TCalculation calculation = calc::Calculate(settings, separator);
    cell.Storage = std::move(calculation.Storage);
    cell.CameraRateTexts = std::move(calculation.CameraRateTexts);
    cell.Answer = AnswerText(settings.Target, cell.Storage);
    cell.ShownTenths = ShownAnswerTenths(settings.Target, cell.Storage, separator);
    cell.MeetsNeed = MeetsNeed(settings.Target, cell.Storage, need, separator);
  } catch (...) {
    cell.Failed = true;
    cell.Error = calc::DisplayedErrorText(std::current_exception()).value_or("");
  }
  return cell;
}

// Rates 1 to the standard's top, neighbours that the rate plan holds to the
// same total rate (a cap) taken together.
std::vector<TCompareRow> RowsOf(const calc::TRecordSettings &settings, bool alarmPair) {
  const auto top = static_cast<std::uint32_t>(calc::StandardRates(settings.TvStandard).Top);
  std::vector<TCompareRow> rows;
  std::uint32_t lastTotal = 0;
  for (std::uint32_t rate = 1; rate <= top; ++rate) {
    const std::uint32_t total =
        calc::ComputeRatePlan(WithPair(settings, alarmPair, rate, calc::rqBest)).TotalRate;
    if (!rows.empty() && total == lastTotal) {
      rows.back().HighRate = rate;
    } else {
      TCompareRow row;
      row.LowRate = row.HighRate = rate;
      rows.push_back(std::move(row));
    }
    lastTotal = total;
  }
  for (TCompareRow &row : rows) {
    // A capped range is named by the rate the recorder records at.
    const std::uint32_t total =
        calc::ComputeRatePlan(WithPair(settings, alarmPair, row.LowRate, calc::rqBest)).TotalRate;
    row.Rate = row.LowRate < row.HighRate && total >= row.LowRate && total <= row.HighRate
                   ? total
                   : row.LowRate;
    row.RateText = RateText(row.LowRate, row.HighRate);
  }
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
  if (alarmPair) {
    settings.AlarmRecordRate = rate;
    settings.AlarmRecordQuality = quality;
  } else {
    settings.NormalRecordRate = rate;
    settings.NormalRecordQuality = quality;
  }
  return settings;
}

std::optional<std::int64_t> ShownAnswerTenths(calc::TCalcTarget target,
                                              const calc::TStorageResult &storage,
                                              calc::DecimalSeparator separator) {
  if (target == calc::ctRecordTime) {
    const auto days = ShownTenths(storage.DaysText, separator);
    const auto hours = ShownTenths(storage.HoursText, separator);
    if (!days || !hours)
      return std::nullopt;
    // Days show no decimal, so their tenths are whole days times ten.
    return *days * 24 + *hours;
  }
  return ShownTenths(storage.DiskText, separator);
}

bool MeetsNeed(calc::TCalcTarget target, const calc::TStorageResult &storage, const TNeed &need,
               calc::DecimalSeparator separator) {
  const auto answer = ShownAnswerTenths(target, storage, separator);
  const auto margin = ShownTenths(storage.MarginText, separator);
  if (!answer || !margin)
    return false;
  if (need.Kind == TNeedKind::AtLeastTime && target == calc::ctRecordTime)
    return *answer - *margin >= (need.Days * 24 + need.Hours) * 10;
  if (need.Kind == TNeedKind::AtMostDisk && target == calc::ctHddSize)
    return *answer + *margin <= need.DiskGB * 10;
  return false;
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
  for (std::size_t index = 0; index < comparison.Rows.size(); ++index) {
    TCompareRow &row = comparison.Rows[index];
    for (std::size_t quality = 0; quality < row.Cells.size(); ++quality) {
      const auto q = static_cast<calc::TRecordQuality>(quality);
      row.Cells[quality] =
          CellOf(WithPair(settings, comparison.AlarmPair, row.Rate, q), separator, need);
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
