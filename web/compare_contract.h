#pragma once
// The page's "Compare Settings…": the plan model's comparison of every record
// rate and quality (plan/compare.h) for a request in the command line's
// option names, with the need in the names of --compare's options. The page
// lays the answer out and works nothing out itself. web/CONTRACT.md
// describes the request and the answer.

#include <string>
#include <string_view>

namespace web {

// requestJson: as for Calculate, plus optionally "need-days" (and
// "need-hours") for a record time or "need-gb" for a disk size. The settings
// are calculated first, as the window's Compare Settings does; their error
// is the answer's. Returns the response object (never throws).
std::string Compare(std::string_view requestJson);

} // namespace web
