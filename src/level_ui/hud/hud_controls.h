// The HUD's controls. UIGameManager holds the pause and no-ads buttons and decides when an interstitial comes
// before the pause dialog (every second press, at most one every 180 s of wall-clock time). UIGameItemButtonPack
// is one of the four in-level booster buttons: locked with its level, unlocked with the count held or a buy sign,
// a hint pulse; a press uses one or offers to buy one. UIGameCollectSlot shows the level's collect goods and how
// many were taken; UIGameCollects and UITaskCollectSlot are the picture and task slots a layout may carry.
// Components of the HUD's nodes in the level scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace larder {

class GameRunningData;
class GameObjectState;
class ItemSprites;
class ToolJson;
class UITexts;
class UINumbers;
struct GridItem;

class UIGameManager : public engine::Component {
 public:
  static UIGameManager* Ins() { return ins_.Get(); }
  int ExecutionOrder() const override { return 1; }
  static constexpr double kInterstitialGapSeconds = 180;

  int showPauseDialogCount = 0;
  engine::LocalTime lastShowPauseDialogTime{};

  void OnClickSetDialogButton();
  void OnClickNoAdButton() { ShowADDialog(); }
  // The no-ads offer, unless a tutorial of the level runs or a booster acts.
  void ShowADDialog();
  // Openers of the revive offer for each failure, for bindings; the level's own failures open it themselves.
  void OnShowNoElemnetSearchDialog();
  void OnShowTimeUpDialog();
  void OnBuyDestoryItemDialog();
  void UpdateNoADUI() {}
  // Presses are refused while a tutorial of the level runs or a booster acts.
  static bool Blocked();

 protected:
  void OnCreate() override;

 private:
  void OpenPause();
  static inline engine::Ref<UIGameManager> ins_;
};

class UIGameItemButtonPack : public engine::Component {
 public:
  int ExecutionOrder() const override { return 5; }
  std::string itemKey;
  engine::Ref<UINumbers> toolsNumber;
  engine::Ref<UITexts> unlockLevel;
  engine::Ref<GameObjectState> state;
  // The part of the button that moves (the hint pulse).
  engine::Ref<engine::Node> body;
  static inline engine::Ref<UIGameItemButtonPack> hintButton;

  // The boosters a button can stand for ("" for none).
  static std::vector<std::string> GetItems() { return {"", "tol_06", "tol_07", "tol_08", "tol_09"}; }
  ToolJson* GetToolJson();
  void UpdateItemStatus();
  void UpdateToolsCount();
  void PlayHint();
  void StopHint();
  static void StopHintButton();
  void OnButtonClick();

 protected:
  void OnStart() override { UpdateItemStatus(); }

 private:
  ToolJson* toolJson_ = nullptr;
  engine::Tween hintTween_;
};

class UIGameCollectSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> collectIcon;
  engine::Ref<UITexts> collectCount;

  void UpdateUI(const GridItem* kind);
  void Refresh();

 protected:
  void OnStart() override;
};

// A picture of a goods kind.
class UIGameCollects : public engine::Component {
 public:
  engine::Ref<engine::Image> collectImage;
  void SetGridItem(const GridItem* kind);
};

// A collect task's picture, count and pulse; the first one made is Ins.
class UITaskCollectSlot : public engine::Component {
 public:
  static UITaskCollectSlot* Ins() { return ins_.Get(); }
  engine::Ref<engine::Image> collectIcon;
  engine::Ref<UITexts> collectCount;
  engine::Ref<ItemSprites> itemSprites;
  engine::Ref<engine::Animator> animatorState;

  void SetImage(const std::string& taskId);
  void SetText(int count);
  void PlayAnimation();

 protected:
  void OnCreate() override {
    if (!ins_) ins_ = this;
  }

 private:
  static inline engine::Ref<UITaskCollectSlot> ins_;
};

// Marks the HUD's root.
class UIGameMain : public engine::Component {};

}  // namespace larder
