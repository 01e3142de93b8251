// The flower house's other screens: the flower pass with its tiers, count-up and gold track ("0756"), the flower
// shop's packs ("0755") and the dialog where one flower is grown, harvested and its start rewards claimed
// ("0751"). Each tap calls one record step that pays, marks and grants together; the screens then show it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "framework/core/singleton.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace engine {
class ScrollRect;
}

namespace larder {

class UITexts;
class UIButton;
class UIDateTimeWidget;
class FlowerID;
class FlowerBillboard;
class FlowerShopItemPack;
class FlowerCount;
class FlowerIcon;
class FlowerStepIcon;
class FlowerGuideEvents;
class FlowerGuideLayer;
class FlowerPassJson;
class FlowerPassRecord;
class FlowerHouseRecord;

// One tier of the pass: its number, its free and gold reward, its bar and its claim.
class FlowerPassSlotGroupItem : public engine::Component {
 public:
  // The unlock's flourish: the lock bursts off, then the claim pops in.
  static constexpr float kUnlockClip = 0.45f;
  int step = 0;
  engine::Ref<UITexts> idText;
  engine::Ref<engine::Node> badge, bar, claim, taken, locked, goldLock, freeCell, goldCell;
  std::function<void(FlowerPassSlotGroupItem&)> OnButtonClickAction;
  // The flourish runs: the row keeps its locked look until it ends.
  bool unlocking = false;

  void Setup(const FlowerPassJson& tier);
  void UpdateUI();
  // The tier has just unlocked (the record holds it already): the row's sound and flourish, then its new look.
  void PlayUnlock();
  void OnClickClaim();
  bool IsIntId(int value) const { return step == value; }
  // The row's tier; null when the table no longer holds its step.
  const FlowerPassJson* GetPassJson() const;
  void CheckButton() {}
};

// What the pass dialog advances every frame while it runs, and drops once it is finished.
class AnimationPack {
 public:
  virtual ~AnimationPack() = default;
  // One frame of `deltaTime` seconds.
  virtual void PlayUpdate(float deltaTime) = 0;
  virtual bool IsFinish() const = 0;
};

// The pass's count-up of water drops: the shown drops rise towards the real ones, more often and in larger
// steps for every unlocked tier. Finished once the shown drops have caught up.
class SimpleValueAnimation : public AnimationPack {
 public:
  explicit SimpleValueAnimation(float speed) : speed(speed) {}

  float speed;
  float timing = 0;

  void PlayUpdate(float deltaTime) override;
  bool IsFinish() const override;
};

class FlowerPassDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0756";
  static inline std::function<void()> OnCloseAction;
  // The count-up's pace: steps a second for each unlocked tier (at least one).
  static constexpr float kSpeed = 50;
  // The gold track's dollar price, as the payment reports it.
  static constexpr float kPrice = 2.99f;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  engine::Ref<engine::Node> progressWidget, scrollContent, purchaseButton, goldOwned, debugText;
  engine::Ref<UITexts> passStepText, purchaseText;
  engine::Ref<engine::ScrollRect> scrollView;
  std::vector<engine::Ref<FlowerPassSlotGroupItem>> groupItems;
  engine::Ref<FlowerGuideEvents> guide;
  engine::Ref<FlowerGuideLayer> guideLayer;
  bool isGuilding = false;
  // The count-up under way, if any.
  std::unique_ptr<AnimationPack> animationPack;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogClosing() override;

  void UpdateScrollView();
  void UpdateShowWaterDrop();
  void UpdateUI();
  void PlayStepUnlockAnimation(int step);
  void PlayWaterDropAnimation();
  void OnClickFlowerPassSlotGroupItem(FlowerPassSlotGroupItem& row);
  void OnClickPurchaseButton();
  void OnClickGuildText();
  void TakeGuildRewards();
  // The store's price of the gold track, or its dollar price while the store has reported none.
  static std::string GetPrice();
  // The price label with the store's price of the larger gold track; no screen shows that product.
  void UpdatePurchaseText();
  FlowerPassSlotGroupItem* RowOf(int step) const;

 protected:
  void OnUpdate() override;

 private:
  void CountUpFinished();
};

class FlowerShopDialog : public UIDialogAdapter, public Singleton<FlowerShopDialog> {
 public:
  static constexpr const char* kNickName = "0755";
  static inline std::function<void()> OnCloseAction;
  static FlowerShopDialog* GetEdiorIns(engine::World& world) { return FindActiveIns(world); }
  // The tiles run by themselves.
  std::vector<engine::Ref<FlowerShopItemPack>> shopItemPacks;

  static void Open(std::function<void()> onClose = {});
  void OnDialogClosing() override;
  // Buys a pack of the "flowershop" table; the grant does not need this dialog to be open.
  static void Buy(const std::string& packId);

 protected:
  void OnCreate() override {
    UIDialogAdapter::OnCreate();
    ClaimIns(*this, SingletonRule::LastWins);
  }
  void OnDestroy() override {
    ReleaseIns(*this);
    UIDialogAdapter::OnDestroy();
  }
};

// The flower dialog's animations: the hints on the can and the fertilizer, the watering and feeding, grown
// flowers appearing one after another and a harvest's flight to the stock counter.
class FlowerInfoEffect : public engine::Component {
 public:
  // The harvest's flights: five, this far apart; the harvest is told when the last has left.
  static constexpr int kFlights = 5;
  static constexpr float kFlightGap = 0.15f;
  // New grown flowers appear one after another, this far apart.
  static constexpr float kAppearGap = 0.2f;
  // How long the watering and the feeding play.
  static constexpr float kToolClip = 0.8f;
  engine::Ref<engine::Node> bottleHintEffect, fertilizerHintEffect, bottleEffect, fertilizerEffect;
  engine::Ref<engine::Node> flowerIconLayout, flowerIconTarget;
  // Grown-flower slots waiting for their appearance, first first.
  std::vector<engine::Ref<FlowerIcon>> playFlowerEffects;
  float timing = 0;

  void PlayBottleHintEffect();
  void PlayFertilizerHintEffect();
  void StopPlayBottleHintEffect();
  void StopFertilizerHintEffect();
  // The effect shows, plays, then `action` runs and it hides.
  void PlayBottleEffect(std::function<void()> action);
  void PlayFertilizerEffect(std::function<void()> action);
  // Queues a slot's appearance: it stays hidden until its turn comes.
  void PlayFlower(FlowerIcon& icon);
  bool IsWaiting(const FlowerIcon& icon) const;
  // The harvested flowers fly from their slot to the stock counter (the grant has been made already); `action`
  // runs once the flights are under way.
  void PlayFlowerIconEffect(FlowerIcon& icon, const std::string& flowerId, std::function<void()> action);

 protected:
  void OnUpdate() override;

 private:
  void PlayTool(engine::Ref<engine::Node> effect, std::function<void()> action);
};

class FlowerInfoDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0751";
  static inline std::string flowerInfoId = "ZH01";
  static inline std::function<void()> OnCloseAction;
  static constexpr int kSlots = 5;
  // A preview of a later level's start reward hides itself after this long.
  static constexpr float kPreviewShown = 3.5f;
  engine::Ref<FlowerCount> flowerCount, fertilizerCount, bottleCount;
  engine::Ref<UITexts> stateText, flowerLv;
  engine::Ref<FlowerID> flowerCenter;
  engine::Ref<engine::Node> progress, water, fertilizer;
  engine::Ref<engine::Node> iItemPanel, itemCells, itemClaim;
  engine::Ref<FlowerBillboard> billboard;
  engine::Ref<FlowerInfoEffect> flowerInfoEffect;
  FlowerHouseRecord* flowerHouseRecord = nullptr;
  std::vector<engine::Ref<FlowerIcon>> flowerIcons;
  std::vector<engine::Ref<FlowerStepIcon>> flowerStepIcons;
  engine::Ref<FlowerGuideEvents> guide;
  engine::Ref<FlowerGuideLayer> guideLayer;
  // The start reward shown for claiming (its level), or the level previewed; 0 for none.
  int claimable = 0;
  int previewing = 0;
  bool isRunning = false;
  float timming = 0;
  bool isPlayFertilizerAnimation = false;
  bool isHidingItemPanel = false;
  float hidingTimming = 0;
  float hidingDelay = kPreviewShown;
  bool isGuilding = false;

  static void Open(const std::string& fid, std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogClosing() override;

  // Shows the flower; the first time also its waiting start reward.
  void UpdateUI(bool firstUpdate = false);
  // The flower's pack changed: the dialog shows it.
  void OnStateUpdate() { UpdateUI(false); }
  void UpdateProgress();
  // A step icon's state: reward taken, reached, or not yet.
  void UpdateStepIcon(FlowerStepIcon& stepIcon);
  void UpdateStartRewards();
  void UpdateFertilizerBottleHintEffect();
  void ShowItemPanel(int level, bool clickable);
  void HideItemPanel();
  // A preview hides itself after its time.
  void HideItemPanelDelay(float delay);
  // The player's own taps; the tutorial guides them itself.
  void OnClickWaterBottle() {
    if (!isGuilding) Water({});
  }
  void OnClickFertilizer() {
    if (!isGuilding) Fertilize({});
  }
  // Each spends one can or fertilizer in the record's step and plays its effect; false when nothing could act.
  bool Water(const std::function<void()>& after);
  bool Fertilize(const std::function<void()>& after);
  void OnClickFlowerIcon(FlowerIcon& icon);
  void OnFlowerSetpIconClick(FlowerStepIcon& stepIcon);
  void OnClickItemPanel();
  void OnClickQuestionMark();
  void CheckFinish();

  void MarkGuild() { isGuilding = true; }
  void OnGuildeWaterBottle();
  void OnGuildeFertilizer();
  void OnGuildeClickFlower();

 protected:
  void OnUpdate() override;
};

// One flower of a harvest's flight, with the number its slot showed, under `layer`.
engine::Node& BuildFlyingFlower(engine::Node& layer, const std::string& flowerId, const std::string& number);
// A tier's row under the pass's list.
FlowerPassSlotGroupItem& BuildFlowerPassRow(engine::Node& content, const FlowerPassJson& tier);
std::vector<DialogTemplate> FlowerScreenDialogs();

}  // namespace larder
