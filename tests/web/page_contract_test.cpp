// The web page's contract: the window's texts by control name, in the order
// Calculate writes them, the error texts and the request's rules. Expected
// texts are the window's, worked out from the rules; that every text equals
// the command line's for many requests is checked under Node.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "web/page_contract.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_view_literals;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Copies the answer's fields into pairs of std::string in the order the answer holds them, so that
// one vector comparison checks names, texts, order and number of fields together.
Fields FieldsOf(const web::TCalculateAnswer &answer) {
  Fields fields;
  for (const auto &[name, text] : answer.Fields)
    fields.emplace_back(name, text);
  return fields;
}

// Runs the plan contract and parses the text it returns. Text that is not JSON makes parse throw,
// which fails the calling test. The default date is fixed so that no expectation depends on the
// day the tests run; ContractPlan passes its own.
Json Plan(std::string_view request, const std::string &date = "2026-01-31") {
  return Json::parse(web::Plan(request, date));
}

// A request and the complete list of fields its answer must hold. A disk request expects Edit_Day
// and Edit_Hr first, a days request Edit_HDD first, and the rates of the cameras in use come last.
struct AnswerCase {
  const char *Name;
  // A view with its own length, because a request in pairs form contains NUL characters and a
  // plain C string would end at the first one, which is its very first character. The sv suffix on
  // those literals keeps the full length. They are split after a NUL that a digit follows, since
  // "\010" would be read as one octal escape instead of a NUL and "10".
  std::string_view Request;
  Fields Expected;
};

class ContractAnswer : public testing::TestWithParam<AnswerCase> {};

// Checks one request through both entrances: Calculate must give exactly the expected fields, and
// Plan must succeed and carry the same camera rates.
TEST_P(ContractAnswer, WritesTheWindowsFieldsInItsOrder) {
  const web::TCalculateAnswer answer = web::Calculate(GetParam().Request);
  ASSERT_TRUE(answer.Ok) << answer.Error;
  // Vector equality is strict about order, so the right texts written in another order fail here,
  // as does a missing or additional field.
  EXPECT_EQ(FieldsOf(answer), GetParam().Expected);
  EXPECT_TRUE(answer.Error.empty());
  // The plan of the same request answers it alike.
  const Json plan = Plan(GetParam().Request);
  // Has to stop the test on failure: a failed plan has no "plan" member, and the lookups below
  // would throw instead of showing the response.
  ASSERT_TRUE(plan.at("ok").get<bool>()) << plan.dump();
  for (const auto &[name, text] : GetParam().Expected) {
    // Rates are the one kind of field looked up in the plan; the storage fields and labels are
    // skipped. For CamRateEdit2 with "15" the search is for "ips":"15". The "json" member is
    // itself a text holding JSON, so this is a search in that text, and it does not tell which
    // camera has the rate; the field comparison above does.
    if (name.starts_with("CamRateEdit")) {
      EXPECT_NE(plan.at("plan").at("json").get<std::string>().find("\"ips\":\"" + text + "\""),
                std::string::npos)
          << name;
    }
  }
}

// The expected numbers agree with each other. 72 GB for one day is 3 GB an hour, so 10 GB last
// 3.33 hours, written 3.3; the margin of 3.6 on 72 is 5%, and 5% of 3.33 is 0.17, written 0.2.
// With four cameras the rates 30, 15, 7.5 and 7.5 add up to 60, the starting alarm rate. Cameras 1
// and 3 share the mode INTERLEAVED, but camera 3 has no alarm and expects 7.5 against 30. The
// comma separator changes decimals in fields and labels, while the request's lists keep their
// commas.
INSTANTIATE_TEST_SUITE_P(Window, ContractAnswer,
                         testing::Values(AnswerCase{"FreshWindow",
                                                    R"({"disk":"10"})",
                                                    {{"Edit_Day", "0"},
                                                     {"Edit_Hr", "3.3"},
                                                     {"ALabel5", "GB(s)"},
                                                     {"ALabel7", "Hr(s) [+/- 0.2 Hr(s)]"},
                                                     {"CamRateEdit1", "30"}}},
                                         AnswerCase{"HddSizeOfOneDay",
                                                    R"({"days":"1","hours":"0"})",
                                                    {{"Edit_HDD", "72"},
                                                     {"ALabel7", "Hr(s)"},
                                                     {"ALabel5", "GB(s) [+/- 3.6 GB(s)]"},
                                                     {"CamRateEdit1", "30"}}},
                                         AnswerCase{"FourRowsThreeAlarms",
                                                    R"({"disk":"10","cameras":"4","alarm":"1,2,4",
                       "modes":"INTERLEAVED,DOUBLE,INTERLEAVED,NORMAL"})",
                                                    {{"Edit_Day", "0"},
                                                     {"Edit_Hr", "1.7"},
                                                     {"ALabel5", "GB(s)"},
                                                     {"ALabel7", "Hr(s) [+/- 0.1 Hr(s)]"},
                                                     {"CamRateEdit1", "30"},
                                                     {"CamRateEdit2", "15"},
                                                     {"CamRateEdit3", "7.5"},
                                                     {"CamRateEdit4", "7.5"}}},
                                         // As the page passes it on each press.
                                         AnswerCase{"FourRowsAsPairs",
                                                    "\0disk\0"
                                                    "10\0cameras\0"
                                                    "4\0"
                                                    "alarm\0"
                                                    "1,2,4\0modes\0INTERLEAVED,DOUBLE,"
                                                    "INTERLEAVED,NORMAL\0"sv,
                                                    {{"Edit_Day", "0"},
                                                     {"Edit_Hr", "1.7"},
                                                     {"ALabel5", "GB(s)"},
                                                     {"ALabel7", "Hr(s) [+/- 0.1 Hr(s)]"},
                                                     {"CamRateEdit1", "30"},
                                                     {"CamRateEdit2", "15"},
                                                     {"CamRateEdit3", "7.5"},
                                                     {"CamRateEdit4", "7.5"}}},
                                         AnswerCase{"CommaSeparator",
                                                    R"({"disk":"10","cameras":"4","alarm":"1,2,4",
                       "modes":"INTERLEAVED,DOUBLE,INTERLEAVED,NORMAL","separator":","})",
                                                    {{"Edit_Day", "0"},
                                                     {"Edit_Hr", "1,7"},
                                                     {"ALabel5", "GB(s)"},
                                                     {"ALabel7", "Hr(s) [+/- 0,1 Hr(s)]"},
                                                     {"CamRateEdit1", "30"},
                                                     {"CamRateEdit2", "15"},
                                                     {"CamRateEdit3", "7,5"},
                                                     {"CamRateEdit4", "7,5"}}}),
                         [](const testing::TestParamInfo<AnswerCase> &info) {
                           // GoogleTest makes this the end of the test's name, so each Name must
                           // be unique within its suite and consist of letters, digits or
                           // underscores.
                           return info.param.Name;
                         });

// A request that must fail, with the kind and the exact text of its error.
struct FailureCase {
  const char *Name;
  std::string_view Request;
  // "calculation" when the request is well formed but its values cannot be calculated, such as the
  // disk text '1x'; "request" when the request cannot be read or its options are refused.
  const char *Kind;
  const char *Error;
};

class ContractFailure : public testing::TestWithParam<FailureCase> {};

// Both entrances must report the same kind and text. The checks do not stop at the first mismatch,
// so one run shows all that differ.
TEST_P(ContractFailure, GivesTheErrorTextAndNoResults) {
  const web::TCalculateAnswer answer = web::Calculate(GetParam().Request);
  EXPECT_FALSE(answer.Ok);
  EXPECT_EQ(answer.ErrorKind, GetParam().Kind);
  EXPECT_EQ(answer.Error, GetParam().Error);
  // A failed calculation must not leave some of its fields behind in the answer.
  EXPECT_TRUE(answer.Fields.empty());
  // The plan of the same request fails alike.
  const Json plan = Plan(GetParam().Request);
  EXPECT_FALSE(plan.at("ok").get<bool>());
  EXPECT_EQ(plan.at("error_kind"), GetParam().Kind);
  EXPECT_EQ(plan.at("error"), GetParam().Error);
  // The member must be absent altogether; a null or empty "plan" would fail here too.
  EXPECT_FALSE(plan.contains("plan"));
}

// Several cases sit right at a rule's edge: 17 cameras is one past the limit, 1e400 is beyond a
// double's largest value of about 1.8e308, and PairsCutShort lacks just the NUL that ends its last
// value. In PairsWithUnknownOptions zoom comes first in the request, yet colour is reported
// because it sorts first. TWICE is the second mode listed, so its error names camera 2.
INSTANTIATE_TEST_SUITE_P(
    Errors, ContractFailure,
    testing::Values(
        FailureCase{"PastedLetters", R"({"disk":"1x"})", "calculation",
                    "'1x' is not a valid integer value."},
        FailureCase{"EmptyDays", R"({"days":""})", "calculation",
                    "'' is not a valid floating point value."},
        FailureCase{"DaysBeyondDouble", R"({"days":"1e400"})", "calculation",
                    "Floating point overflow."},
        FailureCase{"NoNormalRateNoAlarm", R"({"disk":"10","normal-rate":"none"})", "calculation",
                    "Floating point division by zero."},
        FailureCase{"CameraOutOfRange", R"({"disk":"10","cameras":"17"})", "request",
                    "invalid value '17' for --cameras: expected a whole number from 1 to 16"},
        FailureCase{"NotAnObject", R"(["disk","10"])", "request",
                    "the request is not a JSON object"},
        FailureCase{"NotJson", R"({"disk":"10")", "request", "the request is not a JSON object"},
        FailureCase{"NumberNotText", R"({"disk":10})", "request",
                    "the value of 'disk' is not a text"},
        FailureCase{"ListNotText", R"({"cameras":"2","alarm":["1","2"],"disk":"10"})", "request",
                    "the value of 'alarm' is not a text"},
        FailureCase{"NestedBadValueAfterText", R"({"disk":"10","modes":{"1":null}})", "request",
                    "the value of 'modes' is not a text"},
        FailureCase{"TextNotObject", R"("disk")", "request", "the request is not a JSON object"},
        FailureCase{"TrailingText", R"({"disk":"10"} x)", "request",
                    "the request is not a JSON object"},
        FailureCase{"PairsCutShort",
                    "\0disk\0"
                    "10\0cameras\0"
                    "2"sv,
                    "request", "the request's last member is cut short"},
        FailureCase{"PairsWithoutQuestion",
                    "\0cameras\0"
                    "2\0"sv,
                    "request",
                    "give --disk=GB for the record time or --days=DAYS for the disk size"},
        FailureCase{"UnknownOption", R"({"disk":"10","colour":"red"})", "request",
                    "unknown option --colour='red'"},
        // The pairs are read in place; their faults are named as the command
        // line names them: the first unknown option by name.
        FailureCase{"PairsWithUnknownOptions",
                    "\0disk\0"
                    "10\0zoom\0"
                    "2\0colour\0"
                    "red\0"sv,
                    "request", "unknown option --colour='red'"},
        FailureCase{
            "PairsWithMoreModesThanCameras",
            "\0disk\0"
            "10\0cameras\0"
            "2\0modes\0"
            "NORMAL,DOUBLE,NORMAL\0"sv,
            "request",
            "invalid value 'NORMAL,DOUBLE,NORMAL' for --modes: 3 modes for 2 cameras in use"},
        FailureCase{"PairsWithAnUnknownMode",
                    "\0disk\0"
                    "10\0cameras\0"
                    "2\0modes\0"
                    "NORMAL,TWICE\0"sv,
                    "request",
                    "invalid value 'NORMAL,TWICE' for --modes: mode 'TWICE' of camera 2: expected "
                    "NORMAL, DOUBLE, INTERLEAVED or EXCLUSIVE"},
        FailureCase{"NoQuestion", R"({})", "request",
                    "give --disk=GB for the record time or --days=DAYS for the disk size"}),
    [](const testing::TestParamInfo<FailureCase> &info) { return info.param.Name; });

TEST(ContractPlan, CarriesTheDateInItsHeaderOnly) {
  // Must stay a copy: at returns a reference into the temporary that Plan returned, and that is
  // gone at the end of this statement.
  const Json plan = Plan(R"({"disk":"10"})", "2031-12-24").at("plan");
  // The line breaks on both sides make this match a whole line, so the column padding counts and
  // nothing may follow the date.
  EXPECT_NE(plan.at("text").get<std::string>().find("\nDate                   2031-12-24\n"),
            std::string::npos)
      << plan.at("text");
  EXPECT_NE(plan.at("html").get<std::string>().find("2031-12-24"), std::string::npos);
  // The command line's JSON: the same every day.
  EXPECT_EQ(plan.at("json"), "{\"days\":\"0\",\"hours\":\"3.3\",\"margin_hours\":\"0.2\","
                             "\"cameras\":[{\"camera\":1,\"mode\":\"INTERLEAVED\","
                             "\"alarm\":false,\"ips\":\"30\"}]}\n");
}

TEST(ContractLists, AreTheWindowsListsAndStartingState) {
  const Json lists = Json::parse(web::Lists());
  EXPECT_EQ(lists.at("program"), "TAMSA Record Calculator V1.03");
  // A braced list of plain texts becomes a JSON array, so the order of the entries is checked as
  // well.
  EXPECT_EQ(lists.at("firmware"), Json({"1.44A", "1.53A & Up"}));
  EXPECT_EQ(lists.at("modes"), Json({"NORMAL", "DOUBLE", "INTERLEAVED", "EXCLUSIVE"}));
  // Pairs that start with a text become a JSON object. Types count: top is a number, while the two
  // rates are texts as in the window's boxes. With ordered_json the order of the members counts
  // too.
  EXPECT_EQ(lists.at("rates").at("PAL"), Json({{"top", 50}, {"normal", "25"}, {"alarm", "50"}}));
  const Json &start = lists.at("defaults");
  EXPECT_EQ(start.at("firmware"), "1.53A & Up");
  EXPECT_EQ(start.at("audio"), "off");
  EXPECT_EQ(start.at("audio-mode"), "Mono");
  EXPECT_EQ(start.at("normal-rate"), "30");
  EXPECT_EQ(start.at("alarm-rate"), "60");
  EXPECT_EQ(start.at("mode"), "INTERLEAVED");
  EXPECT_EQ(start.at("disk"), "10");
  EXPECT_EQ(start.at("days"), "1");
  // The starting state is a request the contract answers as the window's
  // first Calculate.
  Json request = start;
  request.erase("audio-mode");
  // In the requests above the camera modes go under modes, as a list; mode here is the single mode
  // a row starts with.
  request.erase("mode");
  // Without days and hours, disk is the one question left, so the answer is the record time of 10
  // GB, as in the FreshWindow case.
  request.erase("days");
  request.erase("hours");
  const web::TCalculateAnswer answer = web::Calculate(request.dump());
  ASSERT_TRUE(answer.Ok) << answer.Error;
  // Index 1 because a disk answer writes Edit_Day first and Edit_Hr second; at throws when there
  // are fewer fields. The outer parentheses keep the comma between the template arguments from
  // splitting the macro's arguments.
  EXPECT_EQ(FieldsOf(answer).at(1), (std::pair<std::string, std::string>("Edit_Hr", "3.3")));
}

} // namespace
