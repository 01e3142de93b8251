// The tallest shipped board with the banner up, through the drive at both screen heights: no goods lies under the
// raised booster tray or any other control, and a goods of the bottom row still answers a real drag.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "programs.h"

namespace {

using namespace larder::testing;
using nlohmann::json;

// A rectangle by its edges, used to compare goods, tray and controls in one coordinate space.
struct Box {
  float left, top, right, bottom;  // window pixels, y down
  static Box Of(const json& j) {
    // The drive reports centres: x 100 with w 40 spans 80 to 120.
    const float x = j["x"], y = j["y"], w = j["w"], h = j["h"];
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  }
  // The comparisons are strict, so boxes that merely share an edge don't overlap.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Writes a player's save files and runs the drive on them, so a test can start at a chosen level.
class BoardClearJourney : public ProcessTest {
 protected:
  // A player before `level`, every lesson behind them and the boosters unlocked.
  std::string AtLevel(int level, const std::string& name) {
    const std::string data = dir + "/" + name;
    std::filesystem::create_directories(data);
    const std::string bom = "\xef\xbb\xbf";
    // The record counts levels from 0, so level 43 is stored as 42.
    std::ofstream(data + "/LevelRecords")
        << bom << R"({"levelidx":)" << level - 1 << R"(,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})";
    std::ofstream(data + "/prefs.json") << R"({"FirstLoading": 0, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, )"
                                        << R"("_GG_5": 1, "_GG_6": 1, "_GG_7": 1, "_GG_8": 1})";
    std::ofstream(data + "/UnlockRecords")
        << bom
        << R"({"idArr":["tol_03","tol_04","tol_05","tol_06","tol_07","tol_08","tol_09"],"$type":"UnlockRecords"})";
    return data;
  }

  // Runs one script in a new process and returns its board states in output order. A failed run is
  // recorded by EXPECT, and the states read so far are still returned.
  std::vector<json> States(const std::string& data, const std::string& size, const std::string& script) {
    const Result r = RunProgram({drive, "--data-dir", data, "--seed", "4", "--ads", "all", "--size", size}, {}, script);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    std::vector<json> states;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      // Output that isn't JSON parses to a discarded value and is skipped, as are replies without
      // a board.
      auto reply = json::parse(line, nullptr, false);
      if (reply.is_object() && reply.contains("board")) states.push_back(reply);
    }
    return states;
  }
};

// Matches a whole text, not a part of one.
bool Shows(const json& state, const std::string& text) {
  for (const auto& t : state["texts"]) {
    if (t == text) return true;
  }
  return false;
}

// The slots holding a goods in front, with their shelf's index.
std::vector<std::pair<size_t, json>> FrontGoods(const json& state) {
  std::vector<std::pair<size_t, json>> out;
  const auto& shelves = state["board"]["shelves"];
  for (size_t s = 0; s < shelves.size(); ++s) {
    for (const auto& slot : shelves[s]["slots"]) {
      // Index 0 is the front of a slot's stack; an empty stack or a null there means nothing
      // stands in front.
      if (!slot["goods"].empty() && !slot["goods"][0].is_null()) out.emplace_back(s, slot);
    }
  }
  return out;
}

// Runs the game twice per screen size: the first run checks overlaps and supplies coordinates, the
// second performs a drag worked out from them.
TEST_F(BoardClearJourney, NoGoodsUnderTheRaisedTrayAndTheBottomRowAnswers) {
  for (const std::string size : {"1080x1920", "1080x2340"}) {
    SCOPED_TRACE(size);
    // Level 43 has seven rows of shelves, the tallest board there is.
    const auto before = States(AtLevel(43, "look" + size), size, "wait 3\nstate\n");
    ASSERT_EQ(before.size(), 1u);
    const json& state = before[0];
    ASSERT_EQ(state["board"]["level"], 43);
    ASSERT_TRUE(Shows(state, "Advertisement")) << "the banner shows";
    ASSERT_TRUE(state["board"].contains("tray"));
    const Box tray = Box::Of(state["board"]["tray"]);
    const auto goods = FrontGoods(state);
    // Guards the loop below, which would pass without checking anything if no goods were found.
    ASSERT_GT(goods.size(), 20u);
    for (const auto& [shelf, slot] : goods) {
      const Box g = Box::Of(slot);
      EXPECT_FALSE(g.Overlaps(tray)) << "a goods under the tray at " << slot["x"] << "," << slot["y"];
      for (const auto& c : state["controls"]) {
        // A control of zero width covers nothing, yet its box could still count as lying inside a
        // goods' box.
        if (c["w"] == 0) continue;
        EXPECT_FALSE(g.Overlaps(Box::Of(c)))
            << "a goods under " << c["name"] << " at " << slot["x"] << "," << slot["y"];
      }
    }

    // The lowest goods dragged into a gap of another shelf leaves its slot.
    const auto lowest = std::max_element(goods.begin(), goods.end(), [](const auto& a, const auto& b) {
      // Window y grows downwards, so the largest y is the lowest goods on screen.
      return a.second["y"].template get<float>() < b.second["y"].template get<float>();
    });
    // Points into state, which stays alive until the end of this round.
    const json* gap = nullptr;
    const auto& shelves = state["board"]["shelves"];
    for (size_t s = 0; s < shelves.size() && !gap; ++s) {
      // The target must be on another shelf that is unlocked and of the Normal type, so that a
      // refused drop isn't taken for a dead bottom row.
      if (s == lowest->first || shelves[s]["locked"] || shelves[s]["type"] != "Normal") continue;
      for (const auto& slot : shelves[s]["slots"]) {
        if (slot["goods"].empty() || slot["goods"][0].is_null()) {
          gap = &slot;
          break;
        }
      }
    }
    ASSERT_NE(gap, nullptr) << "no gap to drag into";
    const json& from = lowest->second;
    // Coordinates are cut to whole pixels, and the drop point lies 20 pixels below the gap's
    // centre.
    const std::string drag = "drag " + std::to_string(from["x"].get<int>()) + " " +
                             std::to_string(from["y"].get<int>()) + " " + std::to_string((*gap)["x"].get<int>()) + " " +
                             std::to_string((*gap)["y"].get<int>() + 20) + "\n";
    // A separate data directory gives an untouched save, while the same level, size and fixed seed
    // let the coordinates from the first run be used here.
    const auto after = States(AtLevel(43, "drag" + size), size, "wait 3\n" + drag + "wait 1\nstate\n");
    ASSERT_EQ(after.size(), 1u);
    bool moved = true;
    for (const auto& [shelf, slot] : FrontGoods(after[0])) {
      // Position and the whole stack must both match for the goods to count as unmoved; a slot
      // that lost its front goods has a different stack or is no longer listed.
      if (slot["x"] == from["x"] && slot["y"] == from["y"] && slot["goods"] == from["goods"]) moved = false;
    }
    EXPECT_TRUE(moved) << "the bottom row's goods did not move: " << drag;
  }
}

}  // namespace
