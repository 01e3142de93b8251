// The real programs as a player or a script starts them: a runner that feeds standard input and collects the
// output, a script run through the drive with its replies read back, and a fixture with a scratch folder of its own
// for each test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace larder::testing {

struct Result {
  int code = -1;
  std::string out, err;
};

// Runs a program with extra environment ("KEY=value" sets, "-KEY" removes), feeding `input`; waits for it.
Result RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                  const std::string& input = "");

int Lines(const std::string& s);

// The environment of a player whose system speaks no particular language: the game shows English.
inline const std::vector<std::string> kPlainLocale{"LANG=C", "-LANGUAGE", "-LC_ALL", "-LC_MESSAGES"};

// Runs the drive with `args` (the program first), feeding it `script`, and returns its replies in order; the drive
// must end well and every reply must be ok.
std::vector<nlohmann::json> DriveReplies(const std::vector<std::string>& args, const std::string& script,
                                         const std::vector<std::string>& env = kPlainLocale);

// Whether a state reply lists the control as one a press would reach now.
bool Offers(const nlohmann::json& state, const std::string& control);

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
