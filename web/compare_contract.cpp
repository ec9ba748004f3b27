/*
 * Answers a comparison request by reading its option texts, splitting off those that state the
 * need, and calculating the settings before comparing them. A successful comparison becomes one
 * JSON response in Response, which builds the table's cells through CellJson. Usage errors and
 * failed calculations leave early as failure responses, marked "request" or "calculation".
 */
#include "web/compare_contract.h"

#include <nlohmann/json.hpp>

#include "calc/float_environment.h"
#include "cli/answer.h"
#include "cli/compare_command.h"
#include "plan/plan_json.h"
#include "plan/render_compare.h"
#include "plan/setting_texts.h"
#include "web/page_contract.h"

namespace web {
namespace {

using plan::TJson;

TJson CellJson(const plan::TCompareCell &cell) {
  TJson json = {{"text", plan::CompareCellText(cell)}};
  if (cell.Failed) {
    // A failed cell carries just its text and error, so a reader has to test for "error" before it
    // looks for "answer" or the other members.
    json["error"] = cell.Error;
    return json;
  }
  json["answer"] = cell.Answer;
  json["margin"] = cell.Storage.MarginText;
  json["meets_need"] = cell.MeetsNeed;
  json["best"] = cell.Best;
  json["ips"] = cell.CameraRateTexts;
  return json;
}

TJson Response(const plan::TComparison &comparison) {
  TJson headings = TJson::array({plan::kRateHeading});
  for (std::string_view quality : plan::kQualityTexts)
    headings.push_back(quality);
  // Starting from array() makes a list without elements come out as [] and not as null.
  TJson rows = TJson::array();
  for (const plan::TCompareRow &row : comparison.Rows) {
    TJson cells = TJson::array();
    for (const plan::TCompareCell &cell : row.Cells)
      cells.push_back(CellJson(cell));
    rows.push_back({{"rate", row.Rate}, {"rate_text", row.RateText}, {"cells", std::move(cells)}});
  }
  TJson response = TJson::object();
  response["ok"] = true;
  response["compared"] = comparison.AlarmPair ? "alarm" : "normal";
  response["compared_text"] = comparison.ComparedText;
  response["question"] = comparison.Question;
  response["need_text"] = comparison.NeedText;
  response["headings"] = std::move(headings);
  response["rows"] = std::move(rows);
  response["marks"] = comparison.Summary.empty() ? "" : plan::kCompareMarksText;
  response["summary"] = comparison.Summary;
  response["copy"] = {{"text", plan::RenderCompareText(comparison)},
                      {"html", plan::RenderCompareHtml(comparison)}};
  response["json"] = plan::RenderCompareJson(comparison);
  return response;
}

} // namespace

std::string Compare(std::string_view requestJson) {
  calc::EnsureFloatEnvironment();
  cli::TRequest request;
  plan::TNeed need;
  try {
    cli::TOptionTexts options = RequestOptions(requestJson);
    cli::TOptionTexts needOptions;
    // ReadRequest gets the options without the need's, and ReadNeed gets those alone. The need
    // comes second because it depends on the target found in the request.
    for (std::string_view name : cli::kNeedOptions)
      if (auto at = options.find(name); at != options.end())
        needOptions.insert(options.extract(at));
    request = cli::ReadRequest(options);
    need = cli::ReadNeed(needOptions, request.Settings.Target);
  } catch (const cli::UsageError &e) {
    return FailureResponse("request", e.what());
  }
  // As in Calculate: the page always names the browser's separator.
  const calc::DecimalSeparator separator = request.Separator.value_or(calc::DecimalSeparator('.'));
  // The plan itself is not used below: this run is made for its error, which is answered before
  // any comparison starts.
  const cli::TAnswer answer = cli::Answer(request, separator);
  if (!answer.Plan)
    return FailureResponse("calculation", answer.Error);
  const plan::TComparison comparison =
      plan::Compare(cli::ReadTypedText(request, separator), separator, need);
  return plan::DumpJson(Response(comparison));
}

} // namespace web
