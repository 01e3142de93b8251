// The piggy bank on screen: the home logic that starts the bank and queues its pop-up, its icon in the left
// column (the gold held, or the time a full bank waits for a buyer), the dialog "0660" that sells it, and the
// widget on the win screen that flies the coins of a win into the pig. A purchase pays what the bank held when it
// began, through the record, also when it completes after a restart or after the bank emptied meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "engine/clock.h"
#include "liveops/race_home.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class PiggyBankRecord;
class UITexts;

PiggyBankRecord* PiggyBank();

class PiggyBankMainSceneIcon : public MainSceneActivityIcon {
 public:
  engine::Ref<UITexts> goldCount;
  // After the home logic (8), whose first frame ends or restarts a full bank's wait that passed while the game
  // was closed; the icon's countdown then sees the bank as it is now.
  int ExecutionOrder() const override { return 112; }
  void OnIconStart() override;
  void OnUpdateIconState() override;
  void OnButtonClick() override;
  void OnCountdownOvertimeTime() override;
};

class PiggyBankMainSceneLogic : public engine::Component {
 public:
  // The bank's pop-up of the home queue: marks it shown and opens the dialog, finished when that closes.
  class PiggyBankTask : public RaceTask {
   public:
    PiggyBankTask();
  };

  engine::Ref<PiggyBankMainSceneIcon> iconObject;
  int ExecutionOrder() const override { return 8; }
  void UpdateIconState();
  void CheckAutoPop();
  // Hides the icon.
  void OnClose();

 protected:
  void OnStart() override;
};

class PiggyBankStartDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0660";
  static constexpr float kPrice = 2.99f;
  static inline std::function<void()> OnCloseAction;
  engine::Ref<engine::Node> progress, buttonObject, fillHint, timeCounterObject;
  engine::Ref<UITexts> goldText, buyableText, capText, timeCounter, priceText;
  engine::LocalTime countdownTime;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void UpdateUI();
  void OnButtonJoinClick();
  void OnDialogClosing() override;
  // Once a second while the dialog is open: the full bank's time left, or, once it has run out, the dialog
  // closes and the bank cools down.
  virtual void OnShowCountdownTime();
};

// Pays a completed purchase of the bank: the held amount once, told by the reward dialog. Safe to call from a
// store answer that outlived the dialog, or one that arrives after a restart.
void CompletePiggyBankPurchase();

class PiggyBankSucceedIcon : public engine::Component {
 public:
  engine::Ref<UITexts> goldCount;
  engine::Ref<engine::Node> animationFolder, goldStartPos, goldEndPos;
  int shown = 0;
  int coinsLanded = 0;

  bool ShouldPlayAnimation() const;
  void PlayAnimation();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float countFrom_ = 0, countTo_ = 0, countTime_ = -1;
};

std::vector<DialogTemplate> PiggyBankDialogs();
void AddPiggyBankToHome(engine::Node& homeRoot);
// The win screen's widget in the pig's place.
void BuildPiggyBankSucceedIcon(engine::Node& pig);

}  // namespace larder
