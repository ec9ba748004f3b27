#pragma once
// The plan laid out for people and for programs. Each function only lays out
// the plan's own texts.

#include <array>
#include <string>
#include <string_view>

#include "calc/setting_table.h"
#include "plan/plan.h"

namespace plan {

// The program line of a plan's header: "<program> V<version>".
std::string ProgramLine(const TPlan &plan);

// The camera table's headings, as above the window's camera rows, and one
// camera's cells under them: "CAM<n>", its mode, "Yes" or "No", its IPS.
inline constexpr std::array<std::string_view, 4> kCameraHeadings{
    "CAM NO.", calc::kModesSetting.Caption, calc::kAlarmSetting.Caption, "IPS"};
std::array<std::string, 4> CameraCells(const TPlanCamera &camera);

// Aligned plain text, one line each, ending in a line break: the header
// (program, version, date), the settings, the question and the answer, then
// one row per camera. Without the header the text of the same settings is
// the same every day.
enum class TextHeader { Include, Omit };
std::string RenderText(const TPlan &plan, TextHeader header = TextHeader::Include);

// One HTML <table> with the same rows, every text escaped: pastes into a
// spreadsheet or a mail as cells.
std::string RenderHtml(const TPlan &plan);

// One JSON object: {"days", "hours", "margin_hours", "cameras"} for the
// record time, {"disk_gb", "margin_gb", "cameras"} for the disk size; each
// camera {"camera", "mode", "alarm", "ips"}. Every text the window shows is
// a string holding that text (bytes that are not UTF-8 become U+FFFD).
std::string RenderJson(const TPlan &plan);

// Escapes &, <, >, " and ' for HTML text and attribute values.
std::string EscapeHtml(std::string_view text);

} // namespace plan
