/*
 * Drives the star challenge on screen from one shared record, which callers fetch through
 * StarRecord() when they need it. The home logic asks the record what to offer and queues the
 * start or the settlement pop-up, while the icon and the strip follow the same state event and
 * redraw from the record's flags. Joining hands fresh rivals to the record, and the rankings then
 * read them back through GetRankList. The settlement takes the reward out of the record, and the
 * close action passed to Open tells the home queue that a pop-up is over.
 */
#include "liveops/star/star_rich_list.h"

#include <algorithm>

#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/liveops/star_rich_list_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "liveops/treasure/treasure_hunter.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// Yields null while there is no record manager or it holds no star record. The manager keeps
// ownership, so delayed callbacks ask again instead of holding on to the pointer.
StarRichListRecord* StarRecord() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->starRichListRecord.get() : nullptr;
}

namespace {

constexpr const char* kApuw = "星星挑战";

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The ranking row.

void UIStarRichListUser::UpdateUI(const std::shared_ptr<Npc>& entry, bool star0) {
  npc = entry;
  // With star0 the row shows zero while the racer's own count stays untouched. The number is kept
  // in shownStar because ShowUser may draw the row again later.
  shownStar = star0 ? 0 : entry->userStar;
  ShowUser();
}

// Lifts the cover and draws the row from npc and shownStar. The old children of face go first: on
// a first look the ranking dialog calls this a second time for the same row, and the content would
// otherwise pile up.
void UIStarRichListUser::ShowUser() {
  SetShown(locked.Get(), false);
  if (!npc || !face) return;
  SetShown(face.Get(), true);
  GetWorld().DestroyChildren(*face);
  kit::RankRow(*face,
               {.rank = npc->rank,
                .avatar = npc->userIcon.empty() ? "smiling_face" : npc->userIcon,
                .name = npc->userName,
                .score = std::to_string(shownStar),
                .mine = npc->isUser},
               width);
}

// Covers the line until ShowUser lifts the cover; what was drawn on the face stays there, hidden.
void UIStarRichListUser::ShowProgressing() {
  SetShown(locked.Get(), true);
  SetShown(face.Get(), false);
}

void UIStarRichListUser::ShowBox() { SetShown(box.Get(), true); }

void UIStarRichListUser::ShowBoxTolPack(const Tol& tol) {
  ShowBox();
  // PackCells appends to the panel, so initBox lets it run once per row. A repeated call still
  // shows the box.
  if (initBox || !tolPanel) return;
  initBox = true;
  PackCells(*tolPanel, tol.id, 90);
}

// Closes the pop-out that was open before showing this one. lastShowItem is static and thus shared
// by the rows of both dialogs, which keeps one pop-out open at a time. The callback comes last and
// lets the settlement hide the player's own prize panel.
void UIStarRichListUser::OnClickBox() {
  HideItems();
  if (!tolItems) return;
  tolItems->SetActive(true);
  lastShowItem = tolItems;
  if (OnShowItemAction) OnShowItemAction();
}

void UIStarRichListUser::HideItems() {
  if (engine::Node* shown = lastShowItem.Get()) shown->SetActive(false);
  lastShowItem = {};
}

// The home logic.

void StarRichListLogic::OnStart() {
  StarRichListRecord* record = StarRecord();
  // Hidden before the record is tested, so the icon stays off when there is no record; otherwise
  // UpdateIcon decides.
  if (iconObject) iconObject->Host().SetActive(false);
  if (!record) return;
  RecordMgr* records = RecordMgr::Ins();
  const int level = records && records->levelRecords ? records->levelRecords->GetCurrentLevelName() : 1;
  // The end check runs here too, so a run that outlasted its window ends and is settled even without an icon.
  record->CheckUnlock(level);
  record->CheckEnd(GetWorld().Rng());
  // Drawn once by hand, then kept current by the listener. Subscribing after the checks above
  // means that changes they raise do not run UpdateIcon an extra time.
  UpdateIcon();
  engine::Ref<StarRichListLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIcon();
  });
}

void StarRichListLogic::UpdateIcon() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  const HomeOffer offer = record->Refresh();
  // showEntry has three states: true shows the icon, false hides it, and unset leaves it as it is.
  if (iconObject && offer.showEntry) iconObject->Host().SetActive(*offer.showEntry);
  if (offer.startPopUp) {
    QueueRaceTask(std::make_shared<RaceTask>("StarRichListStartTask", kApuw, [](std::function<void()> finish) {
      // Marked when the task runs, not when it is queued, so a pop-up still waiting in the queue
      // does not count as shown. The start offer also wins over a result offer made in the same
      // refresh.
      if (StarRichListRecord* r = StarRecord()) r->MarkAutoPop();
      StarRichListDialog::Open(std::move(finish));
    }));
  } else if (offer.resultPopUp) {
    QueueRaceTask(std::make_shared<RaceTask>("StarRichListRewardTask", kApuw, [](std::function<void()> finish) {
      StarRichListRecord* r = StarRecord();
      if (!r || !r->ShouldShowSettlement()) {
        // The reward may have been taken through the icon while this task waited. No dialog opens
        // then, so finish has to be called here or the task would not end.
        finish();
        return;
      }
      StarRichListRewardDialog::Open(std::move(finish));
    }));
  }
}

// The icon.

void StarRichListIcon::OnStart() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  // Checked before the first drawing, so a run whose window has passed is already shown as ended.
  record->CheckEnd(GetWorld().Rng());
  UpdateTimeEnd();
  engine::Ref<StarRichListIcon> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateTimeEnd();
  });
}

void StarRichListIcon::OnEnable() {
  engine::Ref<StarRichListIcon> self(this);
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->Tick();
  });
}

// Chooses what the icon shows. An ended run without a reward hides the icon, and one with a reward
// shows a fixed text in place of the clock. An entry that is neither running nor on offer loses
// its countdown, and the remaining cases count down to the record's end.
void StarRichListIcon::UpdateTimeEnd() {
  StarRichListRecord* record = StarRecord();
  if (!record || !timeText) return;
  isUpdateTiming = true;
  if (record->isEnd) {
    if (!record->hasReward) {
      Host().SetActive(false);
    } else {
      // Ticking has to stop here, or the next Tick would write a countdown over the fixed text.
      isUpdateTiming = false;
      ShowIconTime(timeText.Get(), true);
      timeText->SetTranslateText("tx0041");
    }
    return;
  }
  if (!record->isStart && !record->ShouldShowIcon()) {
    ShowIconTime(timeText.Get(), false);
    return;
  }
  endTime = record->GetEndDateTime();
  ShowIconTime(timeText.Get(), true);
  // Writes the time at once instead of leaving the old text up until the next repeat.
  Tick();
}

void StarRichListIcon::Tick() {
  if (!isUpdateTiming || !timeText) return;
  const double left = SecondsUntil(endTime);
  timeText->SetText(ActivityCountdown::IconText(std::max(0.0, left)));
  // The text is clamped at zero but the test uses the raw value: with 0.4 seconds left nothing
  // happens, and at -0.6 the record is asked to end the run.
  if (left < 0) {
    if (StarRichListRecord* record = StarRecord()) record->CheckEnd(GetWorld().Rng());
  }
}

void StarRichListIcon::OnButtonClick() {
  StarRichListRecord* record = StarRecord();
  if (!record || MainSceneTaskManager::Blocks()) return;
  // The reward is tested before isEnd because a run waiting for its claim has ended too; the other
  // order would make the tap do nothing.
  if (record->hasReward) {
    StarRichListRewardDialog::Open();
  } else if (record->isEnd) {
    return;
  } else if (!record->isStart) {
    StarRichListDialog::Open();
  } else {
    StarRichListRankDialog::Open();
  }
}

// The start dialog.

void StarRichListDialog::Open(std::function<void()> onClose) {
  // The action is static because it is set before the dialog opens, and OnDialogClosing runs it.
  // Opening without an argument replaces a leftover action with an empty one.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<StarRichListDialog>(kNickName);
}

void StarRichListDialog::OnInitUI() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  endTime = record->GetEndDateTime();
  RaceRules::SendBehavior("star_challenge", "star_challenge_start", 0);
  engine::Ref<StarRichListDialog> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self && self->time) self->time->SetText(DialogCountdown(self->endTime));
  });
}

void StarRichListDialog::OnClickButton() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  // The run starts before the ranking opens, since that dialog reads its racers from the record.
  record->StartStarRichList(NewRivals(StarRichListRecord::kRivals));
  CloseDialog();
  StarRichListRankDialog::Open();
}

void StarRichListDialog::OnDialogClosing() { GameExtensions::RunOnce(OnCloseAction); }

// The ranking dialog.

void StarRichListRankDialog::Open() { UIDialogMgr::Open<StarRichListRankDialog>(kNickName); }

void StarRichListRankDialog::OnInitUI() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  endTime = record->GetEndDateTime();
  engine::Ref<StarRichListRankDialog> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    if (self && self->time) self->time->SetText(DialogCountdown(self->endTime));
  });
  UpdateRankList();
}

void StarRichListRankDialog::UpdateRankList() {
  StarRichListRecord* record = StarRecord();
  if (!content) return;
  users.clear();
  NpcList entries = record->GetRankList();
  // Read before MarkAddNpc, which records that the entrance has been seen; the other way round the
  // entrance would not play.
  const bool first = !record->isShowNpcAdd;
  record->MarkAddNpc();
  auto row = record->GetActivityJson();
  const std::vector<Tol> rewards = row ? row->tol : std::vector<Tol>{};
  for (size_t i = 0; i < entries.size(); ++i) {
    UIStarRichListUser& user = StarRankRow(*content, 820);
    user.UpdateUI(entries[i], false);
    users.emplace_back(&user);
    if (first) {
      user.ShowProgressing();
    } else if (i < rewards.size()) {
      user.ShowBoxTolPack(rewards[i]);
    }
  }
  if (!first) return;
  engine::Random& rng = GetWorld().Rng();
  float wait = rng.Range(0.25f, 0.75f);
  engine::Ref<StarRichListRankDialog> self(this);
  for (size_t i = 0; i < users.size(); ++i) {
    wait += rng.Range(0.25f, 0.75f);
    GameExtensions::StartDelayAction(*this, wait, [self, i] {
      // The row reference is tested as well as the dialog, because the row may be gone by the time
      // the delay ends.
      if (self && self->users[i]) self->users[i]->ShowUser();
    });
  }
}

void StarRichListRankDialog::OnHideItems() { UIStarRichListUser::HideItems(); }

// The settlement.

void StarRichListRewardDialog::Open(std::function<void()> onClose) {
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<StarRichListRewardDialog>(kNickName);
}

void StarRichListRewardDialog::OnInitUI() {
  // Both buttons stay hidden until UpdateRankList knows whether the player's place is paid.
  SetShown(closeButton.Get(), false);
  SetShown(okButton.Get(), false);
  UpdateRankList();
}

void StarRichListRewardDialog::UpdateRankList() {
  StarRichListRecord* record = StarRecord();
  if (!record || !content) return;
  users.clear();
  NpcList entries = record->GetRankList();
  auto row = record->GetActivityJson();
  const std::vector<Tol> rewards = row ? row->tol : std::vector<Tol>{};
  // Finds a pack by the place stored in its sm field, not by its position in the list. A place
  // beyond kPaidPlaces gets none even if a pack names it, and a place that no pack names gets
  // null.
  auto rewardOf = [&rewards](int place) -> const Tol* {
    if (place > StarRichListRecord::kPaidPlaces) return nullptr;
    for (const Tol& t : rewards) {
      if (t.sm == place) return &t;
    }
    return nullptr;
  };
  engine::Ref<StarRichListRewardDialog> self(this);
  for (const auto& entry : entries) {
    UIStarRichListUser& user = StarRankRow(*content, 820);
    user.UpdateUI(entry, false);
    user.OnShowItemAction = [self] {
      if (self && self->boxItems) self->boxItems->SetActive(false);
    };
    users.emplace_back(&user);
    if (const Tol* reward = rewardOf(entry->rank)) user.ShowBoxTolPack(*reward);
    if (!entry->isUser) continue;
    myRank = entry;
    if (rank) rank->SetText(entry->rank);
    // The player's own pack is also laid out large at the top of the dialog. initBox keeps those
    // cells from being added twice.
    if (const Tol* reward = rewardOf(entry->rank); reward && !initBox && tolPanel) {
      initBox = true;
      PackCells(*tolPanel, reward->id, 160);
    }
  }
  // If the player is not in the list, the place counts as the one after all rivals.
  const int place = myRank ? myRank->rank : StarRichListRecord::kRivals + 1;
  const bool paid = place <= StarRichListRecord::kPaidPlaces;
  SetShown(closeButton.Get(), !paid);
  SetShown(okButton.Get(), paid);
  SetShown(podium.Get(), place == 1);
  SetShown(noPrize.Get(), !paid);
}

// Both buttons of the dialog lead here, so an unpaid place goes through TakeReward too. An empty
// result opens no reward dialog and simply closes this one.
void StarRichListRewardDialog::OnClickButton() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  // The pack is granted and the settlement marked in one step; the reward dialog only tells of it (its video
  // grants the pack once more).
  std::vector<Tol> rewards = record->TakeReward();
  if (!rewards.empty()) {
    PrizeDialogMultiple::OpenAd(std::move(rewards), "star_richlist_get", "star_richlist_get", true, {});
  }
  CloseDialog();
}

void StarRichListRewardDialog::OnShowBoxItems() {
  SetShown(boxItems.Get(), true);
  UIStarRichListUser::HideItems();
}

void StarRichListRewardDialog::OnHideBoxItems() {
  SetShown(boxItems.Get(), false);
  UIStarRichListUser::HideItems();
}

void StarRichListRewardDialog::OnHideItems() { UIStarRichListUser::HideItems(); }

void StarRichListRewardDialog::OnDialogClosing() {
  // lastShowItem outlives the dialog, so it is cleared before the close action hands control back.
  OnHideItems();
  GameExtensions::RunOnce(OnCloseAction);
}

// The strip's panels.

std::optional<engine::LocalTime> StarRichListLevelStartDialog::RaceEnd() const {
  StarRichListRecord* record = StarRecord();
  return record ? std::optional(record->GetEndDateTime()) : std::nullopt;
}

void StarRichListLevelStartDialog::OnClickButton() {
  StarRichListRecord* record = StarRecord();
  if (!record) return;
  record->StartStarRichList(NewRivals(StarRichListRecord::kRivals));
  // The join panel hides itself before the start action runs, so whoever handles the action finds
  // it already gone.
  Host().SetActive(false);
  if (OnStarRichListStartAction) OnStarRichListStartAction();
}

std::optional<engine::LocalTime> StarRichListLevelRankDialog::RaceEnd() const {
  StarRichListRecord* record = StarRecord();
  return record ? std::optional(record->GetEndDateTime()) : std::nullopt;
}

// Returns true when the entrance has not been seen yet, and marks it in the same call. The ranking
// dialog reads and marks the same flag, so the two share one entrance.
bool StarRichListLevelRankDialog::FirstLook() {
  StarRichListRecord* record = StarRecord();
  if (!record || record->isShowNpcAdd) return false;
  record->MarkAddNpc();
  return true;
}

void StarRichListLevelRankDialog::UpdateRankList() {
  NpcList entries = StarRecord()->GetRankList();
  for (size_t i = 0; i < users.size() && i < entries.size(); ++i)
    ShowStripRacer(users[i], *entries[i], entries[i]->userStar);
}

void StarRichListLevelRankDialog::UpdateProgressRankList() {
  // Covers just the cells that have a racer: five cells and three racers give n = 3.
  const size_t n = std::min(users.size(), StarRecord()->GetRankList().size());
  for (size_t i = 0; i < n; ++i) {
    if (users[i].lockedMark) users[i].lockedMark->SetActive(true);
  }
  engine::Random& rng = GetWorld().Rng();
  float wait = rng.Range(0.25f, 0.75f);
  engine::Ref<StarRichListLevelRankDialog> self(this);
  GameExtensions::StartDelayAction(*this, wait, [self, n] {
    if (!self) return;
    // The list is read again after the wait and may have changed, hence the second bound in the
    // loop.
    NpcList entries = StarRecord()->GetRankList();
    engine::Random& r = self->GetWorld().Rng();
    float at = 0;
    for (size_t i = 0; i < n && i < entries.size(); ++i) {
      const std::shared_ptr<Npc>& entry = entries[i];
      // The first racer appears as soon as the outer wait ends, and later ones follow 0.25 to 0.75
      // seconds apart. Racers come in with zero stars here. Capturing the shared pointer keeps the
      // racer alive until its turn.
      GameExtensions::StartDelayAction(*self, at, [self, i, entry] {
        if (self) ShowStripRacer(self->users[i], *entry, 0);
      });
      at += r.Range(0.25f, 0.75f);
    }
  });
}

int64_t StarRichListLevelManager::GetPriority() {
  StarRichListRecord* record = StarRecord();
  return record ? record->StripPriority(BannerShowing()) : 0;
}

GameObjectEvent<>* StarRichListLevelManager::StateEvent() {
  StarRichListRecord* record = StarRecord();
  return record ? &record->GetOnStateChangeEvent() : nullptr;
}

// A locked or ended challenge takes no place in the strip. A running one shows its standings
// whether or not the banner is up; the banner holds back the invitation to join and nothing else.
RaceStripManager::View StarRichListLevelManager::Wanted() {
  StarRichListRecord* record = StarRecord();
  if (!record || !record->IsUnlock() || record->isEnd) return View::None;
  if (record->isStart) return View::Standings;
  return record->ShouldShowIcon() && !BannerShowing() ? View::Join : View::None;
}

}  // namespace larder
