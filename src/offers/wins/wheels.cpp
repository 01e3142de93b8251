/*
 * Plays the star and collection goals forward on the home screen, from the count last shown to the
 * count really held. Each logic unlocks its bar, then queues a task that flies the new items and
 * starts the bar. Both bars share one stepping routine and differ in the record they read and in
 * how they present rewards. A step that fills a goal closes it in the record and gathers its
 * rewards, and the next step goes on from there. The task finishes only after the last step and
 * the reward dialog, so the home queue waits for both.
 */
#include "offers/wins/wheels.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "data/config/rows/wheel_rows.h"
#include "data/records/offers/wins/collect_records.h"
#include "data/records/offers/wins/win_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/progress/star_records.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_effects.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/game_object_state.h"

namespace larder {
namespace {

std::string CurrentLevelId() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? std::to_string(records->levelRecords->GetCurrentLevelName()) : "0";
}

// Finishes a catch-up task once, when its flight and bar are over; a logic gone by its turn finishes it at once.
template <class Logic>
void PlayCatchUp(MainSceneTask& task, const engine::Ref<Logic>& logic,
                 void (Logic::*play)(const std::function<void()>&)) {
  // Held weakly because the bar stores finish in OnFinishAction, and a shared pointer there would
  // keep the task alive as long as the bar held it. The isFinish test makes a second call do
  // nothing.
  std::weak_ptr<MainSceneTask> weak = task.weak_from_this();
  std::function<void()> finish = [weak] {
    if (auto t = weak.lock(); t && !t->isFinish) t->CallFinish();
  };
  if (Logic* l = logic.Get()) {
    (l->*play)(finish);
  } else {
    finish();
  }
}

// Starts a bar's animation with the task's finish, or finishes when the bar is gone.
template <class Bar>
std::function<void()> StartBar(const engine::Ref<Bar>& bar, void (Bar::*play)(std::function<void()>),
                               const std::function<void()>& finish) {
  // The bar and finish are captured by value because this function runs later, when a flight has
  // landed. The bar may be gone by then, and finish is called directly so that the task still
  // ends.
  return [bar, play, finish] {
    if (Bar* b = bar.Get()) {
      (b->*play)(finish);
    } else {
      finish();
    }
  };
}

}  // namespace

// WheelBarUI

void WheelBarUI::UpdateProgress(int current, int max) {
  if (!bar) return;
  // Need gives 0 when there is no goal row, which would divide by zero here; the text still shows
  // the real max.
  const int need = std::max(1, max);
  kit::SetBar(*bar, std::clamp(static_cast<float>(current) / static_cast<float>(need), 0.0f, 1.0f),
              std::to_string(current) + "/" + std::to_string(max));
}

void WheelBarUI::UpdateUI() { UpdateProgress(ShownCount(), Need()); }

void WheelBarUI::StartStep(std::function<void()> action) {
  OnFinishAction = std::move(action);
  isPlayStarAnimation = true;
  timming = 0;
  startValue = ShownCount();
  maxValue = Need();
  // A full goal is played to its end, an open one only to the real count. With 10 needed, 4 shown
  // and 7 held, the step runs from 4 to 7; if the goal is full it runs from 4 to 10, and what lies
  // beyond is left to the next step.
  endValue = GoalFull() ? maxValue : (maxValue > 0 ? RealCount() % maxValue : 0);
}

void WheelBarUI::OnUpdate() {
  if (!isPlayStarAnimation) return;
  // timming is the share of the step already played, not seconds: a step lasts 1 / animationSpeed
  // seconds.
  timming += GetWorld().Time().DeltaTime() * animationSpeed;
  const float t = std::clamp(timming, 0.0f, 1.0f);
  UpdateProgress(static_cast<int>(static_cast<float>(startValue) + static_cast<float>(endValue - startValue) * t),
                 maxValue);
  if (timming < 1) return;
  timming = 0;
  isPlayStarAnimation = false;
  // The record's shown count moves only here, by the whole step at once. Leaving the home screen
  // in the middle of a step therefore leaves the old count, and the catch-up can play again.
  AddShown(endValue - startValue);
  bool closed = false;
  if (GoalFull()) {
    // The rewards of every goal closed during one catch-up collect in rewords, so they are
    // presented together after the last step.
    for (Tol& tol : CloseGoal()) {
      rewords.push_back(std::move(tol));
      closed = true;
    }
  }
  // Closing a goal can change both the need and the shown count, so the bar is redrawn before the
  // next step reads its start values.
  UpdateUI();
  // A step that neither moved nor closed would repeat for ever: then the catch-up ends.
  if (ShownCount() != RealCount() && (endValue != startValue || closed)) {
    StartStep(OnFinishAction);
    return;
  }
  if (rewords.empty()) {
    // Moved into a local before the call, so that the action can start a new catch-up and set
    // OnFinishAction again.
    if (auto action = std::move(OnFinishAction)) action();
    return;
  }
  PresentRewards();
}

void WheelBarUI::FinishRewards() {
  // Emptied before the action runs, or the next catch-up would present these rewards again.
  rewords.clear();
  if (auto action = std::move(OnFinishAction)) action();
}

// StarActivityUI

int StarActivityUI::RealCount() const { return RecordMgr::Ins() ? RecordMgr::Ins()->starRecords->starCount : 0; }
// showStarCount trails starCount after stars are won; the gap between them is what the catch-up
// still has to play.
int StarActivityUI::ShownCount() const { return RecordMgr::Ins() ? RecordMgr::Ins()->starRecords->showStarCount : 0; }
int StarActivityUI::Need() {
  StarJson* row = RecordMgr::Ins() ? RecordMgr::Ins()->starRecords->GetCurJson() : nullptr;
  return row ? row->mu : 0;
}
bool StarActivityUI::GoalFull() { return RecordMgr::Ins() && RecordMgr::Ins()->starRecords->IsFull(); }
void StarActivityUI::AddShown(int n) {
  if (RecordMgr::Ins()) RecordMgr::Ins()->starRecords->AddShowStar(n);
}
std::vector<Tol> StarActivityUI::CloseGoal() {
  return RecordMgr::Ins() ? RecordMgr::Ins()->starRecords->GetStarWheel().Close() : std::vector<Tol>{};
}

void StarActivityUI::PresentRewards() {
  // The record has granted them; the video of the dialog grants them once more.
  engine::Ref<StarActivityUI> self(this);
  // FinishRewards runs from the dialog's callback, so the task, and the home queue behind it,
  // waits until the dialog calls back.
  PrizeDialogMultiple::Open(rewords, true, [self] {
    if (self) self->FinishRewards();
  });
}

void StarActivityUI::OnStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  engine::Ref<StarActivityUI> self(this);
  records->starRecords->GetOnCountChangeEvent().AddListener(*this, [self] {
    // A count change during a step is not drawn, as it would make the bar jump away from the value
    // being animated; the step's end redraws it anyway.
    if (self && !self->isPlayStarAnimation) self->UpdateUI();
  });
}

void StarActivityUI::OnClick() {
  if (!MainSceneTaskManager::Blocks()) StarDialog::Open();
}

// CollectActivityUI

void CollectActivityUI::OnStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  engine::Ref<CollectActivityUI> self(this);
  records->collectRecords->GetOnCountChangeEvent().AddListener(*this, [self] {
    if (self && !self->isPlayStarAnimation) self->UpdateUI();
  });
  UpdateUI();
}

void CollectActivityUI::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  CollectRecords& collect = *records->collectRecords;
  if (changeSpriteEveryTime && collectImage) {
    // Before the first collect goods unlocks there is no item of the day: the bar shows an empty basket, not a
    // gift that nothing collects.
    const GridItem* item = collect.GetCollectWheel().GetCollectItem();
    if (auto* image = collectImage->Get<engine::Image>()) image->SetSprite(item ? item->na : kNoCollectItem);
  }
  WheelBarUI::UpdateUI();
}

int CollectActivityUI::RealCount() const { return RecordMgr::Ins() ? RecordMgr::Ins()->collectRecords->colCount : 0; }
int CollectActivityUI::ShownCount() const {
  return RecordMgr::Ins() ? RecordMgr::Ins()->collectRecords->showColCount : 0;
}
int CollectActivityUI::Need() {
  const CollectionJson* row =
      RecordMgr::Ins() ? RecordMgr::Ins()->collectRecords->GetCollectWheel().GetCollectionJson() : nullptr;
  return row ? row->mu : 0;
}
bool CollectActivityUI::GoalFull() {
  return RecordMgr::Ins() && RecordMgr::Ins()->collectRecords->GetCollectWheel().IsFull();
}
void CollectActivityUI::AddShown(int n) {
  if (RecordMgr::Ins()) RecordMgr::Ins()->collectRecords->AddShowCollect(n);
}
std::vector<Tol> CollectActivityUI::CloseGoal() {
  return RecordMgr::Ins() ? RecordMgr::Ins()->collectRecords->GetCollectWheel().Close() : std::vector<Tol>{};
}

void CollectActivityUI::PresentRewards() {
  // Granted when the goal closed; the slots fly 0.2 s apart, and the dialog tells of them after the last lands.
  UIMainSceneEffectManager* flights = UIMainSceneEffectManager::Ins();
  engine::Ref<CollectActivityUI> self(this);
  auto show = [self] {
    if (!self) return;
    PrizeDialogMultiple::Open(self->rewords, false, [self] {
      if (self) self->FinishRewards();
    });
  };
  if (!flights) {
    show();
    return;
  }
  // OnUpdate calls this method only with rewards gathered, so size() - 1 cannot wrap round. With
  // three rewards the flights start at 0, 0.2 and 0.4 s, and only the third carries show.
  const size_t last = rewords.size() - 1;
  for (size_t i = 0; i < rewords.size(); ++i) {
    const Tol tol = rewords[i];
    GameExtensions::StartDelayAction(*this, 0.2f * static_cast<float>(i), [tol, show, i, last] {
      // Looked up again because the manager may have gone during the delay. Then only the last
      // slot opens the dialog, so that it still opens, and just once.
      UIMainSceneEffectManager* effects = UIMainSceneEffectManager::Ins();
      if (!effects) {
        if (i == last) show();
        return;
      }
      effects->PlayCollectFull(tol, i == last ? std::function<void()>(show) : std::function<void()>{});
    });
  }
}

void CollectActivityUI::OnClick() {
  if (!MainSceneTaskManager::Blocks()) CollectDialog::Open();
}

void CollectActivityUI::UpdatePopDialog() {
  if (autoPopDialog && GoalFull()) CollectDialog::Open();
}

// The logics

void WinCheckLogic::OnLogicInit() {
  if (RecordMgr* records = RecordMgr::Ins()) records->winRecord->OnHomeStart(CurrentLevelId());
}

void StarTreasureBoxLogic::OnLogicInit() {
  RecordMgr* records = RecordMgr::Ins();
  // CheckUnlock is asked only while the record is still locked, and the result decides whether the
  // bar is visible. OnLogicStart later relies on IsUnlock alone.
  const bool unlocked =
      records && (records->starRecords->IsUnlock() || records->starRecords->CheckUnlock(CurrentLevelId()));
  if (treasureBox) treasureBox->Host().SetActive(unlocked);
  if (!unlocked || !treasureBox) return;
  engine::Ref<StarActivityUI> bar = treasureBox;
  if (records->starRecords->OnWheelIdxChangeEvent) {
    records->starRecords->OnWheelIdxChangeEvent->AddListener(treasureBox->Host(), [bar] {
      if (bar && !bar->isPlayStarAnimation) bar->UpdateUI();
    });
  }
}

void StarTreasureBoxLogic::OnLogicStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->starRecords->IsUnlock() || !treasureBox) return;
  // Draws the bar at the old shown count first, so that the flight and the step visibly start from
  // there.
  UpdateUI();
  if (records->starRecords->showStarCount >= records->starRecords->starCount) return;
  starTask = std::make_shared<StarTask>(*this);
  if (MainSceneTaskManager* queue = MainSceneTaskManager::Ins()) queue->AddTask(starTask);
}

void StarTreasureBoxLogic::PlayAnimation(const std::function<void()>& finish) {
  RecordMgr* records = RecordMgr::Ins();
  UIMainSceneEffectManager* flights = UIMainSceneEffectManager::Ins();
  if (!records || !treasureBox) {
    finish();
    return;
  }
  auto start = StartBar(treasureBox, &StarActivityUI::PlayStarAnimation, finish);
  // At most 10 stars fly, however large the gap. The bar takes its range from the record and not
  // from this number, so with a gap of 14 it still counts all 14.
  const int flying = std::min(records->starRecords->starCount - records->starRecords->showStarCount, 10);
  // The bar must start even when nothing can fly, because only the end of its steps calls finish.
  if (!flights || flying <= 0) {
    start();
    return;
  }
  flights->PlayStarEffect(flying, start);
}

void StarTreasureBoxLogic::StarTask::OnStart() { PlayCatchUp(*this, boxLogic, &StarTreasureBoxLogic::PlayAnimation); }

void CollectionProgressLogic::CollectTask::OnStart() {
  PlayCatchUp(*this, progressLogic, &CollectionProgressLogic::PlayAnimationOneTime);
}

void StarTreasureBoxLogic::UpdateUI() {
  if (treasureBox) treasureBox->UpdateUI();
}

void StarTreasureBoxLogic::OnClose() {
  if (treasureBox) treasureBox->Host().SetActive(false);
}

void CollectionProgressLogic::UpdateUI() {
  if (collectActivity) collectActivity->UpdateUI();
}

void CollectionProgressLogic::OnClose() {
  if (collectActivity) collectActivity->Host().SetActive(false);
}

// Thins a count by bands with whole-number division: 11 stays 11, 12 gives 6, 49 gives 16, 50
// gives 10 and 100 gives 12. The result drops at each band's edge, so a larger n can give a
// smaller number.
int CollectionProgressLogic::GetStarCount(int n) {
  if (n < 12) return n;
  if (n < 24) return n / 2;
  if (n < 50) return n / 3;
  if (n < 100) return n / 5;
  return n / 8;
}

void CollectionProgressLogic::OnLogicInit() {
  RecordMgr* records = RecordMgr::Ins();
  const bool unlocked =
      records && (records->collectRecords->IsUnlock() || records->collectRecords->CheckUnlock(CurrentLevelId()));
  if (collectActivity) collectActivity->Host().SetActive(unlocked);
}

void CollectionProgressLogic::OnLogicStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->collectRecords->IsUnlock()) return;
  const CollectRecords& collect = *records->collectRecords;
  // A full goal is closed by this catch-up even when nothing new was collected (the shown count has caught
  // up, but a quit before the bar's step ended left the goal open).
  if (collect.showColCount >= collect.colCount && !records->collectRecords->GetCollectWheel().IsFull()) return;
  collectTask = std::make_shared<CollectTask>(*this);
  if (MainSceneTaskManager* queue = MainSceneTaskManager::Ins()) queue->AddTask(collectTask);
}

void CollectionProgressLogic::PlayAnimationOneTime(const std::function<void()>& finish) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !collectActivity) {
    finish();
    return;
  }
  collectActivity->Host().SetActive(true);
  CollectRecords& collect = *records->collectRecords;
  collect.GetCollectWheel();
  auto start = StartBar(collectActivity, &CollectActivityUI::PlayStepAnimation, finish);
  const int gained = collect.colCount - collect.showColCount;
  UIMainSceneEffectManager* flights = UIMainSceneEffectManager::Ins();
  // With nothing gained, the task ends here only if the goal is open. A full goal goes on to start
  // the bar without a flight: with 20 shown, held and needed, the step runs from 20 to 20, moves
  // nothing and closes the goal at its end.
  if (gained <= 0 && !collect.GetCollectWheel().IsFull()) {
    finish();
    return;
  }
  if (!flights || gained <= 0) {
    start();
    return;
  }
  flights->PlayCollectEffect(gained, start);
}

// The star dialog

void StarDialog::Open() { UIDialogMgr::Open<StarDialog>(kNickName); }

void StarDialog::OnInitUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  engine::Ref<StarDialog> self(this);
  records->starRecords->GetOnCountChangeEvent().AddListener(Host(), [self] {
    if (self) self->UpdateUI();
  });
  UpdateUI();
}

void StarDialog::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  const StarJson* row = records ? records->starRecords->GetCurJson() : nullptr;
  if (!row) return;
  if (bar) kit::SetBar(*bar, std::clamp(row->GetProgress(), 0.0f, 1.0f), row->GetProgressStr());
  if (state) state->SetState(records->starRecords->IsFull() ? ObjectState::Open : ObjectState::Close);
}

void StarDialog::OnChestClick() {
  RecordMgr* records = RecordMgr::Ins();
  const StarJson* row = records ? records->starRecords->GetCurJson() : nullptr;
  if (!row || !chestPanel) return;
  // The panel is reused, so without this a second tap would list the same rewards twice.
  chestPanel->Clear();
  for (const Tol& tol : row->tol) chestPanel->AddTol(tol);
  chestPanel->Show();
}

void StarDialog::OnClickGetRewards() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->starRecords->IsFull()) return;
  // Closing the goal grants it; the dialog that follows only tells of it, its video adds the list once more.
  std::vector<Tol> rewards = records->starRecords->GetStarWheel().Close();
  // A goal that closes without rewards opens no dialog, since there would be nothing to tell.
  if (rewards.empty()) return;
  PrizeDialogMultiple::Open(std::move(rewards), true, {});
}

void StarDialog::OnContinueClick() {
  // Closed first, so that the start button's handler does not run with this dialog still open over
  // the home screen.
  CloseDialog();
  if (MainSceneLvUI* panel = MainSceneLvUI::Ins()) panel->OnStartGameButtonClick();
}

// The collection dialog

void CollectDialog::Open() { UIDialogMgr::Open<CollectDialog>(kNickName); }

}  // namespace larder
