/*
 * Gives the program its arguments and its standard output as plain UTF-8 bytes, with one set of
 * functions for Windows and one for other systems. WriteOutputAsIs changes the state of the whole
 * process and goes before the first WriteStandardOutput.
 */
#include "cli/program_io.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// CommandLineToArgvW
#include <shellapi.h>
#endif

#include <cerrno>
#include <cstdio>

#ifndef _WIN32
#include <csignal>
#include <unistd.h>
#endif

namespace cli {

#ifdef _WIN32

std::string Utf8OfWide(const wchar_t *wide) {
  // The length -1 makes the size include the terminating zero, so 1 is an empty text and 0 a
  // failure; both give an empty string.
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1)
    return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
  out.pop_back(); // the terminating zero
  return out;
}

std::vector<std::string> ProgramArguments(int argc, char **argv) {
  int count = 0;
  wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) // out of memory: the C library's reading is better than none
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i)
    args.push_back(Utf8OfWide(wide[i]));
  LocalFree(wide);
  return args;
}

void WriteOutputAsIs() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

int WriteStandardOutput(std::string_view lines) {
  // Cleared so that an older error is not reported; EIO stands in when the library sets none.
  errno = 0;
  if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() ||
      std::fflush(stdout) != 0)
    return errno != 0 ? errno : EIO;
  return 0;
}

#else

std::vector<std::string> ProgramArguments(int argc, char **argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void WriteOutputAsIs() { std::signal(SIGPIPE, SIG_IGN); }

int WriteStandardOutput(std::string_view lines) {
  // A write may take just part of the bytes, so the rest is offered again. Zero bytes written
  // counts as an error, or the loop might never end.
  while (!lines.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, lines.data(), lines.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return written < 0 ? errno : EIO;
    lines.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

#endif

} // namespace cli
