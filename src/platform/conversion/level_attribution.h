// Adjust2025_1_25 reports won levels to attribution: after every win the level just completed, and once each
// (remembered in the preferences across restarts) every configured level that has been passed. The level pairs
// are settings of the game. A persistent component of the platform group; the level's win event reaches it
// through OnGameWin.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/extensions/key_val.h"

namespace larder {

class Adjust2025_1_25 final : public engine::Component {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr std::string_view kKeyPrefix = "adj_1_25_";
  static constexpr std::string_view kLevelCompleteToken = "x3mowe";

  // `ik` a level number, `sv` its attribution token.
  std::vector<IntStringPair> configs;

  // `currentLevel`: the level number the player stands at after the win (one above the level won).
  void OnGameWin(int currentLevel);

 protected:
  void OnStart() override;

 private:
  std::map<std::string, bool> hasCaches_;
};

}  // namespace larder
