// What the bridges and payloads read of later folders: the player's standing for the base fields of every
// event (level, lives, coins, stars), the level counters of the level events, the sources of gains and spends
// that the records keep, and the developer debug dialog that the Back key opens. app/ fills these per World;
// each one left unset answers as an absent manager would (the defaults below).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"

namespace larder {

struct AnalyticsLinks {
  // The number in the current level id; none when no level configuration exists.
  std::function<std::optional<int>()> levelNumber;
  // The lives held, or -1 while lives are unlimited.
  std::function<int()> lives;
  std::function<int()> coins;
  std::function<int()> totalStars;
  // The dynamic-difficulty step and the count of wins of the last level won.
  std::function<int()> levelLs;
  std::function<int()> enterCount;
  // The sticky sources of prop gains and coin spends.
  std::function<std::string()> propGetSource;
  std::function<std::string()> coinUseSource;
  std::function<bool()> debugDialogShown;
  std::function<void()> openDebugDialog;
  // The build's version text, reported as a user property at start.
  std::function<std::string()> buildVersion;

  static AnalyticsLinks& Of(engine::World& world);

  int LevelNumber() const {
    auto level = levelNumber ? levelNumber() : std::nullopt;
    return level.value_or(1);
  }
  int Lives() const { return lives ? lives() : 0; }
  int Coins() const { return coins ? coins() : 0; }
  int TotalStars() const { return totalStars ? totalStars() : 0; }
  int LevelLs() const { return levelLs ? levelLs() : 0; }
  int EnterCount() const { return enterCount ? enterCount() : 0; }
  std::string PropGetSource() const { return propGetSource ? propGetSource() : std::string(); }
  std::string CoinUseSource() const { return coinUseSource ? coinUseSource() : std::string(); }
  bool DebugDialogShown() const { return debugDialogShown && debugDialogShown(); }
  std::string BuildVersion() const { return buildVersion ? buildVersion() : std::string(); }
};

}  // namespace larder
