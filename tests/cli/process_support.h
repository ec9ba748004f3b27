#pragma once
// Runs a program in its own process through the shell: exit status, standard
// output and error, and a standard input.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Outcome {
  int status = -1;
  std::string out, err;
};

inline std::string Quoted(const std::string &arg) {
  std::string q = "'";
  for (char c : arg)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline std::string ReadFile(const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Runs the command with the arguments in the "C" locale (or the given
// environment settings), the input on its standard input.
inline Outcome RunProgram(const std::string &command, const std::vector<std::string> &args,
                          const std::string &input = "",
                          const std::string &environment = "LC_ALL=C") {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("record-calculator-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << input;
  std::string line = "env " + environment + " " + Quoted(command);
  for (const std::string &arg : args)
    line += " " + Quoted(arg);
  line += " <" + Quoted(dir / "in") + " >" + Quoted(dir / "out") + " 2>" + Quoted(dir / "err");
  const int raw = std::system(line.c_str());
  Outcome o;
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = ReadFile(dir / "out");
  o.err = ReadFile(dir / "err");
  std::filesystem::remove_all(dir);
  return o;
}
