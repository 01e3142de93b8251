/*
 * Connects the lightning race's record to the home scene: the entry icon, the start, standings and
 * settlement dialogs, and the tasks that open them unasked. The record holds the state of the run,
 * and the code here fetches it afresh through Record() and does nothing much when it is null. When
 * the record changes, its event makes the home logic refresh the entry and queue any pop-up due,
 * and makes the icon redraw its text. A tap on the icon goes through OpenLightningFromEntry, which
 * picks the dialog from the record's state. A run begins in StartLightningRun and is settled by
 * TakeReward in the reward dialog.
 */
#include "liveops/lightning/lightning_challenge.h"

#include <memory>

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The level the player plays next, which unlocks the race.
int CurrentLevel() {
  // Without records the level counts as 0, and CheckUnlock is given that.
  RecordMgr* records = RecordMgr::Ins();
  return records && records->levelRecords ? records->levelRecords->GetCurrentLevelName() : 0;
}

std::shared_ptr<LightningChallengeRecords> Record() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->lightningChallenge : nullptr;
}

// Negative once the end has passed: an end at 3600 seconds read at 3605 gives -5.
double SecondsTo(engine::LocalTime end) { return end.seconds - RecordEnv::Now().seconds; }

constexpr const char* kApuw = "闪电挑战赛";

std::shared_ptr<MainSceneTask> StartTask() {
  return std::make_shared<RaceTask>("LightningChallengeStartTask", kApuw, [](const std::function<void()>& finish) {
    // The mark is set when the queue runs the task, not when it is added, and before the dialog is
    // tried. If the dialog opens, it takes over `finish` for its closing; if not, `finish` is
    // called here, or the queue would go on waiting for this task.
    if (auto record = Record()) record->MarkAutoPop();
    if (!LightningChallengeDialog::Open(finish)) finish();
  });
}

std::shared_ptr<MainSceneTask> RewardTask() {
  return std::make_shared<RaceTask>("LightningChallengeTask", kApuw, [](const std::function<void()>& finish) {
    if (!LightningChallengeRewardDialog::Open(finish)) finish();
  });
}

}  // namespace

// The start dialog

LightningChallengeDialog* LightningChallengeDialog::Open(std::function<void()> onClose) {
  return OpenWithClose<LightningChallengeDialog>(kNickName, std::move(onClose));
}

void LightningChallengeDialog::OnInitUI() {
  auto record = Record();
  if (record && time) time->SetDateTimeCountDown(record->GetEndDateTime());
}

// Draws kRivals random users and gives the record only their names and icons; all other fields of
// the rivals keep their defaults.
void StartLightningRun() {
  auto record = Record();
  if (!record) return;
  NpcList rivals;
  for (int i = 0; i < LightningChallengeRecords::kRivals; ++i) {
    KeyVal user = InitUserNameLogic::RandomUser();
    auto npc = std::make_shared<Npc>();
    npc->userName = user.key;
    npc->userIcon = user.value;
    rivals.push_back(std::move(npc));
  }
  record->StartLightningChallenge(std::move(rivals));
}

void LightningChallengeDialog::OnClickButton() {
  // The run has to start before the standings open, since their OnInitUI reads the end time and
  // the rank list from the record.
  StartLightningRun();
  CloseDialog();
  if (showRankDialog) LightningChallengeRankDialog::Open();
}

// The standings

LightningChallengeRankDialog* LightningChallengeRankDialog::Open() {
  return UIDialogMgr::Open<LightningChallengeRankDialog>(kNickName);
}

void LightningChallengeRankDialog::OnInitUI() {
  auto record = Record();
  if (!record) return;
  if (time) time->SetDateTimeCountDown(record->GetEndDateTime());
  if (record->isAddNpc) return UpdateRankList(false);
  // Marked before the entrance plays, so a player who closes the dialog halfway sees the plain
  // standings next time, not the entrance again.
  record->MarkAddNpc();
  UpdateProgressRankList();
}

void LightningChallengeRankDialog::UpdateProgressRankList() {
  auto record = Record();
  if (!record || !list) return;
  // The rivals' entrance, once per run: every line waits under its placeholder, then the lines come in one by
  // one in standing order, each after its own random pause, their stars still at 0.
  users = LightningUsers(*list, record->GetRankList().size());
  for (auto& user : users) user->ShowProgressing();
  engine::Random& rng = GetWorld().Rng();
  // The pauses add up, so the lines never come in together: with pauses of 0.3, 0.5 and 0.4 they
  // appear after 0.3, 0.8 and 1.2 seconds.
  float wait = rng.Range(showProgressDelay.x, showProgressDelay.y);
  // The dialog may be gone when a delayed action fires, so each action checks this reference, the
  // record and its line again.
  engine::Ref<LightningChallengeRankDialog> self(this);
  for (size_t i = 0; i < users.size(); ++i) {
    GameExtensions::StartDelayAction(*this, wait, [self, i] {
      auto r = Record();
      if (!self || !r || i >= self->users.size() || !self->users[i]) return;
      // The ranking is read anew at each step, so line i shows whoever holds that place at that
      // moment.
      const NpcList ranked = r->GetRankList();
      if (i < ranked.size()) self->users[i]->UpdateUI(*ranked[i], true);
    });
    wait += rng.Range(showProgressDelay.x, showProgressDelay.y);
  }
}

void LightningChallengeRankDialog::UpdateRankList(bool entrance) {
  auto record = Record();
  if (!record || !list) return;
  users = LightningUsers(*list, record->GetRankList().size());
  ShowLightningStandings(users, *record, entrance);
}

void LightningChallengeRankDialog::ShowBoxInfo() {
  if (boxInfo) boxInfo->SetActive(true);
}

// The settlement

LightningChallengeRewardDialog* LightningChallengeRewardDialog::Open(std::function<void()> onClose) {
  return OpenWithClose<LightningChallengeRewardDialog>(kNickName, std::move(onClose));
}

void LightningChallengeRewardDialog::OnInitUI() {
  auto record = Record();
  if (!record) return;
  if (list) {
    users = LightningUsers(*list, record->GetRankList().size());
    ShowLightningStandings(users, *record, false);
  }
  // A lastRank of 0 means no place was stored, and the place is then worked out from the current
  // list. A stored 3 shows "3" and the closed chest; only place 1 shows the open one.
  const int place = record->lastRank != 0 ? record->lastRank : RaceRules::UserPlace(record->GetRankList());
  if (rank) rank->SetText(std::to_string(place));
  if (openChest) openChest->SetActive(place == 1);
  if (closedChest) closedChest->SetActive(place != 1);
}

void LightningChallengeRewardDialog::OnClickButton() {
  auto record = Record();
  if (!record) return CloseDialog();
  // The grant and the settlement are one step, so closing the reward pop-up or quitting cannot lose or repeat it;
  // the pop-up only tells of it (its video doubles it).
  std::vector<Tol> granted = record->TakeReward();
  // The reward is already in `granted`, so this dialog can close first and the pop-up opens after
  // it. With nothing granted, no pop-up follows.
  CloseDialog();
  if (!granted.empty()) PrizeDialogMultiple::OpenAd(granted, "blitz_get_double", "blitz_get_double", true, {});
}

// The entry

void UILightningChallengeInterface::OnIconStart() {
  if (auto record = Record()) {
    engine::Ref<UILightningChallengeInterface> self(this);
    record->GetOnStateChangeEvent().AddListener(*this, [self] {
      if (self) self->OnUpdateIconState();
    });
  }
}

// Redraws the text under the icon from the record. A race that is over with no reward left has
// nothing to count down to, so its text is hidden before the end time is looked at.
void UILightningChallengeInterface::OnUpdateIconState() {
  auto record = Record();
  if (!record) return;
  if (record->isEnd && !record->hasReward) return HideText();
  // A run whose hour has passed ends here, so its settlement is offered without waiting for the next visit.
  if (record->IsStarting() && SecondsTo(record->GetEndDateTime()) < 0) return record->CheckEnd(GetWorld().Rng());
  ShowCountdownTime(record->GetEndDateTime());
}

void UILightningChallengeInterface::OnButtonClick() {
  // While the queue of home tasks blocks, taps are dropped, so no dialog is opened by hand in the
  // middle of it.
  if (MainSceneTaskManager::Blocks()) return;
  OpenLightningFromEntry();
}

void OpenLightningFromEntry() {
  auto record = Record();
  if (!record) return;
  // The settlement is tested before isEnd: an ended run that still owes one would otherwise stop
  // at the bare return below.
  if (record->ShouldShowSettlement()) {
    LightningChallengeRewardDialog::Open();
  } else if (record->isEnd) {
    return;
  } else if (!record->isStart) {
    LightningChallengeDialog::Open();
  } else {
    LightningChallengeRankDialog::Open();
  }
}

// The home logic

void LightningChallengeLogic::OnStart() {
  auto record = Record();
  if (!record) return;
  // Unlocking and the first refresh come before the listener is added, so changes they make do not
  // come back as late updates. That first refresh only adds its tasks and leaves starting the
  // queue to others.
  record->CheckUnlock(CurrentLevel());
  UpdateIcon(false);
  engine::Ref<LightningChallengeLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIcon(true);
  });
}

void LightningChallengeLogic::UpdateIcon(bool late) {
  auto record = Record();
  if (!record) return;
  // One refresh yields the whole offer, and both the icon and the pop-ups below follow it.
  const HomeOffer offer = record->Refresh(GetWorld().Rng());
  if (iconObject) {
    // An offer that leaves showEntry unset counts as no entry, and the icon is hidden.
    if (offer.showEntry.value_or(false)) {
      iconObject->Show();
    } else {
      iconObject->Hide();
    }
  }
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  // The icon is dealt with above, so it stays correct even without a queue.
  if (!queue) return;
  // The result is added ahead of the start, so the old run's settlement is handed over before an
  // invitation to a new one.
  if (offer.resultPopUp) queue->AddTask(RewardTask());
  if (offer.startPopUp) queue->AddTask(StartTask());
  // The queue runs what it holds when it starts; a task added later, while home is idle, is run at once.
  if (late && (offer.resultPopUp || offer.startPopUp)) queue->DoLogic();
}

}  // namespace larder
