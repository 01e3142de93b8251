// The mode through the real drive, as a script plays it: a round won by collecting every target and one lost by
// filling the row, by real taps on a heap settled under physics.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/drive_run.h"

namespace {

using larder::testing::RunDrive;
using larder::testing::Shows;

TEST(Mode3DJourney, WinsOneRoundAndLosesTheNext) {
  const auto dir = std::filesystem::temp_directory_path() / ("larder-mode3d-journey-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  int code = -1;
  const auto replies = RunDrive({std::string(LARDER_BUILD_DIR) + "/larder-drive", "--data-dir", dir.string(), "--scene",
                                 "Mode3D", "--seed", "7", std::string(LARDER_SOURCE_DIR) + "/tests/mode3d/journey.txt"},
                                code);
  std::filesystem::remove_all(dir);
  ASSERT_EQ(code, 0) << (replies.empty() ? "no reply" : replies.back().dump());
  std::vector<nlohmann::json> states;
  for (const auto& r : replies) {
    ASSERT_TRUE(r.is_object() && r.value("ok", false)) << r.dump();
    if (r.contains("scene")) states.push_back(r);
  }
  ASSERT_EQ(states.size(), 4u);
  // The settled heap lists its objects by their ids, each where a press reaches it.
  int apples = 0;
  for (const auto& c : states[0]["controls"]) apples += c["name"] == "apple" ? 1 : 0;
  EXPECT_GE(apples, 3);
  EXPECT_TRUE(Shows(states[1], "Well done!"));
  EXPECT_FALSE(Shows(states[2], "Well done!")) << "the retry opened a fresh round";
  EXPECT_TRUE(Shows(states[3], "The row is full"));
  for (const auto& s : states) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
}

}  // namespace
