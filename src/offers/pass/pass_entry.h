// The ways to the royal pass: the home logic that shows the pass's icon once the pass is unlocked (unlocking it
// on the spot when the level about to be played reaches the configured one), the icon itself with the count of
// tiers to claim or unlock, the next tier's key bar and a countdown, the royal track's sales page ("0015") and
// the page that tells how the pass works ("0016"). The icon and logic belong to the home scene.
#pragma once

#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/node.h"
#include "mainscene/home/main_scene_tasks.h"
#include "offers/logic_testable.h"
#include "offers/pass/pass_dialog.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class TimerClip;
class ShopJson;
class UITexts;
class UIButton;
class PassActivityUI;

class PassCheckLogic : public MainSceneBaseLogic, public ILogicTestable {
 public:
  engine::Ref<PassActivityUI> passActivityUI;

  void OnLogicInit() override;
  void OnClose() override;
};

class PassActivityUI : public engine::Component {
 public:
  engine::Ref<UITexts> timeText, numText;
  engine::Ref<engine::Node> bar, badge;
  // Base: the next tier's key bar; Extra: the count of tiers waiting.
  ObjectState objectState = ObjectState::Base;
  std::shared_ptr<TimerClip> timerClip;
  float timing = 0;

  void UpdateUI();
  void UpdateText();
  int GetPassCount() const;
  float GetPassProgress() const;
  static std::string GetLeftTimeStrDHM(const engine::LocalTime& end);
  void OnClickButton();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

class PassDetailDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0015";
  engine::Ref<UITexts> costText, timeText, livesText;
  engine::Ref<GameObjectState> buyState;
  std::string shopItemId = "1";
  ShopJson* shopJson = nullptr;
  std::shared_ptr<TimerClip> timerClip;
  float timming = 0;

  static PassDetailDialog* Open();
  void OnInitUI() override;
  void UpdateUI();
  void OnBuyClick();
  // What a completed purchase changes besides the shop row's own grant; it runs with or without the dialog.
  static void OnShopItemPurchaseComplete();

 protected:
  void OnUpdate() override;
};

class PassDesDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0016";
  static PassDesDialog* Open();
  void OnContinueClick() { CloseDialog(); }
};

// Places the logic in the home's logic list and the icon at the head of the right column.
void AddPassToHome(engine::Node& homeRoot);

}  // namespace larder
