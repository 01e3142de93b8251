/*
 * Drives the flower pass with its tiers and water-drop count-up, the purchase of shop packs, and
 * the dialog in which one flower is watered, fertilized and harvested. The records hold the state:
 * a tap asks a record to change it, and the widgets are then redrawn from it, partly through the
 * record's events. Clips and count-ups still run after the record has changed, so delayed
 * callbacks that touch a dialog hold an engine::Ref and test it first. What a dialog needs to know
 * is stored just before UIDialogMgr opens it. The tutorial steps go through the same records.
 */
#include "offers/flowers/flower_dialogs.h"

#include <algorithm>
#include <cmath>

#include "data/records/offers/flowers/flower_guide_record.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/anim/alpha_group.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "offers/flowers/flower_house.h"
#include "offers/flowers/flower_shop_json.h"
#include "offers/flowers/flower_widgets.h"
#include "offers/store_price.h"
#include "platform/ads/ad_logic.h"
#include "platform/purchase/pay_logic.h"
#include "platform/purchase/purchase_sdk.h"
#include "ui/kit/kit.h"
#include "ui/ports.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// The callback is moved out and the slot emptied before the call. It may open the same dialog
// again, which fills the slot anew; clearing the slot afterwards would wipe that new callback.
void RunClose(std::function<void()>& stored) {
  auto action = std::move(stored);
  stored = {};
  if (action) action();
}

void ShowGranted(const std::vector<Tol>& rewards) {
  if (!rewards.empty()) PrizeDialogMultiple::Open(rewards, false, {});
}

FlowerPassRecord* PassRecord() { return RecordMgr::Ins() ? &FlowerPassRecord::Load() : nullptr; }

FlowerGuideStep GuideStep() { return FlowerGuideRecord::Load().step; }

}  // namespace

// A tier's row.

void FlowerPassSlotGroupItem::Setup(const FlowerPassJson& tier) {
  step = tier.GetIntId();
  if (idText) idText->SetText(tier.id);
  UpdateUI();
}

void FlowerPassSlotGroupItem::UpdateUI() {
  FlowerPassRecord* record = PassRecord();
  if (!record) return;
  const bool isTaken = record->IsTake(step);
  const bool unlocked = record->HasUnlocks(step);
  const bool vip = FlowerPassRecord::HasVip();
  // A locked row offers no claim: only an unlocked, untaken tier shows its button.
  SetShown(claim, unlocked && !isTaken && !unlocking);
  SetShown(taken, isTaken);
  SetShown(locked, !unlocked || unlocking);
  SetShown(goldLock, !vip);
  if (bar) {
    const FlowerPassJson* tier = GetPassJson();
    float value = unlocked ? 1.0f : 0.0f;
    // The bar fills across this tier's own stretch of drops. With minSM 20, total 50 and 35 drops
    // shown it stands at 15 / 30, or 0.5; below 20 it stays at 0. A tier whose total does not
    // exceed minSM skips the division and stays empty until unlocked.
    if (!unlocked && tier && tier->total > tier->minSM) {
      value = std::clamp(
          static_cast<float>(record->showWaterDrop - tier->minSM) / static_cast<float>(tier->total - tier->minSM), 0.0f,
          1.0f);
    }
    kit::SetBar(*bar, value);
  }
}

void FlowerPassSlotGroupItem::PlayUnlock() {
  if (unlocking) return;
  // While this is set, UpdateUI keeps the lock up and the claim button back even if the record
  // already has the tier unlocked, so the lock is there to be animated.
  unlocking = true;
  UpdateUI();
  SoundTools::Play("lockBreak");
  if (badge) engine::Punch(*badge, engine::NodeChannel::Scale, {0.35f, 0.35f, 0}, kUnlockClip, 6);
  if (engine::Node* lock = locked.Get()) {
    // The lock swells, then bursts away.
    constexpr float swell = kUnlockClip * 0.45f;
    engine::Ref<engine::Node> lockRef(lock);
    engine::TweenScale(*lock, 1.5f, swell).SetEase(engine::Ease::OutBack).OnComplete([lockRef] {
      if (!lockRef) return;
      engine::TweenScale(*lockRef.Get(), 2.2f, kUnlockClip - swell).SetEase(engine::Ease::InQuad);
      engine::TweenAlpha(*lockRef.Get(), 0.0f, kUnlockClip - swell).SetEase(engine::Ease::InQuad);
    });
  }
  engine::Punch(Host(), engine::NodeChannel::Scale, {0.04f, 0.04f, 0}, kUnlockClip, 4);
  engine::Ref<FlowerPassSlotGroupItem> self(this);
  GameExtensions::StartDelayAction(*this, kUnlockClip, [self] {
    if (!self) return;
    // The flag falls before UpdateUI, which would otherwise keep the lock shown. Scale and alpha
    // go back to 1 because the clip left the node enlarged and transparent, and a later refresh
    // may show it again.
    self->unlocking = false;
    if (engine::Node* lock = self->locked.Get()) {
      lock->SetLocalScale(1.0f);
      if (auto* alpha = lock->Get<engine::AlphaGroup>()) alpha->SetAlpha(1);
    }
    self->UpdateUI();
    if (engine::Node* button = self->claim.Get(); button && button->ActiveSelf()) {
      button->SetLocalScale(0.2f);
      engine::TweenScale(*button, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
    }
  });
}

const FlowerPassJson* FlowerPassSlotGroupItem::GetPassJson() const {
  FlowerPassRecord* record = PassRecord();
  return record ? record->GetFlowerPassById(step) : nullptr;
}

void FlowerPassSlotGroupItem::OnClickClaim() {
  if (OnButtonClickAction) OnButtonClickAction(*this);
}

// The pass.

void FlowerPassDialog::Open(std::function<void()> onClose) {
  // Stored before the manager opens the dialog, for OnDialogClosing to run. Passing no callback
  // also clears one left from an earlier opening.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<FlowerPassDialog>(kNickName);
}

void FlowerPassDialog::OnDialogClosing() { RunClose(OnCloseAction); }

void FlowerPassDialog::OnInitUI() {
  FlowerPassRecord* record = PassRecord();
  if (!record) return;
  SetShown(debugText, UiPorts::Of(GetWorld()).IsDebug());
  // Rows come first: UpdateUI walks groupItems and, through UpdateShowWaterDrop, looks up the
  // current tier's row there.
  UpdateScrollView();
  UpdateUI();
  engine::Ref<FlowerPassDialog> self(this);
  // The event also arrives from the count-up's own steps. A running animationPack is left alone,
  // since a new one would throw away its timing.
  record->GetOnWaterDropChangeEvent().AddListener(*this, [self] {
    if (!self) return;
    self->UpdateShowWaterDrop();
    FlowerPassRecord* r = PassRecord();
    if (r && r->waterDrop != r->showWaterDrop && !self->animationPack) self->PlayWaterDropAnimation();
  });
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
  // The answer is taken once, so the two delayed actions below follow the same branch even if the
  // guide step changes between them.
  const bool guided = FlowerGuideRecord::Load().IsStep(FlowerGuideStep::ShowPassDialog);
  GameExtensions::StartDelayAction(*this, 0.25f, [self, guided] {
    if (!self) return;
    if (guided) {
      self->isGuilding = true;
      return;
    }
    FlowerPassRecord* r = PassRecord();
    const FlowerPassJson* current = r ? r->GetCurrentFlowerPassStep() : nullptr;
    FlowerPassSlotGroupItem* row = current ? self->RowOf(current->GetIntId()) : nullptr;
    if (row && self->scrollView) GameExtensions::SnapTo(*self->scrollView.Get(), row->Host(), 400, 400);
  });
  // The count-up waits until after the scroll to the current row, 0.55 against 0.25 seconds. In
  // the tutorial the list is instead fixed at scroll position 1 and the first text goes up;
  // OnClickGuildText then starts the count-up.
  GameExtensions::StartDelayAction(*this, 0.55f, [self, guided] {
    if (!self) return;
    if (!guided) {
      self->PlayWaterDropAnimation();
      return;
    }
    self->isGuilding = true;
    if (self->scrollView) {
      self->scrollView->SetVerticalNormalizedPosition(1);
      self->scrollView->vertical = false;
      self->scrollView->StopMovement();
    }
    SetGuideStep(FlowerGuideStep::ShowPassDialogText1);
  });
  if (!guide) return;
  using S = FlowerGuideStep;
  guide->OnBeforeNewStepEvent = [self] {
    if (self && self->guideLayer) self->guideLayer->Hide();
  };
  // Builds a guide handler that shows one text and runs the given method when the layer calls
  // back. Both levels of callback test self, because the dialog may be gone by the time either
  // runs.
  auto text = [self](const char* id, void (FlowerPassDialog::*method)()) {
    return [self, id, method] {
      if (!self || !self->guideLayer) return;
      self->guideLayer->ShowText(id, [self, method] {
        if (self) (self.Get()->*method)();
      });
    };
  };
  guide->guideEvents = {
      {S::ShowPassDialogText1, text("tx2575", &FlowerPassDialog::OnClickGuildText)},
      {S::ShowPassDialogText2, text("tx2576", &FlowerPassDialog::OnClickGuildText)},
      {S::ShowPassDialogPointer,
       [self] {
         if (!self || !self->guideLayer) return;
         FlowerPassRecord* r = PassRecord();
         engine::Node* on = nullptr;
         // Picks the first unlocked tier, in the record's order, that is not taken and has a row
         // with a claim button. With no record the loop runs over an empty list and no pointer is
         // shown.
         for (int step : r ? r->unlocks : std::vector<int>{}) {
           FlowerPassSlotGroupItem* row = self->RowOf(step);
           if (row && !r->IsTake(step) && row->claim) {
             on = row->claim.Get();
             break;
           }
         }
         auto take = [self] {
           if (!self) return;
           self->TakeGuildRewards();
           SetGuideStep(FlowerGuideStep::ShowPassDialogTakeRewards);
         };
         if (on) {
           self->guideLayer->ShowPointer(on, "tx2577", take);
         } else {
           // Nothing to claim: the claim step moves on.
           take();
         }
       }},
      {S::ShowPassDialogTakeRewards, text("tx2578", &FlowerPassDialog::CloseDialog)},
  };
}

void FlowerPassDialog::UpdateScrollView() {
  FlowerPassRecord* record = PassRecord();
  if (!record || !scrollContent) return;
  GetWorld().DestroyChildren(*scrollContent);
  groupItems.clear();
  const auto* rows = FlowerPassRecord::GetFlowerPassJsons();
  if (!rows) return;
  engine::Ref<FlowerPassDialog> self(this);
  for (const auto& tier : *rows) {
    FlowerPassSlotGroupItem& row = BuildFlowerPassRow(*scrollContent, *tier);
    row.OnButtonClickAction = [self](FlowerPassSlotGroupItem& clicked) {
      if (self) self->OnClickFlowerPassSlotGroupItem(clicked);
    };
    row.Setup(*tier);
    tier->SetUserObject(&row);
    groupItems.emplace_back(&row);
  }
}

FlowerPassSlotGroupItem* FlowerPassDialog::RowOf(int step) const {
  for (const auto& row : groupItems) {
    if (row && row->IsIntId(step)) return row.Get();
  }
  return nullptr;
}

void FlowerPassDialog::UpdateShowWaterDrop() {
  FlowerPassRecord* record = PassRecord();
  if (!record) return;
  const FlowerPassJson* current = record->GetCurrentFlowerPassStep();
  if (!current) return;
  // m keeps the division below from hitting a zero sm. For minSM 20, sm 30 and 35 drops shown the
  // bar reads 15 / 30; at 60 drops v is capped at 30, and below minSM the text shows 0.
  const int m = current->sm == 0 ? 1 : current->sm;
  const int v = std::min(record->showWaterDrop - current->minSM, current->sm);
  if (passStepText) passStepText->SetText(current->id);
  if (progressWidget) {
    kit::SetBar(*progressWidget, static_cast<float>(std::max(v, 0)) / static_cast<float>(m),
                std::to_string(std::max(v, 0)) + " / " + std::to_string(m));
  }
  if (debugText) {
    if (auto* label = debugText->GetInChildren<UITexts>(true)) label->SetText(std::to_string(record->waterDrop));
  }
  if (FlowerPassSlotGroupItem* row = RowOf(current->GetIntId())) row->UpdateUI();
  // Asked after the redraw, so the current row's bar moves first and the unlock clip plays on top.
  // A result of 0 means there is no clip to play. UpdateUI ends in this method too, so opening the
  // dialog can also start an unlock.
  const int unlocked = record->UnlockReached();
  if (unlocked != 0) PlayStepUnlockAnimation(unlocked);
}

void FlowerPassDialog::PlayStepUnlockAnimation(int step) {
  FlowerPassSlotGroupItem* row = RowOf(step);
  if (!row) return;
  row->PlayUnlock();
  if (!isGuilding && scrollView) GameExtensions::SnapTo(*scrollView.Get(), row->Host(), 350, 350);
}

void FlowerPassDialog::UpdateUI() {
  FlowerPassRecord* record = PassRecord();
  if (!record) return;
  const bool vip = FlowerPassRecord::HasVip();
  SetShown(purchaseButton, !vip);
  SetShown(goldOwned, vip);
  if (purchaseText) ShowStorePrice(*purchaseText, FlowerPassRecord::GetSKU(), "$ 2.99");
  if (FlowerHouseRecord* house = HouseRecord(); house && dateTimeWidget) {
    dateTimeWidget->SetDateTimeCountDown(house->GetActivityEndDateTime());
  }
  for (const auto& row : groupItems) {
    if (row) row->UpdateUI();
  }
  UpdateShowWaterDrop();
}

void FlowerPassDialog::PlayWaterDropAnimation() {
  FlowerPassRecord* record = PassRecord();
  // With nothing left to count no pack is made; OnClickGuildText reads the missing pack as a
  // count-up already done.
  if (!record || record->waterDrop == record->showWaterDrop) return;
  animationPack = std::make_unique<SimpleValueAnimation>(kSpeed);
}

void SimpleValueAnimation::PlayUpdate(float deltaTime) {
  FlowerPassRecord* record = PassRecord();
  if (!record) return;
  const int n = static_cast<int>(record->unlocks.size());
  // The rate grows with the number of unlocked tiers: with 3 in unlocks timing runs three times as
  // fast as with 1, and 0 counts as 1. At most one step is made per frame, and whatever timing has
  // beyond 1 is dropped, so a long frame does not make the counter jump.
  timing += deltaTime * speed * static_cast<float>(std::max(1, n));
  if (timing < 1) return;
  timing = 0;
  // The step raises the record's water-drop event, which refreshes the dialog and may unlock a tier.
  record->CountUpStep();
}

bool SimpleValueAnimation::IsFinish() const {
  FlowerPassRecord* record = PassRecord();
  return !record || record->showWaterDrop >= record->waterDrop;
}

void FlowerPassDialog::OnUpdate() {
  if (!animationPack || !PassRecord()) return;
  engine::Ref<FlowerPassDialog> self(this);
  animationPack->PlayUpdate(GetWorld().Time().DeltaTime());
  if (self && animationPack && animationPack->IsFinish()) CountUpFinished();
}

void FlowerPassDialog::CountUpFinished() {
  animationPack.reset();
  // Only the count-up this dialog's tutorial asked for moves the tutorial on.
  if (isGuilding && GuideStep() == FlowerGuideStep::GuideWating) SetGuideStep(FlowerGuideStep::ShowPassDialogText2);
}

void FlowerPassDialog::OnClickFlowerPassSlotGroupItem(FlowerPassSlotGroupItem& row) {
  FlowerPassRecord* record = PassRecord();
  if (!record || record->IsTake(row.step)) return;
  const std::vector<Tol> rewards = record->Claim(row.step);
  row.UpdateUI();
  ShowGranted(rewards);
}

void FlowerPassDialog::OnClickPurchaseButton() {
  PayLogic* pay = PayLogic::Ins();
  if (!pay || FlowerPassRecord::HasVip()) return;
  pay->ShowPay(FlowerPassRecord::GetSKU(), kPrice, "FlowerPassSKU", [] {
    if (!RecordMgr::Ins()) return;
    // The purchase is granted by the record, whether or not this dialog is still open.
    std::vector<Tol> rewards = FlowerPassRecord::Load().BuyGold();
    PrizeDialogMultiple::Open(rewards, false, {});
  });
}

void FlowerPassDialog::OnClickGuildText() {
  const FlowerGuideStep step = GuideStep();
  if (step == FlowerGuideStep::ShowPassDialogText1) {
    // The waiting step is set before the count-up starts, since CountUpFinished moves the tutorial
    // on only from that step, and with no drops to count it runs right here.
    SetGuideStep(FlowerGuideStep::GuideWating);
    PlayWaterDropAnimation();
    // No drops to count: the waiting step moves on at once.
    if (!animationPack) CountUpFinished();
  } else if (step == FlowerGuideStep::ShowPassDialogText2) {
    FlowerGuideRecord::Load().AddStep().CallInvoke();
  }
}

std::string FlowerPassDialog::GetPrice() { return PurchaseSDK::GetPriceOverride(FlowerPassRecord::GetSKU(), "$ 2.99"); }

void FlowerPassDialog::UpdatePurchaseText() {
  if (purchaseText) ShowStorePrice(*purchaseText, "flowerpass.1299", "$ 12.99");
}

void FlowerPassDialog::TakeGuildRewards() {
  FlowerPassRecord* record = PassRecord();
  if (!record) return;
  const std::vector<Tol> rewards = record->TakeGuideRewards();
  for (const auto& row : groupItems) {
    if (row) row->UpdateUI();
  }
  ShowGranted(rewards);
}

// The shop.

void FlowerShopDialog::Open(std::function<void()> onClose) {
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<FlowerShopDialog>(kNickName);
}

void FlowerShopDialog::OnDialogClosing() { RunClose(OnCloseAction); }

void FlowerShopDialog::Buy(const std::string& packId) {
  FlowerShopJson* row = FlowerShopJson::Get(packId);
  if (!row) {
    engine::Log::Error("flowershop has no pack {}; nothing bought", packId);
    return;
  }
  // Handed to the ad or pay logic as a callback. It keeps just the id and looks the pack up again
  // when it runs, so it relies neither on row nor on the dialog still being open.
  auto grant = [packId] {
    if (FlowerShopJson::GrantPack(packId)) {
      if (FlowerShopJson* granted = FlowerShopJson::Get(packId)) PrizeDialogMultiple::Open(granted->tol, false, {});
    }
  };
  if (row->type == ShopJson::Video) {
    if (ADLogic* ads = ADLogic::Ins()) ads->ShowVideo(std::string(ShopJson::kVideoPlacement), grant, nullptr);
    return;
  }
  if (PayLogic* pay = PayLogic::Ins()) pay->ShowPay(row->skuID, row->GetCost(), "", grant);
}

// One flower.

void FlowerInfoDialog::Open(const std::string& fid, std::function<void()> onClose) {
  // OnInitUI reads the id while the dialog opens, so it has to be in place before the manager is
  // called. It belongs to the class, not to one dialog, so delayed code sees the flower opened
  // last.
  flowerInfoId = fid;
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<FlowerInfoDialog>(kNickName);
}

void FlowerInfoDialog::OnDialogClosing() {
  RunClose(OnCloseAction);
  if (FlowerHouseRecord* record = HouseRecord()) record->RaiseStateChange();
}

void FlowerInfoDialog::OnInitUI() {
  flowerHouseRecord = HouseRecord();
  FlowerHouseRecord* record = flowerHouseRecord;
  if (!record) return;
  const std::string id = flowerInfoId;
  // Growth that ended while no dialog was open is settled first, so CheckFinish below judges the
  // flower at its present level.
  record->CheckUpgradeFinish(id);
  // A full-grown flower left with nothing to take starts over.
  record->CheckFinish(id);
  engine::Ref<FlowerInfoDialog> self(this);
  if (!flowerInfoEffect) flowerInfoEffect = Host().Get<FlowerInfoEffect>();
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->OnStateUpdate();
  });
  if (RecordMgr* mgr = OfferRules::Mgr(); mgr && mgr->resRecords->GetOnResUpdateEvent()) {
    mgr->resRecords->GetOnResUpdateEvent()->AddListener(*this, [self](const std::string&) {
      if (self) self->UpdateUI();
    });
  }
  if (flowerLv) flowerLv->Host().SetActive(UiPorts::Of(GetWorld()).IsDebug());
  UpdateUI(true);
  if (!guide) return;
  using S = FlowerGuideStep;
  guide->autoStart = true;
  guide->OnBeforeNewStepEvent = [self] {
    if (self && self->guideLayer) self->guideLayer->Hide();
  };
  auto pointAt = [self](engine::Ref<engine::Node> FlowerInfoDialog::* where, const char* textId,
                        void (FlowerInfoDialog::*method)()) {
    return [self, where, textId, method] {
      if (!self || !self->guideLayer) return;
      self->MarkGuild();
      self->guideLayer->ShowPointer((self.Get()->*where).Get(), textId, [self, method] {
        if (self) (self.Get()->*method)();
      });
    };
  };
  guide->guideEvents = {
      {S::FlowerHouseDialogShowFlowerDialog,
       [self] {
         if (!self) return;
         self->MarkGuild();
         SetGuideStep(S::FlowerInfoDialogShowWaterBottle);
       }},
      {S::FlowerInfoDialogShowWaterBottle,
       pointAt(&FlowerInfoDialog::water, "tx2581", &FlowerInfoDialog::OnGuildeWaterBottle)},
      {S::FlowerInfoDialogShowFertilizer,
       pointAt(&FlowerInfoDialog::fertilizer, "tx2582", &FlowerInfoDialog::OnGuildeFertilizer)},
      {S::FlowerInfoDialogShowText,
       [self] {
         if (!self || !self->guideLayer) return;
         self->MarkGuild();
         self->guideLayer->ShowText("tx2583", [] { SetGuideStep(FlowerGuideStep::FlowerInfoDialogShowFlower); });
       }},
      {S::FlowerInfoDialogShowFlower,
       [self] {
         if (!self || !self->guideLayer) return;
         self->MarkGuild();
         engine::Node* slot = nullptr;
         // Points at the first flower icon on show. If there is none, the harvest step runs
         // straight away, so the tutorial does not stall waiting for a tap.
         for (const auto& icon : self->flowerIcons) {
           if (icon && icon->Host().ActiveSelf()) {
             slot = &icon->Host();
             break;
           }
         }
         auto harvest = [self] {
           if (self) self->OnGuildeClickFlower();
         };
         if (slot) {
           self->guideLayer->ShowPointer(slot, "tx2584", harvest);
         } else {
           harvest();
         }
       }},
      {S::FlowerInfoDialogOK,
       [self] {
         if (self && self->guideLayer) {
           self->guideLayer->ShowText("tx2585", [self] {
             if (self) self->CloseDialog();
           });
         }
       }},
  };
}

void FlowerInfoDialog::UpdateUI(bool firstUpdate) {
  FlowerHouseRecord* record = HouseRecord();
  RecordMgr* mgr = OfferRules::Mgr();
  if (!record || !mgr) return;
  const std::string id = flowerInfoId;
  const FlowerHouseRecord::FlowerPack& pack = record->GetFlowerPack(id);
  if (flowerCount) flowerCount->SetCount(mgr->resRecords->GetResNum(id));
  if (bottleCount) bottleCount->SetCount(mgr->resRecords->GetResNum(KeyWords::ZH_Bottle));
  if (fertilizerCount) fertilizerCount->SetCount(mgr->resRecords->GetResNum(KeyWords::ZH_Fertilizer));
  if (flowerLv) flowerLv->SetText("lv " + std::to_string(pack.lv));
  if (flowerCenter) {
    // A level reached while the dialog shows it: the grown flower appears with its sound.
    if (flowerCenter->level >= 0 && pack.lv > flowerCenter->level) SoundTools::Play("抽奖物品出现");
    flowerCenter->SetFlower(id);
    flowerCenter->SetLevel(pack.lv);
  }
  isRunning = pack.IsUpgrading();
  if (stateText) stateText->SetText(pack.lv >= 5 ? "tx2566" : isRunning ? "tx2565" : "tx2564");
  UpdateProgress();
  for (const auto& stepIcon : flowerStepIcons) {
    if (!stepIcon) continue;
    stepIcon->SetFlower(id);
    UpdateStepIcon(*stepIcon);
  }
  // All icons start hidden, and just the slots with flowers come back. A slot still queued in the
  // effect stays hidden until its turn; showing it here would spoil its entrance. A slot the
  // record reports as new joins that queue, and the others appear at once in their idle pose.
  for (const auto& icon : flowerIcons) {
    if (icon) icon->Host().SetActive(false);
  }
  for (const auto& [slot, amount] : record->GetFlowerPack(id).SlotAmounts()) {
    FlowerIcon* icon = nullptr;
    for (const auto& candidate : flowerIcons) {
      if (candidate && candidate->rewardLv == slot) icon = candidate.Get();
    }
    if (!icon) continue;
    icon->SetFlower(id);
    icon->SetNum(amount);
    if (flowerInfoEffect && flowerInfoEffect->IsWaiting(*icon)) continue;
    if (record->TakeNewFlowerIcon(id, slot) && flowerInfoEffect) {
      flowerInfoEffect->PlayFlower(*icon);
    } else {
      icon->Host().SetActive(true);
      icon->PlayIdle();
    }
  }
  UpdateFertilizerBottleHintEffect();
  if (billboard) {
    billboard->SetFlower(id);
    billboard->UpdateBillState();
  }
  // Later refreshes leave the panel alone: Water and OnClickItemPanel bring up the next start
  // reward at their own moment.
  if (firstUpdate) UpdateStartRewards();
}

void FlowerInfoDialog::UpdateStepIcon(FlowerStepIcon& stepIcon) {
  FlowerHouseRecord* record = HouseRecord();
  if (!record) return;
  const FlowerHouseRecord::FlowerPack& pack = record->GetFlowerPack(flowerInfoId);
  // Taken is tested before available, so a step whose rewards have gone shows as taken even if
  // HasRewards still holds for it.
  if (pack.HasTakeRewards(stepIcon.step)) {
    stepIcon.ShowTakeRewards();
  } else if (pack.HasRewards(stepIcon.step)) {
    stepIcon.ShowFinish();
  } else {
    stepIcon.ShowUnFinish();
  }
}

void FlowerInfoDialog::UpdateProgress() {
  FlowerHouseRecord* record = HouseRecord();
  if (!record || !progress) return;
  const std::string id = flowerInfoId;
  const FlowerHouseRecord::FlowerPack& pack = record->GetFlowerPack(id);
  if (pack.lv >= 5) {
    progress->SetActive(false);
    return;
  }
  progress->SetActive(true);
  if (!pack.IsUpgrading()) {
    kit::SetBar(*progress, 0, " ");
    return;
  }
  if (pack.IsUpgradeFinish()) {
    // Ends the one-second polling in OnUpdate. While the fertilizer clip runs the level is not
    // settled here; the callback in Fertilize clears the flag and calls UpdateUI, which comes back
    // to this point and settles it.
    isRunning = false;
    kit::SetBar(*progress, 1, CommonExtensions::ToHHMMSS(0));
    if (!isPlayFertilizerAnimation) record->CheckUpgradeFinish(id);
    return;
  }
  const double planned = pack.GetOriginalUpgradeEndTime().seconds - pack.GetUpgradeStartTime().seconds;
  const double left = std::max(0.0, pack.GetUpgradeFinishTimeSpan());
  // Both sides are rounded down, so the bar moves in whole seconds. With 100 seconds planned and
  // 39.5 left, spent is 100 - 39 = 61 and the bar stands at 0.61. planned uses the original end,
  // so a shortened growth moves the bar ahead instead of rescaling it.
  const double spent = std::floor(planned) - std::floor(left);
  const float value = planned > 0 ? static_cast<float>(std::clamp(spent / std::floor(planned), 0.0, 1.0)) : 1.0f;
  kit::SetBar(*progress, value, CommonExtensions::ToHHMMSS(left));
}

void FlowerInfoDialog::OnUpdate() {
  const float dt = GetWorld().Time().DeltaTime();
  if (isRunning) {
    timming += dt;
    if (timming >= 1) {
      timming = 0;
      UpdateProgress();
    }
  }
  if (isHidingItemPanel) {
    hidingTimming += dt;
    if (hidingTimming >= hidingDelay) {
      hidingTimming = 0;
      isHidingItemPanel = false;
      // previewing has to be zero before HideItemPanel, which otherwise returns early and leaves
      // the panel up. A start reward that is claimable still keeps it open.
      previewing = 0;
      HideItemPanel();
    }
  }
}

void FlowerInfoDialog::UpdateFertilizerBottleHintEffect() {
  FlowerHouseRecord* record = HouseRecord();
  RecordMgr* mgr = OfferRules::Mgr();
  FlowerInfoEffect* effect = flowerInfoEffect.Get();
  if (!record || !mgr || !effect) return;
  const FlowerHouseRecord::FlowerPack& pack = record->GetFlowerPack(flowerInfoId);
  // growing and idle exclude each other, so at most one hint is lit: fertilizer while the flower
  // grows, the bottle while it waits for water. From level 5 on both are off, and a hint also
  // needs at least one of its item in stock.
  const bool growing = pack.lv < 5 && pack.IsUpgrading();
  const bool idle = pack.lv < 5 && !pack.IsUpgrading();
  if (growing && mgr->resRecords->GetResNum(KeyWords::ZH_Fertilizer) > 0) {
    effect->PlayFertilizerHintEffect();
  } else {
    effect->StopFertilizerHintEffect();
  }
  if (idle && mgr->resRecords->GetResNum(KeyWords::ZH_Bottle) > 0) {
    effect->PlayBottleHintEffect();
  } else {
    effect->StopPlayBottleHintEffect();
  }
}

void FlowerInfoDialog::UpdateStartRewards() {
  FlowerHouseRecord* record = HouseRecord();
  if (!record) return;
  const FlowerHouseRecord::FlowerPack& pack = record->GetFlowerPack(flowerInfoId);
  if (pack.startRewards.empty()) {
    claimable = 0;
    HideItemPanel();
    return;
  }
  ShowItemPanel(pack.startRewards.front(), true);
}

void FlowerInfoDialog::ShowItemPanel(int level, bool clickable) {
  FlowerHouseRecord* record = HouseRecord();
  if (!record || isGuilding || !iItemPanel || !itemCells) return;
  const auto* step = record->GetFlowerStep(flowerInfoId, level);
  if (!step || step->rewdst.empty() || !OfferRules::Pack(step->rewdst)) return;
  GetWorld().DestroyChildren(*itemCells);
  PackCells(*itemCells, step->rewdst, 120);
  iItemPanel->SetActive(true);
  SetShown(itemClaim, clickable);
  // At most one of the two is non-zero. Offering level 3 gives claimable 3 and previewing 0, and
  // the panel stays; previewing level 3 gives 0 and 3, and it closes after kPreviewShown. A
  // pending hide from an earlier preview is cancelled, or it would cut the new content short.
  claimable = clickable ? level : 0;
  previewing = clickable ? 0 : level;
  isHidingItemPanel = false;
  if (!clickable) HideItemPanelDelay(kPreviewShown);
}

void FlowerInfoDialog::HideItemPanelDelay(float delay) {
  if (!iItemPanel || !iItemPanel->ActiveSelf()) return;
  hidingTimming = 0;
  hidingDelay = delay;
  isHidingItemPanel = true;
}

void FlowerInfoDialog::HideItemPanel() {
  if (claimable != 0 || previewing != 0) return;
  SetShown(iItemPanel, false);
}

bool FlowerInfoDialog::Water(const std::function<void()>& after) {
  FlowerHouseRecord* record = HouseRecord();
  // False means nothing was watered and after will not run, so the caller has to carry on by
  // itself. True says the record has changed, though the clip may still be playing.
  if (!record || !record->Water(flowerInfoId)) return false;
  UpdateUI();
  engine::Ref<FlowerInfoDialog> self(this);
  auto done = [self, after] {
    if (!self) return;
    GameExtensions::StartDelayAction(*self.Get(), 0.5f, [self] {
      if (self) self->UpdateStartRewards();
    });
    self->UpdateUI();
    if (after) after();
  };
  if (flowerInfoEffect) {
    flowerInfoEffect->PlayBottleEffect(done);
  } else {
    done();
  }
  return true;
}

bool FlowerInfoDialog::Fertilize(const std::function<void()>& after) {
  FlowerHouseRecord* record = HouseRecord();
  if (!record) return false;
  // Set before the record is called, because a state event raised inside Fertilize could redraw
  // the progress and settle the level before the clip has played. A refusal takes it back, or
  // UpdateProgress would go on holding finished growth back.
  isPlayFertilizerAnimation = true;
  if (!record->Fertilize(flowerInfoId, isGuilding)) {
    isPlayFertilizerAnimation = false;
    return false;
  }
  engine::Ref<FlowerInfoDialog> self(this);
  auto done = [self, after] {
    if (!self) return;
    // The flag must fall before UpdateUI, so that this redraw settles a finished growth and shows
    // the new level.
    self->isPlayFertilizerAnimation = false;
    self->UpdateUI();
    if (after) after();
  };
  if (flowerInfoEffect) {
    flowerInfoEffect->PlayFertilizerEffect(done);
  } else {
    done();
  }
  UpdateUI();
  return true;
}

void FlowerInfoDialog::OnClickFlowerIcon(FlowerIcon& icon) {
  FlowerHouseRecord* record = HouseRecord();
  if (!record || isGuilding) return;
  // The level is read before Harvest, which may start the flower over. A level of 5 before and a
  // negative one afterwards is how the callback recognises that and closes the dialog.
  const int before = record->GetFlowerPack(flowerInfoId).lv;
  // The flowers reach the inventory at the tap; a flower left with nothing starts over at once, and its dialog
  // closes once the flights are under way.
  if (record->Harvest(flowerInfoId, icon.rewardLv) <= 0) return;
  engine::Ref<FlowerInfoDialog> self(this);
  auto after = [self, before] {
    FlowerHouseRecord* r = HouseRecord();
    if (!self || !r) return;
    self->CheckFinish();
    if (before >= 5 && r->GetFlowerPack(flowerInfoId).lv < 0) self->CloseDialog();
  };
  if (flowerInfoEffect) {
    // Started before the UpdateUI below, since the effect reads position and number from an icon
    // that the redraw may hide or refill.
    flowerInfoEffect->PlayFlowerIconEffect(icon, flowerInfoId, after);
  } else {
    after();
  }
  UpdateUI();
}

void FlowerInfoEffect::PlayFlower(FlowerIcon& icon) {
  icon.Host().SetActive(false);
  // timing stands still while the queue is empty. Resetting it makes the first flower wait a full
  // kAppearGap too, while one joining a running queue leaves the rhythm alone.
  if (playFlowerEffects.empty()) timing = 0;
  playFlowerEffects.emplace_back(&icon);
}

void FlowerInfoEffect::PlayFlowerIconEffect(FlowerIcon& icon, const std::string& flowerId,
                                            std::function<void()> action) {
  engine::Node* layer = flowerIconLayout ? flowerIconLayout.Get() : &Host();
  engine::Node* target = flowerIconTarget.Get();
  const glm::vec3 from = icon.Host().WorldPosition();
  const std::string number = std::to_string(icon.GetNum());
  engine::Ref<engine::Node> layerRef(layer), targetRef(target);
  for (int i = 0; i < kFlights; ++i) {
    GameExtensions::StartDelayAction(
        *this, kFlightGap * static_cast<float>(i), [layerRef, targetRef, from, flowerId, number] {
          if (!layerRef || !targetRef) return;
          engine::Node& fly = BuildFlyingFlower(*layerRef, flowerId, number);
          fly.SetWorldPosition(from);
          engine::Ref<engine::Node> ref(&fly);
          engine::TweenPosition(fly, targetRef->WorldPosition(), 0.6f).SetEase(engine::Ease::InQuad).OnComplete([ref] {
            if (!ref) return;
            if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->resGet);
            ref->GetWorld().Destroy(*ref.Get());
          });
        });
  }
  // Runs one kFlightGap after the last launch, which leaves at kFlightGap * (kFlights - 1), and
  // does not wait for the last landing. A flight takes 0.6 seconds, so some flowers may still be
  // in the air.
  if (action) GameExtensions::StartDelayAction(*this, kFlightGap * static_cast<float>(kFlights), std::move(action));
}

bool FlowerInfoEffect::IsWaiting(const FlowerIcon& icon) const {
  return std::any_of(playFlowerEffects.begin(), playFlowerEffects.end(),
                     [&icon](const engine::Ref<FlowerIcon>& queued) { return queued.Get() == &icon; });
}

void FlowerInfoEffect::OnUpdate() {
  if (playFlowerEffects.empty()) return;
  timing += GetWorld().Time().DeltaTime();
  if (timing < kAppearGap) return;
  timing = 0;
  engine::Ref<FlowerIcon> next = playFlowerEffects.front();
  // Taken off the queue before it is shown, so IsWaiting no longer holds the icon back on a
  // redraw. An icon that has gone in the meantime uses up its turn without effect.
  playFlowerEffects.erase(playFlowerEffects.begin());
  if (FlowerIcon* icon = next.Get()) {
    icon->Host().SetActive(true);
    icon->PlayStart();
  }
}

void FlowerInfoEffect::PlayBottleHintEffect() { SetShown(bottleHintEffect, true); }
void FlowerInfoEffect::PlayFertilizerHintEffect() { SetShown(fertilizerHintEffect, true); }
void FlowerInfoEffect::StopPlayBottleHintEffect() { SetShown(bottleHintEffect, false); }
void FlowerInfoEffect::StopFertilizerHintEffect() { SetShown(fertilizerHintEffect, false); }
void FlowerInfoEffect::PlayBottleEffect(std::function<void()> action) { PlayTool(bottleEffect, std::move(action)); }
void FlowerInfoEffect::PlayFertilizerEffect(std::function<void()> action) {
  PlayTool(fertilizerEffect, std::move(action));
}

void FlowerInfoEffect::PlayTool(engine::Ref<engine::Node> effect, std::function<void()> action) {
  SetShown(effect, true);
  GameExtensions::StartDelayAction(*this, kToolClip, [effect, action = std::move(action)] {
    SetShown(effect, false);
    if (action) action();
  });
}

void FlowerInfoDialog::OnFlowerSetpIconClick(FlowerStepIcon& stepIcon) {
  FlowerHouseRecord* record = HouseRecord();
  // A start reward waiting to be claimed is not replaced by a preview. At level 2 a tap on step 4
  // previews its pack, while steps 1 and 2, already reached, do nothing.
  if (!record || isGuilding || claimable != 0) return;
  if (record->GetFlowerPack(flowerInfoId).lv < stepIcon.step) ShowItemPanel(stepIcon.step, false);
}

void FlowerInfoDialog::OnClickItemPanel() {
  FlowerHouseRecord* record = HouseRecord();
  if (!record || claimable == 0) return;
  const int before = record->GetFlowerPack(flowerInfoId).lv;
  const std::vector<Tol> rewards = record->ClaimStartReward(flowerInfoId);
  // Zero before HideItemPanel, which refuses while a reward is claimable. UpdateStartRewards then
  // reopens the panel if another reward waits.
  claimable = 0;
  HideItemPanel();
  ShowGranted(rewards);
  UpdateUI();
  UpdateStartRewards();
  // Taking a reward can start a full-grown flower over, seen as a level that goes from 5 or more
  // to below 0; the dialog then closes.
  if (before >= 5 && record->GetFlowerPack(flowerInfoId).lv < 0) CloseDialog();
}

void FlowerInfoDialog::OnClickQuestionMark() { FlowerInstructionsDialog::Open(); }

void FlowerInfoDialog::CheckFinish() {
  FlowerHouseRecord* record = HouseRecord();
  if (record && record->CheckFinish(flowerInfoId)) CloseDialog();
}

void FlowerInfoDialog::OnGuildeWaterBottle() {
  // Waiting is set before Water: without an effect component the callback runs inside that call,
  // and setting Waiting afterwards would overwrite the step it has reached.
  SetGuideStep(FlowerGuideStep::FlowerInfoDialogWaiting);
  const bool watered = Water([] { SetGuideStep(FlowerGuideStep::FlowerInfoDialogShowFertilizer); });
  // Without a can, or with the flower already growing, the guided watering moves on.
  if (!watered) SetGuideStep(FlowerGuideStep::FlowerInfoDialogShowFertilizer);
}

void FlowerInfoDialog::OnGuildeFertilizer() {
  SetGuideStep(FlowerGuideStep::FlowerInfoDialogWaiting);
  engine::Ref<FlowerInfoDialog> self(this);
  // The two ways on exclude each other: the callback runs only after a Fertilize that worked, the
  // branch below only after a refused one. The extra 0.25 seconds leave the redrawn flower on show
  // before the text.
  const bool fed = Fertilize([self] {
    if (self) {
      GameExtensions::StartDelayAction(*self.Get(), 0.25f,
                                       [] { SetGuideStep(FlowerGuideStep::FlowerInfoDialogShowText); });
    }
  });
  if (!fed) {
    // Without fertilizer a growth still running completes only when its time comes.
    if (FlowerHouseRecord* record = HouseRecord()) record->CheckUpgradeFinish(flowerInfoId);
    SetGuideStep(FlowerGuideStep::FlowerInfoDialogShowText);
  }
}

void FlowerInfoDialog::OnGuildeClickFlower() {
  // Cleared first, since ShowItemPanel and the icon taps turn away while it is set.
  isGuilding = false;
  FlowerHouseRecord* record = HouseRecord();
  if (record) {
    const auto amounts = record->GetFlowerPack(flowerInfoId).SlotAmounts();
    FlowerIcon* icon = nullptr;
    for (const auto& candidate : flowerIcons) {
      if (candidate && !amounts.empty() && candidate->rewardLv == amounts.front().first) icon = candidate.Get();
    }
    if (icon && record->Harvest(flowerInfoId, icon->rewardLv) > 0) {
      // No follow-up is passed, so this harvest does not close the dialog; the FlowerInfoDialogOK
      // text does that.
      if (flowerInfoEffect) flowerInfoEffect->PlayFlowerIconEffect(*icon, flowerInfoId, {});
      UpdateUI();
    }
  }
  // Reached with or without a harvest, so the tutorial moves on even when there was nothing to
  // pick.
  FlowerGuideRecord::Load().AddStep().CallInvoke();
}

}  // namespace larder
