// A leaderboard answer of a great many entries against one of a hundred: the leaderboard dialog fetches from a
// loopback peer and the frames run until its list is shown. Reports the longest frame and the resident memory
// the answer added, and exits non-zero when a long answer costs a frame over 50 ms or more than 20 MB beyond the
// short one. Each size runs in a process of its own, so that one's memory does not hide the other's.
// Run: build/larder-ranking-bench [ENTRIES]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/world.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ranking/leaderboards/ui_player_world_rank_dialog.h"
#include "ranking/leaderboards/world_rank_view.h"
#include "support/loopback_server.h"

namespace {

using namespace larder::ranking;
using Clock = std::chrono::steady_clock;

constexpr const char* kBundle = "larder.game";

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One entry: a player id, one packed score and a short profile, as the service would send it.
std::string Entry() {
  const auto str = [](int field, const std::string& s) {
    return std::string(1, static_cast<char>(field << 3 | 2)) + static_cast<char>(s.size()) + s;
  };
  return str(1, str(1, "p") + str(2, std::string(1, '\x07')));
}

struct Figures {
  double longestFrameMs = 0;
  double addedMb = 0;
  size_t rows = 0;
};

Figures Run(size_t entries) {
  larder::testing::LoopbackServer server;
  server.On("/v1/r/fetch", larder::testing::LoopbackServer::Repeated(Entry(), entries, kBundle));
  engine::World world;
  InstallLeaderboards(world, {.serviceUrl = server.Url(), .deviceId = "me", .bundleId = kBundle});
  world.Tick(1.0 / 60);
  engine::Node& canvas = world.SceneRoot().AddChild("canvas");
  canvas.Add<engine::Canvas>();
  auto& widgets = canvas.Add<WorldRankWidgets>();
  widgets.list = &canvas.AddUiChild("list");
  widgets.myRankSlot = &canvas.AddUiChild("own");
  auto& dialog = canvas.Add<UIPlayerWorldRankDialog>();
  dialog.view = widgets;

  const double before = ResidentMb();
  Figures f;
  const auto start = Clock::now();
  do {
    const auto frame = Clock::now();
    world.Tick(1.0 / 60);
    f.longestFrameMs =
        std::max(f.longestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (dialog.Loading() || Clock::now() - start < std::chrono::milliseconds(50));
  f.addedMb = ResidentMb() - before;
  f.rows = widgets.list->Children().size();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const size_t entries = std::strtoull(argv[1], nullptr, 10);
    const Figures f = Run(entries);
    std::printf("%zu %.2f %.1f %zu\n", entries, f.longestFrameMs, f.addedMb, f.rows);
    return 0;
  }
  std::vector<Figures> runs;
  for (const char* entries : {"100", "300000"}) {
    const std::string command = std::string(argv[0]) + " " + entries;
    FILE* child = popen(command.c_str(), "r");
    Figures f;
    size_t n = 0;
    if (!child || std::fscanf(child, "%zu %lf %lf %zu", &n, &f.longestFrameMs, &f.addedMb, &f.rows) != 4) {
      std::fprintf(stderr, "the run of %s entries gave no figures\n", entries);
      return 2;
    }
    pclose(child);
    std::printf("%7s entries: longest frame %6.2f ms, resident memory +%5.1f MB, %zu rows shown\n", entries,
                f.longestFrameMs, f.addedMb, f.rows);
    runs.push_back(f);
  }
  const bool fast = runs[1].longestFrameMs < 50;
  const bool lean = runs[1].addedMb - runs[0].addedMb < 20;
  if (!fast) std::printf("over budget: a frame took %.2f ms (50 ms at most)\n", runs[1].longestFrameMs);
  if (!lean)
    std::printf("over budget: %.1f MB more than the short answer (20 MB at most)\n", runs[1].addedMb - runs[0].addedMb);
  return fast && lean ? 0 : 1;
}
