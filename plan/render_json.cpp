/*
 * Builds a plan's JSON from the answer's members followed by the cameras, in the order they are
 * added. AddAnswerJson stands apart so that other writers can add an answer alone to an object.
 */
#include "plan/plan_json.h"
#include "plan/render.h"

namespace plan {

TJson PlanJson(const TPlan &plan) {
  TJson json = TJson::object();
  AddPlanJson(plan, json);
  return json;
}

void AddAnswerJson(calc::TCalcTarget target, const calc::TStorageResult &storage, TJson &json) {
  // MarginText serves both targets; only the member's name tells hours from gigabytes.
  if (target == calc::ctRecordTime) {
    json["days"] = storage.DaysText;
    json["hours"] = storage.HoursText;
    json["margin_hours"] = storage.MarginText;
  } else {
    json["disk_gb"] = storage.DiskText;
    json["margin_gb"] = storage.MarginText;
  }
}

void AddPlanJson(const TPlan &plan, TJson &json) {
  AddAnswerJson(plan.Target, plan.Storage, json);
  TJson cameras = TJson::array();
  for (const TPlanCamera &camera : plan.Cameras) {
    cameras.push_back({{"camera", camera.Number},
                       {"mode", camera.Mode},
                       {"alarm", camera.AlarmActive},
                       {"ips", camera.Ips}});
  }
  json["cameras"] = std::move(cameras);
}

std::string DumpJson(const TJson &json) {
  // The -1 keeps the output on one line, and false leaves non-ASCII characters unescaped. The
  // replace handler matters because the default one throws on invalid UTF-8.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RenderJson(const TPlan &plan) { return DumpJson(PlanJson(plan)) + "\n"; }

} // namespace plan
