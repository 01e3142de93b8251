// A won first level in the real game reaches the local analytics file: its result names the level won, the
// attribution hears that it was completed, and every line is a JSON object.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "programs.h"

namespace {

using namespace larder::testing;

TEST_F(ProcessTest, AWonLevelReachesTheAnalyticsFile) {
  const std::string data = dir + "/data";
  const Result r = RunProgram({drive, "--data-dir", data}, {}, "wait 2\nsolve\nwait 2\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(data + "/analytics.jsonl");
  std::vector<nlohmann::ordered_json> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
    ASSERT_TRUE(lines.back().is_object()) << line;
  }
  bool result = false;
  bool completed = false;
  for (const auto& line : lines) {
    if (line.value("event", "") == "level_result") {
      const auto& p = line["properties"];
      EXPECT_EQ(p["level_result"], "success");
      EXPECT_EQ(p["enter_cnt"], 1);
      EXPECT_EQ(p["level_id"], 1) << "the level won, not the next one";
      result = true;
    }
    completed |= line.value("event", "") == "x3mowe" && line["params"]["level_complete"] == "1";
  }
  EXPECT_TRUE(result);
  EXPECT_TRUE(completed);
}

// The start reports who and what is playing; going to the background (the drive's clock move pauses the game)
// reports the coins held and the level reached.
TEST_F(ProcessTest, TheStartAndTheBackgroundSetTheUserProperties) {
  const std::string data = dir + "/data";
  const Result r = RunProgram({drive, "--data-dir", data}, {}, "wait 2\nclock 5\nwait 1\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(data + "/analytics.jsonl");
  nlohmann::ordered_json start, debugMark, background;
  for (std::string line; std::getline(in, line);) {
    const auto entry = nlohmann::ordered_json::parse(line, nullptr, false);
    ASSERT_TRUE(entry.is_object()) << line;
    const auto& p = entry.value("properties", nlohmann::ordered_json::object());
    if (entry.value("user", "") == "set" && p.contains("last_start_date")) start = p;
    if (entry.value("user", "") == "set_once" && p.contains("isdebug")) debugMark = p;
    if (entry.value("user", "") == "set" && p.contains("last_coin")) background = p;
  }
  ASSERT_TRUE(start.is_object()) << "no start properties";
  EXPECT_GT(start["last_start_date"].get<double>(), 1.7e12) << "milliseconds since 1970";
  EXPECT_FALSE(start["gaid_idfa"].get<std::string>().empty());
  EXPECT_FALSE(start["last_version"].get<std::string>().empty());
  ASSERT_TRUE(debugMark.is_object());
  EXPECT_EQ(debugMark["isdebug"], "0");
  ASSERT_TRUE(background.is_object()) << "no background properties";
  EXPECT_GT(background["last_coin"].get<int>(), 0);
  EXPECT_EQ(background["last_level"], 1);
}

}  // namespace
