// Star exchange on screen: the home logic that starts a run inside its three-day window and queues the pop-up,
// the home icon with its countdown and red point, and the dialog "0620" with the stars counted in this run and
// one row per step, paid with counted stars or a rewarded video. The record pays, grants and moves on in one
// call; a row then only folds away, and a row that has begun to fold ignores taps.
#pragma once

#include <functional>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "offers/logic_testable.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class StarExchangeRecords;
class StarExchangeIcon;
class StarExchangeDialog;
class UIButton;
class UITexts;
struct StarExchangeStep;

StarExchangeRecords* StarExchangeRecord();

// A video of the step `idx` watched to its end: that step, if still current, is granted and passed.
bool PayStarExchangeVideo(int idx);

class StarExchangeLogic : public engine::Component, public ILogicTestable {
 public:
  engine::Ref<StarExchangeIcon> iconObject;

  int ExecutionOrder() const override { return 15; }
  void UpdateIcon();
  void OnClose() override;

 protected:
  void OnStart() override;
};

class StarExchangeIcon : public MainSceneActivityIcon {
 public:
  engine::Ref<UITexts> timeText;
  engine::Ref<engine::Node> redPoint;
  engine::LocalTime endTime;

  int ExecutionOrder() const override { return 115; }
  void OnIconStart() override;
  void OnButtonClick() override;
  void UpdateTimeEnd();
  void RefreshTime();
};

class StarExchangeStepPanel : public engine::Component {
 public:
  engine::Ref<engine::Node> itemLayout, lockMark, arrow;
  engine::Ref<UITexts> starText;
  engine::Ref<UIButton> starButton, adButton;
  engine::Ref<StarExchangeDialog> starExchangeDialog;
  int idx = 0;
  bool isVideo = false;
  bool isPlayingAd = false;
  bool isHide = false;

  void UpdateUI(const StarExchangeStep& step);
  void UpdateButtonBlock();
  void OnClickButton();
  void PlayHideAnimation();
  void ShowOff();
  // A later step: its lock stands where its button will be.
  void UpdateLock();
  // A rewarded video can be shown now (asked without a placement: no daily cap applies).
  bool HasVideo() const;

 protected:
  void OnUpdate() override;

 private:
  bool videoReady_ = false;
};

// The dialog's flights: a paid row's reward cell leaves its row for `itemPos`, over the rows, on
// `animationLayout`.
class StarExchangeAnimation : public engine::Component {
 public:
  engine::Ref<engine::Node> animationLayout, itemPos;

  void PlayItemAnimation(StarExchangeStepPanel& stepPanel, const std::function<void()>& OnCompleteAction);
};

class StarExchangeDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0620";
  static inline std::function<void()> OnCloseAction;
  static inline engine::Ref<StarExchangeDialog> openDialog;

  engine::Ref<UITexts> time, starCount;
  engine::Ref<engine::Node> rowsContent;
  engine::Ref<StarExchangeAnimation> starExchangeAnimation;
  std::vector<engine::Ref<StarExchangeStepPanel>> rows;
  engine::LocalTime endTime;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogClosing() override;
  void UpdateStarCount();
  void UpdateSetpList();
  void UpdateTime();
  void ShowTaken(int idx);
  // Closes the dialog when no row is left.
  void OnHideStepPanel();
};

void AddStarExchangeToHome(engine::Node& homeRoot);
std::vector<DialogTemplate> StarExchangeDialogs();
// What the win screen asks: a step now affordable, or a run started just now, calls the player home.
bool StarExchangeCallsHome();

}  // namespace larder
