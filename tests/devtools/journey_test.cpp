// The developer tools through the real programs: the bot playing levels 1 to 20 without a window beside a
// player's saved game, and the cheat panel and the log viewer reached by the Back key and taps in the drive.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "programs.h"

namespace larder::testing {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Every file of the player's folder but the log, by name.
std::map<std::string, std::string> PlayerFiles(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().filename() == "larder.log") continue;
    out[e.path().filename().string()] = ReadAll(e.path().string());
  }
  return out;
}

class DevtoolsJourney : public ProcessTest {
 protected:
  std::vector<nlohmann::json> Drive(const std::string& script, std::vector<std::string> options) {
    std::vector<std::string> args{drive, "--data-dir", dir + "/data"};
    args.insert(args.end(), options.begin(), options.end());
    const Result r = RunProgram(args, {"LANG=C", "-LANGUAGE", "-LC_ALL", "-LC_MESSAGES"}, script);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<nlohmann::json> replies;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      replies.push_back(nlohmann::json::parse(line));
      EXPECT_TRUE(replies.back()["ok"].get<bool>()) << line;
    }
    return replies;
  }
  // The texts of a state reply that contain `part`.
  static int Containing(const nlohmann::json& state, const std::string& part) {
    const auto& texts = state["texts"];
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) {
      return t.is_string() && t.template get<std::string>().find(part) != std::string::npos;
    }));
  }
  static bool Offers(const nlohmann::json& state, const std::string& control) {
    const auto& controls = state["controls"];
    return std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c["name"] == control; });
  }
  nlohmann::json Record(const std::string& name) {
    std::string text = ReadAll(dir + "/data/" + name);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return nlohmann::json::parse(text);
  }
};

TEST_F(DevtoolsJourney, BotPlaysTwentyLevelsWithoutAWindowAndLeavesThePlayersGameAlone) {
  // A player who has won the first level.
  Drive("until scene GameScene\nsolve\nwait 2\n", {});
  const auto before = PlayerFiles(dir + "/data");
  ASSERT_TRUE(before.contains("LevelRecords"));

  const auto start = std::chrono::steady_clock::now();
  const Result r =
      RunProgram({game, "--data-dir", dir + "/data", "--bot", "1-20", "--headless", "--output", dir + "/out"});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(r.code, 0) << r.err;
  std::printf("the bot played levels 1 to 20 in %.1f s\n", seconds);
  EXPECT_EQ(PlayerFiles(dir + "/data"), before);

  const auto out = nlohmann::json::parse(ReadAll(dir + "/out/output.json"));
  const auto& levels = out["levelDatas"];
  ASSERT_EQ(levels.size(), 20u);
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto& entry = levels[i];
    EXPECT_EQ(entry["lv"], "lv_" + std::to_string(i + 1));
    const auto& clips = entry["clips"];
    ASSERT_GE(clips.size(), 1u) << entry["lv"];
    EXPECT_LE(clips.size(), 3u);
    int total = 0, tols = 0, least = clips[0]["steps"], most = 0;
    for (const auto& clip : clips) {
      const int steps = clip["steps"];
      total += steps;
      tols += clip["tols"].get<int>();
      least = std::min(least, steps);
      most = std::max(most, steps);
      // Three goods of a kind take at least one move to meet, and no level needs a thousand.
      EXPECT_GT(steps, 0);
      EXPECT_LT(steps, 1000);
    }
    EXPECT_EQ(entry["calculateTimes"], clips.size());
    EXPECT_EQ(entry["totalStepCount"], total);
    EXPECT_EQ(entry["totalTolCount"], tols);
    EXPECT_EQ(entry["minStepCount"], least);
    EXPECT_EQ(entry["maxStepCount"], most);
    EXPECT_EQ(entry["avgStepCount"], total / static_cast<int>(clips.size()));
  }
  // One line a level on standard output.
  EXPECT_EQ(Lines(r.out), 20) << r.out;
  EXPECT_NE(r.out.find("lv_20: "), std::string::npos);
}

TEST_F(DevtoolsJourney, TheBackKeyOpensThePanelInDebugModeOnly) {
  const auto plain = Drive("wait 1\nkey back\nwait 1\nstate\n", {"--scene", "DialogSample"});
  EXPECT_TRUE(plain.back()["dialogs"].empty());

  const std::string script =
      "wait 1\nkey back\nwait 1\nkey back\nwait 1\nstate\n"
      "tap AddCash\nwait 1\nstate\n"
      "tap input\ntype x7\ntap AddStar\n"
      "tap input_clear\ntype 12\ntap AddAllProp\ntap ClearCash\nwait 1\nstate\n";
  const auto replies = Drive(script, {"--scene", "DialogSample", "--debug"});
  const auto& opened = replies[5];
  ASSERT_EQ(opened["dialogs"], nlohmann::json::array({"9000"}));
  EXPECT_TRUE(Offers(opened, "AddCash"));
  EXPECT_EQ(Containing(replies[8], "1500"), 1);
  EXPECT_EQ(Containing(replies.back(), "1500"), 0);
  // "x7" reads 7, below the least of 100 stars; "12" boosters of each kind.
  EXPECT_EQ(Record("StarRecords")["starCount"], 100);
  int hammers = 0;
  const auto inventory = Record("ResRecords");
  for (const auto& item : inventory["idNumArr"]) {
    if (item["id"] == "tol_06") hammers = item["num"];
  }
  EXPECT_EQ(hammers, 12);
  // A field without a number plays the first level.
  const auto level = Drive(
      "wait 1\nkey back\nwait 1\ntap tab_levels\nwait 0.5\ntap input\ntype abc\ntap JumpToLv\n"
      "until scene GameScene\nwait 3\nstate\n",
      {"--scene", "DialogSample", "--debug"});
  ASSERT_TRUE(level.back().contains("board")) << level.back().dump();
  EXPECT_EQ(level.back()["board"]["level"], 1);
}

TEST_F(DevtoolsJourney, TheViewerFiltersAndSearchesChineseMessages) {
  // Replies 7, 11, 14, 17, 21, 24, 27 and 30 are the states.
  const std::string script =
      "wait 1\nkey back\nwait 1\ntap tab_tools\nwait 0.5\ntap ShowLogs\nwait 1\nstate\n"
      "tap search\ntype 选取语言\nwait 0.5\nstate\n"
      "tap warnings\nwait 0.5\nstate\n"
      "tap all\nwait 0.5\nstate\n"
      "tap search_clear\ntype Create\nwait 0.5\nstate\n"
      "tap warnings\nwait 0.5\nstate\n"
      "tap clear\nwait 0.5\nstate\ntap close\nwait 0.5\nstate\n";
  const auto replies = Drive(script, {"--scene", "DialogSample", "--debug"});
  ASSERT_EQ(replies.size(), 31u);
  ASSERT_TRUE(Offers(replies[7], "errors"));
  EXPECT_GE(Containing(replies[7], ":"), 5);
  // The Chinese search finds the start-up language line alone.
  // (The search field shows the text too.)
  EXPECT_GE(Containing(replies[11], "选取语言"), 2);
  EXPECT_EQ(Containing(replies[11], "Create Prefab"), 0);
  // Warnings keep the search: the language line is information, so nothing is left; all brings it back.
  EXPECT_EQ(Containing(replies[14], "选取语言"), 1);
  EXPECT_GE(Containing(replies[17], "选取语言"), 2);
  // The managers' creation lines are warnings.
  EXPECT_GE(Containing(replies[21], "Create Prefab"), 1);
  EXPECT_GE(Containing(replies[24], "Create Prefab"), 1);
  EXPECT_EQ(Containing(replies[24], "选取语言"), 0);
  // Cleared, then closed: the panel is still there under it.
  EXPECT_EQ(Containing(replies[27], "Create Prefab"), 0);
  EXPECT_FALSE(Offers(replies[30], "errors"));
  EXPECT_EQ(replies[30]["dialogs"], nlohmann::json::array({"9000"}));
}

}  // namespace
}  // namespace larder::testing
