/*
 * Shows the royal pass: a row of free and royal rewards per tier, a key bar that opens tiers one
 * after another, and the time left. PassDialog builds the rows and plans which tiers the keys can
 * pay for; UIPassProgress then fills the bar for each planned row, unlocks its tier in the record
 * and hands the row back to be redrawn. Claims go through the record, whose change event rebuilds
 * all rows. A rebuild cancels the running chain first, and the chain's number keeps delayed steps
 * of the old one from acting on the new rows.
 */
#include "offers/pass/pass_dialog.h"

#include <algorithm>

#include "data/records/offers/pass/pass_records.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/timer_clip.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "offers/pass/pass_entry.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/reward_items.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/sound/sound_tools.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

PassRecords* PassRecord() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->passRecords.get() : nullptr;
}

namespace {

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// Tiers are searched in table order. Null means either that there is no table or that every tier
// is open.
const PassJson* FirstLocked(const PassRecords& record) {
  const auto* tiers = PassRecords::Tiers();
  if (!tiers) return nullptr;
  for (const auto& tier : *tiers) {
    if (!record.HasUnlock(*tier)) return tier.get();
  }
  return nullptr;
}

}  // namespace

// A reward cell.

void UIPassTolItem::UpdateUI(const std::vector<Tol>& rewards) {
  if (!layout) return;
  engine::World& world = GetWorld();
  // Going from the last child down keeps the index valid even if a child leaves the list at once.
  // Each one is also switched off, so it is not seen if it lingers.
  for (size_t i = layout->ChildCount(); i-- > 0;) {
    engine::Node* child = layout->Child(i);
    child->SetActive(false);
    world.Destroy(*child);
  }
  int shown = 0;
  for (const Tol& tol : rewards) {
    if (tol.id.empty()) continue;
    ++shown;
  }
  // Entries with an empty id do not count. One reward gives the Base layout and a cell of 130, two
  // give Extra and 104; no reward gives Extra as well.
  layoutState = shown == 1 ? ObjectState::Base : ObjectState::Extra;
  const float size = shown <= 1 ? 130.f : 104.f;
  for (const Tol& tol : rewards) {
    if (!tol.id.empty()) ItemCell(*layout, sprites.Get(), size).UpdateUI(tol);
  }
}

// An open tier is OK while its reward waits and Open once it is taken. A shut tier is Open if it
// is the current one and Locked otherwise. The royal cell has its own taken flag, and without the
// purchase it is Locked whatever the tier's state.
void UIPassTolItem::UpdateState(const PassJson& tier) {
  PassRecords* record = PassRecord();
  if (!record) return;
  const bool unlocked = tier.IsUnlock();
  const bool taken = unlocked && (isVip ? record->HasTakeVip(tier) : tier.IsTaked());
  if (unlocked) {
    objectState = taken ? ObjectState::Open : ObjectState::OK;
  } else {
    objectState = tier.IsCurrent() ? ObjectState::Open : ObjectState::Locked;
  }
  if (isVip && !record->IsPurchased()) objectState = ObjectState::Locked;
  SetShown(lockMark.Get(), objectState == ObjectState::Locked);
  // The tier the keys go to next is not dimmed, but still shut.
  SetShown(nextMark.Get(), objectState == ObjectState::Open && !unlocked);
  SetShown(claimMark.Get(), objectState == ObjectState::OK);
  // The state is tested too, because a royal cell without the purchase is Locked even if its
  // reward counts as taken, and must not show both marks.
  SetShown(doneMark.Get(), taken && objectState != ObjectState::Locked);
}

// Sets a look without asking the record, for rows that wait for their unlock animation. The next
// and done marks are always off here.
void UIPassTolItem::ShowState(ObjectState state) {
  objectState = state;
  SetShown(lockMark.Get(), state == ObjectState::Locked);
  SetShown(nextMark.Get(), false);
  SetShown(claimMark.Get(), state == ObjectState::OK);
  SetShown(doneMark.Get(), false);
}

// A royal cell without the purchase leads to the offer and returns, so the tap never reaches the
// claim.
void UIPassTolItem::OnClickButton() {
  PassRecords* record = PassRecord();
  if (isVip && record && !record->IsPurchased()) {
    PassDetailDialog::Open();
    return;
  }
  if (OnButtonClickAction) OnButtonClickAction();
}

// A tier's row.

void UIPassJsonItem::Setup(const PassJson& tier) {
  // Only the address is kept, so the tier must outlive the row. RowOf also compares this address.
  passJson = &tier;
  // The cells are named after their tier, so that a tap can find them.
  if (freeItem && freeItem->button) freeItem->button->SetName("free_" + tier.id);
  if (vipItem && vipItem->button) vipItem->button->SetName("royal_" + tier.id);
  if (freeItem) {
    freeItem->UpdateUI(tier.tol);
    freeItem->OnButtonClickAction = kit::Bind(*this, &UIPassJsonItem::OnClickFreeButton);
  }
  if (vipItem) {
    vipItem->UpdateUI(tier.shoptol);
    vipItem->OnButtonClickAction = kit::Bind(*this, &UIPassJsonItem::OnClickVipButton);
  }
}

void UIPassJsonItem::UpdateUI() {
  PassRecords* record = PassRecord();
  if (!passJson || !record) return;
  if (idText) idText->SetText(passJson->id);
  // The line through the badges is lit up to every tier that is open.
  const bool unlocked = passJson->IsUnlock();
  SetShown(progress.Get(), unlocked);
  // A row waiting in the chain looks locked until its turn, even though the keys already cover it.
  // OnTierDone resets `animationState` to None, and the next call then shows the real state.
  if (animationState != ObjectState::None) {
    if (freeItem) freeItem->ShowState(ObjectState::Locked);
    if (vipItem) vipItem->ShowState(ObjectState::Locked);
    return;
  }
  if (freeItem) freeItem->UpdateState(*passJson);
  if (vipItem) vipItem->UpdateState(*passJson);
  // The row's own state follows the free reward only: a royal reward still waiting does not keep
  // it from OK.
  if (unlocked && passJson->IsTaked()) {
    objectState = ObjectState::OK;
  } else if (unlocked || passJson->IsCurrent()) {
    objectState = ObjectState::UnLocked;
  } else {
    objectState = ObjectState::Locked;
  }
}

// `then` runs 0.1 seconds after the length of the punch, and it runs even if the row has no badge.
void UIPassJsonItem::PlayProgress(std::function<void()> then) {
  SoundTools::Play("lockBreak");
  if (badge) engine::Punch(*badge, engine::NodeChannel::Scale, {0.35f, 0.35f, 0}, UIPassProgress::kUnlockClip, 6);
  GameExtensions::StartDelayAction(*this, UIPassProgress::kUnlockClip + 0.1f, std::move(then));
}

void UIPassJsonItem::OnClickFreeButton() {
  if (OnButtonClickAction) OnButtonClickAction(*this);
}

void UIPassJsonItem::OnClickVipButton() {
  if (OnButtonVipClickAction) OnButtonVipClickAction(*this);
}

// The key bar and the unlock chain.

void UIPassProgress::StartAutoPass(std::vector<engine::Ref<UIPassJsonItem>> rows,
                                   std::function<void(UIPassJsonItem&)> action) {
  // The old chain is cancelled before the new rows are stored, because CancelChain empties the
  // same list.
  CancelChain();
  animationPassItems = std::move(rows);
  OnUpdatePassJsonAction = std::move(action);
  CheckAnimation();
}

// Delayed callbacks are not taken back; they are made stale. One that was started under chain 4
// compares its number with `chain_`, finds 5 and does nothing.
void UIPassProgress::CancelChain() {
  ++chain_;
  isRunning = false;
  pending_ = false;
  timing = 0;
  _passJsonItem = {};
  _OnPlayComplete = {};
  animationPassItems.clear();
}

// Takes the next living row, skipping those destroyed in the meantime. The row leaves the list
// before its animation starts, so the list holds only rows still waiting; OnTierDone uses an empty
// list to recognise the last one. With nothing left, the bar shows the first locked tier.
void UIPassProgress::CheckAnimation() {
  pending_ = false;
  while (!animationPassItems.empty() && !animationPassItems.front())
    animationPassItems.erase(animationPassItems.begin());
  if (!animationPassItems.empty()) {
    // Refers to the row component itself and not to the list entry, so it stays valid after the
    // erase below.
    UIPassJsonItem& row = *animationPassItems.front();
    animationPassItems.erase(animationPassItems.begin());
    PlayAnimation(row, [this] { OnFillDone(); });
    return;
  }
  PassRecords* record = PassRecord();
  if (const PassJson* tier = record ? FirstLocked(*record) : nullptr) UpdateUI(*tier);
}

void UIPassProgress::PlayAnimation(UIPassJsonItem& row, std::function<void()> action) {
  _passJsonItem = &row;
  _OnPlayComplete = std::move(action);
  isRunning = true;
  timing = 0;
  if (row.passJson) UpdateUI(*row.passJson);
  // Must follow UpdateUI, which sets the tier's number but also fills the bar with the current key
  // count. The animation has to begin at zero and without text.
  ShowBar(0, "");
}

void UIPassProgress::OnUpdate() {
  if (!isRunning) return;
  // The fill runs from 0 to 1, so at an `animationSpeed` of 2 it takes half a second.
  timing += GetWorld().Time().DeltaTime() * animationSpeed;
  ShowBar(std::min(timing, 1.0f), "");
  if (timing < 1) return;
  timing = 0;
  isRunning = false;
  // The callback is moved out before it is called, and the flags are reset above. It may therefore
  // cancel the chain or start the next animation without destroying the function that is running
  // or having its new state overwritten.
  if (auto done = std::move(_OnPlayComplete)) done();
}

// Ends one fill: the tier is unlocked in the record, the badge plays, the dialog redraws the row,
// and after a pause of 0.2 seconds the next row follows. The row is handed back even if the unlock
// was refused, so it leaves its waiting look and shows what the record says.
void UIPassProgress::OnFillDone() {
  UIPassJsonItem* row = _passJsonItem.Get();
  PassRecords* record = PassRecord();
  if (!row || !row->passJson || !record) return;
  // The keys are spent when the fill is done; a record that no longer pays for the tier stops the chain.
  const bool goOn = record->UnlockTier(*row->passJson);
  UpdateUI(*row->passJson);
  pending_ = true;
  const int chain = chain_;
  engine::Ref<UIPassProgress> self(this);
  engine::Ref<UIPassJsonItem> rowRef(row);
  row->PlayProgress([self, rowRef, chain, goOn] {
    if (!self || self->chain_ != chain) return;
    if (UIPassJsonItem* r = rowRef.Get(); r && self->OnUpdatePassJsonAction) self->OnUpdatePassJsonAction(*r);
    // Checked a second time because the action above runs the dialog's code, which may have
    // replaced the chain or removed this component.
    if (!self || self->chain_ != chain) return;
    if (!goOn) {
      self->pending_ = false;
      return;
    }
    GameExtensions::StartDelayAction(*self, 0.2f, [self, chain] {
      if (self && self->chain_ == chain) self->CheckAnimation();
    });
  });
}

// Chooses the tier the bar stands for: the next waiting row, else the first locked tier, else the
// last tier.
void UIPassProgress::UpdateUI() {
  PassRecords* record = PassRecord();
  const auto* tiers = PassRecords::Tiers();
  if (!record || !tiers || tiers->empty()) return;
  if (!animationPassItems.empty() && animationPassItems.front() && animationPassItems.front()->passJson) {
    UpdateUI(*animationPassItems.front()->passJson);
  } else if (const PassJson* tier = FirstLocked(*record)) {
    UpdateUI(*tier);
  } else {
    UpdateUI(*tiers->back());
    // With every tier open the bar is shown full, and the key count just written by UpdateUI is
    // removed.
    ShowBar(1, "");
  }
}

void UIPassProgress::UpdateUI(const PassJson& tier) {
  PassRecords* record = PassRecord();
  if (!record) return;
  if (wheelId) wheelId->SetText(tier.id);
  // With 7 keys and a price of 20 the bar stands at 0.35 and reads "7/20"; with 25 keys it is held
  // at 1 but still reads "25/20". A price of zero or less counts as full and avoids the division.
  const float value = tier.sm > 0 ? static_cast<float>(record->keyCount) / static_cast<float>(tier.sm) : 1.f;
  ShowBar(std::clamp(value, 0.f, 1.f), std::to_string(record->keyCount) + "/" + std::to_string(tier.sm));
}

void UIPassProgress::ShowBar(float value, const std::string& text) {
  if (bar) kit::SetBar(*bar, value, text);
}

// The countdown.

void UIPassTime::SetEndTime(std::shared_ptr<TimerClip> clip) {
  timerClip = std::move(clip);
  UpdateUI();
}

void UIPassTime::UpdateUI() {
  if (!timerClip || !timeText) return;
  timeText->SetText(MainSceneActivityIcon::GetLeftTimeStrDHM(std::max(0.0, timerClip->GetLeftTime())));
}

std::string UIPassTime::GetLeftTimeStrDHM(const engine::LocalTime& end) {
  return PassActivityUI::GetLeftTimeStrDHM(end);
}

void UIPassTime::OnUpdate() {
  if (!timerClip) return;
  // Collects frame times and rewrites the text about once a second instead of on each frame.
  timming += GetWorld().Time().DeltaTime();
  if (timming < 1) return;
  timming = 0;
  UpdateUI();
}

// The unused prize line.

void PassPrizeItem::SetUpData(int index, const PassJson& tier) {
  passidx = index;
  passJson = &tier;
  UpdateUI();
}

void PassPrizeItem::UpdateUI() {
  if (!passJson) return;
  // `passidx` counts from 0 and the text from 1.
  if (idxText) idxText->SetText(passidx + 1);
  if (normalItem) {
    if (const Tol* tol = passJson->GetTol()) normalItem->prizetol = *tol;
    normalItem->UpdateUI();
  }
  if (externItem) {
    if (const Tol* tol = passJson->GetExternTol()) externItem->prizetol = *tol;
    externItem->UpdateUI();
  }
}

// The dialog.

PassDialog* PassDialog::Open() { return UIDialogMgr::Open<PassDialog>(kNickName); }

void PassDialog::OnInitUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  engine::Ref<PassDialog> self(this);
  // A purchase changes only how the cells look, so the rows are redrawn in place. A change of the
  // pass record rebuilds them below, without scrolling away from where the player is.
  records->purchaseRecords->GetOnDataUpdateEvent().AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
  records->passRecords->GetOnDataUpdateEvent().AddListener(*this, [self] {
    if (self) self->InitAnimation(false);
  });
  InitAnimation(true);
  engine::Prefs& prefs = GetWorld().Preferences();
  if (prefs.GetInt(kFirstTimeKey, 0) == 0) {
    // Saved before the description opens, so it comes up by itself only the first time with these
    // preferences.
    prefs.SetInt(kFirstTimeKey, 1);
    prefs.Save();
    PassDesDialog::Open();
  }
}

// Rebuilds the whole list from the record. The steps depend on their order: the old chain stops
// before its rows go, the last day's unlocks and the current tier are settled before rows read
// them, and rows are marked as waiting before they are drawn. The key chain starts only when all
// rows exist.
void PassDialog::InitAnimation(bool autoScroll) {
  PassRecords* record = PassRecord();
  const auto* tiers = PassRecords::Tiers();
  // A change raised while the rows are being built (the last day's claim) is read by the build under way.
  if (building_ || !record || !tiers || !content || !rowTemplate) return;
  building_ = true;
  if (passProgress) passProgress->CancelChain();
  // On the last day the keys are spent on every tier they pay for and everything open is claimed at once.
  const bool lastDay = record->IsLastDay();
  if (lastDay) {
    // These tiers are opened in the record at once, so the loop below finds them unlocked and
    // plans no fill animation for them.
    for (const PassJson* tier : record->PlanUnlocks()) record->UnlockTier(*tier);
  }
  record->UpdateCurrent();

  engine::World& world = GetWorld();
  for (size_t i = content->ChildCount(); i-- > 1;) {  // the header stays
    engine::Node* child = content->Child(i);
    child->SetActive(false);
    world.Destroy(*child);
  }
  passJsonItems.clear();
  nextItem = {};
  std::vector<engine::Ref<UIPassJsonItem>> plan;
  // A copy used only for planning; the real keys are spent in OnFillDone. With 25 keys and three
  // locked tiers at 10 each, the first two are planned, 5 keys remain, and the third becomes
  // `nextItem`.
  int keys = record->keyCount;
  UIPassJsonItem* lastUnlocked = nullptr;
  bool planned = false;
  engine::Ref<PassDialog> self(this);
  for (const auto& tier : *tiers) {
    engine::Node& node = world.Instantiate(*content, rowTemplate, "tier_" + tier->id);
    auto* row = node.Get<UIPassJsonItem>();
    if (!row) continue;
    row->Setup(*tier);
    row->OnButtonClickAction = [self](UIPassJsonItem& r) {
      if (self) self->OnButtonClick(r);
    };
    row->OnButtonVipClickAction = [self](UIPassJsonItem& r) {
      if (self) self->OnVipButtonClick(r);
    };
    passJsonItems.emplace_back(row);
    if (record->HasUnlock(*tier)) {
      lastUnlocked = row;
    } else if (keys >= tier->sm) {
      // Any state but None makes UpdateUI draw the row as locked until its fill is done.
      row->animationState = ObjectState::Extra;
      plan.emplace_back(row);
      keys -= tier->sm;
      planned = true;
    } else {
      if (planned) nextItem = row;
      planned = false;
    }
  }
  // With no tier open yet the list scrolls to the first row.
  if (!lastUnlocked && !passJsonItems.empty()) lastUnlocked = passJsonItems.front().Get();
  if (scrollRect) marginTop = static_cast<float>(static_cast<int>(scrollRect->Host().Size().y / 2));
  // Comes before the chain starts, because it also writes the key bar, which the first fill then
  // resets to zero.
  UpdateUI();
  if (passProgress) {
    passProgress->StartAutoPass(std::move(plan), [self](UIPassJsonItem& row) {
      if (self) self->OnTierDone(row);
    });
  }
  if (autoScroll) SnapTo(lastUnlocked);
  if (passTime) passTime->SetEndTime(record->GetTimeClip());
  // Cleared before the claim below, so that the change raised by the claim can rebuild the rows.
  building_ = false;
  if (lastDay) GetAllPass();
}

void PassDialog::SnapTo(UIPassJsonItem* row) {
  if (!row || !scrollRect || !content) return;
  // Rows created in this same call need their layout worked out before their place in the list can
  // be used.
  engine::Layout::Rebuild(*content);
  // Puts the row's middle at the middle of the view: in a view 1000 high, a row of 200 gets a
  // margin of 500 - 100 = 400.
  scrollRect->SnapTo(row->Host(), marginTop - row->Host().Size().y / 2);
}

// The waiting state is cleared and the current tier updated before the row is drawn, or it would
// still look locked. After the last planned row `nextItem` is redrawn as well, since it may now be
// the current tier.
void PassDialog::OnTierDone(UIPassJsonItem& row) {
  row.animationState = ObjectState::None;
  PassRecords* record = PassRecord();
  if (record) record->UpdateCurrent();
  row.UpdateUI();
  SnapTo(&row);
  if (passProgress && passProgress->animationPassItems.empty() && nextItem) nextItem->UpdateUI();
}

void PassDialog::UpdateUI() {
  PassRecords* record = PassRecord();
  if (!record) return;
  if (objectState) objectState->SetState(record->IsPurchased() ? ObjectState::Close : ObjectState::Open);
  if (passProgress) passProgress->UpdateUI();
  for (auto& row : passJsonItems) {
    if (row) row->UpdateUI();
  }
}

void PassDialog::OnButtonClick(UIPassJsonItem& row) {
  PassRecords* record = PassRecord();
  const PassJson* tier = row.GetPassJson();
  if (!record || !tier || !record->HasUnlock(*tier)) return;
  const bool video = tier->HasVideo();
  // The tier "3" gives "royal_pass_3_get". The page and the video flag are read before the claim,
  // while the row and its tier are still at hand.
  const std::string page = "royal_pass_" + tier->id + "_get";
  // Marks, grants and saves in one step; the record's change rebuilds the rows, so `row` is not used after it.
  std::vector<Tol> rewards = record->Claim(*tier);
  // A claim that yields nothing, such as a tap on a reward already taken, opens no dialog.
  if (rewards.empty()) return;
  PrizeDialogMultiple::OpenPass(std::move(rewards), video, page);
}

// Claim is given only the tier and not the cell, so both cells of a row lead to the same claim.
void PassDialog::OnVipButtonClick(UIPassJsonItem& row) { OnButtonClick(row); }

// Claims everything open in one go and shows it in a single dialog, without a video offer. An
// empty result opens nothing, which also ends the rebuild that the claim sets off on the last day.
void PassDialog::GetAllPass() {
  PassRecords* record = PassRecord();
  if (!record) return;
  // The claim's change rebuilds the rows, which then find nothing more to claim.
  std::vector<Tol> rewards = record->ClaimAll();
  if (!rewards.empty()) PrizeDialogMultiple::OpenPass(std::move(rewards), false, "");
}

void PassDialog::OnDetailClick() {
  PassRecords* record = PassRecord();
  if (record && !record->IsPurchased()) PassDetailDialog::Open();
}

void PassDialog::OnDesClick() { PassDesDialog::Open(); }

// Compares addresses, so `tier` must come from the same table as the rows; a copy with equal
// contents is not found.
UIPassJsonItem* PassDialog::RowOf(const PassJson& tier) const {
  for (const auto& row : passJsonItems) {
    if (row && row->passJson == &tier) return row.Get();
  }
  return nullptr;
}

}  // namespace larder
