/*
 * Drives the piggy bank's screens from one shared record. The home logic unlocks and starts the
 * bank, then shows the icon and queues the pop-up; the icon follows the record through its state
 * change event, while the dialog polls its own countdown once a second. Whichever countdown runs
 * out, the icon's or the dialog's, ends the full wait through the same helper. A purchase must
 * begin in the record before the store opens, and the store's answer then completes or cancels it
 * there.
 */
#include "offers/wins/piggy_bank.h"

#include <algorithm>

#include "data/records/liveops/activity_json.h"
#include "data/records/offers/wins/piggy_bank_record.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "level_ui/dialogs/flow_common.h"
#include "liveops/race_home.h"
#include "offers/store_price.h"
#include "platform/purchase/pay_logic.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

constexpr const char* kApuw = "小猪";

// The bank's full wait is over: it empties and cools down, once, however many screens noticed. A wait that
// ended so long ago that its restart time passed too (the game was closed meanwhile) restarts the bank instead.
void EndFullWait(PiggyBankRecord& record) {
  // A screen that notices the end after another has already put the bank into its cooldown stops
  // at the IsCD test.
  if (!record.isFull || record.IsCD() || !(RecordEnv::Now() > record.GetFullTime())) return;
  if (record.IsUnlock() && record.IsActive()) {
    record.CheckActivityTimePeriod();
  } else {
    record.EnterCDTimeState();
  }
}

}  // namespace

// Looked up afresh on each call and null while there is no record manager, so the callers here
// test it before use.
PiggyBankRecord* PiggyBank() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->piggyBankRecord.get() : nullptr;
}

// The home logic

void PiggyBankMainSceneLogic::OnStart() {
  // Hidden first, so that a missing record leaves no icon on screen; UpdateIconState shows it
  // again when the bank runs.
  if (iconObject) iconObject->Hide();
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  // Both checks come before UpdateIconState so that the icon is drawn from the settled state. The
  // listener is added last, so a change raised by these checks does not call UpdateIconState a
  // second time.
  record->CheckUnlock();
  record->CheckActivityTimePeriod();
  UpdateIconState();
  engine::Ref<PiggyBankMainSceneLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIconState();
  });
}

void PiggyBankMainSceneLogic::UpdateIconState() {
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  if (!record->IsUnlock() || record->IsCD()) {
    if (iconObject) iconObject->Hide();
    return;
  }
  // An unlocked bank that is neither cooling down nor active is started here. If isStart is
  // already set the method leaves instead, and the icon keeps the visibility it had.
  if (!record->IsActive()) {
    if (record->isStart) return;
    record->StartActivity(true);
  }
  if (iconObject) iconObject->Show();
  CheckAutoPop();
}

void PiggyBankMainSceneLogic::OnClose() {
  if (iconObject) iconObject->Hide();
}

void PiggyBankMainSceneLogic::CheckAutoPop() {
  PiggyBankRecord* record = PiggyBank();
  if (!record || !record->IsActive() || !record->ShouldAutoPopDialog()) return;
  QueueRaceTask(std::make_shared<PiggyBankTask>());
}

PiggyBankMainSceneLogic::PiggyBankTask::PiggyBankTask()
    : RaceTask("PiggyBankTask", kApuw, [](std::function<void()> finish) {
        PiggyBankRecord* r = PiggyBank();
        if (!r) {
          // No dialog opens without a record, so nothing else would call finish and the task would
          // never end.
          finish();
          return;
        }
        // Marked only when the task's turn comes, so queueing alone does not count as having shown
        // the dialog.
        r->MarkAutoPopDialog();
        PiggyBankStartDialog::Open(std::move(finish));
      }) {}

// The icon

void PiggyBankMainSceneIcon::OnIconStart() {
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  engine::Ref<PiggyBankMainSceneIcon> self(this);
  record->GetOnStateChangeEvent().AddListener(Host(), [self] {
    if (self) self->OnUpdateIconState();
  });
}

void PiggyBankMainSceneIcon::OnUpdateIconState() {
  PiggyBankRecord* record = PiggyBank();
  if (!record || record->IsCD() || record->isEnd || !record->isStart) {
    Hide();
    return;
  }
  ShowIconTime(activityTimeText.Get(), true);
  if (record->isFull) {
    ShowCountdownTime(record->GetFullTime());
  } else {
    // AddPiggyBankToHome gives goldCount and activityTimeText the same label, so the countdown's
    // updates are switched off before the gold is written; a running countdown would write over
    // the number.
    isUpdateTiming = false;
    if (goldCount) goldCount->SetText(std::to_string(record->gold));
  }
}

void PiggyBankMainSceneIcon::OnCountdownOvertimeTime() {
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  // Hidden before the wait is ended: if the record restarts the bank and reports a change, the
  // icon can appear again, which a later Hide would undo.
  Hide();
  EndFullWait(*record);
}

void PiggyBankMainSceneIcon::OnButtonClick() {
  PiggyBankRecord* record = PiggyBank();
  if (!record || MainSceneTaskManager::Blocks()) return;
  if (record->IsCD() || record->isEnd) return;
  if (record->isStart || record->ShouldShowIcon()) PiggyBankStartDialog::Open();
}

// The dialog

void PiggyBankStartDialog::Open(std::function<void()> onClose) {
  // Kept in a static because the dialog does not exist yet at this point. Each Open replaces the
  // previous action, so a call without an argument leaves nothing to run on closing.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<PiggyBankStartDialog>(kNickName);
}

void PiggyBankStartDialog::OnInitUI() {
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  if (buyableText) buyableText->SetTranslateFormat("tx2359", record->A1());
  if (capText) capText->SetTranslateFormat("tx2360", record->A2());
  UpdateUI();
  engine::Ref<PiggyBankStartDialog> self(this);
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->OnShowCountdownTime();
  });
}

void PiggyBankStartDialog::UpdateUI() {
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  if (goldText) goldText->SetText(std::to_string(record->gold));
  if (progress) {
    // Only the fill is clamped: a percent of 1.2 draws a full bar, while the text keeps the gold
    // as the record holds it.
    kit::SetBar(*progress, std::clamp(record->GetGoldPercent(), 0.0f, 1.0f),
                std::to_string(record->gold) + "/" + std::to_string(record->A2()));
  }
  const bool buyable = record->CanBuy();
  if (buttonObject) buttonObject->SetActive(buyable);
  if (fillHint) fillHint->SetActive(!buyable);
  const bool waiting = record->isFull && RecordEnv::Now() < record->GetFullTime();
  countdownTime = record->GetFullTime();
  // The counter's visibility doubles as a flag: while it is hidden, the ticks of
  // OnShowCountdownTime do nothing.
  if (timeCounterObject) timeCounterObject->SetActive(waiting);
  if (waiting && timeCounter) {
    timeCounter->SetText(MainSceneActivityIcon::GetLeftTimeStrDHM(SecondsUntil(countdownTime)));
  }
  if (priceText) ShowStorePrice(*priceText, record->Sku(), "$ 2.99");
}

void PiggyBankStartDialog::OnShowCountdownTime() {
  PiggyBankRecord* record = PiggyBank();
  if (!record || !timeCounterObject || !timeCounterObject->ActiveSelf()) return;
  const double left = SecondsUntil(countdownTime);
  if (left > 0) {
    if (timeCounter) timeCounter->SetText(MainSceneActivityIcon::GetLeftTimeStrDHM(left));
    return;
  }
  // Hiding the counter first makes a later tick return early, so the dialog is not closed twice.
  timeCounterObject->SetActive(false);
  CloseDialog();
  EndFullWait(*record);
}

void PiggyBankStartDialog::OnButtonJoinClick() {
  PiggyBankRecord* record = PiggyBank();
  PayLogic* pay = PayLogic::Ins();
  if (!record || !pay || !record->CanBuy()) return;
  // The amount is held from here: a countdown that empties the bank while the store answers takes nothing from
  // the buyer.
  if (record->BeginPurchase() <= 0) return;
  // Neither callback captures the dialog or the record; each looks the record up again when the
  // store answers.
  pay->ShowPay(record->Sku(), kPrice, "", CompletePiggyBankPurchase, [] {
    if (PiggyBankRecord* r = PiggyBank()) r->CancelPurchase();
  });
}

void PiggyBankStartDialog::OnDialogClosing() {
  // The action is moved out and the static cleared before the call, because the action may open
  // this dialog again and set a new one, which clearing afterwards would lose.
  if (auto action = std::move(OnCloseAction)) {
    OnCloseAction = nullptr;
    action();
  }
}

void CompletePiggyBankPurchase() {
  PiggyBankRecord* record = PiggyBank();
  if (!record) return;
  // Zero or less means the record had nothing to pay, and no reward dialog opens.
  const int paid = record->CompletePurchase();
  if (paid <= 0) return;
  engine::Log::Info("piggy bank: paid {} coins", paid);
  if (RecordMgr* records = RecordMgr::Ins()) {
    if (auto* dialog = records->GetWorld().FindObjectOfType<PiggyBankStartDialog>()) dialog->CloseDialog();
  }
  PrizeDialogMultiple::Open({{"tol_01", paid, 0}}, false, {});
}

// The win screen's widget

bool PiggyBankSucceedIcon::ShouldPlayAnimation() const {
  const PiggyBankRecord* record = PiggyBank();
  return record && record->gold != record->goldOld;
}

void PiggyBankSucceedIcon::OnStart() {
  const PiggyBankRecord* record = PiggyBank();
  // Starts from the amount before the win, so that PlayAnimation has a difference to count: with
  // goldOld 120 and gold 150 the label opens at 120 and ends at 150.
  shown = record ? record->goldOld : 0;
  if (goldCount) goldCount->SetText(std::to_string(shown));
}

void PiggyBankSucceedIcon::PlayAnimation() {
  const PiggyBankRecord* record = PiggyBank();
  engine::Node* folder = animationFolder.Get();
  if (!record || !folder || !goldStartPos || !goldEndPos) return;
  coinsLanded = 0;
  const int target = record->gold;
  engine::Ref<PiggyBankSucceedIcon> self(this);
  // The coins leave at 0, 0.1, 0.2, 0.3 and 0.4 s and each flies for 0.5 s, so the last lands
  // after about 0.9 s and only then does the number start to count.
  for (int i = 0; i < 5; ++i) {
    GameExtensions::StartDelayAction(*this, 0.1f * static_cast<float>(i), [self, target] {
      PiggyBankSucceedIcon* icon = self.Get();
      if (!icon || !icon->animationFolder || !icon->goldStartPos || !icon->goldEndPos) return;
      engine::Random& rng = icon->GetWorld().Rng();
      engine::Node& coin = kit::Icon(*icon->animationFolder, "coin", 70);
      coin.Add<engine::LayoutElement>().ignoreLayout = true;
      coin.SetWorldPosition(icon->goldStartPos->WorldPosition() +
                            glm::vec3(rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f), 0));
      engine::Ref<engine::Node> ref(&coin);
      engine::TweenPosition(coin, icon->goldEndPos->WorldPosition(), 0.5f)
          .SetEase(engine::Ease::InQuad)
          .OnComplete([self, ref, target] {
            // Destroyed before the widget is tested, so the coin goes away even when the widget is
            // already gone.
            if (ref) ref->GetWorld().Destroy(*ref);
            PiggyBankSucceedIcon* landed = self.Get();
            if (!landed) return;
            ++landed->coinsLanded;
            if (landed->coinsLanded == 1 && landed->goldEndPos) {
              engine::TweenScale(*landed->goldEndPos, 1.2f, 0.12f).SetLoops(2, engine::LoopType::Yoyo);
            }
            // This 5 must match the number of coins in the loop above; with a higher number here
            // the count would never start.
            if (landed->coinsLanded == 5) {
              landed->countFrom_ = static_cast<float>(landed->shown);
              landed->countTo_ = static_cast<float>(target);
              landed->countTime_ = 0;
            }
          });
    });
  }
}

void PiggyBankSucceedIcon::OnUpdate() {
  // A negative countTime_ means idle; the last coin sets it to 0 to start the count.
  if (countTime_ < 0) return;
  // Dividing by 0.6 turns seconds into a share of a 0.6 s count: going from 120 to 150, after 0.3
  // s the share is 0.5 and the label reads 135. The clamp below makes the last frame end exactly
  // on the target.
  countTime_ += GetWorld().Time().DeltaTime() / 0.6f;
  const float t = std::min(countTime_, 1.0f);
  shown = static_cast<int>(countFrom_ + (countTo_ - countFrom_) * t);
  if (goldCount) goldCount->SetText(std::to_string(shown));
  if (countTime_ >= 1) countTime_ = -1;
}

}  // namespace larder
