/*
 * Builds the help text once at program start and holds the version text. The fixed parts are raw
 * strings; between them go the lines made from the setting table, where Says words a setting's
 * values and default and OptionLines lays that out in columns with wrapping. Ranges, choices and
 * defaults of those settings therefore follow the table, while the question, comparison and output
 * parts are laid out by hand and have to be kept in step with the code that reads these options.
 */
#include "cli/help_text.h"

#include <span>
#include <string_view>

#include "calc/setting_table.h"
#include "plan/plan.h"
#include "plan/setting_texts.h"

namespace cli {
namespace {

// An option's line: its name from the 7th column, what it says from the
// 31st, further lines from the 33rd, none longer than 80 characters.
constexpr std::size_t kSaysColumn = 30;
// Two columns deeper than the first line's text, so that a wrapped line is seen to continue it.
constexpr std::size_t kMoreColumn = 32;
constexpr std::size_t kLineWidth = 80;

// Fills each line with as many words as fit, breaking at spaces. A word is never split, so one
// that is too long for the width runs past it.
std::string OptionLines(const calc::TSetting &setting, const std::string &says) {
  std::string out =
      "      --" + std::string(setting.Option) + "=" + std::string(setting.Placeholder);
  // Pads the name up to the text column: a head of 15 characters gets 15 blanks. A head that
  // already reaches the column gets one blank, so that name and text never touch.
  out.append(kSaysColumn > out.size() ? kSaysColumn - out.size() : 1, ' ');
  std::size_t lineStart = 0;
  bool firstWord = true;
  for (std::size_t at = 0; at < says.size();) {
    std::size_t end = says.find(' ', at);
    if (end == std::string::npos)
      end = says.size();
    const std::string_view word = std::string_view(says).substr(at, end - at);
    // The 1 is the blank before the word. A line of 75 characters still takes a word of 4 (75 + 1
    // + 4 = 80), but one of 5 goes to the next line.
    if (!firstWord && out.size() - lineStart + 1 + word.size() > kLineWidth) {
      out += '\n';
      // Taken after the line break and before the indent, so the width counts the indent but not
      // the break.
      lineStart = out.size();
      out.append(kMoreColumn, ' ');
    } else if (!firstWord) {
      out += ' ';
    }
    out += word;
    firstWord = false;
    // Steps over the blank; after the last word this is one past the size, which ends the loop.
    at = end + 1;
  }
  return out + '\n';
}

// Starts with a blank, so callers append it straight to their text.
std::string Default(const std::string &text) { return " (default " + text + ")"; }

// For each standard: "<from its rate>" + " for NTSC", joined by ", ".
template <class Text>
std::string PerStandard(Text text) {
  // The index serves both as the enum value and as the place in kTvStandardTexts, so the two must
  // keep the same order.
  std::string out;
  for (std::size_t i = 0; i < calc::kTvStandardTexts.size(); ++i)
    out += (i > 0 ? ", " : "") + text(static_cast<calc::TTvStandard>(i)) + " for " +
           std::string(calc::kTvStandardTexts[i]);
  return out;
}

// What --help says of a setting: its values and its default, from the table.
std::string Says(const calc::TSetting &setting) {
  // The setting's kind decides the wording. The Default field is a place in the choices for the
  // list kinds but the value itself for a number, and a rate has one default for each standard.
  const std::string summary(setting.Summary);
  const std::span<const std::string_view> choices = setting.Choices();
  switch (setting.Kind) {
  case calc::TSettingKind::List:
    // A list without a summary starts directly with its choices, without a stray colon.
    return (summary.empty() ? "" : summary + ": ") + plan::ChoiceText(choices) +
           Default(std::string(choices[static_cast<std::size_t>(setting.Default)]));
  case calc::TSettingKind::Number:
    return summary + ", " + std::to_string(setting.From) + " to " + std::to_string(setting.To) +
           Default(std::to_string(setting.Default));
  case calc::TSettingKind::StandardRate:
    return summary + ": " + PerStandard([](calc::TTvStandard s) {
             return "1 to " + std::to_string(calc::TopRate(s));
           }) +
           (setting.NoSelection.empty() ? "" : ", or " + std::string(setting.NoSelection)) +
           Default(PerStandard([&setting](calc::TTvStandard s) {
             return std::to_string(calc::StandardDefault(setting, s));
           }));
  case calc::TSettingKind::CameraNumbers:
    return summary;
  // The default is told as what unlisted cameras keep, because the option's text is a list by
  // camera and may be shorter than the number of cameras.
  case calc::TSettingKind::CameraList:
    return summary + ": " + plan::ChoiceText(choices) + "; cameras not listed keep " +
           std::string(choices[static_cast<std::size_t>(setting.Default)]);
  }
  // Reached just for a kind that has no case above; it then shows its summary without values.
  return summary;
}

// The text before the settings, the question's options but the hours, and
// the text after them.
const char *const kHelpHead =
    R"(Usage: record-calculator [SETTING]... --disk=GB [--format=FORMAT] [--separator=C]
  or:  record-calculator [SETTING]... --days=DAYS [--hours=H] [--format=FORMAT] [--separator=C]
  or:  record-calculator --compare [SETTING]... (--disk=GB | --days=DAYS [--hours=H])
         [--need-days=D [--need-hours=H] | --need-gb=G] [--format=FORMAT]
)"
#if RC_CLI_BATCH
    R"(  or:  record-calculator [SETTING]... --batch=FILE
)"
#endif
    R"(Work out how long a disk lasts on a video recorder (--disk), or how large a disk
a recording time needs (--days), with the images per second of each camera;
the same texts as the Record Calculator window.

Settings (a list text is matched ignoring case; the default is the window's
starting state):
)";

// The raw string opens with a line break, which makes the blank line between the settings and this
// section.
const char *const kHelpQuestion = R"(
Question (one of them):
      --disk=GB               the record time of a disk of GB gigabytes; read
                                as the window reads its field
      --days=DAYS             the disk size for DAYS days (read with the
                                decimal separator of the output) ...
)";

// Opens with a line break for the same reason; the hours line is put in front of it.
const char *const kHelpTail =
    R"(
Comparison:
      --compare               every record rate and quality side by side for the
                                question: the normal rate and quality, or the
                                alarm ones when an alarm is active; rates a cap
                                holds to one answer are one row
      --need-days=D           with --disk: mark the answers that keep at least
                                D days (0 to 99999) at the worst end of their
                                margin (+), and the highest rate per quality
                                that does (*) ...
      --need-hours=H          ... and H more hours, 0 to 23 (default 0)
      --need-gb=G             with --days: mark the disk sizes of at most G
                                gigabytes at the worst end of their margin

Output:
      --format=FORMAT         text (default) or json
      --separator=C           the decimal separator: one character, not a
                                digit, +, -, e, E, a blank, or a control,
                                format or combining character; by default the
                                locale's (LC_NUMERIC) for text, "." for json
)"
#if RC_CLI_BATCH
    R"(      --batch=FILE            read one request per row of a CSV file (- for
                                standard input), whose header row names the
                                options without dashes; an empty cell takes the
                                setting of the command line (an empty hours
                                cell too, in a row that asks for days); write
                                one JSON object per row (JSON Lines), each as
                                soon as it is made; a row may take 64 KiB
)"
#else
    R"(      --batch=FILE            not in this build: it has no CSV reader
)"
#endif
    R"(      --help                  display this help and exit
      --version               output version information and exit

Exit status:
 0  if OK,
 1  if the calculation failed ("record-calculator: " and the window's error
    message go to standard error) or any row of a batch failed,
 2  if the command line was wrong (an unknown option, a value outside its list
    or range, also one given beside --batch),
 3  if the batch file could not be read or the output not written (a closed
    pipe, as under "| head", ends the run without a message).
)";

// The order of the pieces is the order on the screen. The hours line follows the question because
// that text ends with --days, which it belongs to.
std::string MakeHelpText() {
  std::string text = kHelpHead;
  for (const calc::TSetting &setting : calc::kRecorderSettings)
    text += OptionLines(setting, Says(setting));
  text += kHelpQuestion;
  // ReadTarget checks --hours against this same setting, so the range shown is the range accepted.
  text += OptionLines(calc::kHoursSetting, Says(calc::kHoursSetting));
  return text + kHelpTail;
}

} // namespace

// Filled during static initialization, before main. The tables it reads must need no run-time
// initialization of their own, and start-up code of other source files cannot count on this text
// being there yet.
const std::string kHelpText = MakeHelpText();

// The version macro must expand to a string literal, as it is joined to its neighbours when
// compiled.
const char *const kVersionText = "record-calculator (Record Calculator) " RC_PROGRAM_VERSION R"(
Copyright (C) 2026 The Record Calculator developers.
License MIT: the terms are in the file LICENSE of the sources.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

} // namespace cli
