// The manual page keeps its own copy of the settings: each option's entry
// must name the values, the range and the default of the table of the
// settings (calc/setting_table.h), which the option reader and --help read.
// The page is read as roff: an entry is a .TP paragraph whose tag is
// ".BI \-\-option= VALUE"; the values a user types are set in bold.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/setting_table.h"
#include "plan/setting_texts.h"

namespace {

struct TEntry {
  std::string Section;           // the .SH it is under
  std::string Option;            // "firmware"
  std::string Placeholder;       // "VERSION"
  std::string Text;              // the paragraph as read, fonts dropped
  std::vector<std::string> Bold; // the bold parts, in order
};

// The arguments of a macro line: words, or "quoted words".
std::vector<std::string> MacroArguments(const std::string &line) {
  std::vector<std::string> args;
  std::size_t at = line.find(' ');
  while (at != std::string::npos && at < line.size()) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos)
      break;
    std::size_t end;
    if (line[at] == '"') {
      end = line.find('"', at + 1);
      args.push_back(line.substr(at + 1, end - at - 1));
      at = end == std::string::npos ? end : end + 1;
    } else {
      end = line.find(' ', at);
      args.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  return args;
}

// Roff's escapes as the reader sees them.
std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> escapes[] = {
      {"\\-", "-"}, {"\\&", ""}, {"\\c", ""}, {"\\e", "\\"}};
  for (const auto &[from, to] : escapes)
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, from.size(), to);
  return text;
}

// One line of a paragraph: its text and its bold parts.
void ReadLine(const std::string &line, TEntry &entry) {
  std::string text;
  if (line.empty() || line[0] != '.') {
    text = Unescaped(line);
  } else {
    const std::string macro = line.substr(1, line.find(' ') - 1);
    const std::vector<std::string> args = MacroArguments(line);
    if (macro == "B" || macro == "I") {
      std::string joined;
      for (const std::string &arg : args)
        joined += (joined.empty() ? "" : " ") + Unescaped(arg);
      text = joined;
      if (macro == "B")
        entry.Bold.push_back(joined);
    } else if (macro.size() == 2) {
      // Fonts alternating, the first letter's first: BR, RB, BI, IR...
      for (std::size_t i = 0; i < args.size(); ++i) {
        text += Unescaped(args[i]);
        if (macro[i % 2] == 'B')
          entry.Bold.push_back(Unescaped(args[i]));
      }
    }
  }
  if (!text.empty())
    entry.Text += (entry.Text.empty() ? "" : " ") + text;
}

std::vector<TEntry> ReadEntries() {
  std::ifstream page(RC_MAN_PAGE);
  EXPECT_TRUE(page) << RC_MAN_PAGE;
  std::vector<TEntry> entries;
  std::string section, line;
  bool tagNext = false;
  TEntry *entry = nullptr;
  while (std::getline(page, line)) {
    if (line.starts_with(".SH ")) {
      section = line.substr(4);
      entry = nullptr;
    } else if (line == ".TP") {
      tagNext = true;
      entry = nullptr;
    } else if (tagNext) {
      tagNext = false;
      const std::vector<std::string> args = MacroArguments(line);
      const std::string tag = args.empty() ? "" : Unescaped(args[0]);
      if (line.starts_with(".BI ") && args.size() == 2 && tag.starts_with("--") &&
          tag.ends_with("=")) {
        entries.push_back({section, tag.substr(2, tag.size() - 3), Unescaped(args[1]), "", {}});
        entry = &entries.back();
      }
    } else if (entry) {
      ReadLine(line, *entry);
    }
  }
  return entries;
}

const TEntry *EntryOf(const std::vector<TEntry> &entries, std::string_view option) {
  for (const TEntry &entry : entries)
    if (entry.Option == option)
      return &entry;
  return nullptr;
}

std::string At(std::span<const std::string_view> texts, int position) {
  return std::string(texts[static_cast<std::size_t>(position)]);
}

// What the option takes: its words, then the window's texts that differ.
std::vector<std::string> Accepted(const calc::TSetting &setting) {
  std::vector<std::string> out(setting.Choices().begin(), setting.Choices().end());
  for (std::string_view text : setting.Texts)
    if (!plan::FindListText(setting.Choices(), text))
      out.emplace_back(text);
  return out;
}

bool Contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// A list's default: "(default X)", or "(default X, ..." where more follows.
bool NamesDefault(const std::string &text, const std::string &value) {
  return Contains(text, "(default " + value + ")") || Contains(text, "(default " + value + ",");
}

void ExpectEntryMatches(const TEntry &entry, const calc::TSetting &setting) {
  SCOPED_TRACE("--" + entry.Option + ": " + entry.Text);
  EXPECT_EQ(entry.Placeholder, setting.Placeholder);
  const std::vector<std::string> none;
  switch (setting.Kind) {
  case calc::TSettingKind::List:
  case calc::TSettingKind::CameraList:
    EXPECT_EQ(entry.Bold, Accepted(setting));
    EXPECT_TRUE(NamesDefault(entry.Text, At(setting.Choices(), setting.Default)));
    break;
  case calc::TSettingKind::Number:
    EXPECT_EQ(entry.Bold, none);
    EXPECT_TRUE(Contains(entry.Text, std::to_string(setting.From) + " to " +
                                         std::to_string(setting.To) + " (default " +
                                         std::to_string(setting.Default) + ")"));
    break;
  case calc::TSettingKind::StandardRate:
    EXPECT_EQ(entry.Bold, setting.NoSelection.empty()
                              ? none
                              : std::vector<std::string>{std::string(setting.NoSelection)});
    for (std::size_t i = 0; i < calc::kTvStandardTexts.size(); ++i) {
      const auto standard = static_cast<calc::TTvStandard>(i);
      EXPECT_TRUE(
          Contains(entry.Text, "1 to " + std::to_string(calc::TopRate(standard)) + " for " +
                                   std::string(calc::kTvStandardTexts[i]) + " (default " +
                                   std::to_string(calc::StandardDefault(setting, standard)) + ")"))
          << calc::kTvStandardTexts[i];
    }
    break;
  case calc::TSettingKind::CameraNumbers:
    break;
  }
}

TEST(CliManPage, SettingsAreTheTablesInItsOrder) {
  std::vector<std::string> shown, table;
  for (const TEntry &entry : ReadEntries())
    if (entry.Section == "SETTINGS")
      shown.push_back(entry.Option);
  for (const calc::TSetting &setting : calc::kRecorderSettings)
    table.emplace_back(setting.Option);
  EXPECT_EQ(shown, table);
}

TEST(CliManPage, EachSettingNamesTheTablesValuesRangeAndDefault) {
  const std::vector<TEntry> entries = ReadEntries();
  std::vector<calc::TSetting> settings(calc::kRecorderSettings.begin(),
                                       calc::kRecorderSettings.end());
  settings.push_back(calc::kHoursSetting);
  for (const calc::TSetting &setting : settings) {
    const TEntry *entry = EntryOf(entries, setting.Option);
    if (!entry) {
      ADD_FAILURE() << "no entry for --" << setting.Option;
      continue;
    }
    ExpectEntryMatches(*entry, setting);
  }
}

// The reading itself: a fault in the page's roff must not read as a match.
TEST(CliManPage, ReadsBoldPartsAndText) {
  TEntry entry;
  for (const char *line : {".BR Best ,", ".B High", "(default)", ".BR \"1.53A & Up\" ;"})
    ReadLine(line, entry);
  EXPECT_EQ(entry.Bold, (std::vector<std::string>{"Best", "High", "1.53A & Up"}));
  EXPECT_EQ(entry.Text, "Best, High (default) 1.53A & Up;");
}

} // namespace
