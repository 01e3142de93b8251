// The parts a shop tile is built from: the purchase button with its price and its Open / AD / Close looks, the
// list of rewards, and two countdowns (to the row's own time limit, and the 7-day window of the time-limited
// pack). Each part belongs to its own node below the tile and refreshes itself on the events it listens to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/canvas/image.h"
#include "engine/world.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/listener_list.h"

namespace larder {

class GameObjectState;
class ItemSprites;
class TimerClip;
class UIButton;
class UIDateTimeWidget;
class UITexts;

class UIShopPurchaseButton final : public UIShopItemPackAdapter {
 public:
  // What the Close look says: sold out (for today), or for a video row that no video is ready yet.
  static constexpr const char* kSoldOutText = "tx1511";
  static constexpr const char* kNoVideoText = "tx1523";

  engine::Ref<UITexts> priceText;
  engine::Ref<GameObjectState> states;
  engine::Ref<UIButton> adButton;
  engine::Ref<UITexts> closeText;
  ListenerList<> OnIsBuyEnabledEvent;
  ListenerList<> OnIsPurchasedEvent;

  void OnPartStart() override;
  void UpdateUI() override;
  void OnClickBuyButton();
  void OnClickADButton();

 protected:
  // A row counted per day opens again at midnight, also while the screen stays open.
  void OnUpdate() override;

 private:
  void Apply(int state);
  void SayClosed(const char* text);
  double shownDay_ = -1;
};

// One reward of a tile: its icon and its amount, or its duration for a timed reward.
class UIShopItemTol final : public engine::Component {
 public:
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<UITexts> itemText;
  engine::Ref<ItemSprites> itemSprites;

  void UpdateUI(const Tol& tol);
};

class UISIPRewardGroup final : public UIShopItemPackAdapter {
 public:
  engine::Ref<UITexts> goldText;
  // Builds one UIShopItemTol on the node it is given.
  engine::Template shopItemTemplate;
  engine::Ref<engine::Node> layout;
  std::vector<engine::Ref<UIShopItemTol>> itemTols;
  bool built = false;

  void UpdateUI() override;
};

// Shows whether the row can still be bought (Open) or not (Close).
class UISIPNoDialog final : public UIShopItemPackAdapter {
 public:
  engine::Ref<GameObjectState> buyState;

  void UpdateUI() override;
};

// Counts down to the row's own time limit and hides the tile when it is reached.
class UITimeLimitPack final : public UIShopItemPackAdapter {
 public:
  engine::Ref<UIDateTimeWidget> timeText;

  void InitStart(UIShopItemPack& pack, ShopJson* row) override;
  void UpdateUI() override {}
};

// The time-limited pack's 7-day window, which starts the first time such a tile starts.
class UITimeLimitPackLogic final : public UIShopItemPackAdapter {
 public:
  static constexpr const char* TimeLimitKey = "TimeLimitPack";
  static constexpr int kWindowSeconds = 7 * 24 * 3600;

  engine::Ref<UITexts> timeText;
  std::string languageKey = "tx0013";
  std::shared_ptr<TimerClip> timerClip;
  std::string languageText;
  float timing = 0;

  // `text` with "[val1]" replaced by the whole days and "[val2]" by the remaining hours of `secondsLeft`.
  static std::string FillDaysHours(std::string text, double secondsLeft);

  void InitStart(UIShopItemPack& pack, ShopJson* row) override;
  void UpdateUI() override {}
  void UpdateText();

 protected:
  void OnUpdate() override;

 private:
  void SwitchTileOff();
};

}  // namespace larder
