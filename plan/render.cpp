/*
 * Lays a plan out as aligned text or as an HTML table. Both layouts take their rows from
 * CaptionRows and CameraCells, so a change there reaches both. The text layout has to know its
 * column widths before AppendAligned writes the first line of a table; the HTML layout needs no
 * widths but passes each text through EscapeHtml.
 */
#include <algorithm>

#include "plan/render.h"

namespace plan {
namespace {

// The rows of captions and values, in the order every layout shows them.
std::vector<TPlanSetting> CaptionRows(const TPlan &plan, TextHeader header) {
  std::vector<TPlanSetting> rows;
  if (header == TextHeader::Include) {
    rows.push_back({"Program", ProgramLine(plan)});
    rows.push_back({"Date", plan.Date});
  }
  rows.insert(rows.end(), plan.Settings.begin(), plan.Settings.end());
  rows.push_back({"Question", plan.Question});
  rows.push_back({"Answer", plan.Answer});
  return rows;
}

// Characters on the screen: UTF-8 continuation bytes take no column.
std::size_t Columns(std::string_view text) {
  // A UTF-8 continuation byte has the form 10xxxxxx, so "é" (C3 A9) counts once: A9 & C0 is 80 and
  // is skipped.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

// Cells padded to the widths with two blanks between columns; the last cell
// is not padded, so no line ends in blanks.
template <class Cells>
void AppendAligned(std::string &out, const Cells &cells, const std::vector<std::size_t> &widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    // Each width must be at least its cell's columns, or the unsigned subtraction could wrap
    // around. With a caption width of 21, "Date" gets 21 - 4 + 2 = 19 blanks.
    if (i + 1 < cells.size())
      line.append(widths[i] - Columns(cells[i]) + 2, ' ');
  }
  out += line;
  out += '\n';
}

} // namespace

std::string ProgramLine(const TPlan &plan) { return plan.Program + " V" + plan.Version; }

// The order of the cells must follow kCameraHeadings, which stand above them in both layouts.
std::array<std::string, 4> CameraCells(const TPlanCamera &camera) {
  return {"CAM" + std::to_string(camera.Number), camera.Mode, camera.AlarmActive ? "Yes" : "No",
          camera.Ips};
}

std::string RenderText(const TPlan &plan, TextHeader header) {
  const std::vector<TPlanSetting> rows = CaptionRows(plan, header);
  std::size_t captionWidth = 0;
  for (const TPlanSetting &row : rows)
    captionWidth = std::max(captionWidth, Columns(row.Caption));
  std::string out;
  // The 0 is a placeholder for the value's width, which is not read because the last cell gets no
  // padding.
  for (const TPlanSetting &row : rows)
    AppendAligned(out, std::array<std::string, 2>{row.Caption, row.Value}, {captionWidth, 0});

  // The widths start at the headings and grow with the cells, so a plan without cameras still gets
  // an aligned heading line.
  std::vector<std::size_t> widths(kCameraHeadings.size());
  for (std::size_t i = 0; i < widths.size(); ++i)
    widths[i] = Columns(kCameraHeadings[i]);
  for (const TPlanCamera &camera : plan.Cameras) {
    const auto cells = CameraCells(camera);
    for (std::size_t i = 0; i < widths.size(); ++i)
      widths[i] = std::max(widths[i], Columns(cells[i]));
  }
  out += '\n';
  AppendAligned(out, kCameraHeadings, widths);
  for (const TPlanCamera &camera : plan.Cameras)
    AppendAligned(out, CameraCells(camera), widths);
  return out;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input keeps the added ampersands from being escaped again: "<" ends as
  // "&lt;", not "&amp;lt;".
  for (char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&#39;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

std::string RenderHtml(const TPlan &plan) {
  // Only the text is escaped; tag and attributes go in as they are and must be fixed markup.
  const auto cell = [](const char *tag, std::string_view text, const char *attributes = "") {
    return std::string("<") + tag + attributes + ">" + EscapeHtml(text) + "</" + tag + ">";
  };
  std::string out = "<table>\n";
  // The caption and a value spanning 3 columns fill the four columns of the camera table below.
  for (const TPlanSetting &row : CaptionRows(plan, TextHeader::Include))
    out += "<tr>" + cell("th", row.Caption) + cell("td", row.Value, " colspan=\"3\"") + "</tr>\n";
  out += "<tr>";
  for (std::string_view heading : kCameraHeadings)
    out += cell("th", heading);
  out += "</tr>\n";
  for (const TPlanCamera &camera : plan.Cameras) {
    out += "<tr>";
    for (const std::string &text : CameraCells(camera))
      out += cell("td", text);
    out += "</tr>\n";
  }
  out += "</table>\n";
  return out;
}

} // namespace plan
