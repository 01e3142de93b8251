/*
 * Builds every chosen level on several seeds and difficulty steps, has a solver look for a win on
 * each board, and turns the results into a report and an exit code. RunCheck first opens a world
 * in the parent to validate the tables and list the work, and closes it before forking. The
 * workers draw level and seed pairs from one counter in shared memory and send a text line per
 * board through a pipe of their own. The parent reads the pipes until all have ended, tallies by
 * level, step and board size, and then judges the totals.
 */
#include "checker.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "data/config/level/lv_layout.h"
#include "data/config/tables/table_manager.h"
#include "data/data_managers.h"
#include "engine/anim/tween_runner.h"
#include "engine/clock.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/build/level_validator.h"
#include "gameplay/level/board_solver.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/level/level_tables.h"

namespace larder::levels {
namespace {

// A world with the data managers over the tables and a save folder of its own, as a fresh install has it.
class CheckWorld {
 public:
  // Deletes whatever lies at `saves` before use, so the path must belong to this world alone.
  CheckWorld(const std::string& tables, std::string saves) : saves_(std::move(saves)) {
    std::filesystem::remove_all(saves_);
    std::filesystem::create_directories(saves_);
    world_ = std::make_unique<engine::World>();
    world_->SetClock(std::make_shared<engine::ManualWallClock>());
    engine::Tweens(*world_);
    world_->Batch([&] {
      auto& managers = world_->SceneRoot().AddChild("Managers");
      for (const auto& t : DataManagerTemplates({.tableFolder = tables, .saveFolder = saves_, .startCash = 0})) {
        t.build(managers.AddChild(t.name));
      }
    });
    world_->Tick(1.0 / 60);
  }
  // The world goes first, while the caches and the folder it was built on still exist. Clearing
  // the static caches and the record afterwards keeps one unit's state out of the next world in
  // the same process.
  ~CheckWorld() {
    world_.reset();
    JsonMgr::ClearCachs();
    JsonManager::ClearCachs();
    DARecord::Unload();
    std::filesystem::remove_all(saves_);
  }
  engine::World& World() { return *world_; }

 private:
  std::string saves_;
  std::unique_ptr<engine::World> world_;
};

// The result of one board. `why` stays empty for a win, and `lost` is independent of `solved`: a
// board can be won and still be bad.
struct Board {
  std::string lv;
  int seed = 0, step = 0;
  bool solved = false;
  int lost = 0, moves = 0, seconds = 0;
  bool drop = false;
  std::string why;
};

// A grid row with no rows marks a drop-down level, which is how LvGridText writes one. A missing
// table or level counts as a shelf board.
bool IsDropDown(const std::string& lv) {
  if (auto* grids = LevelRows<LvGrid>()) {
    for (auto& g : *grids) {
      if (g->lv == lv) return g->rows <= 0;
    }
  }
  return false;
}

// Goods not in exactly one slot, and goods made but on no shelf.
int LostGoods(GameRunningData& running, int et) {
  // Counts the slot entries that hold each goods object, leaving out destroyed ones, so a goods
  // object placed twice shows up with a count of 2.
  std::map<GoodPrefab*, int> seen;
  for (auto& ref : running.gridGroups) {
    GridGroup* g = ref.Get();
    if (!g) continue;
    for (Grid* s : g->Slots()) {
      for (auto& e : s->goodsArray) {
        if (GoodPrefab* goods = e.Get(); goods && !goods->IsDestroy()) ++seen[goods];
      }
    }
  }
  // With 90 expected and 88 distinct goods seen, 2 are lost. The clamp keeps surplus goods from
  // turning the figure negative and hiding a duplicate, which adds one however often it repeats.
  int lost = std::max(0, et - static_cast<int>(seen.size()));
  for (auto& [goods, n] : seen) lost += n > 1 ? 1 : 0;
  // A goods object made but never placed counts here and may also be part of the shortfall above,
  // so the sum is meant to be compared with zero.
  for (auto& ref : running.goodPrefabs) {
    if (ref && !seen.contains(ref.Get())) ++lost;
  }
  return lost;
}

// The board as the search sees it: a line a shelf, its layers front first, kinds as ids (a collect goods negative).
std::string BoardText(const SolverBoard& board) {
  std::string out;
  for (size_t i = 0; i < board.shelves.size(); ++i) {
    const SolverBoard::Shelf& s = board.shelves[i];
    out += fmt::format("  {:2} {}{}{}:", i,
                       s.slots == 1    ? "single"
                       : s.column >= 0 ? "crate"
                                       : "shelf",
                       s.column >= 0 ? fmt::format(" col {}", s.column) : "", s.locked ? " locked" : "");
    // Starts at the front layer, so layers before it are not printed.
    for (int l = s.front; l < s.layers; ++l) {
      out += " [";
      for (int k = 0; k < s.slots; ++k) {
        // Cells lie layer by layer from the shelf's offset: offset 12, layer 2, 3 slots and k = 1
        // give 12 + 6 + 1 = 19.
        const int index = s.offset + l * s.slots + k;
        const int c = board.cells[static_cast<size_t>(index)];
        out += fmt::format("{}{:>4}", k > 0 ? " " : "", c == 0 ? std::string(".") : std::to_string(c));
      }
      out += "]";
    }
    out += "\n";
  }
  return out;
}

// Builds one board, counts its goods, searches for a win and takes the level down again, so the
// same world can serve the next step.
Board CheckBoard(engine::World& world, LvConfig& row, int seed, int step, bool show) {
  Board b{row.lv, seed, step};
  b.drop = IsDropDown(row.lv);
  // The step has to be set before the level is built, since the build is what it should affect.
  DARecord::Load()->SetDA(step);
  engine::Node* level = nullptr;
  world.Batch([&] {
    level = &world.SceneRoot().AddChild("Level");
    BuildLevelScene(*level, {.levelId = row.lv, .seed = seed});
  });
  GameRunningData* running = GameRunningData::Ins();
  // A level without shelves counts all its goods as lost, so it cannot pass for a clean board.
  if (!running || running->gridGroups.empty()) {
    b.why = "the level was not built";
    b.lost = row.et;
  } else {
    b.lost = LostGoods(*running, row.et);
    b.seconds = static_cast<int>(row.GetGameTimes());
    // The clock allows two seconds a move: a longer win is no win.
    const SolverBoard start = SolverBoard::FromRunning(*running);
    if (show) fmt::print(stderr, "{} seed {} step {}:\n{}", row.lv, seed, step, BoardText(start));
    // The last argument caps the moves at half the seconds, rounded down: 125 s allow 62 moves.
    const SolveResult result = SolveBoard(start, 20000, b.seconds / 2);
    b.solved = result.won;
    b.moves = static_cast<int>(result.moves.size());
    if (!b.solved) b.why = fmt::format("no win found in {} boards", result.boards);
    // Applies the same limit to the win that came back. With 125 s on the clock, 63 moves would
    // need 126 s and turn the win into a failure, while the move count is kept for the message.
    if (b.solved && b.moves * 2 > b.seconds) {
      b.why = fmt::format("{} moves need more than its {} s", b.moves, b.seconds);
      b.solved = false;
    }
  }
  // Runs on both paths, and the tick after it lets the world move on before another level is
  // added.
  world.Destroy(*level);
  world.Tick(1.0 / 60);
  return b;
}

// The pointers are borrowed from the loaded tables, so a CheckWorld must be open during the call.
// The problems are plain strings and outlast it. A missing table leaves its list empty.
std::vector<std::string> StaticProblems(engine::World&) {
  std::vector<LvConfig*> rows;
  std::vector<LvGrid*> grids;
  std::vector<DifficultyAdjustment*> steps;
  std::vector<LvLayout*> layouts;
  if (auto* r = LevelRows<LvConfig>())
    for (auto& x : *r) rows.push_back(x.get());
  if (auto* r = LevelRows<LvGrid>())
    for (auto& x : *r) grids.push_back(x.get());
  if (auto* r = LevelRows<DifficultyAdjustment>())
    for (auto& x : *r) steps.push_back(x.get());
  if (auto* r = LevelRows<LvLayout>())
    for (auto& x : *r) layouts.push_back(x.get());
  return ValidateLevels(rows, grids, steps, layouts);
}

// A level and a seed: the worker that takes it builds all difficulty steps of it in one fresh world.
struct Unit {
  // An index rather than a pointer, because each worker loads the tables anew and the parent's
  // rows are gone by then.
  size_t row;
  int seed;
};

// One worker: takes the next unit from the shared counter until none is left, one line per board on `out`.
void Work(const CheckOptions& o, int w, int out, const std::vector<int>& stepsToRun, const std::vector<Unit>& units,
          std::atomic<size_t>& next) {
  // The process id and worker number keep the folders of parallel workers apart. One worker reuses
  // its folder, which CheckWorld empties for each unit.
  const std::string saves =
      (std::filesystem::temp_directory_path() / fmt::format("larder-levels-{}-{}", ::getpid(), w)).string();
  // The atomic increment hands each index to one worker only. An index past the end is what stops
  // a worker.
  for (size_t k = next++; k < units.size(); k = next++) {
    CheckWorld cw(o.tables, saves);
    LvConfig& row = *(*LevelRows<LvConfig>())[units[k].row];
    for (int step : stepsToRun) {
      const Board b = CheckBoard(cw.World(), row, units[k].seed, step, o.show);
      // Ten fields separated by spaces, in the order RunCheck scans them. The reason comes last
      // because it contains spaces, and "-" stands in for an empty one so that the tenth field is
      // still there.
      const std::string line =
          fmt::format("{} {} {} {} {} {} {} {} {} {}\n", b.lv, b.seed, b.step, b.solved ? 1 : 0, b.lost, b.moves,
                      b.seconds, row.et, b.drop ? 1 : 0, b.why.empty() ? "-" : b.why);
      (void)!::write(out, line.data(), line.size());
    }
  }
}

// What the solver made of the boards of one difficulty step, or of one kind and size of board: how many it won,
// the moves of its wins, and the clock they left (each move takes two seconds of it).
struct Tally {
  int boards = 0, solved = 0;
  double moves = 0, left = 0, leftShare = 0;

  // Every board counts, but only wins add to the sums. A win in 40 moves on a 120 s clock leaves
  // 40 s, a share of one third.
  void Add(bool won, int m, int seconds) {
    ++boards;
    if (!won) return;
    ++solved;
    moves += m;
    left += seconds - 2 * m;
    leftShare += seconds > 0 ? static_cast<double>(seconds - 2 * m) / seconds : 0;
  }
  double SolvedShare() const { return boards > 0 ? static_cast<double>(solved) / boards : 0; }
  // Averages over the wins, not over all boards, and gives 0 when there are none.
  double Mean(double sum) const { return solved > 0 ? sum / solved : 0; }
  std::string Text() const {
    return fmt::format("{:5.1f} % won ({}/{}), {:5.1f} moves, {:5.1f} s ({:4.1f} %) of the clock left",
                       100 * SolvedShare(), solved, boards, Mean(moves), Mean(left), 100 * Mean(leftShare));
  }
};

// The size bands that compare drop-down boards with shelf boards.
int Band(int et) { return std::min(et / 50, 4); }
// Band 2 reads "100-149 goods". Band 4 is open-ended because Band puts everything from 200 up
// there.
std::string BandText(int band) {
  return band >= 4 ? "200+ goods" : fmt::format("{}-{} goods", band * 50, band * 50 + 49);
}

}  // namespace

// Needs at least one seed, since the number of levels comes from dividing the units by it.
int RunCheck(const CheckOptions& o) {
  std::vector<int> stepsToRun;
  std::vector<std::string> problems;
  std::vector<Unit> units;
  {
    // Lives only in this block, so the world is closed and its caches are cleared before any fork.
    // What is kept afterwards is strings, numbers and row indices.
    CheckWorld cw(o.tables,
                  (std::filesystem::temp_directory_path() / fmt::format("larder-levels-{}", ::getpid())).string());
    problems = StaticProblems(cw.World());
    int lo = 0, hi = 0;
    std::set<int> every{0};
    if (auto* r = LevelRows<DifficultyAdjustment>()) {
      for (auto& s : *r) {
        lo = std::min(lo, s->ls);
        hi = std::max(hi, s->ls);
        every.insert(s->ls);
      }
    }
    // Both bounds start at 0, so the neutral step is always included. Steps from -3 to 5 give -3,
    // 0 and 5, and the set drops repeats when a bound is 0 itself.
    if (!o.everyStep) every = {lo, 0, hi};
    stepsToRun.assign(every.begin(), every.end());
    if (auto* r = LevelRows<LvConfig>()) {
      std::vector<size_t> rows;
      for (size_t i = 0; i < r->size(); ++i) {
        if (o.only.empty() || std::find(o.only.begin(), o.only.end(), (*r)[i]->lv) != o.only.end()) rows.push_back(i);
      }
      // The biggest boards first, so that no worker is left with a long one at the end.
      engine::StableSort(rows, [&](size_t a, size_t b) { return (*r)[a]->et > (*r)[b]->et; });
      for (int seed = 1; seed <= o.seeds; ++seed) {
        for (size_t i : rows) units.push_back({i, seed});
      }
    }
  }
  // Rule problems do not stop the run, but they make the final result a failure.
  for (const auto& p : problems) fmt::print(stderr, "rule: {}\n", p);
  const size_t levels = units.size() / static_cast<size_t>(o.seeds);
  if (levels == 0) {
    fmt::print(stderr, "no levels to check{}\n",
               o.only.empty() ? "" : fmt::format(" named {}", fmt::join(o.only, ", ")));
    return 1;
  }
  // hardware_concurrency may return 0, which the clamp raises to one worker. There are never more
  // workers than units.
  const int jobs = std::clamp(o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1,
                              static_cast<int>(units.size()));
  // Shared with the workers after the fork: each takes the next unit from it.
  void* shared =
      ::mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return 1;
  // Constructed before the fork, so all workers start from the same zero. Ordinary memory would be
  // copied by the fork, and each worker would then run every unit.
  auto* next = new (shared) std::atomic<size_t>(0);
  std::vector<pid_t> workers;
  std::vector<int> pipes;
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) return 1;
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      Work(o, w, fds[1], stepsToRun, units, *next);
      ::close(fds[1]);
      // _exit does not flush the stdio buffers, so it has to be done here.
      std::fflush(nullptr);
      ::_exit(0);
    }
    ::close(fds[1]);
    workers.push_back(pid);
    // Only the read end is kept. The write end is closed before the next fork, so no later worker
    // inherits it and the pipe ends as soon as its own worker exits.
    pipes.push_back(fds[0]);
  }
  const size_t total = levels * static_cast<size_t>(o.seeds) * stepsToRun.size();
  size_t boards = 0, solved = 0, lost = 0, shown = 0;
  std::map<std::string, std::pair<int, int>> perLevel;  // solved, boards
  std::map<int, Tally> perStep;
  std::map<std::pair<int, bool>, Tally> perBand;  // size band, drop-down
  std::vector<std::string> partial(pipes.size());
  std::vector<pollfd> fds;
  fds.reserve(pipes.size());
  for (int p : pipes) fds.push_back({p, POLLIN, 0});
  size_t open = fds.size();
  char buffer[4096];
  while (open > 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) break;
    for (size_t i = 0; i < fds.size(); ++i) {
      // A closed pipe keeps its place with fd -1, which poll ignores, so the indices still match
      // `partial`. POLLHUP is accepted as well because a finished worker may report nothing else.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
        continue;
      }
      // A read can end in the middle of a line, so the rest waits here, separately for each pipe,
      // until its newline arrives.
      partial[i].append(buffer, static_cast<size_t>(n));
      for (size_t nl; (nl = partial[i].find('\n')) != std::string::npos;) {
        const std::string line = partial[i].substr(0, nl);
        partial[i].erase(0, nl + 1);
        char lv[128], why[512];
        int seed = 0, step = 0, ok = 0, lostHere = 0, moves = 0, seconds = 0, et = 0, drop = 0;
        // The widths leave room for the terminators of both buffers. A line with fewer than ten
        // fields is not counted, which leaves `boards` short of `total` and fails the run.
        if (std::sscanf(line.c_str(), "%127s %d %d %d %d %d %d %d %d %511[^\n]", lv, &seed, &step, &ok, &lostHere,
                        &moves, &seconds, &et, &drop, why) < 10) {
          continue;
        }
        perStep[step].Add(ok != 0, moves, seconds);
        perBand[{Band(et), drop != 0}].Add(ok != 0, moves, seconds);
        ++boards;
        solved += ok ? 1 : 0;
        lost += static_cast<size_t>(lostHere);
        auto& [s, b] = perLevel[lv];
        s += ok;
        ++b;
        if (!ok || lostHere > 0) {
          fmt::print(stderr, "bad: {} seed {} step {}: {}{}\n", lv, seed, step, why,
                     lostHere > 0 ? fmt::format(" ({} goods lost)", lostHere) : "");
        } else if (o.verbose) {
          fmt::print(stderr, "ok: {} seed {} step {}: {} moves in {} s\n", lv, seed, step, moves, seconds);
        }
        // Reports at each twentieth of the work: with 200 boards, every 10.
        if (boards * 20 / total > shown) {
          shown = boards * 20 / total;
          fmt::print(stderr, "checked {}/{} boards\n", boards, total);
        }
      }
    }
  }
  int failedWorkers = 0;
  // Waits only after the pipes are drained, since a worker blocked on a full pipe could not exit.
  for (pid_t pid : workers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failedWorkers;
  }
  ::munmap(shared, sizeof(std::atomic<size_t>));
  std::vector<std::string> weak;
  for (const auto& [lv, sb] : perLevel) {
    // Compares in whole numbers: 9 wins of 10 pass (90 against 90), 8 of 10 do not.
    if (sb.first * 10 < sb.second * 9) weak.push_back(fmt::format("{} ({}/{})", lv, sb.first, sb.second));
  }
  for (const auto& w : weak) fmt::print(stderr, "level below 90% solved: {}\n", w);
  for (const auto& [step, t] : perStep) fmt::print("step {:+d}: {}\n", step, t.Text());
  for (const auto& [key, t] : perBand) {
    fmt::print("{:9} {:13}: {}\n", key.second ? "drop-down" : "shelf", BandText(key.first), t.Text());
  }
  // Over every level, each step must be easier than the one above it: the solver leaves more of the clock, and
  // wins no fewer of its boards (a board or two either way, under half a percent, is the search's luck).
  std::vector<std::string> unranked;
  if (o.only.empty()) {
    // The map is sorted by step, so each entry is compared with the next higher one, which should
    // be harder.
    for (auto it = perStep.begin(); it != perStep.end() && std::next(it) != perStep.end(); ++it) {
      const Tally& easier = it->second;
      const Tally& harder = std::next(it)->second;
      // Win shares of 99.0 % and 99.4 % pass within the tolerance, 98.5 % and 99.4 % do not. The
      // clock share has no tolerance, so even a tie fails.
      if (easier.SolvedShare() + 0.005 < harder.SolvedShare() ||
          easier.Mean(easier.leftShare) <= harder.Mean(harder.leftShare)) {
        unranked.push_back(fmt::format("step {:+d} is not easier than step {:+d}", it->first, std::next(it)->first));
      }
    }
  }
  for (const auto& u : unranked) fmt::print(stderr, "{}\n", u);
  const bool allBoards = boards == total && failedWorkers == 0;
  if (!allBoards) fmt::print(stderr, "only {} of {} boards were checked\n", boards, total);
  fmt::print("boards={} lost_goods={} solved={}\n", boards, lost, solved);
  // At least 99.5 % of the boards must be won: of 200, one may fail but not two. A single lost
  // goods, rule problem, weak level or unranked step fails the run by itself.
  const bool ok =
      problems.empty() && allBoards && lost == 0 && solved * 1000 >= boards * 995 && weak.empty() && unranked.empty();
  return ok ? 0 : 1;
}

}  // namespace larder::levels
