// What the dialogs around a level need of later folders: the activities that have a say in them (the win
// streak, the island race, the treasure hunter, the victory chest, the weekly rank, the piggy bank, the
// level-start strips, the reasons to go home after a win), the in-level tutorial of the next level and the
// one-booster purchase dialog. app/ connects them. An unconnected link behaves as an absent activity: the
// streak is locked, no race runs, no chest fills, and the panels that show them stay hidden.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/world.h"
#include "framework/core/world_slot.h"

namespace larder {

// One simulated player of the weekly ranking.
struct WeeklyRankEntry {
  std::string name;
  std::string avatar;
};

// The weekly ranking the win dialog climbs.
struct WeeklyRankLinks {
  // The player's rank; starts the week when needed.
  std::function<int()> rank;
  // Moves the player up 4 to 14 places, never above the first.
  std::function<void()> climb;
  std::function<WeeklyRankEntry(int rank)> playerAt;
  // When the stored week ends.
  std::function<engine::LocalTime()> weekEnd;
  bool Connected() const { return rank && climb && playerAt; }
};

// The victory chest's count towards its row's target.
struct VictoryProgress {
  int count = 0;
  int target = 1;
};

struct LevelFlowLinks {
  // The win streak: whether it is unlocked, the wins counted (0 to 3), and its end after a loss.
  std::function<bool()> streakUnlocked;
  std::function<int()> streakWins;
  std::function<void()> endStreak;

  // The island race: whether a run is active, its exit page (a booster id or ""), its win, and its progress
  // dialog after a win, which runs `onClose` when it has closed.
  std::function<bool()> islandActive;
  std::function<void(const std::string& toolId)> openIslandExit;
  std::function<void()> islandWin;
  std::function<void(std::function<void()> onClose)> openIslandProgress;

  // The victory chest: when full, moves it on and opens its reward, which runs `next` once taken, and answers
  // true; false when the chest is not full.
  std::function<bool(std::function<void()> next)> openFullVictoryChest;
  std::function<std::optional<VictoryProgress>()> victoryProgress;

  // An activity calls the player home after a win (a start at this level, a full wheel, a result waiting).
  std::function<bool()> homeCalls;

  WeeklyRankLinks weeklyRank;

  // The piggy bank's coin flight on the win dialog: whether it shows, and the flight; and what the bank adds to
  // the win dialog's pig when it is built.
  std::function<bool()> piggyBankShows;
  std::function<void()> playPiggyBank;
  std::function<void(engine::Node& pig)> buildPiggyBank;

  // The activity strips under the level-start dialog: each builds its strip (a node with an LvStartBottomClip)
  // under the given area.
  std::vector<std::function<void(engine::Node& area)>> bottomStrips;

  static LevelFlowLinks& Of(engine::World& world) { return WorldSlot<LevelFlowLinks>::Of(world); }

  bool StreakUnlocked() const { return streakUnlocked && streakUnlocked(); }
  int StreakWins() const { return streakWins ? streakWins() : 0; }
  // The streak holds wins: unlocked and at least one counted.
  bool HasStreak() const { return StreakUnlocked() && StreakWins() > 0; }
  bool IslandActive() const { return islandActive && islandActive(); }
};

}  // namespace larder
