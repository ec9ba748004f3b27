// The page's "Compare Settings…" contract: the need taken from the request,
// the marks judged at the worst end of the margin, the pair compared, and
// the errors. That every text equals the command line's --compare for many
// requests is checked under Node.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "web/compare_contract.h"

namespace {

using Json = nlohmann::ordered_json;

Json Compare(const std::string &request) { return Json::parse(web::Compare(request)); }

// The cell of a rate and quality (0 Best ... 3 Basic).
Json Cell(const Json &response, unsigned rate, int quality) {
  for (const Json &row : response.at("rows"))
    if (row.at("rate").get<unsigned>() == rate)
      return row.at("cells").at(quality);
  ADD_FAILURE() << "no row for " << rate << " IPS";
  return Json::object();
}

// The fresh window's answer at 30 IPS, High is 0 Day(s) 3.3 Hr(s) with a
// margin of 0.2 Hr(s): 3.1 hours at worst.
struct NeedCase {
  const char *Name;
  const char *Request;
  bool Meets;
  const char *Text;
};

class CompareNeed : public testing::TestWithParam<NeedCase> {};

TEST_P(CompareNeed, MarksTheCellAtTheWorstEndOfItsMargin) {
  const Json response = Compare(GetParam().Request);
  ASSERT_TRUE(response.at("ok").get<bool>()) << response.dump();
  const Json cell = Cell(response, 30, 1);
  EXPECT_EQ(cell.at("answer"), "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]");
  EXPECT_EQ(cell.at("margin"), "0.2");
  EXPECT_EQ(cell.at("meets_need").get<bool>(), GetParam().Meets);
  EXPECT_EQ(cell.at("text"), GetParam().Text);
  EXPECT_EQ(cell.at("ips"), Json::array({"30"}));
  EXPECT_EQ(response.at("compared"), "normal");
  EXPECT_EQ(response.at("headings"), Json::array({"Rate", "Best", "High", "Standard", "Basic"}));
}

INSTANTIATE_TEST_SUITE_P(
    FreshWindow, CompareNeed,
    testing::Values(
        NeedCase{"NoNeed", R"({"disk":"10"})", false, "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]"},
        // 3.1 >= 3: met; no higher rate of High gives as much, so it is the best.
        NeedCase{"ThreeHours", R"({"disk":"10","need-days":"0","need-hours":"3"})", true,
                 "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)] *"},
        // 3.1 < 3.2 <= 3.3: met only without the margin.
        NeedCase{"OnlyWithoutTheMargin", R"({"disk":"10","need-days":"0","need-hours":"4"})", false,
                 "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]"}),
    [](const auto &info) { return info.param.Name; });

TEST(CompareContract, NamesTheMarksAndTheSummaryOnlyWithANeed) {
  const Json without = Compare(R"({"disk":"10"})");
  EXPECT_EQ(without.at("marks"), "");
  EXPECT_EQ(without.at("summary"), "");
  EXPECT_EQ(without.at("need_text"), "");
  const Json with = Compare(R"({"disk":"10","need-days":"0","need-hours":"3"})");
  EXPECT_EQ(with.at("marks"),
            "+ meets the need at the worst end of its margin, * the highest rate that does");
  EXPECT_EQ(with.at("need_text"), "At least 0 Day(s) 3 Hr(s)");
  EXPECT_TRUE(
      with.at("summary").get<std::string>().starts_with("Highest rate that meets the need: Best "));
  EXPECT_TRUE(with.at("copy").at("text").get<std::string>().ends_with(
      with.at("summary").get<std::string>() + "\n"));
}

TEST(CompareContract, ComparesTheAlarmPairWhileAnAlarmIsActive) {
  const Json response = Compare(R"({"disk":"10","cameras":"2","alarm":"2"})");
  ASSERT_TRUE(response.at("ok").get<bool>()) << response.dump();
  EXPECT_EQ(response.at("compared"), "alarm");
  EXPECT_EQ(response.at("compared_text"), "Alarm record rate and quality");
  EXPECT_EQ(Cell(response, 1, 0).at("ips").size(), 2U);
}

struct ErrorCase {
  const char *Name;
  const char *Request;
  const char *Kind;
  const char *Error;
};

class CompareError : public testing::TestWithParam<ErrorCase> {};

TEST_P(CompareError, AnswersWithTheErrorAndNoTable) {
  const Json response = Compare(GetParam().Request);
  EXPECT_FALSE(response.at("ok").get<bool>());
  EXPECT_EQ(response.at("error_kind"), GetParam().Kind);
  EXPECT_EQ(response.at("error"), GetParam().Error);
  EXPECT_FALSE(response.contains("rows"));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CompareError,
    testing::Values(
        // The settings' own calculation fails first, as the window's does.
        ErrorCase{"TypedText", R"({"disk":"1x","need-days":"1"})", "calculation",
                  "'1x' is not a valid integer value."},
        ErrorCase{"GigabytesForATime", R"({"disk":"10","need-gb":"5"})", "request",
                  "--need-gb goes with --days (a disk size), not with --disk"},
        ErrorCase{"HoursAlone", R"({"disk":"10","need-hours":"5"})", "request",
                  "--need-hours goes with --need-days"},
        ErrorCase{"HoursPastTheDay", R"({"disk":"10","need-days":"1","need-hours":"24"})",
                  "request",
                  "invalid value '24' for --need-hours: expected a whole number from 0 to 23"},
        ErrorCase{"NotAnObject", R"(["disk"])", "request", "the request is not a JSON object"}),
    [](const auto &info) { return info.param.Name; });

} // namespace
