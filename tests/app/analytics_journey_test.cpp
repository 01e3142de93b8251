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

}  // namespace
