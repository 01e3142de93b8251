// The developer tools through the real programs: the bot playing levels 1 to 20 without a window beside a
// player's saved game, the cheat panel (in a developer scene and in a level) and the log viewer reached by the
// Back key and taps in the drive, and the test scene's components worked by taps.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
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
  std::vector<nlohmann::json> Drive(const std::string& script, std::vector<std::string> options,
                                    const std::vector<std::string>& env = kPlainLocale) {
    std::vector<std::string> args{drive, "--data-dir", dir + "/data"};
    args.insert(args.end(), options.begin(), options.end());
    return DriveReplies(args, script, env);
  }
  // The texts of a state reply that contain `part`.
  static int Containing(const nlohmann::json& state, const std::string& part) {
    const auto& texts = state["texts"];
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) {
      return t.is_string() && t.template get<std::string>().find(part) != std::string::npos;
    }));
  }
  // The drive's replies that are states.
  static std::vector<nlohmann::json> States(const std::vector<nlohmann::json>& replies) {
    std::vector<nlohmann::json> out;
    for (const auto& r : replies) {
      if (r.contains("scene")) out.push_back(r);
    }
    return out;
  }
  int InventoryCount(const std::string& id, const std::string& folder) {
    const nlohmann::json inventory = Record("ResRecords", folder);
    for (const auto& item : inventory["idNumArr"]) {
      if (item["id"] == id) return item["num"];
    }
    return 0;
  }
  nlohmann::json Record(const std::string& name, const std::string& folder = "data") {
    std::string text = ReadAll(dir + "/" + folder + "/" + name);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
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

TEST_F(DevtoolsJourney, ASecondBotPassAddsToTheStoredStatistics) {
  const std::vector<std::string> pass{game,     "--data-dir", dir + "/data", "--bot",    "1-2",
                                      "--runs", "1",          "--headless",  "--output", dir + "/out"};
  for (int i = 0; i < 2; ++i) {
    const Result r = RunProgram(pass);
    ASSERT_EQ(r.code, 0) << r.err;
  }
  const auto out = nlohmann::json::parse(ReadAll(dir + "/out/output.json"));
  ASSERT_EQ(out["levelDatas"].size(), 2u);
  for (const auto& entry : out["levelDatas"]) {
    EXPECT_EQ(entry["clips"].size(), 2u) << entry["lv"];
    EXPECT_EQ(entry["calculateTimes"], 2);
  }
  // Stored under the record's full name, which its "$type" gives too.
  const std::string stored = "GameAutomationData+GameAutomationDataRecord";
  EXPECT_EQ(Record(stored, "data/automation")["$type"], stored);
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
  // The activities' buttons reach their records.
  // The read-outs over the pages: gems spent and the time online, which the online-time button moves on.
  const auto activities = Drive(
      "wait 1\nkey back\nwait 1\nstate\ntap AddCollect\ntap AddPass\ntap input\ntype 5\ntap AddWaterDrop\n"
      "tap AddOnLineTime\nwait 0.1\nstate\n",
      {"--scene", "DialogSample", "--debug"});
  const auto readouts = States(activities);
  ASSERT_EQ(readouts.size(), 2u);
  EXPECT_EQ(Containing(readouts[0], "Gems spent"), 1);
  EXPECT_EQ(Containing(readouts[0], "Time online"), 1);
  EXPECT_EQ(Containing(readouts[0], "00:02:"), 0);
  EXPECT_EQ(Containing(readouts[1], "00:02:"), 1);
  EXPECT_EQ(Record("CollectRecords")["colCount"], 100);
  EXPECT_EQ(Record("PassRecords")["keyCount"], 3);
  EXPECT_EQ(Record("FlowerPassRecord")["waterDrop"], 5);
  // A field without a number plays the first level.
  const auto level = Drive(
      "wait 1\nkey back\nwait 1\ntap tab_levels\nwait 0.5\ntap input\ntype abc\ntap JumpToLv\n"
      "until scene GameScene\nwait 3\nstate\n",
      {"--scene", "DialogSample", "--debug"});
  ASSERT_TRUE(level.back().contains("board")) << level.back().dump();
  EXPECT_EQ(level.back()["board"]["level"], 1);
}

TEST_F(DevtoolsJourney, ThePanelSpeaksThePlayersLanguageAndTheQualityButtonsReachTheDrawing) {
  const std::string shot = dir + "/panel_de.png";
  const std::string low = dir + "/panel_low.png";
  const auto replies =
      Drive("wait 1\nkey back\nwait 1\nstate\ntap tab_timers\nwait 0.5\nstate\ntap tab_tools\nwait 0.5\nstate\nshot " +
                shot + "\ntap QualityLow\nwait 1\nstate\nshot " + low + "\ntap QualityNarmal\nwait 1\nstate\n",
            {"--scene", "DialogSample", "--debug"}, {"LANG=de_DE.UTF-8", "-LANGUAGE", "-LC_ALL", "-LC_MESSAGES"});
  const auto states = States(replies);
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(Containing(states[0], "+1000 Münzen"), 1);
  EXPECT_EQ(Containing(states[0], "Werkzeuge"), 1);
  // The timed items go under their own names, each with a start and an end.
  EXPECT_EQ(Containing(states[1], "Beenden"), 4);
  EXPECT_TRUE(Offers(states[1], "AddUnLimitClock") && Offers(states[1], "RemoveUnLimitClock"));
  EXPECT_EQ(Containing(states[2], "Niedrige Qualität"), 1);
  for (const auto& state : states) {
    for (const auto& text : state["texts"]) {
      EXPECT_NE(text.get<std::string>().rfind("tx", 0), 0u) << "a raw text id: " << text;
    }
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
  }
  // The low setting notes itself on the overlay and the frames still draw; the normal one takes over again.
  EXPECT_EQ(Containing(states[3], "QualityLow SBM 0.5"), 1);
  EXPECT_EQ(Containing(states[4], "QualityNarmal SBM 1"), 1);
  EXPECT_TRUE(std::filesystem::file_size(shot) > 1000 && std::filesystem::file_size(low) > 1000);
}

TEST_F(DevtoolsJourney, InALevelTheBackKeyOpensThePanelOverTheScreenAndItsButtonsWorkThere) {
  const auto plain = States(Drive("until scene GameScene\nwait 1\nkey back\nwait 1\nstate\n", {}));
  EXPECT_TRUE(plain.back()["dialogs"].empty());
  EXPECT_EQ(Containing(plain.back(), "Debug"), 0);

  // A player whose four boosters of the level are unlocked and who holds none of them.
  std::filesystem::create_directories(dir + "/debug");
  std::ofstream(dir + "/debug/UnlockRecords")
      << R"({"idArr":["tol_06","tol_07","tol_08","tol_09"],"$type":"UnlockRecords"})";
  const std::string script =
      "until scene GameScene\nwait 1\nstate\nkey back\nwait 1\nstate\n"
      "tap input\ntype 12\ntap AddAllProp\ntap ClearCash\ntap AddCash\ntap close\nwait 1\nstate\n"
      "key back\nwait 1\ntap ClearAllProp\ntap close\nwait 1\nstate\n"
      "key back\nwait 1\ntap tab_levels\nwait 0.5\ntap GoToNextLv\nuntil scene GameScene\nwait 2\nstate\n"
      "key back\nwait 1\ntap tab_levels\nwait 0.5\ntap input\ntype 6\ntap JumpToLv\nuntil scene GameScene\n"
      "wait 2\nstate\n";
  std::vector<std::string> args{drive, "--data-dir", dir + "/debug", "--debug"};
  const Result r = RunProgram(args, {"LANG=C", "-LANGUAGE", "-LC_ALL", "-LC_MESSAGES"}, script);
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  std::vector<nlohmann::json> replies;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line));
  const auto states = States(replies);
  ASSERT_EQ(states.size(), 6u);
  const int coins = InventoryCount("tol_01", "debug");
  ASSERT_TRUE(Offers(states[0], "tol_06"));
  EXPECT_EQ(Containing(states[0], "12"), 0);
  // The panel is above the level's HUD and lessons: nothing of the level takes a press while it is open.
  EXPECT_EQ(states[1]["scene"], "GameScene");
  EXPECT_EQ(states[1]["dialogs"], nlohmann::json::array({"9000"}));
  EXPECT_TRUE(Offers(states[1], "AddAllProp"));
  for (const char* hud : {"pause", "tol_06", "tol_09"}) EXPECT_FALSE(Offers(states[1], hud)) << hud;
  // The tray shows the added boosters at once, and the buy sign again once they are cleared.
  int twelves = 0;
  for (const auto& t : states[2]["texts"]) twelves += t == "12" ? 1 : 0;
  EXPECT_EQ(twelves, 4);
  EXPECT_TRUE(states[2]["dialogs"].empty());
  EXPECT_EQ(Containing(states[3], "12"), 0);
  EXPECT_EQ(InventoryCount("tol_06", "debug"), 0);
  EXPECT_EQ(coins, 1000);
  EXPECT_EQ(states[4]["board"]["level"], 2);
  EXPECT_EQ(states[5]["board"]["level"], 6);
  for (const auto& s : states) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
}

// The level draws through the render-scale controller: the panel's scale buttons reach it, the overlay shows
// the scale in force, and the next level starts at full size again. The developer widgets' switch hides the
// overlay's read-outs.
TEST_F(DevtoolsJourney, InALevelTheScaleButtonsLowerTheResolutionAndTheWidgetsSwitchOff) {
  const auto states = States(
      Drive("until scene GameScene\nwait 1\nstate\nkey back\nwait 1\ntap tab_tools\nwait 0.5\ntap RS05\ntap close\n"
            "wait 1\nstate\nkey back\nwait 1\ntap tab_tools\nwait 0.5\ntap RS06\ntap close\nwait 1\nstate\n"
            "key back\nwait 1\ntap tab_levels\nwait 0.5\ntap GoToNextLv\nuntil scene GameLoadingScene\nuntil scene "
            "GameScene\n"
            "wait 1\nstate\nkey back\nwait 1\ntap tab_tools\nwait 0.5\ntap SwitchUIActive\ntap close\nwait 1\nstate\n",
            {"--debug"}));
  ASSERT_EQ(states.size(), 5u);
  // The overlay's note line, the last of its lines but the level's seed.
  const auto scale = [](const nlohmann::json& state) {
    const auto& texts = state["texts"];
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
      if (!it->get<std::string>().starts_with("Seed : ")) return it->get<std::string>();
    }
    return std::string();
  };
  EXPECT_EQ(scale(states[0]), "Resolution : 1");
  EXPECT_EQ(scale(states[1]), "Resolution : 0.5");
  EXPECT_EQ(scale(states[2]), "Resolution : 0.66");
  EXPECT_EQ(scale(states[3]), "Resolution : 1");
  EXPECT_EQ(Containing(states[3], "FPS"), 1);
  EXPECT_EQ(Containing(states[4], "FPS"), 0);
  for (const auto& s : states) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
}

// "Hide UI" hides the interface of the scene it is pressed in, the level's, the 3D round's and the home's alike, and
// leaves the panel to bring it back; the overlay names the level's seed; the jump to level 21 from home shows level 21
// there.
TEST_F(DevtoolsJourney, HideUIWorksInEverySceneAndTheOverlayNamesTheSeed) {
  const std::string hide = "key back\nwait 1\ntap tab_tools\nwait 0.5\ntap HideUI\ntap close\nwait 1\nstate\n";
  const auto level = States(Drive("until scene GameScene\nwait 1\nstate\n" + hide + hide, {"--debug", "--seed", "5"}));
  ASSERT_EQ(level.size(), 3u);
  EXPECT_TRUE(Offers(level[0], "pause"));
  EXPECT_FALSE(Offers(level[1], "pause")) << "the HUD is hidden";
  EXPECT_TRUE(Offers(level[2], "pause")) << "and back";
  EXPECT_EQ(Containing(level[0], "Seed : "), 1);
  EXPECT_EQ(Containing(level[1], "Seed : "), 1) << "the overlay is not the scene's interface";

  // The 3D round: its HUD goes and its heap stays to be tapped; the HUD comes back.
  const auto round = States(Drive("wait 3\nstate\n" + hide + hide, {"--debug", "--scene", "Mode3D"}));
  ASSERT_EQ(round.size(), 3u);
  EXPECT_EQ(Containing(round[0], "Magnifier"), 1);
  EXPECT_EQ(Containing(round[1], "Magnifier"), 0);
  EXPECT_TRUE(Offers(round[1], "apple"));
  EXPECT_EQ(Containing(round[2], "Magnifier"), 1);
  for (const auto& s : round) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
  // A round won with the HUD hidden still shows its result card, as a level shows its dialogs, and its retry works.
  std::string win = "wait 2\n" + hide;
  for (const char* kind : {"apple", "doughnut", "carrot"}) {
    for (int i = 0; i < 3; ++i) win += std::string("tap ") + kind + "\nwait 0.3\n";
    win += "wait 1.2\n";
  }
  const auto won = States(Drive(win + "wait 2\nstate\n", {"--debug", "--scene", "Mode3D"}));
  ASSERT_EQ(won.size(), 2u);
  EXPECT_EQ(Containing(won[0], "Magnifier"), 0);
  EXPECT_EQ(Containing(won[1], "Magnifier"), 0) << "the HUD stays hidden";
  EXPECT_TRUE(Offers(won[1], "retry")) << won[1]["texts"].dump();

  const auto home = States(Drive("campaign 3\nclose\nwait 1.5\nclose\nwait 1\nstate\n" + hide + hide +
                                     "key back\nwait 1\ntap tab_levels\nwait 0.5\ntap UnLockAllActivity\n"
                                     "until scene MainLoadingScene\nuntil scene MainScene\nwait 3\nclose\nwait 1.5\n"
                                     "close\nwait 1\nstate\n",
                                 {"--debug", "--clock", "2026-01-05 10:00:00"}));
  ASSERT_EQ(home.size(), 4u);
  EXPECT_EQ(Containing(home[0], "Level 3"), 1);
  EXPECT_EQ(Containing(home[1], "Level 3"), 0) << "the home is hidden";
  EXPECT_EQ(Containing(home[2], "Level 3"), 1);
  EXPECT_EQ(Containing(home[3], "Level 21"), 1) << home[3]["texts"].dump();
  EXPECT_EQ(Record("LevelRecords")["levelidx"], 20);
  for (const auto& s : home) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
}

// Each developer scene, opened on its own in debug mode, carries the overlay and the cheat panel: the Back key opens
// it, and its "Hide UI" takes the scene's interface away and brings it back.
TEST_F(DevtoolsJourney, EveryDeveloperSceneHasTheCheatPanelAndItsHideUI) {
  const std::string hide = "key back\nwait 1\ntap tab_tools\nwait 0.5\ntap HideUI\ntap close\nwait 1\nstate\n";
  const std::vector<std::pair<std::string, std::string>> scenes{
      {"DialogSample", "500"},        {"EngineSample", "Select boosters"}, {"GuideSample", "Begin tutorial"},
      {"KitSample", "1,450"},         {"RankingSample", "join room"},      {"ShopPagesSample", "Premium pass"},
      {"ShopSample", "Premium pass"}, {"StorySample", "Start story"},      {"TestBed", "Test bed"}};
  for (const auto& [scene, text] : scenes) {
    const auto states = States(Drive("wait 2\nstate\n" + hide + hide, {"--debug", "--scene", scene}));
    ASSERT_EQ(states.size(), 3u) << scene;
    EXPECT_EQ(Containing(states[0], text), 1) << scene;
    EXPECT_EQ(Containing(states[0], "AB : "), 1) << scene << ": the overlay is there";
    EXPECT_EQ(Containing(states[1], text), 0) << scene << ": the interface is hidden";
    EXPECT_EQ(Containing(states[1], "AB : "), 1) << scene << ": but not the overlay";
    EXPECT_EQ(Containing(states[2], text), 1) << scene << ": and back";
    for (const auto& s : states) EXPECT_TRUE(s["errors"].empty()) << scene << s["errors"].dump();
  }
}

TEST_F(DevtoolsJourney, TheTestSceneWorksEachComponentByTaps) {
  const std::string shot = dir + "/testbed.png";
  const std::string script =
      "wait 1.5\nstate\n"
      "tap Pop\nstate\nwait 0.7\nstate\n"
      "tap Spin\nstate\nwait 1.5\ntap Copy\ntap Copy\nstate\n"
      "tap CenterMove\ntap LogPos\nstate\n"
      "tap TestList\ntap DoFly\nwait 1\nstate\nwait 1.2\nstate\n"
      "tap AddForce\nstate\nwait 0.2\nstate\nwait 2.5\nstate\n"
      "tap AddForcePos\nstate\nshot " +
      shot + "\n";
  const auto states = States(Drive(script, {"--scene", "TestBed"}));
  ASSERT_EQ(states.size(), 12u);
  auto bed = [&](size_t i) { return states[i]["testbed"]; };
  const std::string log = ReadAll(dir + "/data/larder.log");
  auto count = [&](const std::string& part) {
    int n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  };
  auto vec = [](const nlohmann::json& v) { return glm::vec3(v[0], v[1], v[2]); };

  // The fan turns once on its first frame and once for each press.
  EXPECT_FALSE(bed(0)["fanPlaying"].get<bool>());
  EXPECT_TRUE(bed(3)["fanPlaying"].get<bool>());
  EXPECT_EQ(count("完成出风"), 2);
  // The star starts again from nothing and bounces up to its size.
  EXPECT_LT(bed(1)["popScale"].get<float>(), 0.2f);
  EXPECT_FLOAT_EQ(bed(2)["popScale"].get<float>(), 1);
  EXPECT_EQ(bed(4)["copies"], 2);

  // The markers stand at the mesh's middle and under it at its lowest point.
  const glm::vec3 center = vec(bed(5)["center"]), bottom = vec(bed(5)["bottom"]);
  EXPECT_NE(center, vec(bed(4)["center"]));
  EXPECT_NEAR(center.x, bottom.x, 1e-4f);
  EXPECT_NEAR(center.z, bottom.z, 1e-4f);
  EXPECT_LT(bottom.y, center.y - 0.3f);
  EXPECT_EQ(count("Model center point position: ("), 1);
  EXPECT_EQ(count("Model bottom point position: ("), 1);
  // Node A leans 30 degrees to the right; B stands on it.
  for (const char* line :
       {"node1pos = (", "node2pos = (", "node2localpos = (0.00, 0.75, 0.00)", "localPositionB = (2.50, 4.33, 0.00)",
        "worldPositionB1 = (", "nodeA.transform.up = (0.50, 0.87, 0.00)", "worldTopDirection = (4.33, 2.50, 0.00)"}) {
    EXPECT_EQ(count(line), 1) << line;
  }
  const auto after = [&](const std::string& key) {
    const size_t at = log.find(key);
    return at == std::string::npos ? std::string() : log.substr(at + key.size(), log.find('\n', at) - at - key.size());
  };
  EXPECT_EQ(after("worldPositionB2 = "), after("node2pos = "));
  EXPECT_EQ(count(R"(list_hou = ["6", "7", "8"]   count = 3)"), 1);
  EXPECT_EQ(count(R"(list_hou = ["4", "5"]   count = 2)"), 1);

  // Half way the flyer is on its way; at the end it stands on the arc's end and says so.
  const glm::vec3 end = vec(bed(7)["arcEnd"]);
  EXPECT_GT(glm::distance(vec(bed(6)["flyer"]), end), 0.3f);
  EXPECT_LT(glm::distance(vec(bed(7)["flyer"]), end), 1e-3f);
  EXPECT_EQ(count("路径动画完成!"), 1);

  // A blow through the middle lifts the box from the origin without turning it; the tag follows it up and
  // back down to the floor.
  const glm::vec3 blown = vec(bed(8)["box"]);
  EXPECT_NEAR(blown.x, 0, 1e-3f);
  EXPECT_NEAR(blown.z, 0, 1e-3f);
  EXPECT_GE(blown.y, 0);
  EXPECT_GT(vec(bed(9)["box"]).y, 0.5f);
  EXPECT_LT(bed(9)["boxSpin"].get<float>(), 0.01f);
  EXPECT_GT(vec(bed(9)["tag"]).y, vec(bed(8)["tag"]).y + 50);
  EXPECT_LT(vec(bed(10)["box"]).y, -0.5f);
  EXPECT_LT(vec(bed(10)["tag"]).y, vec(bed(9)["tag"]).y - 50);
  // Off the centre it also turns it.
  EXPECT_GT(bed(11)["boxSpin"].get<float>(), 0.5f);
  for (const auto& s : states) EXPECT_TRUE(s["errors"].empty()) << s["errors"].dump();
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST_F(DevtoolsJourney, TheViewerFiltersAndSearchesChineseMessages) {
  // Replies 7, 11, 14, 17, 21, 24, 29, 32 and 35 are the states.
  const std::string script =
      "wait 1\nkey back\nwait 1\ntap tab_tools\nwait 0.5\ntap ShowLogs\nwait 1\nstate\n"
      "tap search\ntype 选取语言\nwait 0.5\nstate\n"
      "tap warnings\nwait 0.5\nstate\n"
      "tap all\nwait 0.5\nstate\n"
      "tap search_clear\ntype Create\nwait 0.5\nstate\n"
      "tap warnings\nwait 0.5\nstate\n"
      "tap all\nwait 0.5\ntap search_clear\nwait 0.5\nstate\n"
      "tap clear\nwait 0.5\nstate\ntap close\nwait 0.5\nstate\n";
  const auto replies = Drive(script, {"--scene", "DialogSample", "--debug"});
  ASSERT_EQ(replies.size(), 36u);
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
  // The field's cross empties the search, and every message is listed again: a screenful of rows, the newest on top.
  auto rows = [](const nlohmann::json& state) {
    const auto& controls = state["controls"];
    return std::count_if(controls.begin(), controls.end(), [](const auto& c) { return c["name"] == "LogSlot"; });
  };
  EXPECT_GE(rows(replies[29]), 8);
  EXPECT_LT(Containing(replies[29], "Create"), rows(replies[29]));
  // Cleared, then closed: the panel is still there under it.
  EXPECT_EQ(Containing(replies[32], "Create Prefab"), 0);
  EXPECT_FALSE(Offers(replies[35], "errors"));
  EXPECT_EQ(replies[35]["dialogs"], nlohmann::json::array({"9000"}));
}

}  // namespace
}  // namespace larder::testing
