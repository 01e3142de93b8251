// Budgets of the data layer: saving the inventory (the most frequent write, flushed to the disk) and a whole
// start's worth of reading: every table parsed and checked and every record loaded. The run exits non-zero
// when a median leaves its budget.
#include <unistd.h>

#include <filesystem>
#include <map>

#include <benchmark/benchmark.h>

#include "data/config/tables/table_manager.h"
#include "data/data_managers.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "framework/scenes/loading_scenes.h"

namespace {

// A folder of this process's own under the temp directory: the process id in its name keeps two
// runs at once apart. The constructor first wipes what an earlier process with the same id may
// have left, and the destructor removes the folder, so both benchmarks close their game before it
// goes out of scope.
struct Scratch {
  std::string dir = (std::filesystem::temp_directory_path() / ("larder-bench-" + std::to_string(::getpid()))).string();
  Scratch() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/saves");
  }
  ~Scratch() { std::filesystem::remove_all(dir); }
};

// Builds the data managers in a new world inside one batch, then ticks once so that a first frame
// has run before the caller reaches for RecordMgr::Ins(). The caller owns the world and hands it
// to CloseGame.
std::unique_ptr<engine::World> OpenGame(const std::string& saves) {
  auto world = std::make_unique<engine::World>();
  world->SetClock(std::make_shared<engine::ManualWallClock>());
  world->Batch([&] {
    larder::AddPersistentGroup(
        world->SceneRoot(),
        larder::DataManagerTemplates({.tableFolder = LARDER_TABLES_DIR, .saveFolder = saves, .startCash = 500}));
  });
  world->Tick(1.0 / 60);
  return world;
}

// The world is destroyed before the two static caches are cleared. Without the clearing, a later
// OpenGame in the same process could find the tables cached, and the reading benchmark would no
// longer measure the parsing.
void CloseGame(std::unique_ptr<engine::World>& world) {
  world.reset();
  larder::JsonMgr::ClearCachs();
  larder::JsonManager::ClearCachs();
}

// A well-played inventory: every booster, boxes, activity keys and flower-house items.
void FillInventory(larder::ResRecords& inventory) {
  // The number is padded to two digits and each amount is three times it: item 7 is "tol_07" with
  // 21, and the last is "tol_40" with 120.
  for (int i = 1; i <= 40; ++i) inventory.AddRes(fmt::format("tol_{:02}", i), i * 3, false);
}

void BM_SaveInventory(benchmark::State& state) {
  Scratch scratch;
  auto world = OpenGame(scratch.dir + "/saves");
  auto& inventory = *larder::RecordMgr::Ins()->resRecords;
  FillInventory(inventory);
  // Opening and filling stay outside the loop, so only Save is timed, with the same contents on
  // each pass.
  for (auto _ : state) benchmark::DoNotOptimize(inventory.Save());
  CloseGame(world);
}
// The repetitions are what give a median; BudgetReporter looks for that aggregate alone.
BENCHMARK(BM_SaveInventory)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadTablesAndRecords(benchmark::State& state) {
  Scratch scratch;
  const std::string saves = scratch.dir + "/saves";
  {
    // This first game is untimed and puts records into the folder that the measured games open. It
    // is closed before the loop so that the first pass starts without its caches.
    auto world = OpenGame(saves);
    auto& records = *larder::RecordMgr::Ins();
    FillInventory(*records.resRecords);
    for (int i = 0; i < 30; ++i) records.unlockRecords->AddUnlock("_KGI_" + std::to_string(i));
    for (int i = 0; i < 20; ++i) records.keyValueRecords->SetKeyValAdd(fmt::format("tol_{:02}_buy", i), 1);
    records.starRecords->AddStar(40);
    CloseGame(world);
  }
  // One pass is the whole cycle, so the 50 ms budget also covers both validations and the closing
  // of the game.
  for (auto _ : state) {
    auto world = OpenGame(saves);
    auto problem = larder::JsonMgr::Ins()->Validate();
    auto levelProblem = larder::JsonManager::Ins()->Validate();
    benchmark::DoNotOptimize(problem);
    benchmark::DoNotOptimize(levelProblem);
    CloseGame(world);
  }
}
BENCHMARK(BM_LoadTablesAndRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Collects the medians so that main can hold them against their budgets.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medianMs;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.aggregate_name == "median") {
        // The adjusted time is in the run's own unit, and the multiplier is that unit's count per
        // second: 250 microseconds become 250 / 1e6 * 1e3 = 0.25 ms. The function name carries no
        // repetition suffix, so it matches the budget keys in main.
        medianMs[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
      }
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The keys have to equal the benchmark function names; the values are milliseconds.
  const std::map<std::string, double> budgetMs = {{"BM_SaveInventory", 1.0}, {"BM_LoadTablesAndRecords", 50.0}};
  int failures = 0;
  for (const auto& [name, budget] : budgetMs) {
    auto it = reporter.medianMs.find(name);
    // A benchmark left out by a command-line filter has no median and is not counted as a failure.
    if (it == reporter.medianMs.end()) continue;
    const bool within = it->second <= budget;
    std::printf("%s: %.3f ms, budget %.1f ms: %s\n", name.c_str(), it->second, budget, within ? "within" : "OVER");
    failures += within ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}
