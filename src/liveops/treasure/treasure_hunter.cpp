/*
 * Runs the treasure race on the home screen, in its dialogs and in the level strip, with the state
 * kept in one record. The home logic refreshes the record, shows or hides the icon and queues the
 * start or the result pop-up. Joining gives the record new rivals and leads to the standings,
 * where tracks come in one by one on the first look and cars slide on later ones. An ended run is
 * claimed from those same standings. State changes reach the icon, the home logic and the strip
 * through the record's event.
 */
#include "liveops/treasure/treasure_hunter.h"

#include <algorithm>
#include <utility>

#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/liveops/treasure_hunter_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder {

TreasureHunterRecord* TreasureRecord() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->treasureHunterRecord.get() : nullptr;
}

// Makes rivals with a random name and picture; the other fields keep their defaults. The star
// challenge draws its rivals here as well. A count of zero or less gives an empty list.
NpcList NewRivals(int count) {
  NpcList rivals;
  for (int i = 0; i < count; ++i) {
    auto npc = std::make_shared<Npc>();
    KeyVal user = InitUserNameLogic::RandomUser();
    npc->userName = user.key;
    npc->userIcon = user.value;
    rivals.push_back(std::move(npc));
  }
  return rivals;
}

namespace {

constexpr const char* kApuw = "通关赛";

void ShowAvatar(engine::Node* avatar, const std::string& sprite) {
  if (!avatar) return;
  // The picture is looked up by the child name "icon"; an avatar without that child is left as it
  // is.
  if (engine::Node* icon = avatar->Find("icon")) {
    if (auto* image = icon->Get<engine::Image>()) image->SetSprite(sprite.empty() ? "smiling_face" : sprite);
  }
}

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void QueueStart() {
  QueueRaceTask(std::make_shared<RaceTask>("TreasureHunterStartTask", kApuw, [](std::function<void()> finish) {
    // Marked when the pop-up opens, not when it is queued, so waiting in the queue does not use it
    // up.
    if (TreasureHunterRecord* record = TreasureRecord()) record->MarkAutoPopDialog();
    TreasureHunterStartDialog::Open(std::move(finish));
  }));
}

void QueueResult() {
  QueueRaceTask(std::make_shared<RaceTask>("TreasureHunterTask", kApuw, [](std::function<void()> finish) {
    // Claimed meanwhile through the entry: nothing is left to show.
    TreasureHunterRecord* record = TreasureRecord();
    if (!record || !record->isEnd) {
      // No dialog opens on this path, so nothing else would end the task and let the queue go on.
      finish();
      return;
    }
    TreasureHunterRankDialog::Open(std::move(finish), false);
  }));
}

}  // namespace

// The home logic.

void TreasureHunterLogic::OnStart() {
  TreasureHunterRecord* record = TreasureRecord();
  if (iconObject) iconObject->Hide();
  if (!record) return;
  RecordMgr* records = RecordMgr::Ins();
  const int level = records && records->levelRecords ? records->levelRecords->GetCurrentLevelName() : 1;
  // These checks bring the record up to date before the first drawing. The listener is added after
  // that, so changes made by the checks do not trigger a second update.
  record->CheckUnlock(level);
  record->CheckEnd();
  record->CheckActivityTimePeriod();
  UpdateIconState();
  engine::Ref<TreasureHunterLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIconState();
  });
}

void TreasureHunterLogic::UpdateIconState() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  // The cool-down watch is off until Refresh says whether it is needed, so OnUpdate does not poll
  // without a reason.
  isStartCDTimmer = false;
  const HomeOffer offer = record->Refresh();
  isStartCDTimmer = offer.watchCoolDown;
  // An unset showEntry leaves the icon as it is. Show and hide go through the icon's own methods
  // here, not through its node.
  if (offer.showEntry && iconObject) {
    if (*offer.showEntry) {
      iconObject->Show();
    } else {
      iconObject->Hide();
    }
  }
  if (offer.startPopUp) {
    QueueStart();
  } else if (offer.resultPopUp) {
    QueueResult();
  }
}

void TreasureHunterLogic::OnUpdate() {
  if (!isStartCDTimmer) return;
  timing += GetWorld().Time().DeltaTime();
  // Polls about once a second instead of every frame. With frames of 0.4 seconds the sum runs 0.4,
  // 0.8, 1.2, so the third frame does the check and the sum starts again from zero.
  if (timing <= 1) return;
  timing = 0;
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  // CheckCDTime runs first, and IsCD is asked when it returns false. The entry is refreshed once
  // both say that no cool-down is left.
  if (!record->CheckCDTime() && !record->IsCD()) UpdateIconState();
}

// The icon.

void TreasureHunterIcon::OnIconStart() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  engine::Ref<TreasureHunterIcon> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->OnUpdateIconState();
  });
}

void TreasureHunterIcon::OnEnable() {
  engine::Ref<TreasureHunterIcon> self(this);
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->RefreshTime();
  });
}

// Works through the states in order: cool-down, ended, neither running nor open, then counting.
// The early returns leave counting false, so RefreshTime cannot write an old time over the icon.
void TreasureHunterIcon::OnUpdateIconState() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  auto row = record->GetActivityJson();
  const bool open = row && row->IsOpen();
  counting = false;
  if (record->IsCD()) {
    Host().SetActive(false);
    return;
  }
  if (record->isEnd) {
    // With hasRewards set, visibility is left to the home logic. Mind the sense of the flag: in
    // this race an ended run with hasRewards false is the one whose tap opens the standings, while
    // the star challenge opens its settlement when hasReward is true.
    if (!record->hasRewards) Host().SetActive(open);
    ShowIconTime(timeText.Get(), false);
    return;
  }
  if (!record->isStart && !open) {
    Host().SetActive(false);
    return;
  }
  Host().SetActive(true);
  // A run counts down to its end; an idle entry to the end of the opening in which a run can be joined.
  const std::optional<engine::LocalTime> end = record->GetShownEndDateTime();
  // The record may have no end to show; the pill is then hidden but the icon stays.
  counting = end.has_value();
  ShowIconTime(timeText.Get(), counting);
  if (!end) return;
  endTime = *end;
  RefreshTime();
}

void TreasureHunterIcon::RefreshTime() {
  if (!counting || !timeText) return;
  // Clamped at zero, so a late refresh shows no negative time. Unlike the star icon, this one does
  // not ask the record to end the run.
  timeText->SetText(ActivityCountdown::IconText(std::max(0.0, SecondsUntil(endTime))));
}

void TreasureHunterIcon::OnButtonClick() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record || MainSceneTaskManager::Blocks() || record->IsCD()) return;
  // A running race and an ended one with hasRewards false both open the standings, which show
  // either the play button or the claim. The start dialog is left for an entry that can still be
  // joined.
  if (record->isStart || (record->isEnd && !record->hasRewards)) {
    TreasureHunterRankDialog::Open({}, false);
  } else if (record->ShouldShowIcon()) {
    TreasureHunterStartDialog::Open();
  }
}

// The start dialog.

void TreasureHunterStartDialog::Open(std::function<void()> onClose) {
  // Set before opening because the action is static and the new dialog reads it when it closes. A
  // call without an action clears the previous one.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<TreasureHunterStartDialog>(kNickName);
}

void TreasureHunterStartDialog::OnInitUI() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  RunDialogCountdown(*this, time.Get(), record->GetShownEndDateTime());
}

void TreasureHunterStartDialog::OnClickButton() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  record->StartTreasureHunter(NewRivals(TreasureHunterRecord::kRivals));
  // The standings take over the close action: the pop-up task ends when they close.
  std::function<void()> onClose = std::exchange(OnCloseAction, {});
  // OnCloseAction is already empty at this point, so closing runs nothing and the pop-up task goes
  // on under the standings.
  CloseDialog();
  TreasureHunterRankDialog::Open(std::move(onClose), false);
}

void TreasureHunterStartDialog::OnDialogClosing() { GameExtensions::RunOnce(OnCloseAction); }

// One racer's track.

float TreasureHunterUserProgressUI::PositionX(int index) const {
  const int i = std::clamp(index, 0, kPositions - 1);
  // Spreads the positions evenly around the centre, from -trackWidth / 2 to trackWidth / 2. With a
  // width of 400 and 5 positions, index 1 lands at -200 + 400 * 1 / 4 = -100. The clamp matters
  // because UpdateCarPos can pass -1.
  return -trackWidth / 2 + trackWidth * static_cast<float>(i) / (kPositions - 1);
}

void TreasureHunterUserProgressUI::UpdateUI(const std::shared_ptr<Npc>& racer) {
  npc = racer;
  SetShown(hidden.Get(), false);
  if (userName) userName->SetText(racer->userName);
  // Shows the racer's progress as given by GetUserStar, not the rank field.
  if (userRank) userRank->SetText(racer->GetUserStar(TreasureHunterRecord::kFinish));
  ShowAvatar(userAvatar.Get(), racer->userIcon);
  SetShown(mark.Get(), racer->isUser);
}

void TreasureHunterUserProgressUI::InitItemPanel(const std::string& packId) {
  // The same pack is not built twice. A different one replaces the old cells, which are destroyed
  // first because PackCells appends.
  if (!itemPanel || packId == shownPack) return;
  shownPack = packId;
  GetWorld().DestroyChildren(*itemPanel);
  PackCells(*itemPanel, packId, 96);
  SetShown(itemPanelObject.Get(), true);
}

// Opens this track's pack and closes the one opened last on another track, so one pop-out shows at
// a time. A track without a pack ignores the tap and leaves the other pop-out open.
void TreasureHunterUserProgressUI::ShowItemPanel() {
  if (shownPack.empty()) return;
  TreasureHunterUserProgressUI* last = lastShowItemUI.Get();
  if (last && last != this) SetShown(last->itemPop.Get(), false);
  SetShown(itemPop.Get(), true);
  lastShowItemUI = this;
}

void TreasureHunterUserProgressUI::HideItemPanel() {
  if (shownPack.empty()) return;
  SetShown(itemPop.Get(), false);
  TreasureHunterUserProgressUI* last = lastShowItemUI.Get();
  if (last && last != this) SetShown(last->itemPop.Get(), false);
  lastShowItemUI = {};
}

void TreasureHunterUserProgressUI::ShowProgressing() { SetShown(hidden.Get(), true); }

void TreasureHunterUserProgressUI::UpdateCarPos() {
  if (!npc || !car) return;
  int p = npc->GetUserStar(TreasureHunterRecord::kFinish);
  // pba asks for one visible step: the flag is used up here and the car is set one position back,
  // so PlayMoveCarAnimation can drive it forward. A racer at 4 is placed at 3 and then slides to
  // 4.
  if (npc->pba) {
    npc->pba = false;
    p -= 1;
  }
  // Stops a slide in progress, which would otherwise overwrite the position on the next frame.
  isMoveCar = false;
  car->SetAnchoredPosition({PositionX(p), car->AnchoredPosition().y});
}

void TreasureHunterUserProgressUI::PlayMoveCarAnimation() {
  if (npc) MoveCar(npc->GetUserStar(TreasureHunterRecord::kFinish));
}

void TreasureHunterUserProgressUI::MoveCar(int idx) {
  if (!car) return;
  // The slide starts from where the car stands now, so UpdateCarPos has to come first for the step
  // to be seen. If the car is already at its target, nothing visibly moves.
  moveCarStartX = car->AnchoredPosition().x;
  moveCarEndX = PositionX(idx);
  movingTiming = 0;
  isMoveCar = true;
}

void TreasureHunterUserProgressUI::OnUpdate() {
  if (!isMoveCar || !car) return;
  movingTiming += GetWorld().Time().DeltaTime() * moveCarSpeed;
  // movingTiming is a fraction of the slide, not seconds: a moveCarSpeed of 2 finishes in half a
  // second. The clamp makes the last frame land exactly on the target. From -100 to 100, a
  // fraction of 0.25 gives -50.
  const float t = std::clamp(movingTiming, 0.0f, 1.0f);
  car->SetAnchoredPosition({moveCarStartX + (moveCarEndX - moveCarStartX) * t, car->AnchoredPosition().y});
  if (movingTiming >= 1) isMoveCar = false;
}

// The standings.

void TreasureHunterRankDialog::Open(std::function<void()> onClose, bool closeButton) {
  OnCloseAction = std::move(onClose);
  // Static like the close action, because OnInitUI reads it once the dialog is built.
  showCloseButton = closeButton;
  UIDialogMgr::Open<TreasureHunterRankDialog>(kNickName);
}

void TreasureHunterRankDialog::OnInitUI() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  // Has to come before isEnd is read, since the text and both buttons below depend on that flag.
  record->CheckActivityEnd();
  // An ended run says so above its claim instead of counting down to a run it no longer has.
  if (record->isEnd) {
    if (time) time->SetTranslateText("tx0041");
  } else {
    RunDialogCountdown(*this, time.Get(), record->GetShownEndDateTime());
  }
  if (record->isShowNpcAdd) {
    UpdateRankList();
  } else {
    UpdateProgressRankList();
  }
  SetShown(startButton.Get(), !record->isEnd);
  SetShown(endButton.Get(), record->isEnd);
  SetShown(closeButton.Get(), showCloseButton);
  // A place below the prizes has nothing to claim: its button only closes, and says so.
  if (record->isEnd && endButton) {
    const int place = RaceRules::UserPlace(record->GetRankList(true));
    auto row = record->GetActivityJson();
    // The button offers a claim when the place falls within the pack list. With three packs, place
    // 3 claims and place 4 closes; a place below 1 counts as no prize.
    const bool prize = row && place >= 1 && place <= static_cast<int>(row->GetTolPackJsons().size());
    if (auto* label = endButton->GetInChildren<UITexts>()) label->SetTranslateText(prize ? "tx2206" : "tx2029");
  }
}

namespace {

// Returns a copy, which is empty when there is no record or no activity row, so callers can test
// its size without a null check.
std::vector<Tol> RewardPacks() {
  TreasureHunterRecord* record = TreasureRecord();
  auto row = record ? record->GetActivityJson() : nullptr;
  return row ? row->tol : std::vector<Tol>{};
}

}  // namespace

void TreasureHunterRankDialog::UpdateRankList() {
  TreasureHunterRecord* record = TreasureRecord();
  NpcList racers = record->GetRankList(false);
  const std::vector<Tol> packs = RewardPacks();
  for (size_t i = 0; i < userUIs.size() && i < racers.size(); ++i) {
    TreasureHunterUserProgressUI* row = userUIs[i].Get();
    if (!row) continue;
    row->UpdateUI(racers[i]);
    const int rank = racers[i]->rank;
    // The pack follows the racer's rank, not the track index: rank 2 takes packs[1] on whichever
    // track it stands. Ranks past 3 or past the end of the list get no panel.
    if (rank >= 1 && rank <= 3 && static_cast<size_t>(rank) <= packs.size()) row->InitItemPanel(packs[rank - 1].id);
  }
  record->Save();
  engine::Ref<TreasureHunterRankDialog> self(this);
  // First the cars are set to their starting points, and at 1.25 seconds they slide. The order
  // matters: UpdateCarPos stops a running slide and uses up pba, so run later it would cancel the
  // movement.
  GameExtensions::StartDelayAction(*this, 0.125f, [self] {
    if (!self) return;
    for (auto& row : self->userUIs) {
      if (row) row->UpdateCarPos();
    }
  });
  GameExtensions::StartDelayAction(*this, 1.25f, [self] {
    if (!self) return;
    for (auto& row : self->userUIs) {
      if (row) row->PlayMoveCarAnimation();
    }
  });
}

void TreasureHunterRankDialog::UpdateProgressRankList() {
  TreasureHunterRecord* record = TreasureRecord();
  NpcList racers = record->GetRankList(false);
  // Covers the tracks before the first delay starts, so no track shows its contents ahead of its
  // turn.
  for (auto& row : userUIs) {
    if (row) row->ShowProgressing();
  }
  // The racers come in one by one; their cars stand at their places.
  const std::vector<Tol> packs = RewardPacks();
  engine::Random& rng = GetWorld().Rng();
  // The first racer comes after 0.25 to 0.45 seconds and the wait grows by as much for the next,
  // so the third comes after 0.75 to 1.35 seconds.
  float wait = rng.Range(0.25f, 0.45f);
  engine::Ref<TreasureHunterRankDialog> self(this);
  for (size_t i = 0; i < userUIs.size() && i < racers.size(); ++i) {
    const std::shared_ptr<Npc>& racer = racers[i];
    std::string pack;
    if (racer->rank >= 1 && racer->rank <= 3 && static_cast<size_t>(racer->rank) <= packs.size())
      pack = packs[racer->rank - 1].id;
    // The racer and pack id are captured by value because the local lists are gone when the delay
    // ends. The shared pointer keeps the racer alive.
    GameExtensions::StartDelayAction(*this, wait, [self, i, racer, pack] {
      if (!self || !self->userUIs[i]) return;
      self->userUIs[i]->UpdateUI(racer);
      self->userUIs[i]->UpdateCarPos();
      if (!pack.empty()) self->userUIs[i]->InitItemPanel(pack);
    });
    wait += rng.Range(0.25f, 0.45f);
  }
  // Set and saved right away, not after the last racer, so closing the dialog halfway does not
  // replay the entrance.
  record->isShowNpcAdd = true;
  record->Save();
}

void TreasureHunterRankDialog::OnClickStartButton() {
  // The standings close first, so the game start is not requested from underneath an open dialog.
  CloseDialog();
  if (MainSceneLvUI* lv = MainSceneLvUI::Ins()) lv->OnStartGameButtonClick();
}

void TreasureHunterRankDialog::OnClickEndButton() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  // Granted and marked together; the pop-up only tells of it, and its video pays the pack once more.
  std::vector<Tol> rewards = record->ClaimRewards();
  // Without a prize there is nothing to announce, and the button just closes the standings.
  if (!rewards.empty()) {
    PrizeDialogMultiple::OpenAd(std::move(rewards), "treasure_hunterget", "treasure_hunterget", true, {});
  }
  CloseDialog();
}

void TreasureHunterRankDialog::OnClickInfoButton() {
  UIDialogMgr::Open<TreasureHunterInfoDialog>(TreasureHunterInfoDialog::kNickName);
}

void TreasureHunterRankDialog::OnDialogClosing() { GameExtensions::RunOnce(OnCloseAction); }

// The strip's small views.

std::optional<engine::LocalTime> TreasureHunterSmallStartDialog::RaceEnd() const {
  TreasureHunterRecord* record = TreasureRecord();
  // May be empty even with a record, since GetShownEndDateTime itself returns an optional.
  return record ? record->GetShownEndDateTime() : std::nullopt;
}

void TreasureHunterSmallStartDialog::OnClickButton() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record) return;
  record->StartTreasureHunter(NewRivals(TreasureHunterRecord::kRivals));
  // Hides the join view before telling the listener. The level-start dialog is not touched here.
  Host().SetActive(false);
  if (OnTreasureHunterStartAction) OnTreasureHunterStartAction();
}

std::optional<engine::LocalTime> TreasureHunterSmallRankDialog::RaceEnd() const {
  TreasureHunterRecord* record = TreasureRecord();
  // Uses the activity end, which has a value whenever there is a record, unlike the shown end used
  // by the join view.
  return record ? std::optional(record->GetActivityEndDateTime()) : std::nullopt;
}

// Answers whether the entrance should play, and saves that it was used in the same call. The full
// standings test the same flag, so an entrance seen in one place does not repeat in the other.
bool TreasureHunterSmallRankDialog::FirstLook() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record || record->isShowNpcAdd) return false;
  record->isShowNpcAdd = true;
  record->Save();
  return true;
}

void TreasureHunterSmallRankDialogUserUI::UpdateUI(Npc& npc, bool star0) {
  // star0 changes just the number shown; the racer's progress in the record is left alone.
  ShowStripRacer(cell, npc, star0 ? 0 : npc.GetUserStar(TreasureHunterRecord::kFinish));
}

void TreasureHunterSmallRankDialogUserUI::ShowProgressing() {
  if (cell.lockedMark) cell.lockedMark->SetActive(true);
}

void TreasureHunterSmallRankDialog::UpdateRankList() {
  NpcList racers = TreasureRecord()->GetRankList(true);
  // Stops at the shorter of the two lists, so spare cells keep their look and racers beyond the
  // strip are left out.
  for (size_t i = 0; i < users.size() && i < racers.size(); ++i) users[i].UpdateUI(*racers[i], false);
}

void TreasureHunterSmallRankDialog::UpdateProgressRankList() {
  NpcList racers = TreasureRecord()->GetRankList(true);
  const size_t m = std::min(users.size(), racers.size());
  for (size_t i = 0; i < m; ++i) users[i].ShowProgressing();
  engine::Random& rng = GetWorld().Rng();
  float wait = rng.Range(0.25f, 0.75f);
  engine::Ref<TreasureHunterSmallRankDialog> self(this);
  for (size_t i = 0; i < m; ++i) {
    // The racers come from the list read at the start, so a change during the entrance does not
    // alter who appears in which cell. They appear with their real progress, while the star strip
    // brings them in at zero.
    const std::shared_ptr<Npc>& racer = racers[i];
    GameExtensions::StartDelayAction(*this, wait, [self, i, racer] {
      if (self) self->users[i].UpdateUI(*racer, false);
    });
    wait += rng.Range(0.25f, 0.75f);
  }
}

// The strip.

int64_t TreasureHunterLevelManager::GetPriority() {
  TreasureHunterRecord* record = TreasureRecord();
  // Zero stands for having no record to rank.
  return record ? record->StripPriority() : 0;
}

GameObjectEvent<>* TreasureHunterLevelManager::StateEvent() {
  TreasureHunterRecord* record = TreasureRecord();
  return record ? &record->GetOnStateChangeEvent() : nullptr;
}

RaceStripManager::View TreasureHunterLevelManager::Wanted() {
  TreasureHunterRecord* record = TreasureRecord();
  if (!record || !record->IsUnlock() || record->isEnd) return View::None;
  auto row = record->GetActivityJson();
  // The activity must be open even for a race already joined, so the standings leave the strip
  // when the opening ends.
  if (!row || !row->IsOpen()) return View::None;
  if (record->isStart) return View::Standings;
  // The cool-down holds back just the invitation to join; a running race has already returned
  // above.
  return record->ShouldShowIcon() && !record->IsCD() ? View::Join : View::None;
}

}  // namespace larder
