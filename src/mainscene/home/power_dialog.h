// The lives dialog ("0002"): the lives held and the recovery countdown, a full refill for coins and one life for
// a rewarded video (counted against the day's cap), optionally going straight on into the level. Opened by the
// level button without lives and by the "+" of the lives bar.
#pragma once

#include <memory>

#include "ui/dialogs/ui_dialog_adapter.h"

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
  void OnInitUI() override;
  void UpdateTime();
  void UpdateUI();
  void OnAddPower_GoldClick();
  void OnAddPower_AdClick();
  void OnAddGoldClick();
  // Whether a refill makes sense now; says why not with a tip.
  bool PowerCheck();
};

void BuildPowerDialog(engine::Node& root);

}  // namespace larder
