/*
 * Leads the player through a race of two steps: an intro, a dialog with the lanes for each step,
 * and the entry and pop-ups on the home screen. The shared record holds the state, and the dialogs
 * fetch it again in each method instead of keeping it. Opening a step for the first time sets up
 * its rivals and reveals them in turn, and the start button either leads into a level or, once the
 * step is complete, settles it. The lanes show the step's racers in their stored order, while
 * places are worked out from a sorted copy. State changes in the record refresh the home entry
 * through listeners.
 */
#include "liveops/speed/speed_racing.h"

#include <memory>

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/speed_racing_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_progress.h"

namespace larder {
namespace {

// The level the player plays next, which unlocks the race.
int CurrentLevel() {
  // Falls back to level 0 when the records are missing.
  RecordMgr* records = RecordMgr::Ins();
  return records && records->levelRecords ? records->levelRecords->GetCurrentLevelName() : 0;
}

std::shared_ptr<SpeedRacingRecord> Record() { return SpeedRacingRecord::GetIns(); }

// Both tasks hand this to RaceTask as their sort id, so they are ordered under the same entry.
constexpr const char* kApuw = "竞速活动";

std::shared_ptr<MainSceneTask> StartTask() {
  return std::make_shared<RaceTask>(
      "SpeedRacingSceneStartTask", kApuw,
      [](const std::function<void()>& finish) {
        // Marked before the dialog opens, so the record has noted the automatic pop-up even if
        // opening fails.
        if (auto record = Record()) record->MarkAutoPopDialog();
        // `finish` normally runs when the dialog closes. If none opened nothing would ever close,
        // so it is called here to let the queue go on. The same holds in StepTask.
        if (!SpeedRacingDialog::Open(finish)) finish();
      },
      0.5f, 2.0f);
}

std::shared_ptr<MainSceneTask> StepTask() {
  return std::make_shared<RaceTask>("SpeedRacingSceneSetpStartTask", kApuw, [](const std::function<void()>& finish) {
    if (!SpeedRacingStepDialog::Open(finish)) finish();
  });
}

std::vector<std::string> Avatars() {
  const InitUserNameLogic* names = InitUserNameLogic::Ins();
  return names ? names->avatars : std::vector<std::string>{};
}

}  // namespace

// The intro

SpeedRacingDialog* SpeedRacingDialog::Open(std::function<void()> onClose) {
  return OpenWithClose<SpeedRacingDialog>(kNickName, std::move(onClose));
}

void SpeedRacingDialog::OnInitUI() { UpdaterUI(); }

// Shows how many items each of the two steps asks for. A step without a configuration, or a label
// that was not built, is left alone.
void SpeedRacingDialog::UpdaterUI() {
  auto record = Record();
  if (!record) return;
  auto one = record->GetSpeedRacingStepJson(1);
  auto two = record->GetSpeedRacingStepJson(2);
  if (itemCount1 && one) itemCount1->SetText(std::to_string(one->itemCount));
  if (itemCount2 && two) itemCount2->SetText(std::to_string(two->itemCount));
}

// Serves both the first start and the return after step 1. Only task id 0 begins a new race; with
// another id the current step is opened as it stands.
void SpeedRacingDialog::OnStartButtonClick() {
  auto record = Record();
  // All dialogs are closed before the step dialog opens, since closing them afterwards would take
  // the new one away too.
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->CloseAllDialog();
  if (!record) return;
  if (record->currentTaskId == 0) record->BeginRace();
  if (record->IsAllComplete()) return;
  if (!record->IsCurrentStep()) {
    engine::Log::Error("??????? : 错误的参数 " + std::to_string(record->currentTaskId));
    return;
  }
  SpeedRacingStepDialog::Open();
}

// The steps

SpeedRacingStepDialog* SpeedRacingStepDialog::Open(std::function<void()> onClose) {
  auto record = Record();
  const int step = record ? record->currentTaskId : 0;
  // Step 1 opens "0731" and step 2 opens "0732". With another id the nickname is null, no dialog
  // opens and `onClose` is not run, so the caller must handle the null result.
  return OpenWithClose<SpeedRacingStepDialog>(step == 2 ? "0732" : step == 1 ? "0731" : nullptr, std::move(onClose));
}

void SpeedRacingStepDialog::OnInitUI() {
  auto record = Record();
  if (!record) return;
  // Brings the record up to date before the step is read, so that the test below and the values
  // shown rest on its current state.
  record->UpdateTask();
  auto step = record->GetSpeedRacingStepRecord(sid);
  // Runs only for a step that has not been started, so opening the dialog again does not draw new
  // rivals or repeat their entrance.
  if (step && !step->isStart) {
    // Step 2 takes over the racers left in `lastNpc`; step 1 begins with an empty list. The stored
    // list is cleared in both cases, so it cannot be carried over twice.
    NpcList carried = sid == 2 ? std::move(record->lastNpc) : NpcList{};
    record->lastNpc.clear();
    record->SetUpStep(sid, std::move(carried), GetWorld().Rng(), Avatars());
    // The rivals arrive one after another; the start waits for them.
    for (const auto& npc : step->npcs) npc->SetWaiting(!npc->isUser && !npc->pba);
    if (startButton) startButton->Host().SetActive(false);
    engine::Ref<SpeedRacingStepDialog> self(this);
    // Half a second, then each waiting rival after a random 0.25 to 0.55 s; the start opens one more such wait
    // after the last (half a second when nobody waited).
    float at = 0.5f, last = 0.5f;
    for (const auto& npc : step->npcs) {
      if (!npc->IsWaiting()) continue;
      // With draws of 0.3 and 0.5 the rivals appear at 0.8 and 1.3 seconds and the start at 1.8.
      // When nobody waits the start comes at 1.0.
      last = GetWorld().Rng().Range(0.25f, 0.55f);
      at += last;
      // The racer is held by its shared pointer and the dialog by a checked reference. If the
      // dialog has gone the callback leaves the racer alone, and OnDialogClosing has ended its
      // waiting already.
      GameExtensions::StartRealtimeDelayAction(*this, at, [self, npc] {
        if (!self) return;
        npc->SetWaiting(false);
        self->UpdateNpcState();
      });
    }
    GameExtensions::StartRealtimeDelayAction(*this, at + last, [self] {
      if (self && self->startButton) self->startButton->Host().SetActive(true);
    });
  }
  if (dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(record->GetActivityEndDateTime());
  if (userValue && step) userValue->SetText(std::to_string(step->ItemCount()));
  // The order matters: UpdateNpcState gives each lane its racer, which UpdateBoxState needs in
  // order to match places and rewards to lanes.
  UpdateNpcState();
  UpdateBoxState();
  CheckWin();
}

// Changes the buttons only once the step is complete; until then the dialog keeps its usual look.
void SpeedRacingStepDialog::CheckWin() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step || !step->IsComplete()) return;
  // A place below the paid ones takes nothing: the dialog says so, and its button only closes.
  const int place = RaceRules::UserPlace(step->npcs);
  const size_t paid = step->stepJson ? step->stepJson->rewards.size() : 0;
  // A place needs both to be among the first three and to have a reward listed: with two rewards,
  // third place gets no prize.
  const bool prize = place >= 1 && place <= 3 && static_cast<size_t>(place) <= paid;
  if (startLabel) startLabel->SetText(prize ? "tx0120" : "tx2029");
  if (noPrize) noPrize->SetActive(!prize);
  // With the close button gone the start button is the way on, and that is where
  // OnClickStartButton settles the step.
  if (closeButton) closeButton->Host().SetActive(false);
}

// The list is sorted but its entries are the step's own racers, so a rank written through it is
// seen by the lanes as well.
NpcList SpeedRacingStepDialog::GetNpcRanks() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  return step ? SpeedRacingStepRecord::ByProgress(step->npcs) : NpcList{};
}

// The bars start moving only when the dialog has finished opening, so the player sees the whole
// movement.
void SpeedRacingStepDialog::OnDialogShowFinish() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  for (auto& lane : speedRacingLaneWidgets) {
    if (lane) lane->PlayProgressAnimation(step->ItemCount(), animationSpeed);
  }
}

void SpeedRacingStepDialog::OnDialogClosing() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  // Ends the waiting for rivals whose reveal had not come yet; otherwise they would still be
  // waiting when the dialog is opened again.
  for (const auto& npc : step->npcs) npc->SetWaiting(false);
  // One lane is enough, because HideItems also closes the panel that all lanes share through
  // `itemPanelObject`, whichever lane opened it.
  if (!speedRacingLaneWidgets.empty() && speedRacingLaneWidgets[0]) speedRacingLaneWidgets[0]->HideItems();
}

void SpeedRacingStepDialog::UpdateNpcState() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  // At least 1, so that a step without an item count does not give the lanes a finish of zero.
  const int finish = std::max(1, step->ItemCount());
  for (size_t i = 0; i < speedRacingLaneWidgets.size() && i < step->npcs.size(); ++i) {
    const std::shared_ptr<Npc>& npc = step->npcs[i];
    // The player's progress is counted on the step, so it is copied to the player's racer before
    // the lane reads it.
    if (npc->isUser) npc->userStar = step->count;
    if (speedRacingLaneWidgets[i]) speedRacingLaneWidgets[i]->UpdateUI(npc, finish);
  }
}

void SpeedRacingStepDialog::UpdateBoxState() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  const NpcList ranks = GetNpcRanks();
  // Places are written before the lanes are visited, because both the box picture and the reward
  // below depend on them. The first racer in the sorted list gets 1.
  for (size_t i = 0; i < ranks.size(); ++i) ranks[i]->rank = static_cast<int>(i) + 1;
  const std::vector<std::string> rewards = step->stepJson ? step->stepJson->rewards : std::vector<std::string>{};
  // Lanes are matched by the racer they show, not by name: two rivals may share one.
  for (auto& lane : speedRacingLaneWidgets) {
    if (!lane || !lane->GetNpc()) continue;
    const int rank = lane->GetNpc()->rank;
    lane->UpdateItemBox();
    // Places count from 1 and rewards from 0, so second place takes `rewards[1]`. An empty id
    // clears the cells of a lane whose place is not paid.
    lane->SetItemBox(rank >= 1 && rank <= 3 && rank <= static_cast<int>(rewards.size()) ? rewards[rank - 1] : "");
  }
}

// While the step is unfinished the button closes the dialog and starts a level; on a complete step
// it settles the result.
void SpeedRacingStepDialog::OnClickStartButton() {
  auto record = Record();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step || !step->IsComplete()) {
    CloseDialog();
    if (MainTabMgr* tabs = MainTabMgr::Ins()) tabs->OnStartGameButtonClick();
    return;
  }
  // The reward is granted and the race moves on in one step; the pop-up only tells of it.
  SpeedRacingRecord::Settlement settled = record->SettleStep();
  CloseDialog();
  // After step 1 the intro comes back, to lead into step 2.
  std::function<void()> next;
  // The intro follows only if the player had a place and the race goes on. After the last step
  // `next` stays empty and nothing more opens.
  if (settled.place != 0 && !settled.ended) next = [] { SpeedRacingDialog::Open(); };
  if (!settled.rewards.empty()) {
    // With rewards the intro is handed to the prize dialog as its follow-up; without them there is
    // no dialog to wait for, so it opens straight away.
    PrizeDialogMultiple::Open(settled.rewards, false, std::move(next));
  } else if (next) {
    next();
  }
}

// A lane

engine::Ref<engine::Node> SpeedRacingLaneWidget::itemPanelObject;

void SpeedRacingLaneWidget::UpdateUI(const std::shared_ptr<Npc>& npc, int maxStar) {
  // Kept even when null, so that the lane does not hold on to an earlier racer; the other methods
  // test for it.
  npc_ = npc;
  if (!npc) return;
  RecordMgr* records = RecordMgr::Ins();
  const bool waiting = npc->IsWaiting() && !npc->pba;
  std::string avatar = npc->isUser ? (records ? records->GetUserAvatarSprite() : "")
                                   : (records ? records->GetAvatarSprite(npc->userIcon) : "");
  if (userName && waiting) {
    userName->SetTranslateText("tx0117");
  } else if (userName) {
    userName->SetText(npc->isUser && records ? records->GetUserName("Player") : npc->userName);
  }
  // The player's name stands out; a waiting rival shows an hourglass and no car yet.
  if (userName && userName->Mesh())
    userName->Mesh()->Style().color = npc->isUser ? kit::ColorsOf(kit::Tone::Green).lip : kit::kInk;
  // The car comes back when the racer's waiting ends and UpdateNpcState calls this again.
  if (carObject) carObject->SetActive(!waiting);
  if (userValue) userValue->SetText(std::to_string(npc->GetUserStar(maxStar)));
  if (auto* image = userIcon ? userIcon->GetInChildren<engine::Image>() : nullptr)
    image->SetSprite(waiting || avatar.empty() ? std::string("hourglass") : avatar);
}

// The first three places get the gift picture even if fewer rewards are listed; the contents are
// handled apart in SetItemBox.
void SpeedRacingLaneWidget::UpdateItemBox() {
  const int rank = npc_ ? npc_->rank : 0;
  if (auto* image = boxState ? boxState->GetInChildren<engine::Image>() : nullptr)
    image->SetSprite(rank >= 1 && rank <= 3 ? "gift" : "package");
}

// Moves the bar to the racer's share of the finish: 5 of 20 gives 0.25. The casts keep that from
// being cut to 0 by whole-number division, and a finish of 0 or less is turned away before
// dividing.
void SpeedRacingLaneWidget::PlayProgressAnimation(int maxValue, float speed) {
  if (!npc_ || !progressWidget || maxValue <= 0) return;
  if (auto* bar = progressWidget->Get<UIProgressWidget>())
    bar->PlayAnimationProgress(static_cast<float>(npc_->GetUserStar(maxValue)) / static_cast<float>(maxValue), speed);
}

void SpeedRacingLaneWidget::SetItemBox(const std::string& packId) {
  // The same pack again changes nothing, so frequent updates do not rebuild the cells. A lane
  // without a row never stores an id, and its box therefore has no panel to open.
  if (packId == packId_ || !itemRow) return;
  packId_ = packId;
  GetWorld().DestroyChildren(*itemRow);
  if (!packId.empty()) PackCells(*itemRow, packId, 110);
}

void SpeedRacingLaneWidget::ShowItems() {
  // A second tap on the same box puts its panel away; only a paid place has a pack to show.
  const bool shown = itemPanel && itemPanel->ActiveSelf();
  HideItems();
  if (shown || !itemPanel || packId_.empty()) return;
  itemPanel->SetActive(true);
  itemPanelObject = itemPanel;
}

// Closes this lane's own panel and the one last opened by any lane, so at most one is open at a
// time.
void SpeedRacingLaneWidget::HideItems() {
  if (itemPanel) itemPanel->SetActive(false);
  if (itemPanelObject) itemPanelObject->SetActive(false);
  itemPanelObject = nullptr;
}

// The entry

void SpeedRacingIcon::OnIconStart() {
  if (auto record = Record()) {
    engine::Ref<SpeedRacingIcon> self(this);
    record->GetOnStateChangeEvent().AddListener(*this, [self] {
      if (self) self->OnUpdateIconState();
    });
  }
}

void SpeedRacingIcon::OnUpdateIconState() {
  auto record = Record();
  if (!record) return;
  // A step counts down to its end; an idle entry to the end of the opening in which the race can be joined.
  if (auto end = record->GetShownEndDateTime()) {
    ShowText();
    ShowCountdownTime(*end);
  } else {
    HideText();
  }
}

void SpeedRacingIcon::OnButtonClick() {
  // Taps are ignored as long as the home task queue blocks.
  if (MainSceneTaskManager::Blocks()) return;
  auto record = Record();
  if (!record) return;
  // With no race running, or one whose time is up, the record is cleared before the intro opens,
  // so its button meets no leftover state. Otherwise the current step opens directly.
  if (record->currentTaskId == 0 || record->IsTimeOut()) {
    record->Clear();
    SpeedRacingDialog::Open();
    return;
  }
  SpeedRacingStepDialog::Open();
}

// The home logic

void SpeedRacingMainSceneLogic::OnStart() {
  if (iconObject) iconObject->Hide();
  auto record = Record();
  if (!record) return;
  const HomeOffer offer = record->OnHomeStart(CurrentLevel(), GetWorld().Rng());
  // `showEntry` has three outcomes: show, hide, or no answer, which leaves the entry as it is.
  if (iconObject && offer.showEntry) {
    if (*offer.showEntry) {
      iconObject->Show();
    } else {
      iconObject->Hide();
    }
  }
  // The tasks are only added here and the queue is not run, unlike in QueueRaceTask.
  if (MainSceneTaskManager* queue = MainSceneTaskManager::Ins()) {
    if (offer.startPopUp) queue->AddTask(StartTask());
    if (offer.resultPopUp) queue->AddTask(StepTask());
  }
  engine::Ref<SpeedRacingMainSceneLogic> self(this);
  // Listening begins after OnHomeStart, so changes made during that call do not come back through
  // here. Later ones refresh the entry with `addTask` false.
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIconState(false);
  });
}

void SpeedRacingMainSceneLogic::UpdateIconState(bool addTask) {
  auto record = Record();
  if (!record || !iconObject) return;
  const HomeOffer offer = record->Refresh(addTask, GetWorld().Rng());
  // No answer from the record means no change, so the entry keeps its present state.
  if (!offer.showEntry) return;
  if (*offer.showEntry) {
    iconObject->Show();
  } else {
    iconObject->Hide();
  }
}

}  // namespace larder
