// The comparison of every record rate and quality, and the need it is held
// to. Expected texts and marks are worked out by hand from the rules: a
// 2000 GB disk holds 2e9 kB; Best images take 40 kB, High 28 kB, Standard 16
// kB and Basic 11 kB on firmware 1.53A & Up; the margin is 5 % of the hours
// (or gigabytes), shown with one decimal.

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "calc/float_environment.h"
#include "plan/compare.h"
#include "plan/render_compare.h"

namespace {

using calc::DecimalSeparator;
using plan::TNeed;
using plan::TNeedKind;

TNeed AtLeast(std::int64_t days, int hours) { return {TNeedKind::AtLeastTime, days, hours, 0}; }
TNeed AtMost(std::int64_t gb) { return {TNeedKind::AtMostDisk, 0, 0, gb}; }

calc::TStorageResult Time(std::string days, std::string hours, std::string margin) {
  calc::TStorageResult r;
  r.DaysText = std::move(days);
  r.HoursText = std::move(hours);
  r.MarginText = std::move(margin);
  return r;
}

calc::TStorageResult Disk(std::string gb, std::string margin) {
  calc::TStorageResult r;
  r.DiskText = std::move(gb);
  r.MarginText = std::move(margin);
  return r;
}

struct NeedCase {
  const char *name;
  calc::TCalcTarget target;
  calc::TStorageResult shown;
  TNeed need;
  DecimalSeparator separator;
  bool meets;
};

// The worst end of the margin, read from the shown texts, against the need.
TEST(CompareNeed, JudgedOnTheShownNumbersAtTheWorstEndOfTheMargin) {
  const NeedCase cases[] = {
      // 30 d 0.5 h - 0.5 h is exactly 30 days.
      {"edge meets", calc::ctRecordTime, Time("30", "0.5", "0.5"), AtLeast(30, 0), '.', true},
      // 720.4 - 0.5 = 719.9 h: meets the need only without its margin.
      {"only without margin", calc::ctRecordTime, Time("30", "0.4", "0.5"), AtLeast(30, 0), '.',
       false},
      {"hours of the need", calc::ctRecordTime, Time("30", "13", "0"), AtLeast(30, 13), '.', true},
      {"one hour short", calc::ctRecordTime, Time("30", "13", "0.1"), AtLeast(30, 13), '.', false},
      // A remainder shown as 24 hours counts as a whole day.
      {"24 hours shown", calc::ctRecordTime, Time("29", "24", "0"), AtLeast(30, 0), '.', true},
      {"comma", calc::ctRecordTime, Time("30", "0,5", "0,5"), AtLeast(30, 0), ',', true},
      {"comma short", calc::ctRecordTime, Time("30", "0,4", "0,5"), AtLeast(30, 0), ',', false},
      {"arabic separator", calc::ctRecordTime, Time("30", "0\u066B5", "0\u066B5"), AtLeast(30, 0),
       DecimalSeparator::FromUtf8("\u066B").value(), true},
      {"other separator", calc::ctRecordTime, Time("30", "0,5", "0.5"), AtLeast(30, 0), '.', false},
      {"no need", calc::ctRecordTime, Time("900", "0", "0"), TNeed{}, '.', false},
      {"need of the other target", calc::ctRecordTime, Time("900", "0", "0"), AtMost(10), '.',
       false},
      {"exponent", calc::ctRecordTime, Time("1", "1E15", "0"), AtLeast(0, 0), '.', false},
      {"empty", calc::ctRecordTime, Time("", "1", "0"), AtLeast(0, 0), '.', false},
      // 1900 + 100 GB is exactly the 2000 GB disk.
      {"disk edge meets", calc::ctHddSize, Disk("1900", "100"), AtMost(2000), '.', true},
      {"disk only without margin", calc::ctHddSize, Disk("1900", "100.1"), AtMost(2000), '.',
       false},
      {"disk beyond the threshold", calc::ctHddSize, Disk("> 30000000", "0"), AtMost(2147483647),
       '.', false},
      {"disk, days need", calc::ctHddSize, Disk("1", "0"), AtLeast(0, 0), '.', false},
  };
  for (const NeedCase &c : cases)
    EXPECT_EQ(plan::MeetsNeed(c.target, c.shown, c.need, c.separator), c.meets) << c.name;
}

plan::TComparison CompareOf(const calc::TRecordSettings &s, const TNeed &need = {},
                            DecimalSeparator separator = '.') {
  calc::EnsureFloatEnvironment();
  return plan::Compare(s, separator, need);
}

calc::TRecordSettings RecordTime(std::int32_t gb) {
  calc::TRecordSettings s;
  s.DiskSizeGB = gb;
  return s;
}

const plan::TCompareRow &RowOfRate(const plan::TComparison &c, std::uint32_t rate) {
  for (const plan::TCompareRow &row : c.Rows)
    if (row.LowRate <= rate && rate <= row.HighRate)
      return row;
  throw std::logic_error("no row holds the rate");
}

// One camera, normal rate compared, 2000 GB, 30 days needed.
// Best 19 IPS: 760 kB/s, 730.99 h = 30 d 11 h, margin 36.5: 694.5 h at worst.
// Best 18 IPS: 720 kB/s, 771.60 h = 32 d 3.6 h, margin 38.6: 733.0 h.
// High 27 IPS: 756 kB/s, 734.86 h = 30 d 14.9 h, margin 36.7: 698.2 h.
// High 26 IPS: 728 kB/s, 763.13 h = 31 d 19.1 h, margin 38.2: 724.9 h.
// Standard and Basic keep 30 days at the capped 30 IPS (Standard: 480 kB/s,
// 1157.4 h = 48 d 5.4 h, margin 57.9: 1099.5 h).
TEST(Compare, BestIsTheHighestRateThatMeetsTheNeedWithItsMargin) {
  const plan::TComparison c = CompareOf(RecordTime(2000), AtLeast(30, 0));
  EXPECT_FALSE(c.AlarmPair);
  EXPECT_EQ(c.ComparedText, "Normal record rate and quality");
  EXPECT_EQ(c.Question, "Record time of a 2000 GB disk");
  EXPECT_EQ(c.NeedText, "At least 30 Day(s) 0 Hr(s)");

  const plan::TCompareCell &best19 = RowOfRate(c, 19).Cells[calc::rqBest];
  EXPECT_EQ(best19.Answer, "30 Day(s) 11 Hr(s) [+/- 36.5 Hr(s)]");
  EXPECT_FALSE(best19.MeetsNeed);
  const plan::TCompareCell &best18 = RowOfRate(c, 18).Cells[calc::rqBest];
  EXPECT_EQ(best18.Answer, "32 Day(s) 3.6 Hr(s) [+/- 38.6 Hr(s)]");
  EXPECT_TRUE(best18.MeetsNeed);
  EXPECT_TRUE(best18.Best);
  EXPECT_FALSE(RowOfRate(c, 17).Cells[calc::rqBest].Best);
  EXPECT_EQ(RowOfRate(c, 27).Cells[calc::rqHigh].Answer, "30 Day(s) 14.9 Hr(s) [+/- 36.7 Hr(s)]");
  EXPECT_FALSE(RowOfRate(c, 27).Cells[calc::rqHigh].MeetsNeed);
  EXPECT_EQ(RowOfRate(c, 26).Cells[calc::rqHigh].Answer, "31 Day(s) 19.1 Hr(s) [+/- 38.2 Hr(s)]");
  EXPECT_TRUE(RowOfRate(c, 26).Cells[calc::rqHigh].Best);
  EXPECT_EQ(RowOfRate(c, 30).Cells[calc::rqStandard].Answer,
            "48 Day(s) 5.4 Hr(s) [+/- 57.9 Hr(s)]");

  ASSERT_TRUE(c.BestRow[calc::rqBest] && c.BestRow[calc::rqHigh] && c.BestRow[calc::rqStandard] &&
              c.BestRow[calc::rqBasic]);
  EXPECT_EQ(c.Rows[*c.BestRow[calc::rqBest]].Rate, 18u);
  EXPECT_EQ(c.Rows[*c.BestRow[calc::rqHigh]].Rate, 26u);
  EXPECT_EQ(c.Rows[*c.BestRow[calc::rqStandard]].RateText, "30\u201360 IPS");
  EXPECT_EQ(c.Rows[*c.BestRow[calc::rqStandard]].Rate, 30u);
  EXPECT_EQ(c.Summary,
            "Highest rate that meets the need: Best 18 IPS, High 26 IPS, Standard 30 IPS, "
            "Basic 30 IPS");
}

// Best 18 IPS keeps 733.0 h = 30 d 13 h at worst: exactly that need is met,
// an hour more is not, and 17 IPS (680 kB/s: 816.99 h = 34 d 1 h, margin
// 40.8: 776.2 h) becomes the best.
TEST(Compare, ANeedExactlyAtTheWorstEndIsMet) {
  const plan::TComparison exact = CompareOf(RecordTime(2000), AtLeast(30, 13));
  EXPECT_EQ(exact.Rows[*exact.BestRow[calc::rqBest]].Rate, 18u);
  const plan::TComparison more = CompareOf(RecordTime(2000), AtLeast(30, 14));
  EXPECT_EQ(more.Rows[*more.BestRow[calc::rqBest]].Rate, 17u);
  EXPECT_EQ(RowOfRate(more, 17).Cells[calc::rqBest].Answer, "34 Day(s) 1 Hr(s) [+/- 40.8 Hr(s)]");
}

// The same with a comma: the shown texts are read with the separator they
// were written with.
TEST(Compare, TheNeedIsReadWithTheSeparatorOfTheTexts) {
  const plan::TComparison c = CompareOf(RecordTime(2000), AtLeast(30, 0), ',');
  EXPECT_EQ(RowOfRate(c, 26).Cells[calc::rqHigh].Answer, "31 Day(s) 19,1 Hr(s) [+/- 38,2 Hr(s)]");
  EXPECT_EQ(c.Rows[*c.BestRow[calc::rqBest]].Rate, 18u);
  EXPECT_EQ(c.Rows[*c.BestRow[calc::rqHigh]].Rate, 26u);
}

// 30 days of one High camera take r x 28 x 2,592,000 s / 1e6 = r x 72.576 GB.
// 26 IPS: 1886.976 GB, shown 1886 [+/- 94.3]: 1980.3 at worst.
// 27 IPS: 1959.552 GB, shown 1959 [+/- 98]: 2057, over 2000 GB.
TEST(Compare, DiskSizeNeedAtMost) {
  calc::TRecordSettings s;
  s.Target = calc::ctHddSize;
  s.Days = 30;
  const plan::TComparison c = CompareOf(s, AtMost(2000));
  EXPECT_EQ(c.NeedText, "At most 2000 GB(s)");
  EXPECT_EQ(RowOfRate(c, 26).Cells[calc::rqHigh].Answer, "1886 GB(s) [+/- 94.3 GB(s)]");
  EXPECT_TRUE(RowOfRate(c, 26).Cells[calc::rqHigh].Best);
  EXPECT_EQ(RowOfRate(c, 27).Cells[calc::rqHigh].Answer, "1959 GB(s) [+/- 98 GB(s)]");
  EXPECT_FALSE(RowOfRate(c, 27).Cells[calc::rqHigh].MeetsNeed);
}

struct RowsCase {
  const char *name;
  calc::TRecordSettings settings;
  bool alarmPair;
  std::size_t rows;
  const char *lastText; // the last row's rates
  std::uint32_t lastRate;
};

calc::TRecordSettings
Cameras(int count, calc::TTvStandard standard,
        std::initializer_list<std::pair<int, calc::TAlarmRecordMode>> alarms) {
  calc::TRecordSettings s;
  s.TvStandard = standard;
  s.CameraCount = count;
  for (const auto &[camera, mode] : alarms)
    s.Cameras[camera - 1] = {true, mode};
  return s;
}

// Rates a cap holds to one total rate are one row, named by the rate the
// recorder records at.
TEST(Compare, CappedRatesAreOneRow) {
  using enum calc::TAlarmRecordMode;
  const RowsCase cases[] = {
      // One camera: 30 (NTSC) and 25 (PAL) per camera at most.
      {"one camera", Cameras(1, calc::tsNTSC, {}), false, 30, "30\u201360 IPS", 30},
      {"one camera, alarm", Cameras(1, calc::tsPAL, {{1, amNormal}}), true, 25, "25\u201350 IPS",
       25},
      // More cameras without alarm: every rate of the list, no cap.
      {"four cameras", Cameras(4, calc::tsNTSC, {}), false, 60, "60 IPS", 60},
      {"alarm, no exclusive", Cameras(4, calc::tsNTSC, {{1, amNormal}, {2, amDouble}}), true, 60,
       "60 IPS", 60},
      // One EXCLUSIVE camera: the single-camera cap.
      {"one exclusive", Cameras(4, calc::tsNTSC, {{2, amExclusive}}), true, 30, "30\u201360 IPS",
       30},
      // Seven EXCLUSIVE: 7 x 8 = 56, 7 x 9 = 63 over the 60 of the system.
      {"seven exclusive",
       Cameras(7, calc::tsNTSC,
               {{1, amExclusive},
                {2, amExclusive},
                {3, amExclusive},
                {4, amExclusive},
                {5, amExclusive},
                {6, amExclusive},
                {7, amExclusive}}),
       true, 9, "9\u201360 IPS", 60},
      // Two EXCLUSIVE on PAL: 2 x 25 = 50, the system's cap.
      {"two exclusive", Cameras(3, calc::tsPAL, {{1, amExclusive}, {3, amExclusive}}), true, 25,
       "25\u201350 IPS", 50},
  };
  for (const RowsCase &c : cases) {
    const plan::TComparison comparison = CompareOf(c.settings);
    EXPECT_EQ(comparison.AlarmPair, c.alarmPair) << c.name;
    ASSERT_EQ(comparison.Rows.size(), c.rows) << c.name;
    EXPECT_EQ(comparison.Rows.back().RateText, c.lastText) << c.name;
    EXPECT_EQ(comparison.Rows.back().Rate, c.lastRate) << c.name;
    for (std::size_t i = 0; i + 1 < comparison.Rows.size(); ++i)
      EXPECT_EQ(comparison.Rows[i].RateText, std::to_string(i + 1) + " IPS") << c.name;
    EXPECT_EQ(comparison.Summary, "") << c.name;
  }
}

// An alarm in effect compares the alarm pair: four cameras, camera 1 alarm
// in NORMAL, 60 IPS Best is 2400 kB/s: 10 GB last 1.157 h, margin 0.058 h.
// The camera rates are those of the cell's own settings: camera 1 gets
// 60 / 4 = 15.
TEST(Compare, AnAlarmComparesTheAlarmPair) {
  calc::TRecordSettings s = Cameras(4, calc::tsNTSC, {{1, calc::amNormal}});
  s.AlarmRecordQuality = calc::rqBasic;
  const plan::TComparison c = CompareOf(s);
  EXPECT_TRUE(c.AlarmPair);
  EXPECT_EQ(c.ComparedText, "Alarm record rate and quality");
  const plan::TCompareCell &cell = c.Rows.back().Cells[calc::rqBest];
  EXPECT_EQ(cell.Answer, "0 Day(s) 1.2 Hr(s) [+/- 0.1 Hr(s)]");
  EXPECT_EQ(cell.CameraRateTexts, (std::vector<std::string>{"15", "15", "15", "15"}));
}

// Days pasted so large that the margin cannot be rounded: every cell shows
// the error, none meets the need.
TEST(Compare, AFailedCellShowsTheErrorText) {
  calc::TRecordSettings s;
  s.Target = calc::ctHddSize;
  s.Days = 1e20; // the margin of even 1 IPS Basic passes 2^63 tenths
  const plan::TComparison c = CompareOf(s, AtMost(2147483647));
  for (const plan::TCompareRow &row : c.Rows) {
    for (const plan::TCompareCell &cell : row.Cells) {
      EXPECT_TRUE(cell.Failed);
      EXPECT_EQ(cell.Error, "Invalid floating point operation.");
      EXPECT_EQ(plan::CompareCellText(cell), "Invalid floating point operation.");
      EXPECT_FALSE(cell.MeetsNeed);
    }
  }
  EXPECT_EQ(c.Summary, "Highest rate that meets the need: Best none, High none, Standard none, "
                       "Basic none");
}

// Every row's quality columns start at the same character, the range's
// en dash counted as one.
TEST(CompareRender, TextIsAlignedByCharacters) {
  const plan::TComparison c = CompareOf(RecordTime(2000), AtLeast(30, 0));
  const std::string text = plan::RenderCompareText(c);
  std::istringstream lines(text);
  std::string line;
  std::vector<std::size_t> bestColumn;
  while (std::getline(lines, line)) {
    if (line.find(" IPS ") == std::string::npos)
      continue;
    // The en dash is three bytes and one character.
    if (const std::size_t dash = line.find("\u2013"); dash != std::string::npos)
      line.replace(dash, 3, "-");
    bestColumn.push_back(line.find_first_not_of(' ', line.find(" IPS ") + 4));
  }
  ASSERT_EQ(bestColumn.size(), 30u);
  for (std::size_t column : bestColumn)
    EXPECT_EQ(column, bestColumn.front());
  EXPECT_NE(text.find("\n18 IPS     32 Day(s) 3.6 Hr(s) [+/- 38.6 Hr(s)] *"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\nHighest rate that meets the need: Best 18 IPS"), std::string::npos);
}

TEST(CompareRender, JsonHoldsThePairTheRowsAndTheBest) {
  const plan::TComparison c = CompareOf(RecordTime(2000), AtLeast(30, 0));
  const nlohmann::json json = nlohmann::json::parse(plan::RenderCompareJson(c));
  EXPECT_EQ(json["compared"], "normal");
  EXPECT_EQ(json["need"], (nlohmann::json{{"days", 30}, {"hours", 0}}));
  ASSERT_EQ(json["rows"].size(), 30u);
  const nlohmann::json &capped = json["rows"][29];
  EXPECT_EQ(capped["rates"].size(), 31u);
  EXPECT_EQ(capped["rates"].front(), 30);
  EXPECT_EQ(capped["rates"].back(), 60);
  EXPECT_EQ(capped["rate"], 30);
  const nlohmann::json &best18 = json["rows"][17]["qualities"][0];
  EXPECT_EQ(best18, (nlohmann::json{{"quality", "Best"},
                                    {"days", "32"},
                                    {"hours", "3.6"},
                                    {"margin_hours", "38.6"},
                                    {"ips", {"18"}},
                                    {"meets_need", true},
                                    {"best", true}}));
  EXPECT_EQ(json["best"][1], (nlohmann::json{{"quality", "High"}, {"rate", 26}}));
}

TEST(CompareRender, HtmlEscapesAndMarksTheBest) {
  const plan::TComparison c = CompareOf(RecordTime(2000), AtLeast(30, 0));
  const std::string html = plan::RenderCompareHtml(c);
  EXPECT_NE(html.find("<td><strong>32 Day(s) 3.6 Hr(s) [+/- 38.6 Hr(s)] *</strong></td>"),
            std::string::npos);
  EXPECT_NE(html.find("<th>30\u201360 IPS</th>"), std::string::npos);
  EXPECT_NE(html.find("<td colspan=\"5\">+ meets the need"), std::string::npos);
  EXPECT_NE(html.find("<th>Question</th><td colspan=\"4\">Record time of a 2000 GB disk</td>"),
            std::string::npos);
}

} // namespace
