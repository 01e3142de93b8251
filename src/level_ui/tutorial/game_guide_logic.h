// The level scene's tutorial controller (Ins) and the adapters that play each kind of tutorial. On its first
// frame the controller picks the current level's tutorial and starts its adapter (or, when there is none, applies
// the boosters picked before the level); the level reports progress through DoNext, and a finished tutorial is
// saved as passed and only then lets the picked boosters act. It also starts the level's banner and the
// "level_enter" event. It is the gameplay's tutorial port: while a tutorial of levels 2 to 8 runs the board
// takes no drags.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/ports.h"

namespace larder {

class GameGuide;
class GoodPrefab;
class Grid;
class UIGuideNewDialog;

class GameGuideAdapter : public engine::Component {
 public:
  int level = 0;
  GameGuide* gameGuide = nullptr;

  virtual void OnGuideStart(GameGuide& guide);
  virtual void OnStep(GameGuide& /*guide*/) {}
  void DoNext();
  void CallFinish();
};

class GameGuideLogic : public engine::Component, public LevelGuidePort {
 public:
  static GameGuideLogic* Ins() { return ins_.Get(); }
  int ExecutionOrder() const override { return 2; }
  static constexpr const char* toolIds[] = {"tol_03", "tol_04", "tol_05"};

  std::vector<engine::Ref<GameGuideAdapter>> adapters;
  bool disableNewGuide = false;
  engine::Ref<UIGuideNewDialog> guideNewDialog;
  engine::Ref<GameGuideAdapter> guideAdapter;
  // What the ports hold weakly: it goes with this component.
  std::shared_ptr<GameGuideLogic> portHandle;
  // Opens the level-start dialog in its guide mode for a booster picked before levels (its guide button calls
  // DoNext); true when it opened. Without it the unlock dialog announces the booster.
  static inline std::function<bool(engine::World&, const std::string&)> openLevelStartGuide;

  static bool HasGuide();
  static bool HasDialog();
  static bool HasDialog(int level);
  static bool HasGuide21();
  static bool HasGuideOf(int from, int to);
  bool HasNewGuideDialog();
  void ShowNewGuideDialog(std::function<void()> action);
  bool HasUnlockTool() const;
  GameGuideAdapter* GetNextGuide();
  GameGuideAdapter* GetGameGuideAdapter(GameGuide& guide);
  void StartGuide();
  void DoGameGuideFinish();
  int CurrentLevel();

  // LevelGuidePort
  bool HasGuide28() override { return HasGuideOf(2, 8); }
  int RunningGuideLevel() override { return guideAdapter ? guideAdapter->level : 0; }
  std::string RunningGuideItem() override;
  void DoNext() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Drop();
  static inline engine::Ref<GameGuideLogic> ins_;
};

// Level 1: a hand sweeps a goods onto the shelf whose front holds two of its kind, at the start and after the
// first set; the second set cleared passes the tutorial.
class GameGuideAdapterLv1 : public GameGuideAdapter {
 public:
  engine::Ref<engine::Node> pointer;
  engine::Ref<engine::Node> hintText;
  engine::Ref<GoodPrefab> moveGoods;
  engine::Ref<Grid> moveToGrid;
  int stepOffset = 0;
  bool isRunning = false;
  float timing = 0;

  void OnStep(GameGuide& guide) override;
  void ShowAnimation();

 protected:
  void OnUpdate() override;
};

// Level 21: the pointer and a line of text show the collect goods; tapping it takes it and passes the tutorial.
class GameGuideAdapterCollect : public GameGuideAdapter {
 public:
  engine::Ref<engine::Node> canvas;
  engine::Ref<engine::Node> text;
  engine::Ref<engine::Node> worldPointer;
  engine::Ref<GoodPrefab> collectItem;

  void OnStep(GameGuide& guide) override;
};

// Levels 2 to 8: the unlock dialog, three boosters flying into their button and a finger on it until it is used;
// a booster picked before levels is granted, announced, and used once for free.
class GameGuideAdapterUnlockItem : public GameGuideAdapter {
 public:
  // The finger and its ring over one booster button, and where each button is.
  engine::Ref<engine::Node> guideState;
  engine::Ref<engine::Node> guideLine;
  std::function<engine::Node*(const std::string&)> buttonOf;
  static constexpr int kInLevelGrant = 3;
  static constexpr float kUseDelay = 0.35f;

  void OnStep(GameGuide& guide) override;

 private:
  // The level's new-feature panel first when it has one, then the next step.
  void PanelThenNext();
  void InLevelStep(GameGuide& guide);
  void PreLevelStep(GameGuide& guide);
  void ShowFinger(const std::string& toolId);
  void HideFinger();
};

}  // namespace larder
