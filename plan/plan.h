#pragma once
// A storage plan: the settings one calculation read and its answer, as the
// texts people hand on (a quote, a disk order, a spreadsheet). Every text is
// worked out here once; the window's copy, PDF and print and the command line
// only lay these texts out.

#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/decimal_separator.h"
#include "calc/settings.h"

namespace plan {

// One line of the settings: a caption and the value as the window shows it,
// for example {"Firmware", "1.53A & Up"}, {"Audio", "Mono, 22K"} or
// {"Audio", "off"}.
struct TPlanSetting {
  std::string Caption;
  std::string Value;
};

// One camera in use.
struct TPlanCamera {
  int Number = 0;   // 1..16
  std::string Mode; // "NORMAL", "DOUBLE", "INTERLEAVED", "EXCLUSIVE"
  bool AlarmActive = false;
  std::string Ips;     // the window's rate text, byte for byte
  double IpsValue = 0; // the same rate as a number, for the bar picture
};

struct TPlan {
  std::string Program; // the program's name as its window title shows it
  std::string Version; // "1.03"
  std::string Date;    // the day the plan was made, as given to MakePlan
  calc::TCalcTarget Target = calc::ctRecordTime;
  bool AlarmInEffect = false;         // the alarm rate and quality were used
  std::vector<TPlanSetting> Settings; // in the window's order, top to bottom
  std::string Question; // "Record time of a 10 GB disk", "Disk size for 1 Day(s) 0 Hr(s)"
  std::string Answer;   // "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]", "72 GB(s) [+/- 3.6 GB(s)]"
  // The answer's texts exactly as the window's fields and labels show them;
  // members the target does not produce stay empty.
  calc::TStorageResult Storage;
  std::vector<TPlanCamera> Cameras; // one per camera in use
};

// The program's name and version as the window's title shows them.
inline constexpr const char *kProgramName = "TAMSA Record Calculator";
inline constexpr const char *kProgramVersion = RC_PROGRAM_VERSION; // "1.03"

// The question as a plan states it: "Record time of a 10 GB disk", "Disk size
// for 1 Day(s) 0 Hr(s)".
std::string QuestionText(const calc::TRecordSettings &settings,
                         calc::DecimalSeparator decimalSeparator);

// The answer in one line, as the window's fields and labels read together:
// "0 Day(s) 3.3 Hr(s) [+/- 0.2 Hr(s)]", "72 GB(s) [+/- 3.6 GB(s)]".
std::string AnswerText(calc::TCalcTarget target, const calc::TStorageResult &storage);

// What a document of the plan (the saved PDF, the printed page) carries as
// its title and as the program that made it.
struct TDocumentInfo {
  std::string Title;   // "Storage plan 2026-12-18"
  std::string Creator; // "TAMSA Record Calculator V1.03", as the page's program line
};
TDocumentInfo DocumentInfo(const TPlan &plan);
// The program that made a document, as its title shows it: "TAMSA Record
// Calculator V1.03"; the plan's and the comparison's documents alike.
std::string DocumentCreator();

// The plan of one calculation: `settings` as Calculate read them and the
// calculation made from them with the same decimal separator.
TPlan MakePlan(const calc::TRecordSettings &settings, const calc::TCalculation &calculation,
               calc::DecimalSeparator decimalSeparator, std::string date);

} // namespace plan
