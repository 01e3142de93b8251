// The lives dialog ("0002"): the lives held and the recovery countdown, a full refill for coins and one life for
// a rewarded video (counted against the day's cap), optionally going straight on into the level. Opened by the
// level button without lives and by the "+" of the lives bar.
#pragma once

#include <memory>

#include "mainscene/home/home_shell.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;
class TimerClip;

class PowerDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0002";
  static constexpr const char* kPlacement = "energy_get";
  static inline bool isStartGame = false;

  engine::Ref<UITexts> powerText, timeText, goldcostText, todayTime, stateText;
  // 0 full, 1 refilling, 2 unlimited-life time.
  std::vector<engine::Ref<engine::Node>> fullState;
  int shownState = -1;

  static PowerDialog* Open(bool startGame);
  // Callers that cannot name this class (the level's dialogs) open it by nickname with `startGame` as its one
  // parameter.
  void OnInitParam(const UiParams& params) override;
  void OnInitUI() override;
  void UpdateTime();
  void UpdateUI();
  void OnAddPower_GoldClick();
  void OnAddPower_AdClick();
  void OnAddGoldClick();
  // Whether a refill makes sense now; says why not with a tip.
  bool PowerCheck();
};

// A small lives widget: the lives held, the countdown and the same three states as the dialog, redrawn on every
// change of lives and its countdown every half second.
class PowerUI : public FollowingWidget {
 public:
  engine::Ref<UITexts> powerText, timeText, fullText;
  // 0 full, 1 refilling, 2 unlimited-life time.
  std::vector<engine::Ref<engine::Node>> fullState;
  int shownState = -1;

  void UpdateUI();
  void UpdateTime();

 protected:
  void Follow() override;
  void Unfollow() override;
};

void BuildPowerDialog(engine::Node& root);
// The lives dialog in a scene's list; the level scene lists it too, for a retry without lives.
DialogTemplate PowerDialogTemplate();

}  // namespace larder
