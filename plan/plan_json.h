#pragma once
// The plan's JSON object (RenderJson), for writers that add members to it,
// such as the "line" of a batch's output.

#include <string>

#include <nlohmann/json.hpp>

#include "plan/plan.h"

namespace plan {

// Members in the documented order.
using TJson = nlohmann::ordered_json;

TJson PlanJson(const TPlan &plan);

// The answer's members alone: "days", "hours", "margin_hours" for the record
// time, "disk_gb", "margin_gb" for the disk size.
void AddAnswerJson(calc::TCalcTarget target, const calc::TStorageResult &storage, TJson &object);

// The same members added to an object that may hold members before them.
void AddPlanJson(const TPlan &plan, TJson &object);

// One line of JSON: UTF-8 kept as it is, bytes that are not UTF-8 replaced.
std::string DumpJson(const TJson &json);

} // namespace plan
