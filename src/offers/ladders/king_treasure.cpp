/*
 * Runs the ladder's home logic, icon, dialog and purchases as views over one KingTreasureRecords,
 * fetched through KingRecord() and null while there is no record manager. A tap on a free step
 * leads straight to TakeStep; a paid one goes to PayLogic and waits for TakeKingStepBought. Either
 * way the row starts its flight first, then the record moves on and its events refresh the icon,
 * rows, bar and chests. Listeners hold an engine::Ref and test it, since their object may be gone
 * when they run. The dialog closes itself once no row and no full chest is left.
 */
#include "offers/ladders/king_treasure.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/rows/tol_pack_json.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/offers/ladders/king_treasure_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "offers/ladders/ladders_looks.h"
#include "platform/purchase/pay_logic.h"
#include "platform/purchase/purchase_sdk.h"
#include "ui/buttons/ui_button.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

constexpr const char* kApuw = "国王的宝藏";

void QueueKingTask() {
  // The pop-up is marked when its turn in the queue comes, not when it is queued. `finish` travels
  // as the dialog's close action, so it runs from OnDialogClosing.
  QueueRaceTask(std::make_shared<RaceTask>("KingTreasureTask", kApuw, [](std::function<void()> finish) {
    if (KingTreasureRecords* record = KingRecord()) record->MarkAutoPop();
    KingTreasureDialog::Open(std::move(finish));
  }));
}

}  // namespace

KingTreasureRecords* KingRecord() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->kingTreasureRecords.get() : nullptr;
}

// Both the callback given to ShowPay and the grant registered at home start end here. Neither says
// which row asked, so the sku is matched against the step the record stands on now.
bool TakeKingStepBought(const std::string& sku) {
  KingTreasureRecords* record = KingRecord();
  if (!record || sku.empty()) return false;
  const KingTreasureStep* current = record->isStart && !record->isEnd ? record->CurrentStep() : nullptr;
  // A confirmation for a step already taken (repeated by the store, or of an earlier run) buys nothing twice.
  if (!current || current->pt <= 0 || current->sku != sku) {
    engine::Log::Warning("king's treasure: {} confirmed but the current step is another", sku);
    return false;
  }
  // The row begins its flight before the record moves on, so the step's state event leaves it flying.
  if (KingTreasureDialog* dialog = KingTreasureDialog::openDialog.Get()) dialog->ShowTaken(current->idx);
  return !record->TakeStep().empty();
}

// A run already started answers false, so true comes from the very call whose CheckStart began it.
bool KingTreasureCallsHome() {
  KingTreasureRecords* record = KingRecord();
  if (!record || record->isStart) return false;
  record->CheckUnlock();
  if (record->IsUnlock()) record->CheckStart();
  return record->isStart;
}

// The home logic.

void RegisterKingTreasureGrants() {
  KingTreasureRecords* record = KingRecord();
  PayLogic* pay = PayLogic::Ins();
  if (!record || !pay) return;
  for (const KingTreasureStep& step : record->GetKingTreasureSteps()) {
    // The lambda keeps its own copy of the sku, because it outlives the loop and the step it came
    // from. Free steps have nothing to confirm and get no grant.
    if (step.pt > 0 && !step.sku.empty()) pay->RegisterGrant(step.sku, [sku = step.sku] { TakeKingStepBought(sku); });
  }
}

void KingTreasureLogic::OnStart() {
  if (iconObject) iconObject->Hide();
  RegisterKingTreasureGrants();
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  record->CheckUnlock();
  if (record->IsUnlock()) record->CheckStart();
  // Called by hand because the listener is added below: an event raised by the two checks above
  // would not reach it.
  UpdateIcon();
  engine::Ref<KingTreasureLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIcon();
  });
}

void KingTreasureLogic::OnClose() {
  if (iconObject) iconObject->Hide();
}

void KingTreasureLogic::UpdateIcon() {
  KingTreasureRecords* record = KingRecord();
  if (!record || !iconObject) return;
  if (!record->ShouldShowIcon()) {
    iconObject->Hide();
    return;
  }
  iconObject->Show();
  iconObject->SetRedPoint(record->HasRewords());
  iconObject->UpdateTimeEnd();
  if (record->ShouldAutoPop()) QueueKingTask();
}

// The icon.

void KingTreasureIcon::OnIconStart() {
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  engine::Ref<KingTreasureIcon> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateTimeEnd();
  });
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->RefreshTime();
  });
  UpdateTimeEnd();
}

// There are three cases. A live run shows its countdown; an ended run with a full chest left keeps
// the icon without a clock, so the chest can still be opened; an ended run with none hides the
// icon.
void KingTreasureIcon::UpdateTimeEnd() {
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  if (!record->isEnd) {
    endTime = record->GetEndDateTime();
    isRunning = true;
    ShowIconTime(timeText.Get(), true);
    RefreshTime();
  } else if (!record->HasStepFullRecords()) {
    Hide();
    return;
  } else {
    isRunning = false;
    ShowIconTime(timeText.Get(), false);
  }
  SetRedPoint(record->HasRewords());
}

void KingTreasureIcon::SetRedPoint(bool shown) { SetShown(redPoint.Get(), shown); }

void KingTreasureIcon::RefreshTime() {
  // ShowTimeLeft writes the text as it tests, so CheckEnd is reached just when the icon is
  // running, has a text and its time is up.
  if (!isRunning || !timeText || ShowTimeLeft(timeText.Get(), endTime, false)) return;
  // A run that ran out is replaced at once; its state event brings the new end.
  if (KingTreasureRecords* record = KingRecord()) record->CheckEnd();
}

void KingTreasureIcon::OnButtonClick() {
  if (MainSceneTaskManager::Blocks()) return;
  KingTreasureDialog::Open();
}

// One row.

void KingTreasureStepPanel::SetupUI(const KingTreasureStep& treasureStep) {
  idx = treasureStep.idx;
  if (stepText) stepText->SetText(std::to_string(treasureStep.idx + 1));
  if (itemLayout) {
    GetWorld().DestroyChildren(*itemLayout);
    // Up to three gifts at full size; a bigger pack shrinks to keep clear of the key and the button.
    const size_t count = treasureStep.tolPackJson ? treasureStep.tolPackJson->tol.size() : 1;
    // The 380 is the width StepRow gives the cells and 10 is their spacing. Three gifts take 3 *
    // 116 + 2 * 10 = 368; four would take 494, so they get (380 - 30) / 4 = 87.5 each.
    const float size = count > 3 ? (380.0f - 10.0f * static_cast<float>(count - 1)) / static_cast<float>(count) : 116;
    PackCells(*itemLayout, treasureStep.rewards, size);
  }
  if (button) {
    if (treasureStep.pt > 0) {
      // A pt of 5 goes in as "$ 5". The resulting text is also written on the lock's button, so a
      // later paid row shows its price while locked.
      const std::string price = PurchaseSDK::GetPriceOverride(treasureStep.sku, fmt::format("$ {}", treasureStep.pt));
      button->SetText(price);
      if (purchasePrice) purchasePrice->SetText(price);
    } else {
      button->SetTranslateText("tx2452");
    }
  }
  UpdateLockUI();
}

void KingTreasureStepPanel::UpdateLockUI() {
  KingTreasureRecords* record = KingRecord();
  if (!record || isHide) return;
  // With record->step at 4, the rows with idx 0 to 3 are switched off, idx 4 can be taken and idx
  // 5 onward are locked.
  const int current = record->step;
  if (idx < current) {
    Host().SetActive(false);
    return;
  }
  const bool locked = idx > current;
  SetShown(lockMark.Get(), locked);
  if (button) {
    button->SetForceBlock(locked);
    // A locked row hides its own button, but the lock mark carries another one bound to the same
    // OnButtonClick, so a tap there still brings the tip.
    button->Host().SetActive(!locked);
  }
}

void KingTreasureStepPanel::OnButtonClick() {
  KingTreasureRecords* record = KingRecord();
  if (!record || isHide || !record->isStart || record->isEnd) return;
  if (treasureDialog && treasureDialog->boxPanel) treasureDialog->boxPanel->OnClickClose();
  if (idx > record->step) {
    if (UITipMgr* tips = UITipMgr::GetEdiorIns(GetWorld())) tips->ShowLangTip("tx0091");
    return;
  }
  // The price and sku come from the record's current step rather than from the row, so what is
  // sold is the step that would be taken.
  const KingTreasureStep* current = record->CurrentStep();
  if (idx < record->step || !current) return;
  if (current->pt == 0) {
    DoGoNext();
  } else if (current->pt > 0) {
    PayLogic* pay = PayLogic::Ins();
    if (!pay) return;
    // The confirmation may come after this row, the dialog or the game are gone: it names the product only.
    const std::string sku = current->sku;
    pay->ShowPay(sku, current->pt, "", [sku] { TakeKingStepBought(sku); });
  }
}

// OnButtonClick calls this for a step whose pt is 0; a paid one goes through TakeKingStepBought,
// which makes the same two calls in the same order.
void KingTreasureStepPanel::DoGoNext() {
  KingTreasureRecords* record = KingRecord();
  if (!record || isHide) return;
  // The row begins its flight before the record moves on, so the step's state event leaves it flying.
  if (treasureDialog) treasureDialog->ShowTaken(idx);
  record->TakeStep();
}

// The pointers are the layout's live children and hold only until the cells are rebuilt or
// destroyed.
std::vector<engine::Node*> KingTreasureStepPanel::GetUIItemTols() const {
  std::vector<engine::Node*> cells;
  if (!itemLayout) return cells;
  for (const auto& cell : itemLayout->Children()) cells.push_back(cell.get());
  return cells;
}

void KingTreasureStepPanel::PlayTaken() {
  if (isHide) return;
  // Set before anything else: from here on UpdateLockUI leaves the row alone, OnPlayHide counts it
  // as gone, and another tap or PlayTaken does nothing.
  isHide = true;
  if (button) button->Host().SetActive(false);
  if (auto* animation = Host().GetInParents<KingTreasureAnimation>()) animation->PlayKeyAnimation(*this, {});
  engine::Ref<KingTreasureStepPanel> self(this);
  // The fold waits 0.5 seconds and takes 0.35, so the row is switched off after about 0.85, and
  // the dialog then checks whether it should close.
  engine::TweenScale(Host(), 0.0f, 0.35f).SetDelay(0.5f).OnComplete([self] {
    if (!self) return;
    self->Host().SetActive(false);
    if (KingTreasureDialog* d = self->treasureDialog.Get()) d->OnPlayHide();
  });
}

// The chests.

void KingTreasureBox::UpdateState() {
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  // record->step counts the steps taken, so a chest at step 6 is reached once the rows with idx 0
  // to 5 are done.
  const bool reached = record->step >= step;
  const bool opened = record->HasSetpTakeRecord(step);
  SetShown(lockedLook.Get(), !reached);
  if (reached && opened) {
    PlayOpened();
  } else if (reached) {
    PlayFull();
  } else {
    SetShown(fullLook.Get(), false);
    SetShown(openLook.Get(), false);
  }
  bool known = false;
  for (const auto& box : record->stepTakes) known = known || box.step == step;
  // A chest reached by a save of before its record existed is recorded here.
  if (reached && !opened && !known) record->AddSetpRecord(step, true, false);
}

void KingTreasureBox::OnButtonClick() {
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  if (record->step >= step && !record->HasSetpTakeRecord(step)) {
    engine::Ref<KingTreasureBox> self(this);
    PlayOpen([self] {
      KingTreasureRecords* r = KingRecord();
      if (!self || !r) return;
      std::vector<Tol> granted = r->OpenChest(self->step);
      KingTreasureDialog* dialog = self->treasureDialog.Get();
      // A chest whose pack the row does not name shows its preview instead.
      if (granted.empty()) {
        if (dialog) dialog->OpenPreview(self->step);
        return;
      }
      PrizeDialogMultiple::Open(granted, false, {});
      self->UpdateState();
      // This chest may have been the last thing left, which OnPlayHide waits for before it closes
      // the dialog.
      if (dialog) dialog->OnPlayHide();
    });
    return;
  }
  if (treasureDialog) treasureDialog->OpenPreview(step);
}

// The chest's looks change at once; its open plays no clip of its own before the pack shows.
void KingTreasureBox::PlayOpen(const std::function<void()>& OnCompleteAction) {
  if (OnCompleteAction) OnCompleteAction();
}

void KingTreasureBox::PlayFull() {
  SetShown(fullLook.Get(), true);
  SetShown(openLook.Get(), false);
}

void KingTreasureBox::PlayOpened() {
  SetShown(fullLook.Get(), false);
  SetShown(openLook.Get(), true);
}

// The progress.

void KingTreasureProgress::OnStart() {
  UpdateProgress();
  UpdateBox();
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  engine::Ref<KingTreasureProgress> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (!self) return;
    self->UpdateProgress();
    self->UpdateBox();
  });
}

void KingTreasureProgress::UpdateProgress() {
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  const int count = static_cast<int>(record->GetKingTreasureSteps().size());
  if (progress) {
    // With 5 steps taken of 20 the bar stands at 0.25 and reads "5/20"; an empty ladder gives 0
    // instead of dividing by zero.
    kit::SetBar(*progress, count > 0 ? static_cast<float>(record->step) / static_cast<float>(count) : 0,
                fmt::format("{}/{}", record->step, count));
  }
  if (currentStep) currentStep->SetText(std::to_string(record->step));
}

void KingTreasureProgress::UpdateBox() {
  for (auto& box : boxes) {
    if (box) box->UpdateState();
  }
}

void KingTreasureBoxPanel::SetupItems(int chestStep, const std::string& tpId) {
  shownStep = chestStep;
  if (cells) {
    GetWorld().DestroyChildren(*cells);
    PackCells(*cells, tpId, 120);
  }
  Host().SetActive(true);
}

// OpenPreview matches these same step numbers, while BuildDialog places the chests from
// KingTreasureRecords::Chests(). They have to change together, since a chest at another step opens
// no preview.
void KingTreasureBoxPanel::OnClickS1() { SetupItems(6, "tolP41"); }
void KingTreasureBoxPanel::OnClickS2() { SetupItems(12, "tolP42"); }
void KingTreasureBoxPanel::OnClickS3() { SetupItems(20, "tolP43"); }

void KingTreasureBoxPanel::OnClickClose() {
  shownStep = 0;
  Host().SetActive(false);
}

// The dialog.

void KingTreasureDialog::Open(std::function<void()> onClose) {
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<KingTreasureDialog>(kNickName);
}

void KingTreasureDialog::OnInitUI() {
  openDialog = this;
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  endTime = record->GetEndDateTime();
  UpdateSetpList();
  engine::Ref<KingTreasureDialog> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (!self) return;
    for (auto& row : self->rows) {
      if (row) row->UpdateLockUI();
    }
    if (KingTreasureRecords* r = KingRecord()) self->endTime = r->GetEndDateTime();
  });
  record->GetOnStepChangeEvent().AddListener(*this, [self] {
    if (self) self->OnPlayHide();
  });
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self) self->UpdateTime();
  });
}

void KingTreasureDialog::OnDialogClosing() {
  if (openDialog.Get() == this) openDialog = {};
  RunCloseAction(OnCloseAction);
}

// The result is not needed here: the icon's tick is what calls CheckEnd when the time is up.
void KingTreasureDialog::UpdateTime() { ShowTimeLeft(time.Get(), endTime, true); }

void KingTreasureDialog::ShowTaken(int idx) {
  for (auto& row : rows) {
    if (row && row->idx == idx) row->PlayTaken();
  }
}

void KingTreasureDialog::OnPlayHide() {
  KingTreasureRecords* record = KingRecord();
  if (!record) return;
  // A row keeps the dialog open while it is active and not in flight. Locked rows count too, so
  // the whole ladder has to be taken first.
  for (auto& row : rows) {
    if (row && row->Host().ActiveSelf() && !row->isHide) return;
  }
  if (record->HasStepFullRecords()) return;
  CloseDialog();
}

void KingTreasureDialog::OpenPreview(int chestStep) {
  if (!boxPanel) return;
  // A second tap on the same chest puts the preview away; a tap on another chest goes on and
  // refills it.
  if (boxPanel->Host().ActiveSelf() && boxPanel->shownStep == chestStep) {
    boxPanel->OnClickClose();
    return;
  }
  // The previews show the three chests' packs by their fixed names.
  if (chestStep == 6) boxPanel->OnClickS1();
  if (chestStep == 12) boxPanel->OnClickS2();
  if (chestStep == 20) boxPanel->OnClickS3();
}

// The flight.

void KingTreasureAnimation::PlayKeyAnimation(KingTreasureStepPanel& treasureStepPanel,
                                             std::function<void()> OnCompleteAction) {
  if (treasureStepPanel.keyImage && key) {
    Fly(*treasureStepPanel.keyImage, "key", *key, 0);
    treasureStepPanel.keyImage->SetActive(false);
  }
  PlayItemAnimation(treasureStepPanel, std::move(OnCompleteAction));
}

void KingTreasureAnimation::PlayItemAnimation(KingTreasureStepPanel& treasureStepPanel,
                                              std::function<void()> OnCompleteAction) {
  // The first gift waits one itemDelay, so the key leads. At 0.2, three gifts leave at 0.2, 0.4
  // and 0.6, and the callback runs at 0.8, while the last one is still in the air.
  float delay = itemDelay;
  if (itemPos) {
    for (engine::Node* cell : treasureStepPanel.GetUIItemTols()) {
      if (!cell->ActiveSelf()) continue;
      if (auto* icon = cell->FindDeep("icon")) Fly(*icon, "gift", *itemPos, delay);
      delay += itemDelay;
    }
  }
  if (OnCompleteAction) GameExtensions::StartDelayAction(*this, delay, std::move(OnCompleteAction));
}

void KingTreasureAnimation::Fly(engine::Node& from, const std::string& sprite, engine::Node& to, float delay) {
  if (!animationLayout) return;
  engine::Node& flyer = kit::Icon(*animationLayout, sprite, 90);
  flyer.SetWorldPosition(from.WorldPosition());
  const glm::vec3 target = animationLayout->InverseTransformPoint(to.WorldPosition());
  engine::Ref<engine::Node> ref(&flyer);
  // The copy appears at once and waits out its delay in place, then flies for 0.6 seconds and is
  // destroyed on landing. The Ref covers a copy that was destroyed earlier with its layout.
  engine::TweenPosition(flyer, target, 0.6f).SetDelay(delay).SetEase(engine::Ease::InOutSine).OnComplete([ref] {
    if (engine::Node* n = ref.Get()) n->GetWorld().Destroy(*n);
  });
}

}  // namespace larder
