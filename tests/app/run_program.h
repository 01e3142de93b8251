// Starting the real programs from a test, as a player or a script would: extra environment, standard input, and
// what comes back on the two outputs and the exit code.
#pragma once

#include <string>
#include <vector>

namespace larder::testing {

struct Result {
  int code = -1;
  std::string out, err;
};

// Runs a program with extra environment ("NAME=value"; "-NAME" removes one), feeding `input`; waits for it.
Result RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                  const std::string& input = "");
int Lines(const std::string& s);

}  // namespace larder::testing
