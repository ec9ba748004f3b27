// The installed program in its own process: exit status, standard output
// and error, standard input for "--batch=-", and no Qt among its libraries.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/cli/process_support.h"

#include <nlohmann/json.hpp>

namespace {

TEST(CliProcess, ExitStatusAndStreams) {
  const Outcome ok = RunProgram(RC_CLI_PROGRAM, {"--disk=10", "--format=json"});
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(
      ok.out,
      R"({"days":"0","hours":"3.3","margin_hours":"0.2","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"
      "\n");
  EXPECT_EQ(ok.err, "");

  const Outcome calculation = RunProgram(RC_CLI_PROGRAM, {"--disk=0b101"});
  EXPECT_EQ(calculation.status, 1);
  EXPECT_EQ(calculation.out, "");
  EXPECT_EQ(calculation.err, "record-calculator: '0b101' is not a valid integer value.\n");

  const Outcome usage = RunProgram(RC_CLI_PROGRAM, {"--standard=SECAM", "--disk=1"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_NE(usage.err.find("'SECAM' for --standard"), std::string::npos) << usage.err;

  const Outcome help = RunProgram(RC_CLI_PROGRAM, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: record-calculator")) << help.out;
}

TEST(CliProcess, BatchFromStandardInputAndFromAFile) {
  const std::string csv = "days,disk\n1,\n,x\n";
  const std::string expected =
      R"({"line":2,"disk_gb":"72","margin_gb":"3.6","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"
      "\n"
      R"({"line":3,"error":"'x' is not a valid integer value."})"
      "\n";
  const Outcome piped = RunProgram(RC_CLI_PROGRAM, {"--batch=-"}, csv);
  EXPECT_EQ(piped.status, 1);
  EXPECT_EQ(piped.out, expected);
  EXPECT_EQ(piped.err, "");

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rows-" + std::to_string(::getpid()) + ".csv");
  std::ofstream(file, std::ios::binary) << csv;
  const Outcome fromFile = RunProgram(RC_CLI_PROGRAM, {"--batch=" + file.string()});
  std::filesystem::remove(file);
  EXPECT_EQ(fromFile.status, 1);
  EXPECT_EQ(fromFile.out, expected);
}

TEST(CliProcess, TextFormatTakesTheLocalesSeparator) {
  // C.UTF-8 is always there and writes a full stop; an unknown locale falls
  // back to the full stop as well.
  for (const char *environment : {"LC_ALL=C.UTF-8", "LC_ALL=xx_YY.UTF-8"}) {
    const Outcome o = RunProgram(RC_CLI_PROGRAM, {"--days=1.5"}, "", environment);
    EXPECT_EQ(o.status, 0) << environment << o.err;
    EXPECT_NE(o.out.find("108 GB(s) [+/- 5.4 GB(s)]"), std::string::npos) << o.out;
  }
}

// Locales compiled for the test alone (localedef, from the locales package's
// sources), so the tests do not depend on the machine's own.
class CompiledLocales {
public:
  CompiledLocales()
      : dir_(std::filesystem::temp_directory_path() /
             ("record-calculator-locales-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~CompiledLocales() { std::filesystem::remove_all(dir_); }
  // LOCPATH for the environment, after compiling locale (such as de_DE) in
  // UTF-8.
  std::string Path(const std::string &locale) {
    const Outcome compiled = RunProgram(
        "localedef", {"-i", locale, "-f", "UTF-8", (dir_ / (locale + ".UTF-8")).string()});
    EXPECT_EQ(compiled.status, 0) << compiled.err;
    return "LOCPATH=" + Quoted(dir_.string());
  }

private:
  std::filesystem::path dir_;
};

// Only the numbers' category and the encoding's are read: a category that
// names a locale not installed (LC_TIME=en_DK.UTF-8 is a common one) makes
// setlocale(LC_ALL, "") fail as a whole, and must not lose the separator.
TEST(CliProcess, AMissingLocaleCategoryKeepsTheSeparator) {
  CompiledLocales locales;
  const std::string path = locales.Path("de_DE");
  const char *const cases[] = {
      "LANG=de_DE.UTF-8 LC_TIME=xx_YY.UTF-8",
      "LANG=de_DE.UTF-8 LC_MESSAGES=xx_YY.UTF-8 LC_COLLATE=xx_YY.UTF-8",
      "LANG=xx_YY.UTF-8 LC_NUMERIC=de_DE.UTF-8",
      // Without the encoding an ASCII separator is still read.
      "LANG=de_DE.UTF-8 LC_CTYPE=xx_YY.UTF-8",
  };
  for (const char *environment : cases) {
    SCOPED_TRACE(environment);
    const Outcome o =
        RunProgram(RC_CLI_PROGRAM, {"--days=1,5"}, "", "-u LC_ALL " + path + " " + environment);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("108 GB(s) [+/- 5,4 GB(s)]"), std::string::npos) << o.out;
  }
}

TEST(CliProcess, OutputErrorsAndUnreadableBatches) {
  struct Case {
    std::vector<std::string> args;
    std::string redirect; // of standard output
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"--disk=10"}, ">/dev/full", 3, "record-calculator: write error: No space left on device\n"},
      {{"--help"}, ">/dev/full", 3, "record-calculator: write error: No space left on device\n"},
      {{"--batch=/"}, "", 3, "record-calculator: cannot read the batch file '/': Is a directory\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::string line = "env LC_ALL=C " + Quoted(RC_CLI_PROGRAM);
    for (const std::string &arg : c.args)
      line += " " + Quoted(arg);
    const std::filesystem::path err =
        std::filesystem::temp_directory_path() / ("rc-err-" + std::to_string(::getpid()));
    line += " </dev/null " + (c.redirect.empty() ? ">/dev/null" : c.redirect) + " 2>" +
            Quoted(err.string());
    const int raw = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status);
    EXPECT_EQ(ReadFile(err), c.err);
    std::filesystem::remove(err);
  }
}

// The program started with pipes to its standard input and output.
class Child {
public:
  explicit Child(const std::vector<std::string> &args, const char *environment = "LC_ALL=C") {
    int in[2], out[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::pipe(out), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
      ::putenv(const_cast<char *>(environment));
      std::vector<char *> argv{const_cast<char *>(RC_CLI_PROGRAM)};
      for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
      argv.push_back(nullptr);
      ::execv(RC_CLI_PROGRAM, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~Child() {
    CloseInput();
    CloseOutput();
    if (pid_ > 0)
      Wait();
  }
  Child(const Child &) = delete;
  Child &operator=(const Child &) = delete;

  void Write(const std::string &bytes) {
    EXPECT_EQ(::write(in_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // The output until it holds a whole line, or what came when it ended; a
  // guard against waiting for ever, not a measure of speed.
  std::string ReadLine() {
    std::string got;
    char c = 0;
    pollfd ready{out_, POLLIN, 0};
    while (got.find('\n') == std::string::npos && ::poll(&ready, 1, 120000) == 1 &&
           ::read(out_, &c, 1) == 1)
      got += c;
    return got;
  }
  void CloseInput() {
    if (in_ >= 0)
      ::close(in_);
    in_ = -1;
  }
  void CloseOutput() {
    if (out_ >= 0)
      ::close(out_);
    out_ = -1;
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  // The exit status, or 128 + the signal that ended it.
  int Wait() {
    int raw = 0;
    ::waitpid(pid_, &raw, 0);
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }

private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
};

// Each row is answered as it comes: row 1's line is out while the input is
// still open.
TEST(CliProcess, ABatchAnswersEachRowAsItComes) {
  Child child({"--batch=-"});
  child.Write("days\n1\n");
  EXPECT_EQ(
      child.ReadLine(),
      R"({"line":2,"disk_gb":"72","margin_gb":"3.6","cameras":[{"camera":1,"mode":"INTERLEAVED","alarm":false,"ips":"30"}]})"
      "\n");
  child.Write("2\n");
  EXPECT_NE(child.ReadLine().find(R"({"line":3,"disk_gb":"145")"), std::string::npos);
  child.CloseInput();
  EXPECT_EQ(child.ReadLine(), "");
  EXPECT_EQ(child.Wait(), 0);
}

// A reader that goes away (as head does) ends the run without a message,
// with the status of a failed write; SIGPIPE does not end it.
TEST(CliProcess, AClosedPipeEndsTheRunQuietly) {
  const std::filesystem::path err =
      std::filesystem::temp_directory_path() / ("rc-pipe-err-" + std::to_string(::getpid()));
  Child child({"--batch=-"}, "LC_ALL=C");
  child.Write("days\n1\n");
  EXPECT_FALSE(child.ReadLine().empty());
  child.CloseOutput();
  child.Write("1\n2\n");
  child.CloseInput();
  EXPECT_EQ(child.Wait(), 3);
  // Through a shell's pipe, standard error kept.
  const std::string line = "{ echo days; seq 1 20000; } | env LC_ALL=C " + Quoted(RC_CLI_PROGRAM) +
                           " --batch=- 2>" + Quoted(err.string()) + " | head -n 1 >/dev/null";
  EXPECT_EQ(std::system(line.c_str()), 0);
  EXPECT_EQ(ReadFile(err), "");
  std::filesystem::remove(err);
}

// Stopped at any moment, the output holds whole rows only: each line is
// written at once. Stopped while it waits for its output to be read, with
// more rows to answer.
TEST(CliProcess, RowsWrittenStayWholeWhenTheRunIsStopped) {
  Child child({"--batch=-"});
  std::string rows = "days\n";
  for (int i = 0; i < 4000; ++i)
    rows += std::to_string(i % 100) + "\n";
  child.Write(rows);
  std::string got = child.ReadLine();
  ASSERT_FALSE(got.empty());
  child.Kill();
  for (std::string more = child.ReadLine(); !more.empty(); more = child.ReadLine())
    got += more;
  EXPECT_EQ(child.Wait(), 128 + SIGKILL);
  ASSERT_TRUE(got.ends_with("\n")) << got.substr(got.size() > 300 ? got.size() - 300 : 0);
  // Less than the whole batch, and every line of it whole.
  std::istringstream lines(got);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_EQ(nlohmann::json::parse(line)["line"], count + 2);
  EXPECT_LT(count, 4000);
}

// A long batch runs in the memory of a short one: 200 000 rows make 24 MB
// of output, none of it kept. 16 MiB more are allowed for AddressSanitizer's
// allocator, whose quarantine (freed memory kept on purpose) is made small.
TEST(CliProcess, ALongBatchRunsInTheMemoryOfAShortOne) {
  const auto peakKilobytes = [](int rows) {
    const std::string line =
        "{ echo days; seq 1 " + std::to_string(rows) +
        "; } | env LC_ALL=C ASAN_OPTIONS=\"${ASAN_OPTIONS}:quarantine_size_mb=1\" " +
        Quoted(RC_CLI_PROGRAM) + " --batch=- >/dev/null";
    // Each run in a child of its own, whose children's peak is the program's.
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int raw = std::system(line.c_str());
      rusage usage{};
      ::getrusage(RUSAGE_CHILDREN, &usage);
      std::ofstream(std::filesystem::temp_directory_path() /
                    ("rc-rss-" + std::to_string(::getpid())))
          << (WIFEXITED(raw) && WEXITSTATUS(raw) == 0 ? usage.ru_maxrss : -1);
      ::_exit(0);
    }
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rc-rss-" + std::to_string(pid));
    const long peak = std::stol(ReadFile(file));
    std::filesystem::remove(file);
    return peak;
  };
  const long shortRun = peakKilobytes(10);
  const long longRun = peakKilobytes(200000);
  ASSERT_GT(shortRun, 0);
  ASSERT_GT(longRun, 0);
  EXPECT_LT(longRun, shortRun + 16 * 1024)
      << "short " << shortRun << " kB, long " << longRun << " kB";
}

TEST(CliProcess, TextFormatTakesACompiledLocalesSeparator) {
  CompiledLocales locales;
  // glibc's separators, which are not always Qt's: fr_CH writes a full stop.
  const std::pair<const char *, const char *> cases[] = {{"de_DE", "108 GB(s) [+/- 5,4 GB(s)]"},
                                                         {"fr_CH", "108 GB(s) [+/- 5.4 GB(s)]"}};
  for (const auto &[locale, answer] : cases) {
    SCOPED_TRACE(locale);
    const std::string environment = locales.Path(locale) + " LC_ALL=" + locale + ".UTF-8";
    const std::string typed = std::string(answer).find(',') != std::string::npos ? "1,5" : "1.5";
    const Outcome o = RunProgram(RC_CLI_PROGRAM, {"--days=" + typed}, "", environment);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find(answer), std::string::npos) << o.out;
    // JSON keeps the full stop whatever the locale.
    const Outcome json =
        RunProgram(RC_CLI_PROGRAM, {"--days=1.5", "--format=json"}, "", environment);
    EXPECT_NE(json.out.find(R"("margin_gb":"5.4")"), std::string::npos) << json.out;
  }
}

TEST(CliProcess, NeedsNoQt) {
  const Outcome o = RunProgram(RC_READELF, {"-d", RC_CLI_PROGRAM});
  ASSERT_EQ(o.status, 0) << o.err;
  ASSERT_NE(o.out.find("(NEEDED)"), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("Qt"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("libcsv"), std::string::npos) << o.out;
}

} // namespace
