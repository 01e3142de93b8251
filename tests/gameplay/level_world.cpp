/*
 * Runs a real level inside a test process, on a private copy of the tables and a private saves
 * folder. Open builds a fresh engine world, its data managers and then the level, and Close tears
 * these down along with the static caches that outlive a world. Pointer helpers turn world
 * positions into window coordinates, queue input and advance frames, so gestures take the same
 * input path as play. They need an open level, since they dereference the world and its main
 * camera.
 */
#include "level_world.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "data/config/rows/tool_json.h"
#include "data/config/tables/table_manager.h"
#include "data/data_managers.h"
#include "data/records/record_mgr.h"
#include "engine/anim/tween_runner.h"
#include "engine/camera.h"
#include "engine/canvas/ui_events.h"
#include "gameplay/board/slot.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "gameplay/level/level_scene.h"

namespace larder::testing {
namespace {
std::atomic<int> gCounter{0};
}

// The process id and the counter keep parallel processes and several worlds in one process apart.
// Clearing the folder first drops leftovers from an earlier process that had the same id.
LevelWorld::LevelWorld() {
  dir = (std::filesystem::temp_directory_path() /
         ("larder-level-" + std::to_string(::getpid()) + "-" + std::to_string(gCounter++)))
            .string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/saves");
  std::filesystem::copy(LARDER_TABLES_DIR, dir + "/tables", std::filesystem::copy_options::recursive);
}

LevelWorld::~LevelWorld() {
  Close();
  std::filesystem::remove_all(dir);
}

// Preferences and saves stay in dir between calls, so a second Open on the same object starts from
// the files the first one left.
void LevelWorld::Open(const std::string& levelId, int seed, bool unlockAll) {
  Close();
  world = std::make_unique<engine::World>();
  world->SetClock(std::make_shared<engine::ManualWallClock>());
  world->Preferences().Open(dir + "/prefs.json");
  engine::Tweens(*world);
  engine::UiEvents::Of(*world);
  world->Batch([&] {
    auto& managers = world->SceneRoot().AddChild("Managers");
    for (const auto& t :
         DataManagerTemplates({.tableFolder = dir + "/tables", .saveFolder = dir + "/saves", .startCash = 0})) {
      t.build(managers.AddChild(t.name));
    }
    auto& hub = managers.AddChild("GlobalEvents");
    hub.Add<GlobalEvents>();
    hub.AddChild("DA").Add<DARecordEventAdapter>();
  });
  world->Tick(1.0 / 60);
  if (unlockAll) {
    for (const char* id : {"tol_03", "tol_04", "tol_05", "tol_06", "tol_07", "tol_08", "tol_09"}) {
      if (auto* tool = ToolJson::Find(id)) tool->Unlock();
      RecordMgr::Ins()->resRecords->AddRes(id, 99, false);
    }
  }
  world->Batch([&] { BuildLevelScene(world->SceneRoot().AddChild("Level"), {.levelId = levelId, .seed = seed}); });
  Frames(2);
}

void LevelWorld::Close() {
  if (!world) return;
  world.reset();
  JsonMgr::ClearCachs();
  JsonManager::ClearCachs();
  DARecord::Unload();
}

void LevelWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // The pointer's queued events reach the frame as the application hands them over.
    world->GetInput().BeginFrame();
    world->Tick(1.0 / 60);
  }
}

// The frame count is truncated: 0.99 seconds gives 59 frames, and anything under a sixtieth gives
// none.
void LevelWorld::Run(float seconds) { Frames(static_cast<int>(seconds * 60)); }

GameRunningData& LevelWorld::Running() { return *GameRunningData::Ins(); }

namespace {
glm::vec2 Window(engine::World& world, glm::vec3 at) {
  engine::Camera* cam = engine::Camera::Main(world);
  const glm::vec3 s = cam->WorldToScreenPoint(at);
  return world.GetInput().Mapping().DesignToWindow(engine::Camera::ScreenToCanvas(glm::vec2(s)));
}
}  // namespace

void LevelWorld::Press(glm::vec3 at) {
  world->GetInput().QueuePointerMove(Window(*world, at));
  world->GetInput().QueuePointerDown(Window(*world, at));
  Frames(1);
}

void LevelWorld::Move(glm::vec3 at) {
  world->GetInput().QueuePointerMove(Window(*world, at));
  Frames(1);
}

void LevelWorld::Release(glm::vec3 at) {
  world->GetInput().QueuePointerUp(Window(*world, at));
  Frames(1);
}

// Takes eight frames: press, six equal moves, release. A 60 unit drag stops at 10, 20 and so on up
// to 60.
void LevelWorld::Drag(glm::vec3 from, glm::vec3 to) {
  Press(from);
  for (int i = 1; i <= 6; ++i) Move(from + (to - from) * (static_cast<float>(i) / 6.0f));
  Release(to);
}

// Queues the move and the release together, so the whole jump lands in one frame after the press.
void LevelWorld::Flick(glm::vec3 from, glm::vec3 to) {
  Press(from);
  world->GetInput().QueuePointerMove(Window(*world, to));
  world->GetInput().QueuePointerUp(Window(*world, to));
  Frames(1);
}

void LevelWorld::DragSlot(Grid& from, Grid& to) {
  Drag(from.Host().WorldPosition(), to.Host().WorldPosition() - glm::vec3(0, 40, 0));
}

// Call before Open, which hands this saves folder to the data managers it builds.
void LevelWorld::SetDifficultyStep(int ls) {
  std::ofstream(dir + "/saves/DARecord") << "\xEF\xBB\xBF" << R"({"ls":)" << ls << R"(,"$type":"DARecord"})";
}

}  // namespace larder::testing
