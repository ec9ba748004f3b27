// The plan's layouts: each shows the plan's own texts, escaped where the
// format needs it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "plan/render.h"

namespace {

// A plan made by hand, with texts that need escaping in HTML and JSON.
plan::TPlan HandMadePlan(calc::TCalcTarget target) {
  plan::TPlan p;
  p.Program = "Calc <&>";
  p.Version = "1.03";
  p.Date = "2026-12-17";
  p.Target = target;
  // Between them, these texts and the program name hold the five characters HTML must escape: & <
  // > " and '. The text layout prints them unchanged.
  p.Settings = {{"Firmware", "1.53A & Up"}, {"Quote\"s", "it's <b>"}};
  p.Question = "Record time of a 10 GB disk";
  p.Storage.DaysText = "0";
  // A hex escape takes every hex digit that follows it, so "\xAB3" would be read as one
  // out-of-range character. Ending the literal after \xAB keeps the 3 a separate digit; the other
  // split literals before digits need the same break.
  p.Storage.HoursText = "3\xD9\xAB"
                        "3";
  p.Storage.MarginText = "0\xD9\xAB"
                         "2";
  // Filled whatever the target is, as are the days and hours, so the JSON tests can tell that the
  // target picks which of them are written.
  p.Storage.DiskText = "> 30000000";
  p.Answer = "0 Day(s) 3\xD9\xAB"
             "3 Hr(s) [+/- 0\xD9\xAB"
             "2 Hr(s)]";
  // Number 12 at index 1 shows that the printed number comes from the camera's own field and not
  // from its place in the list.
  p.Cameras = {{1, "INTERLEAVED", true, "30", 30},
               {12, "NORMAL", false,
                "7\xD9\xAB"
                "5",
                7.5}};
  return p;
}

TEST(RenderText, AlignedColumnsWithAndWithoutHeader) {
  const plan::TPlan p = HandMadePlan(calc::ctRecordTime);
  // "٫" is one column wide though two bytes long.
  EXPECT_EQ(plan::RenderText(p, plan::TextHeader::Omit),
            "Firmware  1.53A & Up\n"
            "Quote\"s   it's <b>\n"
            "Question  Record time of a 10 GB disk\n"
            "Answer    0 Day(s) 3\xD9\xAB"
            "3 Hr(s) [+/- 0\xD9\xAB"
            "2 Hr(s)]\n"
            "\n"
            "CAM NO.  Alarm Record Mode  Alarm Active  IPS\n"
            "CAM1     INTERLEAVED        Yes           30\n"
            "CAM12    NORMAL             No            7\xD9\xAB"
            "5\n");
  // Without the second argument the header is included. "Program" is shorter than "Firmware", so
  // the column width stays 10.
  const std::string withHeader = plan::RenderText(p);
  EXPECT_TRUE(withHeader.starts_with("Program   Calc <&> V1.03\n"
                                     "Date      2026-12-17\n"
                                     "Firmware  1.53A & Up\n"))
      << withHeader;
}

// The columns line up by characters, not bytes: "٫" takes two bytes and
// one column, "€" three. Each line of a table starts its second column at
// the same character.
TEST(RenderText, ColumnsAlignByCharactersBeyondAscii) {
  plan::TPlan p = HandMadePlan(calc::ctRecordTime);
  // "Cost €€" is 7 characters but 11 bytes. Counted in bytes it would be the widest caption and
  // push the column out; counted in characters "Question" still sets the width, and it gets 3
  // spaces.
  p.Settings = {{"Rate \xD9\xAB", "1"}, {"Cost \xE2\x82\xAC\xE2\x82\xAC", "2"}, {"Plain", "3"}};
  p.Cameras = {{1,
                "N\xD9\xAB"
                "RMAL",
                true,
                "7\xD9\xAB"
                "5",
                7.5},
               {16, "INTERLEAVED", false, "1", 1}};
  const std::string text = plan::RenderText(p, plan::TextHeader::Omit);
  EXPECT_EQ(text, "Rate \xD9\xAB"
                  "    1\n"
                  "Cost \xE2\x82\xAC\xE2\x82\xAC"
                  "   2\n"
                  "Plain     3\n"
                  "Question  Record time of a 10 GB disk\n"
                  "Answer    0 Day(s) 3\xD9\xAB"
                  "3 Hr(s) [+/- 0\xD9\xAB"
                  "2 Hr(s)]\n"
                  "\n"
                  "CAM NO.  Alarm Record Mode  Alarm Active  IPS\n"
                  "CAM1     N\xD9\xAB"
                  "RMAL             Yes           7\xD9\xAB"
                  "5\n"
                  "CAM16    INTERLEAVED        No            1\n");
}

TEST(RenderHtml, OneTableEveryTextEscaped) {
  const std::string html = plan::RenderHtml(HandMadePlan(calc::ctRecordTime));
  EXPECT_TRUE(html.starts_with("<table>\n")) << html;
  EXPECT_TRUE(html.ends_with("</table>\n")) << html;
  // A setting's value spans three columns because the camera rows in the same table have four.
  for (const char *expected :
       {"<tr><th>Program</th><td colspan=\"3\">Calc &lt;&amp;&gt; V1.03</td></tr>",
        "<tr><th>Firmware</th><td colspan=\"3\">1.53A &amp; Up</td></tr>",
        "<tr><th>Quote&quot;s</th><td colspan=\"3\">it&#39;s &lt;b&gt;</td></tr>",
        "<tr><th>CAM NO.</th><th>Alarm Record Mode</th><th>Alarm Active</th><th>IPS</th></tr>",
        "<tr><td>CAM12</td><td>NORMAL</td><td>No</td><td>7\xD9\xAB"
        "5</td></tr>"})
    EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  // The ampersand must not be escaped after the others, or "&lt;" would turn into "&amp;lt;".
  EXPECT_EQ(plan::EscapeHtml("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&#39;f");
}

TEST(RenderJson, RecordTimeShape) {
  const std::string text = plan::RenderJson(HandMadePlan(calc::ctRecordTime));
  EXPECT_TRUE(text.ends_with("}\n"));
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
  // ordered_json keeps the keys in the order they were written; plain json would sort them and put
  // "cameras" first.
  const auto json = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto &[key, value] : json.items())
    keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"days", "hours", "margin_hours", "cameras"}));
  EXPECT_EQ(json["days"], "0");
  EXPECT_EQ(json["hours"], "3\xD9\xAB"
                           "3");
  EXPECT_EQ(json["margin_hours"], "0\xD9\xAB"
                                  "2");
  ASSERT_EQ(json["cameras"].size(), 2u);
  EXPECT_EQ(json["cameras"][1], nlohmann::ordered_json::parse(
                                    R"({"camera":12,"mode":"NORMAL","alarm":false,"ips":"7٫5"})"));
  // The library compares 12 and 12.0 as equal, so the integer type needs a check of its own.
  EXPECT_TRUE(json["cameras"][0]["alarm"].is_boolean());
  EXPECT_TRUE(json["cameras"][0]["camera"].is_number_integer());
}

TEST(RenderJson, DiskSizeShapeKeepsTheWindowsText) {
  const auto json = nlohmann::ordered_json::parse(plan::RenderJson(HandMadePlan(calc::ctHddSize)));
  std::vector<std::string> keys;
  for (const auto &[key, value] : json.items())
    keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"disk_gb", "margin_gb", "cameras"}));
  // The threshold text is not a number, so the value has to be a JSON string.
  EXPECT_EQ(json["disk_gb"], "> 30000000");
  EXPECT_EQ(json["margin_gb"], "0\xD9\xAB"
                               "2");
}

TEST(RenderJson, BytesThatAreNotUtf8DoNotStopTheOutput) {
  plan::TPlan p = HandMadePlan(calc::ctHddSize);
  // 0xFF occurs nowhere in valid UTF-8, and the library's default dump throws on such a byte. The
  // expected result is U+FFFD in its place.
  p.Storage.DiskText = "\xFF";
  const auto json = nlohmann::json::parse(plan::RenderJson(p));
  EXPECT_EQ(json["disk_gb"], "\xEF\xBF\xBD");
}

} // namespace
