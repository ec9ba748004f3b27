#pragma once
// The web page's one entry into the program: a request in the command
// line's option names in, everything the window would show out, both as
// JSON texts. The page works nothing out itself, so the page, the command
// line and the window cannot drift apart. web/CONTRACT.md describes both
// texts for the page's side.

#include <string>
#include <string_view>

#include "cli/request.h"

namespace web {

// requestJson: one JSON object whose members are the command line's options
// without dashes ("firmware", "cameras", "disk", ...), each a string read as
// the command line reads it. date: the day the plan was made, for the
// plan's header. Returns the response object (never throws).
std::string Calculate(std::string_view requestJson, std::string_view date);

// The texts of the window's lists and its starting state, as one JSON object.
std::string Lists();

// The members of a request object as option texts; throws cli::UsageError
// when the text is no JSON object or a member is no text.
cli::TOptionTexts RequestOptions(std::string_view requestJson);

// The response of a failed request: {"ok": false, "error_kind", "error"}.
std::string FailureResponse(std::string_view kind, const std::string &text);

} // namespace web
