#pragma once
// The program's arguments and output as bytes of UTF-8 on every system. On
// Linux they are that already. On Windows the C library hands main() the
// arguments in the ANSI code page (a "٫" would arrive as "?") and turns each
// "\n" written to standard output and error into "\r\n"; there the arguments
// are read from the system's UTF-16 command line instead and both outputs are
// put in binary mode, so that a script gets the same bytes as on Linux.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char **argv);

// Standard output and error take the bytes as they are written. On Linux a
// closed pipe is an error of the write (EPIPE), not a signal that ends the
// program, so that the run ends in its own way.
void WriteOutputAsIs();

// Writes the lines to standard output at once, unbuffered (a cli::TWriteOutput):
// 0, or the system's error number.
int WriteStandardOutput(std::string_view lines);

#ifdef _WIN32
// The UTF-8 bytes of a text of the system's own UTF-16.
std::string Utf8OfWide(const wchar_t *wide);
#endif

} // namespace cli
