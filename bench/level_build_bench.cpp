// How long the largest shipped level takes to build: the level object, its goods, the layout, the shuffles and
// the locks, from the controller's creation to a board ready to play. Run by hand; prints Google Benchmark's table.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "data/config/tables/table_manager.h"
#include "data/data_managers.h"
#include "engine/anim/tween_runner.h"
#include "engine/world.h"
#include "gameplay/level/level_scene.h"

namespace {

void BuildLargestLevel(benchmark::State& state) {
  const std::string saves = (std::filesystem::temp_directory_path() / "larder-level-bench").string();
  std::filesystem::create_directories(saves);
  engine::World world;
  engine::Tweens(world);
  world.Batch([&] {
    engine::Node& managers = world.SceneRoot().AddChild("Managers");
    for (const auto& t :
         larder::DataManagerTemplates({.tableFolder = LARDER_BENCH_TABLES_DIR, .saveFolder = saves, .startCash = 0})) {
      t.build(managers.AddChild(t.name));
    }
  });
  world.Tick(1.0 / 60);
  int seed = 1;
  for (auto _ : state) {
    engine::Node* level = nullptr;
    world.Batch([&] {
      level = &world.SceneRoot().AddChild("Level");
      larder::BuildLevelScene(*level, {.levelId = "lv_23", .seed = seed++});
    });
    state.PauseTiming();
    world.Destroy(*level);
    world.Tick(1.0 / 60);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(saves);
}
BENCHMARK(BuildLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
