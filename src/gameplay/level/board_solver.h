// Plays a board to its end on paper: a copy of the shelves, their layers and locks, moved by the game's own move
// and failure rules (a front goods goes to an open front slot of another shelf, three alike on a three-slot shelf
// clear and cut the first lock, an empty front lets the next layer forward, an emptied or cleared crate goes and
// its column drops, a collect goods is tapped away; the level fails when no shelf has room, or when one or two
// slots are open with no three alike in front). No boosters, no videos. A short depth-first search over single
// moves goes first; then a beam steps by plans (make a triple of a kind that stands in front,
// or move a front away to bring the next layer forward), keeping the most promising boards of each step.
// Shared by the drive's "solve" and the level checker; a plain value type, owned by its caller.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "gameplay/board/board_types.h"

namespace larder {

class Grid;
class GridGroup;
class GameRunningData;

struct SolverMove {
  int from = -1, fromSlot = -1;
  int to = -1, toSlot = -1;  // to < 0: a tap on the collect goods at `from`
};

class SolverBoard {
 public:
  struct Shelf {
    GridType type = GridType::Normal;
    int slots = 3;
    int offset = 0;  // first cell in `cells`
    int layers = 1;
    int front = 0;  // the layer in front; those before it have gone
    bool locked = false;
    bool gone = false;
    int column = -1;  // drop-down column, else -1
  };
  enum class State { Playing, Won, Lost };

  std::vector<Shelf> shelves;
  // Layer by layer, slot by slot: 0 an empty position, a kind id, or minus the kind of a collect goods.
  std::vector<int16_t> cells;
  // Locked shelves in the order the triples open them, and their lives left.
  std::vector<int> locks;
  std::vector<int> lockLives;
  bool dropDown = false;
  // The stuck test (one or two open slots and no three alike in front) runs once the rearrange booster is open.
  bool stuckRule = true;
  int goods = 0;

  // The board as the running level holds it now, with the live shelves behind each index.
  static SolverBoard FromRunning(GameRunningData& running, std::vector<engine::Ref<GridGroup>>* live = nullptr);

  // Where a slot of one of a shelf's layers is kept in `cells`.
  static size_t CellIndex(const Shelf& s, int layer, int slot) {
    const int index = s.offset + layer * s.slots + slot;
    return static_cast<size_t>(index);
  }
  int16_t Cell(const Shelf& s, int slot) const { return cells[CellIndex(s, s.front, slot)]; }
  bool Playable(int index) const;
  std::vector<SolverMove> Moves() const;
  // Plays a move and referees the board after it.
  State Apply(const SolverMove& move);
  uint64_t Hash() const { return Digest(true); }
  // The same for boards that differ only in the order of goods within a front row, which the rules never see.
  uint64_t Key() const { return Digest(false); }
  // How near a win the board looks: fewer goods first, then open slots and pairs waiting for their third.
  int Promise() const;

 private:
  int16_t& CellRef(const Shelf& s, int slot) { return cells[CellIndex(s, s.front, slot)]; }
  void PullForward(Shelf& s);
  bool FrontEmpty(const Shelf& s) const;
  int FrontCount(const Shelf& s) const;
  bool HasCollectInFront(const Shelf& s) const;
  int Score(const SolverMove& m) const;
  uint64_t Digest(bool exact) const;
  State Referee() const;
  int LiveShelves() const;
};

struct SolveResult {
  bool won = false;
  std::vector<SolverMove> moves;  // the win, or the first move worth trying
  int boards = 0;                 // boards visited
};

// `maxMoves` bounds the length of a win: a longer one does not fit the level's clock.
SolveResult SolveBoard(const SolverBoard& board, int budget = 20000, int maxMoves = 100000);

// The board is waiting on nothing: no goods moving, no triple resolving, no shelf sliding.
bool BoardSettled(GameRunningData& running);

}  // namespace larder
