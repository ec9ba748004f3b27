#pragma once
// What one run of the command line (or one row of a batch) asks for: the
// settings as the window would hold them and the typed text to read. The
// option names are shared by the command line (with "--") and by the header
// of a batch file (without).

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/settings.h"

namespace cli {

// Every option a request is made of, in the order the help lists them.
inline constexpr std::array<std::string_view, 15> kRequestOptions{
    "firmware",    "standard",       "audio",      "sampling",      "cameras",
    "normal-rate", "normal-quality", "alarm-rate", "alarm-quality", "alarm",
    "modes",       "disk",           "days",       "hours",         "separator"};

// Option name (without dashes) to its text as given; an option not given
// takes the window's starting state.
using TOptionTexts = std::map<std::string, std::string, std::less<>>;

// The same texts by the option's place in kRequestOptions, viewing texts
// that outlive the reading: the page reads a request on every Calculate
// without copying it.
using TOptionViews = std::array<std::optional<std::string_view>, kRequestOptions.size()>;

// The place of a request option in kRequestOptions, if it is one.
constexpr std::optional<std::size_t> RequestOptionPlace(std::string_view name) {
  for (std::size_t i = 0; i < kRequestOptions.size(); ++i)
    if (kRequestOptions[i] == name)
      return i;
  return std::nullopt;
}

// A usage error: which option, which value and what was wrong.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TRequest {
  calc::TRecordSettings Settings;                  // Target set; DiskSizeGB and Days still to read
  std::string TypedText;                           // the disk size or the days, as typed
  std::optional<calc::DecimalSeparator> Separator; // --separator
};

// Checks the options against the window's lists and ranges. Throws
// UsageError naming the option and the value; an unknown option first, the
// first by name.
TRequest ReadRequest(const TOptionTexts &options);
TRequest ReadRequest(const TOptionViews &options);

// Reads the request's typed text into its settings, as the window's
// Calculate reads its field; throws the calculation's own errors.
calc::TRecordSettings ReadTypedText(const TRequest &request, calc::DecimalSeparator separator);

} // namespace cli
