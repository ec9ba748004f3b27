#pragma once
// The web page's entries into the program: a request in the command line's
// option names in, what the window would show out. The page works nothing
// out itself, so the page, the command line and the window cannot drift
// apart. web/CONTRACT.md describes them for the page's side.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/request.h"

namespace web {

// What the window's Calculate shows: the texts of the controls it writes,
// or the error. It is all a press of Calculate needs, so the plan's layouts
// are left to Plan.
struct TCalculateAnswer {
  bool Ok = false;
  // "calculation": Error is the window's message box text (possibly empty);
  // "request": the request broke the command line's option rules.
  std::string_view ErrorKind;
  std::string Error;
  // The question answered, and each control's name (FieldNames) and text,
  // in the order the window writes them; the camera rate fields
  // (CamRateEdit1...) last.
  calc::TCalcTarget Target = calc::ctRecordTime;
  std::vector<std::pair<std::string_view, std::string>> Fields;
};

// The controls the window's Calculate writes for the question with
// `cameras` cameras in use, in its order: the answer's fields and labels,
// then each camera's rate field.
std::span<const std::string_view> FieldNames(calc::TCalcTarget target, int cameras);

// request: one JSON object whose members are the command line's options
// without dashes ("firmware", "cameras", "disk", ...), each a string read as
// the command line reads it; or the same members as the page passes them
// on each press, with nothing to parse: a NUL character, then each member's
// name and value, each followed by a NUL character. Never throws.
TCalculateAnswer Calculate(std::string_view request);

// The plan of the same request, for Copy, Print and Download JSON: the
// response object of CONTRACT.md as JSON text, with the plan's text, HTML
// and JSON; date: the day the plan was made, for the plan's header. Never
// throws.
std::string Plan(std::string_view requestJson, std::string_view date);

// The texts of the window's lists and its starting state, as one JSON object.
std::string Lists();

// The members of a request object as option texts; throws cli::UsageError
// when the text is no JSON object or a member is no text.
cli::TOptionTexts RequestOptions(std::string_view requestJson);

// The response of a failed request: {"ok": false, "error_kind", "error"}.
std::string FailureResponse(std::string_view kind, const std::string &text);

} // namespace web
