// The remove-ads offer ("shop" row "2") and the 7-day product that keeps the banner and the interstitials
// away for 604800 seconds: the dialog "9900" that sells both, the home screen's slot and the level HUD's item
// that advertise it while it can be bought, and the 7-day grant, which must also work for a purchase that
// completes after a restart (RegisterNoAd7DayGrant). Each component belongs to its node.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class GameObjectState;
class ShopJson;
class UIButton;
class UIDateTimeWidget;
class UITexts;

// The 7-day product, from the game's platform settings; app/ sets it.
struct NoAd7DaySettings {
  std::string sku;
  float dollars = 2.99f;
  static NoAd7DaySettings& Of(engine::World& world);
};

// Starts (or restarts) the 7-day period, saves it and takes the banner down now.
void GrantNoAd7Days();
// Lets a completion of the 7-day product that arrives without a request of this run still grant it.
void RegisterNoAd7DayGrant(engine::World& world);

// Registers that grant once the purchase entry point exists; a persistent object after the platform's.
class NoAd7DayGrant final : public engine::Component {
 protected:
  void OnCreate() override { RegisterNoAd7DayGrant(GetWorld()); }
  void OnStart() override { RegisterNoAd7DayGrant(GetWorld()); }
};

class UIBuyNoADDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "9900";
  static constexpr int kSevenDaySeconds = 604800;

  std::string shopJsonId = "2";
  std::string sku7D;
  engine::Ref<UITexts> priceText;
  engine::Ref<UITexts> priceText7D;
  engine::Ref<UIDateTimeWidget> timeString;
  engine::Ref<GameObjectState> objectState;
  engine::Ref<UIButton> buy7d;
  ShopJson* shopJson = nullptr;

  static UIBuyNoADDialog* Open();

  void OnInitUI() override;
  ShopJson* GetShopJson();
  void UpdateUI();
  void OnClickBuyButton();
  void OnShopItemPurchaseComplete();
  void On7DayButtonClick();

 private:
  void ShowRunning();
};

// The home screen's remove-ads slot: on while row "2" can be bought.
class UIMainSceneNoADSlot final : public engine::Component {
 public:
  std::string shopJsonId = "2";
  ShopJson* shopJson = nullptr;

  void UpdateUI();

 protected:
  void OnStart() override { UpdateUI(); }
};

// The level HUD's remove-ads item: the HUD says whether this level may show it.
class UINoADItem final : public engine::Component {
 public:
  std::string shopJsonId = "2";
  ShopJson* shopJson = nullptr;

  void UpdateUI(bool showShow);
};

void BuildBuyNoADDialog(engine::Node& root);
DialogTemplate UIBuyNoADDialogTemplate();
// A round remove-ads button under `parent` that opens "9900" (`onClick` may add a condition first).
UIMainSceneNoADSlot& BuildNoADSlot(engine::Node& parent, std::function<void()> onClick = {}, float size = 150);
UINoADItem& BuildNoADItem(engine::Node& parent, std::function<void()> onClick = {});

}  // namespace larder
