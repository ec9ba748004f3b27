#pragma once
// The texts of --help and --version, as GNU programs lay them out.

namespace cli {

extern const char *const kHelpText;
extern const char *const kVersionText;

} // namespace cli
