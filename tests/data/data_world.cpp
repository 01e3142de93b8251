/*
 * Builds a game installation in a temporary folder and opens and closes a world on it. The
 * constructor prepares only the folder, the tables and the clock; Start makes the world and Stop
 * drops it. The files and the clock stay between the two, so Stop followed by Start acts as a
 * restart.
 */
#include "data_world.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "data/data_managers.h"
#include "engine/files.h"
#include "framework/scenes/loading_scenes.h"

namespace larder::testing {
namespace {

// The process id keeps parallel test programs apart, the counter the worlds made within one
// program.
std::atomic<int> gCounter{0};

}  // namespace

DataWorld::DataWorld() {
  dir = (std::filesystem::temp_directory_path() /
         ("larder-data-" + std::to_string(::getpid()) + "-" + std::to_string(gCounter++)))
            .string();
  // Leftovers would make the copy below fail, as it is not told to overwrite existing files.
  std::filesystem::remove_all(dir);
  tables = dir + "/tables";
  saves = dir + "/saves";
  std::filesystem::create_directories(saves);
  std::filesystem::copy(LARDER_TABLES_DIR, tables, std::filesystem::copy_options::recursive);
  clock = std::make_shared<engine::ManualWallClock>(engine::LocalTime::FromCivil(2026, 1, 5, 9, 0, 0));
}

DataWorld::~DataWorld() {
  Stop();
  std::filesystem::remove_all(dir);
}

void DataWorld::Start(int startCash) {
  world = std::make_unique<engine::World>();
  world->SetClock(clock);
  world->Preferences().Open(dir + "/prefs.json");
  world->Batch([&] {
    AddPersistentGroup(world->SceneRoot(),
                       DataManagerTemplates({.tableFolder = tables, .saveFolder = saves, .startCash = startCash}));
  });
  world->Tick(1.0 / 60);
}

void DataWorld::Stop() {
  world.reset();
  // These caches are reached without the world, so resetting it is not enough: a table rewritten
  // before the next Start could be masked by its old content.
  RecordMgr::ForgetLazyRecords();
  JsonMgr::ClearCachs();
  JsonManager::ClearCachs();
}

void DataWorld::Run(double seconds, double step) {
  // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1, which would otherwise
  // run an eleventh frame. Steps are never shortened, so Run(0.1) at the default step moves 0.25
  // seconds.
  for (double t = 0; t < seconds - 1e-9; t += step) {
    clock->Advance(step);
    world->Tick(step);
  }
}

void DataWorld::WriteTable(const std::string& name, const std::string& json) const {
  engine::WriteFileAtomic(tables + "/" + name + ".json", json);
}

void DataWorld::WriteSave(const std::string& name, const std::string& content) const {
  engine::WriteFileAtomic(saves + "/" + name, content);
}

std::string DataWorld::ReadSave(const std::string& name) const {
  return engine::ReadFile(saves + "/" + name).value_or("<missing>");
}

bool DataWorld::HasSave(const std::string& name) const { return engine::FileExists(saves + "/" + name); }

void DataWorld::SetClock(int hour, int minute, int second) {
  clock->Set(engine::LocalTime::FromCivil(2026, 1, 5, hour, minute, second));
}

std::string Saved(const std::string& json) { return "\xEF\xBB\xBF" + json; }

}  // namespace larder::testing
