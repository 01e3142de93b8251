// The parts of the developer tools that need no screen: the bot's statistics and their export, the log capture's
// caps, the viewer's canvas order, the rows' cutting, the panel's two ways of reading a number, the bot's level range
// and the test components' measures of a mesh.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app/options.h"
#include "devtools/bot/game_automation_data.h"
#include "devtools/cheats/debug_dialog.h"
#include "devtools/logview/game_debug_canvas.h"
#include "devtools/logview/game_log_dialog.h"
#include "devtools/logview/game_log_serivce.h"
#include "devtools/logview/log_slot.h"
#include "devtools/testbed/flight_test.h"
#include "devtools/testbed/node_tests.h"
#include "engine/canvas/canvas.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/log.h"
#include "engine/world.h"
#include "level_ui/hud/level_hud.h"
#include "level_ui/tutorial/tutorial_view.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {
namespace {

std::vector<GameAutomationLevelClip> Clips(std::initializer_list<int> steps) {
  std::vector<GameAutomationLevelClip> out;
  // The second value is 1 for an odd step count and 0 for an even one; the checks on these clips
  // don't look at it.
  for (int s : steps) out.push_back({s, s % 2});
  return out;
}

TEST(AutomationData, CheckDataComputesTheCountsFromTheClips) {
  struct Case {
    std::initializer_list<int> steps;
    int total, min, max, avg;
  };
  // A run of 0 moves is the least, not a reset of the least.
  for (const Case& c : {Case{{5, 0, 7}, 12, 0, 7, 4}, Case{{9}, 9, 9, 9, 9}, Case{{3, 8, 2, 8}, 21, 2, 8, 5}}) {
    GameAutomationLevelData entry{.lv = "lv_1"};
    entry.clips = Clips(c.steps);
    entry.CheckData();
    EXPECT_EQ(entry.totalStepCount, c.total);
    EXPECT_EQ(entry.minStepCount, c.min);
    EXPECT_EQ(entry.maxStepCount, c.max);
    EXPECT_EQ(entry.avgStepCount, c.avg);
  }
  // Without clips there is nothing to compute from, and CheckData must leave the stored figures
  // alone instead of setting them to zero.
  GameAutomationLevelData untouched{.lv = "lv_2", .totalStepCount = 40, .minStepCount = 3};
  untouched.CheckData();
  EXPECT_EQ(untouched.totalStepCount, 40);
  EXPECT_EQ(untouched.minStepCount, 3);
}

TEST(AutomationData, EntriesAreFoundByLevelAndRunsAddUp) {
  GameAutomationData data;
  // GetLevelData makes the entry when a level is first asked for and gives the same one back
  // afterwards. Three calls for two levels therefore leave two entries, with lv_1 first holding 10
  // + 12 = 22 moves.
  data.GetLevelData("lv_1").AddClip(10, 1);
  data.GetLevelData("lv_2").AddClip(4, 0);
  data.GetLevelData("lv_1").AddClip(12, 0);
  ASSERT_EQ(data.levelDatas.size(), 2u);
  const auto& first = data.levelDatas[0];
  EXPECT_EQ(first.calculateTimes, 2);
  EXPECT_EQ(first.totalStepCount, 22);
  EXPECT_EQ(first.totalTolCount, 1);
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder. The
    // folder is cleared here but not created, so an export has to make its own path.
    dir = (std::filesystem::temp_directory_path() / ("larder-devtools-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(ExportTest, OutputJsonIsCompactInFieldOrderAndReplacesTheOldFile) {
  GameAutomationData data;
  data.outputFolder = dir + "/out";
  auto& entry = data.GetLevelData("lv_3");
  entry.AddClip(5, 1);
  entry.AddClip(0, 0);
  ASSERT_TRUE(data.ToFile());
  data.levelDatas[0].AddClip(7, 0);
  // The second export must replace the first. Text left over or appended would break the exact
  // comparison below, which expects 5 + 0 + 7 = 12 moves, an average of 4 and a least of 0.
  ASSERT_TRUE(data.ToFile());
  std::ifstream file(dir + "/out/output.json");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(text, R"({"levelDatas":[{"lv":"lv_3","calculateTimes":3,"totalStepCount":12,"totalTolCount":1,)"
                  R"("maxStepCount":7,"minStepCount":0,"avgStepCount":4,"clips":[{"steps":5,"tols":1},)"
                  R"({"steps":0,"tols":0},{"steps":7,"tols":0}]}]})");
}

TEST_F(ExportTest, AFolderThatCannotBeMadeIsAnErrorAndNoFile) {
  // The folder has to exist first, because an ofstream doesn't create the directories of its path.
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/blocker") << "a file where the folder should be";
  GameAutomationData data;
  // A regular file in the middle of the path makes creating the folder fail whatever rights the
  // user has, which a read-only folder would not do for root.
  data.outputFolder = dir + "/blocker/out";
  // Errors logged by earlier tests would otherwise satisfy the check on the last error.
  engine::Log::ClearErrors();
  EXPECT_FALSE(data.ToFile());
  ASSERT_FALSE(engine::Log::Errors().empty());
  EXPECT_NE(engine::Log::Errors().back().find("写入文件时出错"), std::string::npos);
}

TEST(LogCapture, EveryListKeepsItsNewest500) {
  engine::World world;
  engine::Node& node = world.Instantiate(world.SceneRoot(), [](engine::Node& n) { n.Add<GameLogSerivce>(); });
  auto* service = node.Get<GameLogSerivce>();
  ASSERT_EQ(GameLogSerivce::Ins(), service);
  for (int i = 0; i < 400; ++i) service->Capture(engine::LogType::Warning, "w" + std::to_string(i), "");
  // 400 warnings and 101 errors make 501 messages, one over the cap of the whole list. Each type
  // has its own list and count, so "w0" leaves the whole list but stays among the 400 warnings.
  for (int i = 0; i < 101; ++i) service->Capture(engine::LogType::Error, "错误 " + std::to_string(i), "");
  // The 501st message pushed the oldest out of the whole list; no type list is over its cap.
  ASSERT_EQ(service->GetLogs().size(), 500u);
  EXPECT_EQ(service->GetLogs().front().logString, "w1");
  EXPECT_EQ(service->GetLogs(engine::LogType::Warning).size(), 400u);
  EXPECT_EQ(service->GetLogs(engine::LogType::Warning).front().logString, "w0");
  EXPECT_EQ(service->GetLogs(engine::LogType::Error).back().logString, "错误 100");
  EXPECT_EQ(service->GetLogs().back().time.size(), 8u);
  // The engine's log reaches it while it lives.
  engine::Log::Warning("从日志来的 {}", 1);
  EXPECT_EQ(service->GetLogs().back().logString, "从日志来的 1");
  service->Clear();
  EXPECT_TRUE(service->GetLogs().empty());
  EXPECT_TRUE(service->GetLogs(engine::LogType::Error).empty());
  world.Destroy(node);
  world.Tick(1.0 / 60);
  // Logged once the service is gone: the log must no longer call into the destroyed component.
  engine::Log::Warning("after");
  EXPECT_EQ(GameLogSerivce::Ins(), nullptr);
}

TEST(LogViewer, TheRegisteredTemplatesSortOverrideMovesTheServicesCanvas) {
  engine::World world;
  engine::Node& node = world.Instantiate(world.SceneRoot(), BuildGameLogSerivce);
  auto* service = node.Get<GameLogSerivce>();
  const int authored = service->canvas->sortOrder;
  // Shared with the registered builder, so the test can change the value between two openings.
  // This works because the builder runs again when the viewer is opened anew.
  auto override = std::make_shared<int>(0);
  engine::Node& dialogs = world.Instantiate(world.SceneRoot(), [override](engine::Node& n) {
    n.Add<UIDialogMgr>().dialogs = {{"9002 GameLogDialog", [override](engine::Node& viewer) {
                                       BuildGameLogDialog(viewer);
                                       // The config is added only for a positive value, so the
                                       // first opening has no override at all.
                                       if (*override > 0) viewer.Add<UIDialogConfig>().sortOverride = *override;
                                     }}};
  });
  ASSERT_EQ(UIDialogMgr::Ins(), dialogs.Get<UIDialogMgr>());
  // No override: the canvas keeps its own place, and a second ShowLogs opens nothing more.
  service->ShowLogs();
  service->ShowLogs();
  EXPECT_EQ(service->canvas->Host().GetAllInChildren<GameLogDialog>(true).size(), 1u);
  EXPECT_EQ(service->canvas->sortOrder, authored);
  service->CloseLogs();
  // The closed viewer is checked after a tick, and it has to be gone before ShowLogs can build one
  // with the new override.
  world.Tick(1.0 / 60);
  EXPECT_FALSE(service->IsShowing());
  *override = authored + 500;
  service->ShowLogs();
  EXPECT_EQ(service->canvas->sortOrder, authored + 500);
}

// "Hide UI" takes the level tutorial's pointing hand over the board with the canvases, keeps it hidden while the
// guide moves it on, and brings back what the guide shows; a hand the guide has put away stays away.
TEST(HideUI, TheGuidesHandOverTheBoardGoesAndComesBackWithTheInterface) {
  engine::World world;
  engine::Node& root = world.SceneRoot();
  engine::Node& canvas = world.Instantiate(root, [](engine::Node& n) { n.Add<engine::Canvas>(); });
  // The HUD comes before the tutorials because their builder takes a reference to its LevelHud.
  engine::Node& hudNode = world.Instantiate(root, [](engine::Node& n) { n.Add<LevelHud>(); });
  engine::Node& tutorials =
      world.Instantiate(root, [&hudNode](engine::Node& n) { BuildLevelTutorials(n, *hudNode.Get<LevelHud>()); });
  engine::Node& overlay = world.Instantiate(root, [](engine::Node& n) { BuildGameDebugCanvas(n, true); });
  world.Tick(1.0 / 60);
  engine::Node* hand = tutorials.FindDeep("GuidePointer");
  engine::Node* collectHand = tutorials.FindDeep("CollectPointer");
  ASSERT_TRUE(hand && collectHand);
  hand->SetActive(true);  // the guide shows its hand
  GameDebugCanvas& debug = *overlay.Get<GameDebugCanvas>();
  // HideUI is a switch: this call hides the interface and the next one brings it back.
  debug.HideUI();
  EXPECT_FALSE(canvas.ActiveInHierarchy());
  EXPECT_FALSE(hand->ActiveInHierarchy());
  hand->SetWorldPosition({40, 80, 0});  // the guide's next step, while the interface is hidden
  // The hand's own switch is turned on here, yet it must not appear. Hiding it by that switch
  // alone would fail as soon as the guide moves on.
  hand->SetActive(true);
  EXPECT_FALSE(hand->ActiveInHierarchy());
  debug.HideUI();
  EXPECT_TRUE(canvas.ActiveInHierarchy());
  EXPECT_TRUE(hand->ActiveInHierarchy());
  // This hand was never turned on, so bringing the interface back must restore what was showing,
  // not activate everything that was hidden.
  EXPECT_FALSE(collectHand->ActiveInHierarchy()) << "shown again though no guide showed it";
}

TEST(LogSlot, RowsCutByCharactersNotBytes) {
  const std::string exact(200, 'a');
  EXPECT_EQ(LogSlot::Cut(exact, 200), exact);
  // The limit itself fits uncut; one character more is replaced by the dots, which come on top of
  // the 200.
  EXPECT_EQ(LogSlot::Cut(exact + "b", 200), exact + "...");
  std::string chinese;
  for (int i = 0; i < 201; ++i) chinese += "字";
  const std::string cut = LogSlot::Cut(chinese, 200);
  // The character takes three bytes in UTF-8, so 200 characters are 600 bytes. A cut at byte 200
  // would fall inside the 67th character and leave broken text.
  EXPECT_EQ(cut, chinese.substr(0, 600) + "...");
  // The log's own line and the empty line are left out, and the trace stops after three calls, so
  // d() is dropped.
  EXPECT_EQ(LogSlot::ShortTrace("engine::Log::Write\na()\nb()\n\nc()\nd()"), "a()\nb()\nc()");
}

TEST(DebugDialogNumbers, WholeAndDigitReadings) {
  struct Case {
    const char* text;
    int whole, digits;
  };
  // WholeNumber wants the entire text to be a number, sign included, and gives 0 otherwise, even
  // for a trailing space. DigitNumber gathers the digits and skips the rest, so "a1b2" reads 12
  // and "-3" loses its sign. A value too large for an int reads 0 both ways.
  for (const Case& c : {Case{"", 0, 0}, Case{"250", 250, 250}, Case{"x7", 0, 7}, Case{"a1b2", 0, 12}, Case{"-3", -3, 3},
                        Case{"99999999999", 0, 0}, Case{"12 ", 0, 12}}) {
    EXPECT_EQ(DebugDialog::WholeNumber(c.text), c.whole) << c.text;
    EXPECT_EQ(DebugDialog::DigitNumber(c.text), c.digits) << c.text;
  }
}

TEST(TestComponents, CentreAndBottomOfAMeshInWorldSpaceAndNothingWithoutOne) {
  engine::World world;
  engine::Node& model = world.SceneRoot().AddChild("model");
  model.SetLocalPosition({10, 0, 0});
  model.SetLocalScale(2);
  auto mesh = std::make_shared<engine::Mesh>();
  // Two vertices share the lowest height: the first of them is the bottom.
  mesh->positions = {{0, 1, 0}, {2, 0, 0}, {0, 4, 0}, {2, 3, 2}, {0, 0, 2}};
  engine::Node& tests = world.SceneRoot().AddChild("tests");
  auto& center = tests.Add<TestCenterMove>();
  // With no mesh set, both measures answer the origin.
  EXPECT_EQ(center.GetCenterPos(), glm::vec3(0));
  EXPECT_EQ(center.GetBottomPos(), glm::vec3(0));
  center.meshFilter = &model.Add<engine::MeshRenderer>(mesh);
  // The mean of the five vertices: x is 4 / 5, y is 8 / 5 and z is 4 / 5. Scaled by 2 and then
  // moved by 10 along x, it lies at (11.6, 3.2, 1.6) in the world.
  const glm::vec3 mean{0.8f, 1.6f, 0.8f};
  const glm::vec3 worldMean = glm::vec3(10, 0, 0) + 2.0f * mean;
  EXPECT_LT(glm::distance(center.GetCenterPos(), worldMean), 1e-4f);
  // The bottom lies straight under the centre: it takes the centre's x and z and the height of the
  // lowest vertex, here (11.6, 0, 1.6).
  EXPECT_LT(glm::distance(center.GetBottomPos(), glm::vec3(worldMean.x, 0, worldMean.z)), 1e-4f);
  // The markers go where the answers say; without markers or nodes the actions do nothing.
  center.centerNode = &world.SceneRoot().AddChild("center");
  center.Test();
  EXPECT_LT(glm::distance(center.centerNode->WorldPosition(), worldMean), 1e-4f);
  // From here on the components have none of their nodes set, so each call must return without
  // touching a missing one.
  tests.Add<PosTest>().LogPos();
  tests.Add<PopNodeTest>().Test();
  tests.Add<ScrollUpActionTest>().DoAction();
  // The namespace is needed: a TEST body is a member of a class derived from testing::Test, so a
  // bare Test would name that base class.
  auto& flight = tests.Add<larder::Test>();
  EXPECT_TRUE(flight.GetPath(10).empty());
  flight.DoFly();
  flight.AddForce();
  flight.AddForcePos();
  // None of the calls may have left a new node under their host.
  EXPECT_EQ(tests.ChildCount(), 0u);
}

TEST(BotOptions, LevelRangesAndTheirCompanions) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    int first, last;
  };
  // A range includes both ends, and a single number stands for both. Refused are a reversed range,
  // a level below 1, text that isn't a number, --runs without --bot, and zero runs. The zeros in
  // the refused cases are not compared.
  for (const Case& c :
       {Case{{"--bot", "1-20"}, true, 1, 20}, Case{{"--bot", "7"}, true, 7, 7}, Case{{"--bot", "5-2"}, false, 0, 0},
        Case{{"--bot", "0-3"}, false, 0, 0}, Case{{"--bot", "1-x"}, false, 0, 0}, Case{{"--bot", "-4"}, false, 0, 0},
        Case{{"--runs", "2"}, false, 0, 0}, Case{{"--bot", "1-2", "--runs", "0"}, false, 0, 0}}) {
    // The parser gets its arguments as main does, with the program's name in the first place.
    std::vector<const char*> argv{"larder"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string error;
    const auto options = ParseGameOptions(static_cast<int>(argv.size()), argv.data(), error);
    EXPECT_EQ(options.has_value(), c.ok) << c.args[1];
    if (options) EXPECT_EQ(options->bot, glm::ivec2(c.first, c.last));
  }
}

}  // namespace
}  // namespace larder
