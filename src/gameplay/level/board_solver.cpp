/*
 * Turns the running level into a small board of plain numbers and looks for moves that win it.
 * SolverBoard holds the rules: Moves offers single moves, Apply plays one, clears a triple, brings
 * layers forward and returns Referee's verdict, while Score and Promise rate moves and boards.
 * SolveBoard first runs a depth-first Search over single moves, then falls back to Beam, which
 * steps by the multi-move plans Planner builds. Both play on copies and skip boards met before.
 * Moves and locks name shelves by index, so a finished shelf is marked gone and keeps its place.
 */
#include "gameplay/level/board_solver.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "engine/stable_sort.h"
#include "framework/extensions/common_extensions.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/grid_group_ad.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_running_data.h"

namespace larder {
namespace {

// Crates in play on a drop-down board: the seven front rows of each column.
constexpr int kCrateRowsInPlay = 7;

// Single and Vert_1 shelves give goods away but take none in, so their empty slots are no room on
// the board.
bool PutTarget(GridType t) { return t != GridType::Single && t != GridType::Vert_1; }

}  // namespace

// When `live` is given, the groups are appended in shelf order, so a move's shelf index also finds
// its group if the vector came in empty.
SolverBoard SolverBoard::FromRunning(GameRunningData& running, std::vector<engine::Ref<GridGroup>>* live) {
  SolverBoard b;
  b.dropDown = running.IsDropDown();
  if (ToolJson* rearrange = ToolJson::Find("tol_09")) {
    const int level = running.lvConfig ? running.lvConfig->GetLevelInt() : 0;
    b.stuckRule = rearrange->IsUnLock() || CommonExtensions::GetIntNumber(rearrange->lv) <= level;
  }
  std::vector<std::pair<int, GridGroup*>> order;
  for (auto& ref : running.gridGroups) {
    GridGroup* g = ref.Get();
    if (!g || g->IsDestroyed() || !g->Host().ActiveInHierarchy()) continue;
    // Other boards give each group rank 0, and the stable sort then leaves them in the level's
    // order.
    order.emplace_back(b.dropDown ? g->mapPos.y : 0, g);
  }
  // A drop-down column reads front to back, as its crates will drop.
  engine::StableSort(order, [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [rank, g] : order) {
    Shelf s;
    s.type = g->gridType;
    const std::vector<Grid*> slots = g->Slots();
    s.slots = static_cast<int>(slots.size());
    // A shelf without goods still gets one layer, so that `front` has a layer to rest on and its
    // open slots can be used.
    size_t deepest = 1;
    for (Grid* slot : slots) deepest = std::max(deepest, slot->goodsArray.size());
    s.layers = static_cast<int>(deepest);
    s.offset = static_cast<int>(b.cells.size());
    s.locked = g->HasAdBlock();
    s.column = b.dropDown && g->gridType == GridType::Solid ? g->mapPos.x : -1;
    b.cells.resize(b.cells.size() + static_cast<size_t>(s.layers * s.slots), 0);
    for (int i = 0; i < s.slots; ++i) {
      const auto& stack = slots[static_cast<size_t>(i)]->goodsArray;
      for (size_t l = 0; l < stack.size(); ++l) {
        GoodPrefab* goods = stack[l].Get();
        if (!goods || goods->IsDestroy()) continue;
        const int kind = goods->GetGridItemId();
        // Cells run layer by layer from the shelf's offset: with offset 12 and 3 slots, layer 1,
        // slot 2 is cell 12 + 1 * 3 + 2 = 17. Zero is an empty cell, and a negative kind is a
        // collect goods, told by its sign alone from here on.
        b.cells[static_cast<size_t>(s.offset) + l * static_cast<size_t>(s.slots) + static_cast<size_t>(i)] =
            static_cast<int16_t>(goods->isCollectItem ? -kind : kind);
        ++b.goods;
      }
    }
    // Has to follow the filling of the cells, since it skips front layers by what they hold.
    b.PullForward(s);
    b.shelves.push_back(s);
    if (live) live->emplace_back(g);
  }
  for (auto& ad : running.ads) {
    if (!ad || !ad->gridGroup || !ad->Host().ActiveSelf() || ad->life <= 0) continue;
    for (size_t i = 0; i < order.size(); ++i) {
      // `order` and `shelves` run in step, one shelf for each group, so the position found here is
      // the shelf's index.
      if (order[i].second == ad->gridGroup.Get()) {
        b.locks.push_back(static_cast<int>(i));
        b.lockLives.push_back(ad->life);
      }
    }
  }
  return b;
}

bool SolverBoard::FrontEmpty(const Shelf& s) const {
  if (s.front >= s.layers) return true;
  for (int i = 0; i < s.slots; ++i) {
    if (Cell(s, i) != 0) return false;
  }
  return true;
}

int SolverBoard::FrontCount(const Shelf& s) const {
  if (s.front >= s.layers) return 0;
  int n = 0;
  for (int i = 0; i < s.slots; ++i) n += Cell(s, i) != 0 ? 1 : 0;
  return n;
}

bool SolverBoard::HasCollectInFront(const Shelf& s) const {
  if (s.front >= s.layers) return false;
  for (int i = 0; i < s.slots; ++i) {
    if (Cell(s, i) < 0) return true;
  }
  return false;
}

// An empty front comes off while goods stand behind it; a crate with nothing left goes.
void SolverBoard::PullForward(Shelf& s) {
  while (s.front < s.layers && FrontEmpty(s)) ++s.front;
  // With three bare layers the loop above stops at 3 and the front goes back to 2, which keeps
  // later reads of the front inside the shelf's own cells.
  if (s.front >= s.layers) {
    // Nothing left: keep the last layer as the open front a goods may be put into.
    s.front = s.layers - 1;
    if (s.type == GridType::Solid) s.gone = true;
  }
}

bool SolverBoard::Playable(int index) const {
  const Shelf& s = shelves[static_cast<size_t>(index)];
  if (s.gone || s.locked) return false;
  if (s.column < 0) return true;
  // Counts the standing crates of the same column earlier in the list, so it depends on the
  // front-to-back order made by FromRunning. With 6 ahead a crate is in play, with 7 it waits, and
  // it moves up by itself when one ahead is gone.
  int ahead = 0;
  for (int i = 0; i < index; ++i) {
    const Shelf& o = shelves[static_cast<size_t>(i)];
    if (!o.gone && o.column == s.column) ++ahead;
  }
  return ahead < kCrateRowsInPlay;
}

int SolverBoard::LiveShelves() const {
  int n = 0;
  for (const Shelf& s : shelves) n += !s.gone && !FrontEmpty(s) ? 1 : 0;
  return n;
}

// Lists the moves worth trying, best score first. A collect goods in a playable front cuts the
// list to that one tap, given with `to` as -1, which Apply takes as a removal.
std::vector<SolverMove> SolverBoard::Moves() const {
  std::vector<SolverMove> out;
  std::vector<int> playable;
  for (int i = 0; i < static_cast<int>(shelves.size()); ++i) {
    if (Playable(i)) playable.push_back(i);
  }
  for (int a : playable) {
    const Shelf& s = shelves[static_cast<size_t>(a)];
    for (int i = 0; i < s.slots; ++i) {
      if (Cell(s, i) < 0) return {SolverMove{a, i, -1, -1}};  // a collect goods only ever helps
    }
  }
  for (int a : playable) {
    const Shelf& s = shelves[static_cast<size_t>(a)];
    // Equal goods in one front differ only in the slot they leave open, so each kind is tried once
    // per shelf.
    std::vector<int16_t> seen;
    for (int i = 0; i < s.slots; ++i) {
      const int16_t kind = Cell(s, i);
      if (kind <= 0 || std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
      seen.push_back(kind);
      for (int b : playable) {
        const Shelf& t = shelves[static_cast<size_t>(b)];
        if (b == a || !PutTarget(t.type)) continue;
        // Only moves that build a triple, use an open shelf, or let the next layer forward: shuffling goods
        // between mixed fronts never helps, and the search would drown in it.
        int open = -1, other = 0;
        for (int j = 0; j < t.slots; ++j) {
          const int16_t c = Cell(t, j);
          if (c == 0 && open < 0) open = j;
          other += c != 0 && c != kind ? 1 : 0;
        }
        if (open < 0) continue;
        const bool builds = t.slots == 3 && other == 0;
        // From a front of two goods, a target with two strangers is dropped. A lone goods may
        // still go there, because its leaving frees the layer behind it.
        if (!builds && FrontCount(s) > 1 && other >= 2) continue;
        out.push_back({a, i, b, open});
      }
    }
  }
  // Each move scored once: the sort compares the scores, not the boards.
  std::vector<std::pair<int, SolverMove>> scored;
  scored.reserve(out.size());
  for (const SolverMove& m : out) scored.emplace_back(Score(m), m);
  engine::StableSort(scored, [](const auto& x, const auto& y) { return x.first > y.first; });
  for (size_t i = 0; i < out.size(); ++i) out[i] = scored[i].second;
  return out;
}

int SolverBoard::Promise() const {
  std::map<int16_t, int> inFront;
  int open = 0;
  for (int i = 0; i < static_cast<int>(shelves.size()); ++i) {
    const Shelf& s = shelves[static_cast<size_t>(i)];
    if (s.gone || !Playable(i)) continue;
    for (int k = 0; k < s.slots; ++k) {
      if (const int16_t c = Cell(s, k); c > 0) ++inFront[c];
    }
    if (PutTarget(s.type)) open += s.slots - FrontCount(s);
  }
  // Few open slots are the danger: the next layer to come forward may leave the board stuck.
  static constexpr int kShort[] = {-5000, -5000, -5000, -2500, -1200, -500, -150};
  // Goods left outweigh the rest: 30 goods and 5 open slots give -30000 - 500 + 200 = -30300,
  // before ready kinds, pairs and uncovered layers add their part. The test against 7 also keeps
  // the index inside `kShort`.
  int score = -goods * 1000 + (open < 7 ? kShort[open] : 0) + std::min(open, 12) * 40;
  for (const auto& [kind, count] : inFront) score += count >= 3 ? 150 : 0;
  for (int i = 0; i < static_cast<int>(shelves.size()); ++i) {
    const Shelf& s = shelves[static_cast<size_t>(i)];
    if (s.gone || s.slots != 3 || !Playable(i)) continue;
    const int16_t a = Cell(s, 0), b = Cell(s, 1), c = Cell(s, 2);
    // Finds two equal goods whichever slots they stand in, with `odd` as what the third slot
    // holds. For (5, 0, 5) the pair is 5 and `odd` is 0, worth 260 if another 5 stands in a
    // playable front and 120 if not.
    int16_t pair = 0, odd = 0;
    if (a != 0 && a == b) {
      pair = a, odd = c;
    } else if (a != 0 && a == c) {
      pair = a, odd = b;
    } else if (b != 0 && b == c) {
      pair = b, odd = a;
    }
    if (pair > 0) {
      if (odd == 0) {
        score += inFront[pair] >= 3 ? 260 : 120;
      } else {
        score += 30;
      }
    }
    // Layers brought forward: the goods behind them are the ones the fronts wait for.
    const int n = FrontCount(s);
    score += s.front * 120;
    if (n == 1 && s.front + 1 < s.layers) score += 25;
  }
  return score;
}

// Reads the goods at the starting slot, so it must be called before the move is applied. A lone
// goods that joins two of its kind gets 1000 + 120 = 1120; splitting a pair onto an empty shelf
// gets 40 - 300 = -260, both before the bonus for what waits behind.
int SolverBoard::Score(const SolverMove& m) const {
  const Shelf& a = shelves[static_cast<size_t>(m.from)];
  const Shelf& b = shelves[static_cast<size_t>(m.to)];
  const int16_t kind = Cell(a, m.fromSlot);
  int inB = 0, openB = 0, inA = 0;
  for (int j = 0; j < b.slots; ++j) {
    inB += Cell(b, j) == kind ? 1 : 0;
    openB += Cell(b, j) == 0 ? 1 : 0;
  }
  for (int i = 0; i < a.slots; ++i) inA += Cell(a, i) == kind ? 1 : 0;
  int score = 0;
  if (inB == 2 && b.slots == 3) {
    score += 1000;
  } else if (inB == 1 && b.slots == 3) {
    score += 200;
    int inFront = 0;
    for (const Shelf& s : shelves) {
      if (s.gone) continue;
      for (int i = 0; i < s.slots; ++i) inFront += Cell(s, i) == kind ? 1 : 0;
    }
    if (inFront >= 3) score += 150;
  } else if (openB == b.slots) {
    score += 40;
  } else {
    score -= 60 * (b.slots - openB - inB);
  }
  if (inA >= 2 && inB < 2) score -= 300;
  if (FrontCount(a) == 1) score += 120;
  // What waits behind the front that empties: its kinds may meet the goods moved.
  if (FrontCount(a) == 1 && a.front + 1 < a.layers) {
    for (int i = 0; i < a.slots; ++i) {
      if (cells[CellIndex(a, a.front + 1, i)] == kind) score += 30;
    }
  }
  return score;
}

// Plays the move in place without checking it: the caller must give a goods at the starting slot
// and, unless it is a tap, an open slot on a different shelf.
SolverBoard::State SolverBoard::Apply(const SolverMove& m) {
  Shelf& a = shelves[static_cast<size_t>(m.from)];
  const int16_t kind = Cell(a, m.fromSlot);
  CellRef(a, m.fromSlot) = 0;
  // `kind` is copied out first, as this may bring the next layer's goods into the slot just
  // emptied.
  PullForward(a);
  if (m.to < 0) {
    --goods;
    return Referee();
  }
  Shelf& b = shelves[static_cast<size_t>(m.to)];
  CellRef(b, m.toSlot) = kind;
  bool triple = b.slots == 3;
  for (int j = 0; j < b.slots && triple; ++j) triple = Cell(b, j) == kind;
  if (triple) {
    for (int j = 0; j < b.slots; ++j) CellRef(b, j) = 0;
    goods -= 3;
    PullForward(b);
    if (b.type == GridType::Solid) b.gone = true;
    // A triple counts down the first lock alone, and the next one starts when that is gone. With
    // lives 2 and 1, the second triple opens the first shelf and the third triple opens the other.
    // Taps return earlier and count for nothing here.
    if (!locks.empty() && --lockLives.front() <= 0) {
      shelves[static_cast<size_t>(locks.front())].locked = false;
      locks.erase(locks.begin());
      lockLives.erase(lockLives.begin());
    }
  }
  return Referee();
}

// Wins are tested first, so that a cleared board is not taken for a stuck one. On a drop-down
// board three last goods on a single shelf already count as won.
SolverBoard::State SolverBoard::Referee() const {
  if (goods <= 0) return State::Won;
  if (dropDown && goods == 3 && LiveShelves() == 1) return State::Won;
  if (stuckRule) {
    int open = 0;
    bool room = false;
    for (int i = 0; i < static_cast<int>(shelves.size()) && !room; ++i) {
      const Shelf& s = shelves[static_cast<size_t>(i)];
      if (s.gone || !PutTarget(s.type)) continue;
      if (s.column >= 0) {
        int ahead = 0;
        for (int k = 0; k < i; ++k)
          ahead += !shelves[static_cast<size_t>(k)].gone && shelves[static_cast<size_t>(k)].column == s.column ? 1 : 0;
        if (ahead >= kCrateRowsInPlay) continue;
      }
      if (HasCollectInFront(s)) room = true;
      open += s.slots - FrontCount(s);
      // Three open slots are room enough, as is a collect goods in front, and the loop ends there.
      // `open` is therefore a full count only when no room was found, which is the case that reads
      // it below.
      if (open >= 3) room = true;
    }
    if (!room) {
      if (open == 0) return State::Lost;
      std::map<int16_t, int> fronts;
      // With one or two slots open, play goes on only if some kind has three goods in front:
      // fronts (4, 4, 7) and (4, 0, 7) show three 4s and pass.
      for (const Shelf& s : shelves) {
        if (s.gone) continue;
        for (int i = 0; i < s.slots; ++i) {
          if (const int16_t k = Cell(s, i); k > 0 && ++fronts[k] >= 3) return State::Playing;
        }
      }
      return State::Lost;
    }
  }
  // Reached without the stuck rule, or when it found room: one open slot or one collect goods on a
  // shelf that takes goods is enough to play on.
  for (const Shelf& s : shelves) {
    if (s.gone) continue;
    if (PutTarget(s.type) && FrontCount(s) < s.slots) return State::Playing;
    if (PutTarget(s.type) && HasCollectInFront(s)) return State::Playing;
  }
  return State::Lost;
}

// Folds the board into one number, shelf by shelf in list order. Without `exact` the front's slots
// are sorted, so (4, 0, 7) and (7, 4, 0) come out equal; with it, slot order and the layers behind
// count too.
uint64_t SolverBoard::Digest(bool exact) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  for (const Shelf& s : shelves) {
    // The two flags lie above the low 8 bits, so they stay apart from the front index while that
    // is below 256.
    mix(static_cast<uint64_t>(s.front) | (s.gone ? 256u : 0u) | (s.locked ? 512u : 0u));
    int16_t row[8] = {};
    const int n = std::min(s.slots, 8);
    for (int i = 0; i < n; ++i) row[i] = Cell(s, i);
    if (!exact) std::sort(row, row + n);
    for (int i = 0; i < n; ++i) mix(static_cast<uint16_t>(row[i]));
    // The layers behind never change in play; a board read again from the running level may still differ there.
    for (int l = s.front + 1; exact && l < s.layers; ++l) {
      for (int i = 0; i < s.slots; ++i) mix(static_cast<uint16_t>(cells[CellIndex(s, l, i)]));
    }
  }
  // Boards with the same goods still differ if a lock needs another number of triples to open.
  for (int life : lockLives) mix(static_cast<uint64_t>(life));
  return h;
}

namespace {

// A few moves with one aim, played on a copy: the search below steps by these rather than by single moves.
struct Plan {
  SolverBoard board;
  std::vector<SolverMove> moves;
  SolverBoard::State state = SolverBoard::State::Playing;
};

// Holds the board by reference, so the board must outlive the planner. It is not changed: each
// plan starts from a copy.
class Planner {
 public:
  explicit Planner(const SolverBoard& board) : board_(board) {}

  // Every plan worth a try: tap a collect goods; make a triple of a kind whose three stand in front; bring the
  // next layer of a shelf forward by moving its front goods away.
  std::vector<Plan> Plans() const {
    // The same board has to give the same plans in the same order, since Beam remembers a plan by
    // its position and asks for the list again. The ordered map and the loops by index see to
    // that.
    std::vector<Plan> out;
    for (int i = 0; i < static_cast<int>(board_.shelves.size()); ++i) {
      const auto& s = board_.shelves[static_cast<size_t>(i)];
      if (!board_.Playable(i)) continue;
      for (int k = 0; k < s.slots; ++k) {
        if (board_.Cell(s, k) >= 0) continue;
        // A collect goods in front is tapped at once: it only ever helps.
        Plan p{board_, {}};
        if (Step(p, {i, k, -1, -1})) out.push_back(std::move(p));
        return out;
      }
    }
    std::map<int16_t, std::vector<int>> where;  // kind: the playable shelves with it in front, once per goods
    const int n = static_cast<int>(board_.shelves.size());
    for (int i = 0; i < n; ++i) {
      if (!board_.Playable(i)) continue;
      const auto& s = board_.shelves[static_cast<size_t>(i)];
      for (int k = 0; k < s.slots; ++k) {
        if (const int16_t c = board_.Cell(s, k); c > 0) where[c].push_back(i);
      }
    }
    for (const auto& [kind, shelves] : where) {
      if (shelves.size() < 3) continue;
      std::vector<int> targets;
      for (int t : shelves) {
        if (std::find(targets.begin(), targets.end(), t) == targets.end()) targets.push_back(t);
      }
      // Adds the first playable bare shelf as one more target. It may be in the list already; Beam
      // then drops the second plan, as it ends on a board already seen.
      for (int t = 0; t < n; ++t) {
        const auto& s = board_.shelves[static_cast<size_t>(t)];
        if (board_.Playable(t) && Bare(s)) {
          targets.push_back(t);
          break;
        }
      }
      for (int t : targets) {
        if (auto p = Triple(kind, t)) out.push_back(std::move(*p));
      }
    }
    for (int i = 0; i < n; ++i) {
      const auto& s = board_.shelves[static_cast<size_t>(i)];
      if (!board_.Playable(i) || s.front + 1 >= s.layers) continue;
      if (auto p = Uncover(i)) out.push_back(std::move(*p));
    }
    return out;
  }

 private:
  static bool Put(const SolverBoard::Shelf& s) { return s.type != GridType::Single && s.type != GridType::Vert_1; }
  // Tells that nothing stands behind the front; the front itself may well hold goods.
  static bool Bare(const SolverBoard::Shelf& s) { return Put(s) && s.slots == 3 && s.front + 1 >= s.layers; }
  static int Count(const SolverBoard& b, const SolverBoard::Shelf& s, int16_t kind) {
    int c = 0;
    for (int k = 0; k < s.slots; ++k) c += b.Cell(s, k) == kind ? 1 : 0;
    return c;
  }
  static int Open(const SolverBoard& b, const SolverBoard::Shelf& s) {
    int c = 0;
    for (int k = 0; k < s.slots; ++k) c += b.Cell(s, k) == 0 ? 1 : 0;
    return c;
  }
  static int OpenSlot(const SolverBoard& b, const SolverBoard::Shelf& s) {
    for (int k = 0; k < s.slots; ++k) {
      if (b.Cell(s, k) == 0) return k;
    }
    return -1;
  }

  // Keeps `moves` and `board` in step. On false the board is lost, and the callers drop the plan.
  static bool Step(Plan& p, const SolverMove& m) {
    p.moves.push_back(m);
    p.state = p.board.Apply(m);
    return p.state != SolverBoard::State::Lost;
  }

  // Moves the goods at (from, slot) somewhere out of the way: beside its own kind if it can, else onto the shelf
  // with the most room that has nothing behind its front, never onto `keep`.
  static bool Park(Plan& p, int from, int slot, int keep) {
    const auto& src = p.board.shelves[static_cast<size_t>(from)];
    const int16_t kind = p.board.Cell(src, slot);
    int best = -1, bestScore = -1000000;
    for (int t = 0; t < static_cast<int>(p.board.shelves.size()); ++t) {
      if (t == from || t == keep || !p.board.Playable(t)) continue;
      const auto& s = p.board.shelves[static_cast<size_t>(t)];
      if (!Put(s)) continue;
      const int open = Open(p.board, s);
      if (open == 0) continue;
      const int same = Count(p.board, s, kind);
      const int others = s.slots - open - same;
      // An empty three-slot shelf with nothing behind scores 30, one with a goods of this kind and
      // two open slots 100 + 20 = 120, and one with a single stranger -40 + 20 = -20. Layers
      // behind cost 15, since goods parked there hold them back. On a tie the earlier shelf stays.
      int score = same * 100 - others * 40 + open * 10 - (s.front + 1 < s.layers ? 15 : 0);
      if (same == 2 && s.slots == 3) score += 1000;
      if (score > bestScore) best = t, bestScore = score;
    }
    if (best < 0) return false;
    return Step(p, {from, slot, best, OpenSlot(p.board, p.board.shelves[static_cast<size_t>(best)])});
  }

  // Gathers three goods of `kind` on shelf `t`: the strangers there are parked first, then the
  // missing ones are fetched one by one. There is no plan if a goods finds no place or a step
  // loses; a win on the way returns the plan as it stands.
  std::optional<Plan> Triple(int16_t kind, int t) const {
    Plan p{board_, {}};
    const auto& target = board_.shelves[static_cast<size_t>(t)];
    if (!Put(target) || target.slots != 3) return std::nullopt;
    const int have = Count(board_, target, kind);
    // Emptying a front lets the layer behind forward, which would be under the triple.
    if (have == 0 && target.front + 1 < target.layers && Open(board_, target) < 3) return std::nullopt;
    // A Solid shelf is gone once its last goods leaves, so its strangers cannot be moved off to
    // make room.
    if (have == 0 && target.type == GridType::Solid && Open(board_, target) < 3) return std::nullopt;
    for (int k = 0; k < 3; ++k) {
      const int16_t c = p.board.Cell(p.board.shelves[static_cast<size_t>(t)], k);
      if (c != 0 && c != kind && !Park(p, t, k, t)) return std::nullopt;
      if (p.state == SolverBoard::State::Won) return p;
    }
    // Apply clears the triple within the step that completes it, so from an empty shelf the count
    // reads 1, 2, then 0, and the break below ends the plan. If the layer that comes forward holds
    // the kind too, the loop goes on.
    while (Count(p.board, p.board.shelves[static_cast<size_t>(t)], kind) < 3) {
      if (p.board.shelves[static_cast<size_t>(t)].gone || !p.board.Playable(t)) return std::nullopt;
      int from = -1, slot = -1, fromScore = -1000;
      for (int i = 0; i < static_cast<int>(p.board.shelves.size()); ++i) {
        if (i == t || !p.board.Playable(i)) continue;
        const auto& s = p.board.shelves[static_cast<size_t>(i)];
        for (int k = 0; k < s.slots; ++k) {
          if (p.board.Cell(s, k) != kind) continue;
          // Take first from fronts that this empties or clears of their odd one.
          const int score = -(s.slots - Open(p.board, s));
          // A front with one goods scores -1 and goes before a full one at -3; on a tie the first
          // found stays.
          if (score > fromScore) from = i, slot = k, fromScore = score;
        }
      }
      const int to = OpenSlot(p.board, p.board.shelves[static_cast<size_t>(t)]);
      if (from < 0 || to < 0) return std::nullopt;
      if (!Step(p, {from, slot, t, to})) return std::nullopt;
      if (p.state == SolverBoard::State::Won) return p;
      if (Count(p.board, p.board.shelves[static_cast<size_t>(t)], kind) == 0) break;  // cleared
    }
    return p;
  }

  std::optional<Plan> Uncover(int i) const {
    Plan p{board_, {}};
    const int front = board_.shelves[static_cast<size_t>(i)].front;
    for (int k = 0; k < board_.shelves[static_cast<size_t>(i)].slots; ++k) {
      const auto& s = p.board.shelves[static_cast<size_t>(i)];
      // The front index moves on when the last goods leaves. Without this stop the loop would go
      // on to park goods of the layer it has just brought forward.
      if (s.front != front || s.gone) break;
      if (p.board.Cell(s, k) > 0 && !Park(p, i, k, i)) return std::nullopt;
      if (p.state == SolverBoard::State::Won) return p;
    }
    if (p.moves.empty()) return std::nullopt;
    return p;
  }

  const SolverBoard& board_;
};

// Breadth by plans, keeping the `width` most promising boards of each step that no earlier step has seen. A step's
// children are first ranked by their promise alone, and only the kept ones are planned again from their parents
// for their boards: a wide step holds a few numbers for each child, not thousands of boards at once.
bool Beam(const SolverBoard& start, int width, int budget, int maxMoves, SolveResult& result) {
  struct Entry {
    SolverBoard board;
    std::vector<SolverMove> path;
    int promise = 0;
  };
  // Names a plan by its parent's place in the frontier and its place in that parent's list, which
  // is enough to build it again.
  struct Child {
    int promise = 0;
    size_t parent = 0;
    size_t plan = 0;
  };
  std::vector<Entry> frontier{{start, {}, 0}};
  std::unordered_set<uint64_t> seen{start.Key()};
  while (!frontier.empty()) {
    std::vector<Child> children;
    for (size_t f = 0; f < frontier.size(); ++f) {
      const Entry& e = frontier[f];
      const std::vector<Plan> plans = Planner(e.board).Plans();
      for (size_t i = 0; i < plans.size(); ++i) {
        const Plan& p = plans[i];
        // Counts the moves played, on top of what earlier searches counted, and `budget` limits
        // that running total. The second planning below adds nothing to it.
        result.boards += static_cast<int>(p.moves.size());
        if (result.boards > budget) return false;
        if (e.path.size() + p.moves.size() > static_cast<size_t>(maxMoves)) continue;
        // A board is marked even if the ranking below then drops it, so this beam does not take it
        // up again. The length test comes first, so a plan too long to use leaves no mark.
        if (!seen.insert(p.board.Key()).second) continue;
        const size_t length = e.path.size() + p.moves.size();
        if (p.state == SolverBoard::State::Won) {
          result.moves = e.path;
          result.moves.insert(result.moves.end(), p.moves.begin(), p.moves.end());
          return true;
        }
        // At 30 a move the shorter path wins between like boards, yet ten moves cost 300, well
        // under the 1000 that one goods weighs.
        children.push_back({p.board.Promise() - static_cast<int>(length) * 30, f, i});
      }
    }
    const size_t keep = std::min(children.size(), static_cast<size_t>(width));
    std::partial_sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(keep), children.end(),
                      [](const Child& x, const Child& y) { return x.promise > y.promise; });
    children.resize(keep);
    // The kept children in their ranked order, each parent planned once more.
    std::vector<Entry> next(keep);
    std::map<size_t, std::vector<size_t>> byParent;
    for (size_t k = 0; k < keep; ++k) byParent[children[k].parent].push_back(k);
    for (const auto& [parent, kept] : byParent) {
      std::vector<Plan> plans = Planner(frontier[parent].board).Plans();
      for (size_t k : kept) {
        // The board can be moved out because no two children name the same parent and plan.
        // Writing at `k` keeps the ranked order although parents are visited by index.
        Plan& p = plans[children[k].plan];
        next[k].path = frontier[parent].path;
        next[k].path.insert(next[k].path.end(), p.moves.begin(), p.moves.end());
        next[k].board = std::move(p.board);
        next[k].promise = children[k].promise;
      }
    }
    // Replaced only now, as the loop above still reads the parents' boards and paths.
    frontier = std::move(next);
  }
  return false;
}

// `path` holds the moves from the start to the board being looked at. A dead end takes its move
// off again, and a win leaves the path whole for SolveBoard to take.
struct Search {
  int budget;
  int maxMoves;
  int boards = 0;
  std::unordered_set<uint64_t> seen;
  std::vector<SolverMove> path;

  bool Dive(const SolverBoard& board) {
    // A win is noticed by the level that plays the move, before diving further, so one on the last
    // allowed move still counts.
    if (++boards > budget || static_cast<int>(path.size()) >= maxMoves) return false;
    for (const SolverMove& m : board.Moves()) {
      SolverBoard next = board;
      const SolverBoard::State state = next.Apply(m);
      if (state == SolverBoard::State::Lost) continue;
      if (!seen.insert(next.Hash()).second) continue;
      path.push_back(m);
      if (state == SolverBoard::State::Won || Dive(next)) return true;
      path.pop_back();
      // With the budget spent, each level returns here without trying its remaining moves.
      if (boards > budget) return false;
    }
    return false;
  }
};

}  // namespace

SolveResult SolveBoard(const SolverBoard& board, int budget, int maxMoves) {
  SolveResult result;
  Search search{budget / 10, maxMoves};
  search.seen.insert(board.Hash());
  result.won = search.Dive(board);
  result.boards = search.boards;
  if (result.won) {
    result.moves = std::move(search.path);
    return result;
  }
  // Wider beams only for the boards the narrow one loses; each may look at more boards than the one before.
  for (int width : {16, 64, 256}) {
    if (result.won) break;
    // A budget of 1000 lets the three beams add 4000, 16000 and 64000 to the count. The product is
    // an int, so `budget` times 256 must fit in one, which keeps it under about 8 million.
    result.won = Beam(board, width, result.boards + budget * width / 4, maxMoves, result);
  }
  if (!result.won) {
    result.moves.clear();
    // An unsolved board still gets its best-scored single move, with `won` left false; `moves`
    // stays empty if there is none.
    if (auto moves = board.Moves(); !moves.empty()) result.moves = {moves.front()};
  }
  return result;
}

// The answer holds for the moment of the call: no booster in use, no effect in the air, no locked
// group and no slot moving. Missing effects or a missing group do not hold it up.
bool BoardSettled(GameRunningData& running) {
  if (UIGameItemLogic::UsingItem()) return false;
  if (BoardEffects* fx = BoardEffects::Ins(); fx && fx->IsBusy()) return false;
  for (auto& ref : running.gridGroups) {
    GridGroup* g = ref.Get();
    if (!g) continue;
    if (g->isLocked) return false;
    for (Grid* s : g->Slots()) {
      if (s->IsMoving()) return false;
    }
  }
  return true;
}

}  // namespace larder
