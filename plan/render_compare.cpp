/*
 * Lays a comparison out as aligned text, an HTML table or one JSON object. The text and HTML
 * layouts share their captions, headings and marked cells through CompareCaptionRows, HeadingCells
 * and CompareCellText, while the JSON is built from the cells' own members. Throughout, a position
 * in a row's Cells or in BestRow stands for the quality at the same position in kQualityTexts, so
 * these must keep one order. An empty NeedText or Summary leaves its lines out of the text and the
 * HTML.
 */
#include "plan/render_compare.h"

#include <algorithm>

#include "plan/aligned_text.h"
#include "plan/plan_json.h"
#include "plan/render.h"
#include "plan/setting_texts.h"

namespace plan {
namespace {

// The number of headings sets the number of text columns, and RenderCompareText reads that many
// cells from each row, so a row needs a cell for every quality.
std::vector<std::string> HeadingCells() {
  std::vector<std::string> cells{std::string(kRateHeading)};
  for (std::string_view quality : kQualityTexts)
    cells.emplace_back(quality);
  return cells;
}

std::vector<std::string> RowCells(const TCompareRow &row) {
  std::vector<std::string> cells{row.RateText};
  for (const TCompareCell &cell : row.Cells)
    cells.push_back(CompareCellText(cell));
  return cells;
}

TJson NeedJson(const TNeed &need) {
  switch (need.Kind) {
  case TNeedKind::AtLeastTime:
    return {{"days", need.Days}, {"hours", need.Hours}};
  case TNeedKind::AtMostDisk:
    return {{"disk_gb", need.DiskGB}};
  case TNeedKind::None:
    break;
  }
  // A comparison without a need leaves the switch and becomes JSON null, so the "need" member is
  // present either way.
  return nullptr;
}

TJson CellJson(const TComparison &comparison, std::string_view quality, const TCompareCell &cell) {
  TJson json = {{"quality", quality}};
  // A failed cell carries only its quality and the error; returning here keeps its answer, rates
  // and marks out of the object.
  if (cell.Failed) {
    json["error"] = cell.Error;
    return json;
  }
  AddAnswerJson(comparison.Target, cell.Storage, json);
  json["ips"] = cell.CameraRateTexts;
  json["meets_need"] = cell.MeetsNeed;
  json["best"] = cell.Best;
  return json;
}

} // namespace

std::string CompareCellText(const TCompareCell &cell) {
  if (cell.Failed)
    return cell.Error;
  // Best is tested first, so a cell that is both best and meeting the need shows " *" alone.
  return cell.Answer + (cell.Best ? " *" : cell.MeetsNeed ? " +" : "");
}

std::vector<std::array<std::string, 2>> CompareCaptionRows(const TComparison &comparison) {
  std::vector<std::array<std::string, 2>> rows{{"Question", comparison.Question},
                                               {"Compared", comparison.ComparedText}};
  if (!comparison.NeedText.empty())
    rows.push_back({"Need", comparison.NeedText});
  return rows;
}

std::string RenderCompareText(const TComparison &comparison) {
  const auto captions = CompareCaptionRows(comparison);
  std::size_t captionWidth = 0;
  for (const auto &row : captions)
    captionWidth = std::max(captionWidth, Columns(row[0]));
  std::string out;
  for (const auto &row : captions)
    AppendAligned(out, row, {captionWidth, 0});

  const std::vector<std::string> headings = HeadingCells();
  std::vector<std::size_t> widths(headings.size());
  for (std::size_t i = 0; i < widths.size(); ++i)
    widths[i] = Columns(headings[i]);
  // The rows are kept while the widths grow, because the first line can only be padded once the
  // widest cell of every column is known. Keeping them also saves making each cell's text twice.
  std::vector<std::vector<std::string>> rows;
  for (const TCompareRow &row : comparison.Rows) {
    rows.push_back(RowCells(row));
    for (std::size_t i = 0; i < widths.size(); ++i)
      widths[i] = std::max(widths[i], Columns(rows.back()[i]));
  }
  out += '\n';
  AppendAligned(out, headings, widths);
  for (const std::vector<std::string> &cells : rows)
    AppendAligned(out, cells, widths);
  // The summary decides for the marks' meaning too: without a summary neither is written.
  if (!comparison.Summary.empty()) {
    out += '\n';
    out += kCompareMarksText;
    out += '\n';
    out += comparison.Summary;
    out += '\n';
  }
  return out;
}

std::string RenderCompareHtml(const TComparison &comparison) {
  const auto cell = [](std::string_view tag, std::string_view text, std::string_view attributes,
                       bool strong) {
    // The text is escaped before <strong> goes around it; the other way round the tags themselves
    // would show as text.
    const std::string inner =
        strong ? "<strong>" + EscapeHtml(text) + "</strong>" : EscapeHtml(text);
    return "<" + std::string(tag) + std::string(attributes) + ">" + inner + "</" +
           std::string(tag) + ">";
  };
  std::string out = "<table>\n";
  // Caption plus a span of 4 makes five columns, the same as the span of 5 on the closing rows.
  // Both numbers are fixed here and must follow the number of quality columns beside the rate.
  for (const auto &row : CompareCaptionRows(comparison))
    out += "<tr>" + cell("th", row[0], "", false) + cell("td", row[1], " colspan=\"4\"", false) +
           "</tr>\n";
  out += "<tr>";
  for (const std::string &heading : HeadingCells())
    out += cell("th", heading, "", false);
  out += "</tr>\n";
  for (const TCompareRow &row : comparison.Rows) {
    out += "<tr>" + cell("th", row.RateText, "", false);
    for (const TCompareCell &c : row.Cells)
      out += cell("td", CompareCellText(c), "", c.Best);
    out += "</tr>\n";
  }
  if (!comparison.Summary.empty()) {
    out += "<tr>" + cell("td", kCompareMarksText, " colspan=\"5\"", false) + "</tr>\n";
    out += "<tr>" + cell("td", comparison.Summary, " colspan=\"5\"", false) + "</tr>\n";
  }
  out += "</table>\n";
  return out;
}

std::string RenderCompareJson(const TComparison &comparison) {
  TJson json = {{"question", comparison.Question},
                {"compared", comparison.AlarmPair ? "alarm" : "normal"},
                {"need", NeedJson(comparison.Need)}};
  TJson rows = TJson::array();
  for (const TCompareRow &row : comparison.Rows) {
    TJson rates = TJson::array();
    // Both ends belong to the row: a LowRate of 10 and a HighRate of 12 give [10, 11, 12], and
    // equal ends give one rate.
    for (std::uint32_t rate = row.LowRate; rate <= row.HighRate; ++rate)
      rates.push_back(rate);
    TJson qualities = TJson::array();
    // The index also picks the quality's name, so a row must not hold more cells than
    // kQualityTexts has entries.
    for (std::size_t q = 0; q < row.Cells.size(); ++q)
      qualities.push_back(CellJson(comparison, kQualityTexts[q], row.Cells[q]));
    rows.push_back({{"rates", std::move(rates)},
                    {"rate", row.Rate},
                    {"rate_text", row.RateText},
                    {"qualities", std::move(qualities)}});
  }
  json["rows"] = std::move(rows);
  TJson best = TJson::array();
  for (std::size_t q = 0; q < comparison.BestRow.size(); ++q) {
    const std::optional<std::size_t> row = comparison.BestRow[q];
    // The test asks whether a row is present, not whether its index is nonzero, so row 0 counts as
    // a best row. Both branches are made TJson because the conditional needs one common type.
    best.push_back({{"quality", kQualityTexts[q]},
                    {"rate", row ? TJson(comparison.Rows[*row].Rate) : TJson(nullptr)}});
  }
  json["best"] = std::move(best);
  json["summary"] = comparison.Summary;
  return DumpJson(json) + "\n";
}

} // namespace plan
