// The in-level tutorials: each GameGuide names its level, its kind and the booster it teaches, and keeps its
// run-time state (started, step, passed). The list lives for the whole process in the World (GameGuides::Of), so
// a tutorial begun in one visit of its level goes on at its step in the next; a passed one is remembered in the
// preference "_GG_" + level and never runs again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace larder {

class GameGuide {
 public:
  enum class GuideType { None = 0, Auto = 1, UnlockItem = 2, UnlockCollects = 3, WinCheck = 4 };
  static constexpr const char* RECORD_KEY = "_GG_";

  int level = 0;
  GuideType guideType = GuideType::None;
  std::string unlockItemId;
  bool isStart = false;
  std::optional<bool> isPass;
  int step = 1;

  bool IsPass(engine::World& world);
  void StartGuide() {
    isStart = true;
    step = 1;
  }
  void AddStep() { ++step; }
  void SavePass(engine::World& world);
  // The tutorial begins in the home screen's level-start dialog.
  bool HasMainSceneDialogGuide() const;
  static std::string Key(int level) { return RECORD_KEY + std::to_string(level); }
};

struct GameGuides {
  std::vector<GameGuide> guides;
  bool filled = false;

  // The game's tutorials: the drag on level 1, the seven boosters on levels 2 to 8, collecting on level 21.
  static std::vector<GameGuide> Shipped();
  static GameGuides& Of(engine::World& world);
  // The first tutorial of `level`, none when there is none or it is passed.
  GameGuide* GetGameGuide(engine::World& world, int level);
  GameGuide* Find(int level);
};

}  // namespace larder
