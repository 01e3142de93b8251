// The level-start dialog ("0008"): the level's number, the streak badge, the three pre-level booster slots, a
// video that gives all three for the next level, and one activity strip below. Its begin checks a life and
// enters the level; inside the running level it applies the picks at once; opened by the win screen it runs
// the action it was given. A guide mode teaches one pre-level booster. The win-streak detail ("0040") explains
// the streak's extra seconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UITexts;
class UIButton;
class UIADButtoBlockAdapter;
class ToolJson;
class LvStartBottomDialog;

// One pre-level booster slot: locked, owned with its count, in unlimited-use time with its countdown, or
// picked; a tap picks, unpicks or offers to buy one.
class LvPropSelItem : public engine::Component {
 public:
  std::string toolId;
  bool isGuideUse = false;
  bool playOnAnimation = false;
  engine::Ref<UITexts> lvlimitText;
  engine::Ref<UITexts> timeText;
  engine::Ref<UITexts> numText;
  // The looks of the states: locked, owned (count badge), none owned (plus badge), timed, picked, busy level.
  engine::Ref<engine::Node> lockedNode, unlockedNode, countNode, plusNode, timeNode, okMark, onMark;
  std::function<void()> OnSelectedChangeAction;
  bool isSelected = false;

  const ToolJson* GetToolJson();
  bool IsUnLock();
  bool IsSelected() const { return isSelected; }
  void UpdateUI();
  void UpdateTime();
  void OnItemClick();
  // The picked tick's one place: the tile's top corner, where the count stands while the booster is not picked.
  static void PlaceTick(engine::Node& tick);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  const ToolJson* toolJson_ = nullptr;
  float timeTick_ = 0;
};

// What the dialog shows, filled by its view.
struct LvStartPanel {
  engine::Ref<UITexts> lvText;
  std::vector<engine::Ref<LvPropSelItem>> itemSlots;
  engine::Ref<engine::Node> streakBadge;
  std::vector<engine::Ref<engine::Node>> streakSteps;
  engine::Ref<UIButton> okButton, adButton;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<UITexts> todayBuyTimes;
};

class LvStartDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0008";
  static constexpr const char* kVideoPlacement = "free_gift_1";

  // Set by the openers before the dialog shows; see Open.
  static inline std::function<void()> OnButtonClickAction;
  static inline bool hideCloseButton = false;
  static inline bool isGuideDialog = false;
  static inline std::string guideToolId;

  LvStartPanel clip;
  engine::Ref<engine::Node> guideState;
  engine::Ref<engine::Node> guideButton;
  std::vector<engine::Ref<engine::Node>> guideMarks;  // S1 to S3: the hammer, the time, the stars
  engine::Ref<LvStartBottomDialog> lvStartBottomDialog;
  bool isClickable = false;
  bool isGuide = false;
  // This opening's own copy of `hideCloseButton`: the stored flag holds for one opening only, so a dialog
  // opened by its nickname (the home's level button) after a tutorial's still has its close button.
  bool closeHidden = false;
  std::string toolId;

  // A plain open: no stored action, the close button shown.
  static LvStartDialog* Open();
  // The win screen's open: `buttonAction` replaces the begin's own road.
  static LvStartDialog* Open(std::function<void()> buttonAction, bool hideClose);
  static LvStartDialog* OpenGuideDialog(std::function<void()> buttonAction, const std::string& toolId);

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitPopButton() override;
  void OnInitUI() override;
  void UpdateUI();
  void OnBeginClick();
  void OnAdClick();
  void OnGuideClick();
  void OnClickCloseButton();
  void ShowWinInfo();

 private:
  void UpdateAD();
};

// The level-start dialog without the streak badge and the activity strips ("0013"): the level's number, the three
// pre-level booster slots, begin and a video shown only while all three boosters are unlocked. Its begin checks a
// life and enters the level, which applies the picks as after "0008".
class LvStartNoStreakDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0013";
  engine::Ref<UITexts> lvText;
  std::vector<engine::Ref<LvPropSelItem>> itemSlots;
  engine::Ref<engine::Node> adBtn;

  static LvStartNoStreakDialog* Open();
  void OnInitUI() override;
  void OnBeginClick();
  void OnAdClick();
};

class WinningStreakDetailDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0040";
  static WinningStreakDetailDialog* Open();
  void OnContinueClick() { CloseDialog(); }
};

void BuildLvStartDialog(engine::Node& root);
void BuildLvStartNoStreakDialog(engine::Node& root);
void BuildWinningStreakDetailDialog(engine::Node& root);

}  // namespace larder
