#pragma once
// The texts of --help and --version, as GNU programs lay them out.

#include <string>

namespace cli {

// The settings' lines come from the table of the settings.
extern const std::string kHelpText;
extern const char *const kVersionText;

} // namespace cli
