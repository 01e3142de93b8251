/*
 * Runs the star exchange on the home screen, from starting a run to paying its steps. The record
 * holds all progress; the logic, the icon and the dialog read it and redraw on its events, and
 * hold only copies such as the end time. The logic queues the pop-up, the icon marks a run as
 * ended when its countdown passes, and the dialog's rows pay through the record. Both kinds of
 * payment keep one order: the row begins to fold, then the record pays, then the listeners refresh
 * the other rows. When the last fold leaves no row active, the dialog closes.
 */
#include "offers/ladders/star_exchange.h"

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/commerce_ovk.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/offers/ladders/star_exchange_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "offers/ladders/ladders_looks.h"
#include "platform/ads/ad_logic.h"
#include "platform/ads/video_ad.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/kit.h"
#include "ui/ports.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

constexpr const char* kApuw = "星星交易所";

// The pop-up is marked as shown when the task runs, not when it is queued. The task's `finish`
// becomes the dialog's close action, so it is called when the dialog closes.
void QueueStarExchangeTask() {
  QueueRaceTask(std::make_shared<RaceTask>("StarExchangeTask", kApuw, [](std::function<void()> finish) {
    if (StarExchangeRecords* record = StarExchangeRecord()) record->MarkAutoPop();
    StarExchangeDialog::Open(std::move(finish));
  }));
}

}  // namespace

StarExchangeRecords* StarExchangeRecord() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->starExchangeRecords.get() : nullptr;
}

// `idx` guards against a late video: if one started for step 2 ends when the record is already at
// step 3, nothing is paid and the result is false. A run that is not started, or a step that is
// not a video step, is refused as well.
bool PayStarExchangeVideo(int idx) {
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record || record->step != idx) return false;
  const StarExchangeStep* step = record->isStart ? record->GetExchangeStep() : nullptr;
  if (!step || !step->IsVideo()) return false;
  // The row begins to fold before the record moves on, so the step's state event leaves it folding.
  if (StarExchangeDialog* dialog = StarExchangeDialog::openDialog.Get()) dialog->ShowTaken(idx);
  return !record->PayWithVideo().empty();
}

// CheckEnd comes first, so the answers below see a run that is already over as ended. A run that
// was on before this call and has no payable step gives false; a run that CheckStart begins here
// gives true.
bool StarExchangeCallsHome() {
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record) return false;
  record->CheckEnd();
  if (record->HasFullStep()) return true;
  if (record->isStart) return false;
  record->CheckUnlock();
  if (record->IsUnlock()) record->CheckStart();
  return record->isStart;
}

// The home logic.

void StarExchangeLogic::OnStart() {
  if (iconObject) iconObject->Hide();
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record) return;
  record->CheckUnlock();
  if (record->IsUnlock()) record->CheckStart();
  // Drawn once by hand, because the listener is added only below and misses the changes made by
  // CheckUnlock and CheckStart above.
  UpdateIcon();
  engine::Ref<StarExchangeLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIcon();
  });
}

void StarExchangeLogic::OnClose() {
  if (iconObject) iconObject->Hide();
}

void StarExchangeLogic::UpdateIcon() {
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record || !iconObject) return;
  if (!record->IsUnlock() || !record->IsStarting()) {
    iconObject->Hide();
    return;
  }
  iconObject->Show();
  // A payable step queues the pop-up whether or not the automatic one is still due; ShouldAutoPop
  // covers the run that has nothing to pay yet.
  if (record->HasFullStep() || record->ShouldAutoPop()) QueueStarExchangeTask();
}

// The icon.

void StarExchangeIcon::OnIconStart() {
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record) return;
  engine::Ref<StarExchangeIcon> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateTimeEnd();
  });
  record->GetOnStarChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateTimeEnd();
  });
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->RefreshTime();
  });
  // Fills the countdown and the red point now, so the icon does not wait for the first tick or
  // event.
  UpdateTimeEnd();
}

// The end time is copied from the record here, and the ticks of RefreshTime then read only that
// copy. It must be set before RefreshTime, or the text would count to the old end.
void StarExchangeIcon::UpdateTimeEnd() {
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record) return;
  if (record->isEnd) {
    Hide();
  } else {
    endTime = record->GetEndDateTime();
    RefreshTime();
  }
  SetShown(redPoint.Get(), record->HasFullStep());
}

// ShowTimeLeft gives false only once the end has passed, and only then is the record asked to
// check the run. Without a text the method leaves at once, so that check is not made from here.
void StarExchangeIcon::RefreshTime() {
  if (!timeText || ShowTimeLeft(timeText.Get(), endTime, false)) return;
  // The run is marked ended; its state event hides the icon.
  if (StarExchangeRecords* record = StarExchangeRecord()) record->CheckEnd();
}

void StarExchangeIcon::OnButtonClick() {
  if (MainSceneTaskManager::Blocks()) return;
  StarExchangeDialog::Open();
}

// One row.

void StarExchangeStepPanel::UpdateUI(const StarExchangeStep& step) {
  idx = step.idx;
  isVideo = step.IsVideo();
  if (itemLayout) {
    GetWorld().DestroyChildren(*itemLayout);
    // A step shows the first entry of its pack.
    PackCells(*itemLayout, step.rewards, 150);
    // The other cells stay in the row but inactive; PlayItemAnimation relies on this when it picks
    // the first active cell for the flight.
    for (size_t i = 1; i < itemLayout->ChildCount(); ++i) itemLayout->Child(i)->SetActive(false);
  }
  if (starText) starText->SetText(std::to_string(step.star));
  SetShown(starButton ? &starButton->Host() : nullptr, !isVideo);
  SetShown(adButton ? &adButton->Host() : nullptr, isVideo);
  // Has the last word on visibility: for a later step it hides the button just shown and puts the
  // lock in its place.
  UpdateButtonBlock();
}

// Sorts the row by its place against the record's step. With the record at step 2, rows 0 and 1
// are switched off, row 2 gets its button and row 3 its lock. A folding row is left alone, or the
// event raised by its own payment would switch it off in the middle of the animation.
void StarExchangeStepPanel::UpdateButtonBlock() {
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record || isHide) return;
  const int current = record->step;
  if (idx < current) {
    Host().SetActive(false);
    return;
  }
  const StarExchangeStep* step = record->GetExchangeStep();
  const bool isCurrent = idx == current && step;
  // `step` may be null, but it is read only when `isCurrent` holds, which includes the null check.
  // With 5 stars counted and a price of 8 the button stays blocked.
  if (starButton) starButton->SetForceBlock(!isCurrent || isVideo || record->star < step->star);
  // Stored before the branch for later rows, so a locked video row also remembers the answer and
  // OnUpdate does not refresh it again on each frame.
  videoReady_ = HasVideo();
  if (adButton) adButton->SetForceBlock(!isCurrent || !videoReady_);
  if (idx > current) {
    UpdateLock();
    return;
  }
  SetShown(starButton ? &starButton->Host() : nullptr, !isVideo);
  SetShown(adButton ? &adButton->Host() : nullptr, isVideo);
  SetShown(lockMark.Get(), false);
}

void StarExchangeStepPanel::UpdateLock() {
  SetShown(starButton ? &starButton->Host() : nullptr, false);
  SetShown(adButton ? &adButton->Host() : nullptr, false);
  SetShown(lockMark.Get(), true);
}

// Serves both buttons of a row and branches on `isVideo`. The star path pays at once, while the
// video path only starts the video and leaves the payment to PayStarExchangeVideo.
void StarExchangeStepPanel::OnClickButton() {
  StarExchangeRecords* record = StarExchangeRecord();
  // A row that has begun to fold has been paid: a second tap must not pay again.
  if (!record || isHide || record->step != idx) return;
  if (!isVideo) {
    const StarExchangeStep* step = record->isStart ? record->GetExchangeStep() : nullptr;
    if (!step || step->pt != 0 || record->star < step->star) return;
    // The row begins to fold before the record moves on, so the step's state event leaves it folding.
    PlayHideAnimation();
    record->PayWithStars();
    return;
  }
  if (isPlayingAd || !HasVideo()) return;
  ADLogic* ads = ADLogic::Ins();
  const StarExchangeStep* step = record->GetExchangeStep();
  if (!ads || !step) return;
  // Taps are ignored for two seconds after a video is requested. The timer clears the flag, not
  // the video's end, so the row can be tapped again even if the video gives no answer.
  isPlayingAd = true;
  engine::Ref<StarExchangeStepPanel> self(this);
  GameExtensions::StartDelayAction(*this, 2, [self] {
    if (self) self->isPlayingAd = false;
  });
  VideoOvk shown;
  shown.event_page = step->es;
  shown.ads_platform = VideoAd::Ins() ? VideoAd::Ins()->NetworkName : std::string();
  shown.ads_status = std::string(VideoOvk::show_button);
  WmDataAgentSDK::Track(shown);
  // The video may end after this row is gone: it names the step only.
  const int paid = idx;
  ads->ShowVideo(step->es, [paid] { PayStarExchangeVideo(paid); }, {});
}

// `isHide` is set before anything else: it stops a second fold, further taps and refreshes by
// UpdateButtonBlock. The cell is moved out of the row first, so it does not shrink with it. The
// fold ends at 0.3 + 0.35 = 0.65 seconds, just after the cell's flight of 0.55.
void StarExchangeStepPanel::PlayHideAnimation() {
  if (isHide) return;
  isHide = true;
  if (starButton) starButton->SetForceBlock(true);
  if (adButton) adButton->SetForceBlock(true);
  if (StarExchangeDialog* dialog = starExchangeDialog.Get(); dialog && dialog->starExchangeAnimation) {
    dialog->starExchangeAnimation->PlayItemAnimation(*this, {});
  }
  engine::Ref<StarExchangeStepPanel> self(this);
  engine::TweenScale(Host(), 0.0f, 0.35f).SetDelay(0.3f).OnComplete([self] {
    if (!self) return;
    self->Host().SetActive(false);
    if (StarExchangeDialog* dialog = self->starExchangeDialog.Get()) dialog->OnHideStepPanel();
  });
}

void StarExchangeStepPanel::ShowOff() { SetShown(arrow.Get(), false); }

bool StarExchangeStepPanel::HasVideo() const {
  RewardedVideoPort* video = UiPorts::Of(GetWorld()).Video();
  return video && video->HasAD("");
}

// Asks on each frame but refreshes only when the answer differs from the one UpdateButtonBlock
// stored.
void StarExchangeStepPanel::OnUpdate() {
  // A video that becomes ready, or is used up, unblocks or blocks the current video row at once.
  if (isVideo && !isHide && HasVideo() != videoReady_) UpdateButtonBlock();
}

// The flights.

void StarExchangeAnimation::PlayItemAnimation(StarExchangeStepPanel& stepPanel,
                                              const std::function<void()>& OnCompleteAction) {
  engine::Node* layer = animationLayout.Get();
  engine::Node* cell = nullptr;
  if (stepPanel.itemLayout) {
    for (const auto& child : stepPanel.itemLayout->Children()) {
      if (child->ActiveSelf()) {
        cell = child.get();
        break;
      }
    }
  }
  // With a piece missing there is no flight, but the completion still runs, so a caller that waits
  // for it is not left hanging.
  if (!layer || !itemPos || !cell) {
    if (OnCompleteAction) OnCompleteAction();
    return;
  }
  cell->SetParent(layer);
  // The cell now hangs under `layer`, so the landing point is converted into that node's space.
  const glm::vec3 target = layer->InverseTransformPoint(itemPos->WorldPosition());
  engine::Ref<engine::Node> ref(cell);
  engine::TweenScale(*cell, 0.4f, 0.55f).SetEase(engine::Ease::InQuad);
  engine::TweenPosition(*cell, target, 0.55f).SetEase(engine::Ease::InOutSine).OnComplete([ref, OnCompleteAction] {
    if (engine::Node* n = ref.Get()) n->GetWorld().Destroy(*n);
    if (OnCompleteAction) OnCompleteAction();
  });
}

// The dialog.

void StarExchangeDialog::Open(std::function<void()> onClose) {
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<StarExchangeDialog>(kNickName);
}

void StarExchangeDialog::OnInitUI() {
  openDialog = this;
  StarExchangeRecords* record = StarExchangeRecord();
  if (!record) return;
  endTime = record->GetEndDateTime();
  UpdateSetpList();
  UpdateStarCount();
  engine::Ref<StarExchangeDialog> self(this);
  // Refreshes the rows in place and does not rebuild them, since a rebuild would destroy a row
  // that is still folding.
  auto refresh = [self] {
    if (!self) return;
    self->UpdateStarCount();
    for (auto& row : self->rows) {
      if (row) row->UpdateButtonBlock();
    }
  };
  record->GetOnStarChangeEvent().AddListener(*this, refresh);
  record->GetOnStateChangeEvent().AddListener(*this, refresh);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self) self->UpdateTime();
  });
}

void StarExchangeDialog::OnDialogClosing() {
  // Cleared only if it still points here, so closing this dialog cannot drop the reference to
  // another one that opened since.
  if (openDialog.Get() == this) openDialog = {};
  RunCloseAction(OnCloseAction);
}

void StarExchangeDialog::UpdateStarCount() {
  StarExchangeRecords* record = StarExchangeRecord();
  if (record && starCount) starCount->SetText(std::to_string(record->star));
}

// The result is dropped: past the end the dialog shows the time-up text and does not mark the run
// itself.
void StarExchangeDialog::UpdateTime() { ShowTimeLeft(time.Get(), endTime, true); }

void StarExchangeDialog::ShowTaken(int idx) {
  for (auto& row : rows) {
    if (row && row->idx == idx) row->PlayHideAnimation();
  }
}

// Locked rows are active too, so the dialog stays open while a later step remains. It closes only
// when the last row has folded.
void StarExchangeDialog::OnHideStepPanel() {
  for (auto& row : rows) {
    if (row && row->Host().ActiveSelf()) return;
  }
  CloseDialog();
}

}  // namespace larder
