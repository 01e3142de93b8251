// The real programs as a player or a script starts them: a runner that feeds standard input and collects the
// output, and a fixture with a scratch folder of its own for each test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace larder::testing {

struct Result {
  int code = -1;
  std::string out, err;
};

// Runs a program with extra environment ("KEY=value" sets, "-KEY" removes), feeding `input`; waits for it.
Result RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                  const std::string& input = "");

int Lines(const std::string& s);

class ProcessTest : public ::testing::Test {
 protected:
  std::string dir;
  const std::string game = LARDER_BUILD_DIR "/larder";
  const std::string drive = LARDER_BUILD_DIR "/larder-drive";
  const std::string assets = LARDER_BUILD_DIR "/assets";
  void SetUp() override;
  void TearDown() override;
};

}  // namespace larder::testing
