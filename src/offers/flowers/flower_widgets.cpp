/*
 * Shows flowers by id and keeps their counts, marks and tweens in step with what the owning dialog
 * asks for. The billboard works its state out anew from the current order and the stock, while the
 * icons and the counter show just what they are handed. An icon remembers its id and number, so a
 * tap callback that receives the icon can read both back. Node references may be empty, and that
 * part is then skipped.
 */
#include "offers/flowers/flower_widgets.h"

#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/tween_runner.h"
#include "engine/canvas/image.h"
#include "engine/world.h"
#include "offers/flowers/flower_house.h"
#include "ui/sound/sound_tools.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void ShowSprite(const engine::Ref<engine::Node>& node, const std::string& sprite) {
  if (!node) return;
  if (auto* image = node->Get<engine::Image>()) image->SetSprite(sprite);
}

}  // namespace

void FlowerBillboard::UpdateBillState() {
  // Both marks go dark first, so every early return below, and an order without this flower,
  // leaves neither showing. Holding exactly the amount counts as enough: for a need of 5, a stock
  // of 5 lights `doneMark` and 4 lights `needMark`.
  SetShown(needMark, false);
  SetShown(doneMark, false);
  FlowerHouseRecord* record = HouseRecord();
  RecordMgr* mgr = OfferRules::Mgr();
  if (!record || !mgr) return;
  const auto* clip = record->GetBillClip(record->GetCurrentBillRecord(GetWorld().Rng()));
  if (!clip) return;
  for (const Tol& need : clip->Needs()) {
    if (need.id != flowerId) continue;
    const bool held = mgr->resRecords->GetResNum(need.id) >= need.sm;
    SetShown(held ? doneMark : needMark, true);
  }
}

void FlowerIcon::SetFlower(const std::string& id) {
  flowerId_ = id;
  ShowSprite(currentFlower, FlowerSprite(id));
}

void FlowerIcon::SetNum(int num) {
  _num = num;
  if (numText) numText->SetText(std::to_string(num));
}

void FlowerIcon::OnClickFlowerIcon() {
  if (OnClickAction) OnClickAction(*this);
}

void FlowerIcon::PlayStart() {
  engine::Tweens(GetWorld()).KillTweensOf(Host());
  Host().SetLocalScale(0.2f);
  engine::TweenScale(Host(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  SoundTools::Play("抽奖物品出现");
}

// The sway loops without end, so the flower's running tweens are killed and its scale reset before
// a new one starts. It scales the flower, while `PlayStart` scales the whole slot.
void FlowerIcon::PlayIdle() {
  engine::Node* flower = currentFlower.Get();
  if (!flower) return;
  engine::Tweens(GetWorld()).KillTweensOf(*flower);
  flower->SetLocalScale(1.0f);
  engine::TweenScale(*flower, 1.06f, 0.9f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void FlowerStepIcon::SetFlower(const std::string& id) {
  FlowerIcon::SetFlower(id);
  if (art) {
    art->SetFlower(id);
    // The level is read from `step` here, so `step` has to be set before the flower.
    art->SetLevel(step);
  }
}

void FlowerStepIcon::ShowUnFinish() {
  SetShown(finishedMark, false);
  SetShown(receivedMark, false);
}

void FlowerStepIcon::ShowFinish() {
  SetShown(finishedMark, true);
  SetShown(receivedMark, false);
}

void FlowerStepIcon::ShowTakeRewards() {
  SetShown(finishedMark, false);
  SetShown(receivedMark, true);
}

void FlowerStepIcon::SetComplete(bool complete) {
  for (const auto& mark : completeMarks) SetShown(mark, complete);
}

void FlowerStepIcon::OnIconClickAction() {
  if (OnStepClickAction) OnStepClickAction(*this);
}

void FlowerCount::SetFlower(const std::string& id) { ShowSprite(image, FlowerSprite(id)); }

void FlowerCount::SetCount(int count) {
  if (numText) numText->SetText(std::to_string(count));
}

engine::Node& FlowerCount::GetFlowerImageRectTransform() { return image ? *image.Get() : Host(); }

}  // namespace larder
