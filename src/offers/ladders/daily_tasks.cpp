/*
 * Draws the daily challenge on the home screen and in its dialog, and plays out the claiming of
 * finished goals. The record holds the truth: widgets are redrawn from it, and a claim changes it
 * before any effect starts. The dialog shows the panel whose `taskId` matches the current task.
 * That panel claims the finished clips, flies their points to the bar, opens the reward pop-up and
 * then calls the dialog's `EndClaim`. Record events that arrive in between are held in
 * `pendingNewTask` and `pendingProgress`, so a redraw does not cut into the effects.
 */
#include "offers/ladders/daily_tasks.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/scenes/load_scene_logic.h"
#include "gameplay/level/game_logic.h"
#include "liveops/race_home.h"
#include "offers/ladders/ladders_looks.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/kit.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/sound/sound_tools.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

constexpr const char* kApuw = "每日任务";

// The queue's `finish` becomes the dialog's close action, so the home tasks behind this one wait
// until the dialog closes. The automatic pop-up is marked when the task runs, not when it is
// queued.
void QueueDailyTask() {
  QueueRaceTask(std::make_shared<RaceTask>("DailyTaskMainSceneStartTask", kApuw, [](std::function<void()> finish) {
    if (DailyTasksRecord* record = DailyRecord()) record->MarkAutoPopDialog();
    DailyTasksDialog::Open(std::move(finish));
  }));
}

// A timed lives reward counts minutes.
std::string CountText(std::string_view itemId, int count) {
  return itemId == "tol_02" ? fmt::format("{}m", count) : std::to_string(count);
}

}  // namespace

// Null until the record manager exists, so callers check it. The pointer is borrowed and not
// theirs to delete.
DailyTasksRecord* DailyRecord() { return RecordMgr::Ins() ? RecordMgr::GetDailyTasksRecord().get() : nullptr; }

// The home logic.

void DailyTaskMainSceneLogic::OnStart() {
  // Hidden before anything is asked, so the icon stays away when there is no record or
  // `OnHomeStart` says no.
  if (iconObject) iconObject->Hide();
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  bool queue = false;
  if (record->OnHomeStart(queue)) {
    if (iconObject) iconObject->Show();
    if (queue) QueueDailyTask();
  }
  engine::Ref<DailyTaskMainSceneLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIconState();
  });
}

void DailyTaskMainSceneLogic::OnClose() {
  if (iconObject) iconObject->Hide();
}

void DailyTaskMainSceneLogic::UpdateIconState() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !iconObject) return;
  // The icon goes away as soon as one condition fails: the challenge is still locked, today is
  // already lost, or the event is not open.
  if (!record->IsUnlock() || record->IsFailToday() || !record->IsOpen()) {
    iconObject->Hide();
    return;
  }
  iconObject->Show();
}

// The icon.

void DailyTaskIcon::OnIconStart() {
  DailyTasksRecord* record = DailyRecord();
  if (record && dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(record->GetActivityEndDateTime());
}

void DailyTaskIcon::OnButtonClick() {
  if (MainSceneTaskManager::Blocks()) return;
  DailyTasksDialog::Open();
}

// The clip widget.

void DailyTaskClipWidget::Setup(const DailyTasksRecord::DailyTaskClipJson& row,
                                const DailyTasksRecord::DailyTaskClipRecord& entry) {
  tid = row.tid;
  // The target is at least 1, which keeps the bar's division below from dividing by zero. A shown
  // count of 3 out of 5 fills 0.6 of the bar and reads "3/5".
  const int target = std::max(row.itemCount, 1);
  const int shown = entry.GetMaxCount(target);
  if (itemCount) itemCount->SetText(std::to_string(row.itemCount));
  if (valueText) valueText->SetText(std::to_string(row.value));
  if (reItemCount) reItemCount->SetText(CountText(row.reItemId, row.reItemCount));
  if (lanText && !row.lan.empty()) lanText->SetTranslateText(row.lan);
  if (progress) {
    kit::SetBar(*progress, static_cast<float>(shown) / static_cast<float>(target), fmt::format("{}/{}", shown, target));
  }
  SetShown(okLook.Get(), entry.isGet);
  // Setup clears the lock look, so a panel that wants the clip locked has to call `Lock` after
  // building the widget.
  SetShown(lockLook.Get(), false);
  SetShown(onLook.Get(), !entry.isGet && entry.count >= row.itemCount);
}

void DailyTaskClipWidget::UpdateUI() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  for (const auto& row : record->GetDailyTaskClipJsons()) {
    if (row.tid == tid) Setup(row, record->GetDailyTaskClipRecord(tid));
  }
}

// Also hides `onLook`, so a clip waiting its turn does not look ready to claim even when its count
// is already reached.
void DailyTaskClipWidget::Lock() {
  SetShown(lockLook.Get(), true);
  SetShown(onLook.Get(), false);
}

void DailyTaskClipWidget::LockAndOk() {
  SetShown(okLook.Get(), true);
  SetShown(onLook.Get(), false);
}

// The milestones and the points bar.

void DailyTaskRewardWidget::UpdateUI(const DailyTasksRecord::DailyTaskRewardJson& row) {
  id = row.id;
  if (itemCount) itemCount->SetText(CountText(row.itemId, row.itemCount));
  if (valueText) valueText->SetText(std::to_string(row.value));
  DailyTasksRecord* record = DailyRecord();
  SetShown(okLook.Get(), record && record->GetDailyTaskRewardRecord(row.id).isGet);
}

// Interpolates between the previous block's end and this one's. With a previous block at 20 points
// and 0.25 of the bar, and this one at 40 points and 0.5, 30 points give t = 0.5 and a fill of
// 0.375. The first block starts from 0 points and an empty bar. `proVal` must not fall from one
// block to the next, since `std::clamp` needs its lower bound to be no higher than its upper.
float DailyTaskValueProgressWidget::ValueBlock::GetBlockValue(int val) const {
  const int from = prevBlock ? prevBlock->value : 0;
  const float base = prevBlock ? prevBlock->proVal : 0;
  // Two blocks at the same value would divide by zero, so the fill stays at the previous block's
  // end.
  const float t =
      value == from ? 0 : std::clamp(static_cast<float>(val - from) / static_cast<float>(value - from), 0.0f, 1.0f);
  return std::clamp(base + t * (proVal - base), base, proVal);
}

float DailyTaskValueProgressWidget::GetBlockValue(const std::vector<ValueBlock>& blocks, int points) {
  // Without blocks the bar is a plain fraction of 2000 points: 500 points fill a quarter.
  if (blocks.empty()) return static_cast<float>(points) / 2000.0f;
  // The blocks are linked in a local copy, whose size is fixed before the pointers are taken. The
  // links point into that copy and are valid only during this call.
  std::vector<ValueBlock> linked = blocks;
  for (size_t i = 0; i < linked.size(); ++i) linked[i].SetPreviousBlock(i > 0 ? &linked[i - 1] : nullptr);
  for (const ValueBlock& block : linked) {
    if (block.Contains(points)) return block.GetBlockValue(points);
  }
  // Past the last block the bar is full: it must not fall back to a fraction of some fixed total.
  return blocks.back().proVal;
}

void DailyTaskValueProgressWidget::UpdateUI() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  UpdateRewardWidget();
  UpdateProgress(record->GetTaskValue());
}

void DailyTaskValueProgressWidget::UpdateRewardWidget() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  maxValue = 0;
  const auto& rows = record->GetDailyTaskRewardJsons();
  // Rows and widgets are paired by position, and whichever list is longer has its tail ignored.
  // `maxValue` therefore covers only the milestones that have a place in the list.
  for (size_t i = 0; i < rows.size() && i < rewardWidgets.size(); ++i) {
    if (rewardWidgets[i]) rewardWidgets[i]->UpdateUI(rows[i]);
    maxValue = std::max(maxValue, rows[i].value);
  }
}

void DailyTaskValueProgressWidget::UpdateProgress(int points) {
  if (progressWidget) kit::SetBar(*progressWidget, GetBlockValue(valueBlocks, points), std::to_string(points));
  SetShown(endMark.Get(), points >= markShowValue);
}

// The level markers.

void DailyTaskLevelWidget::SetUnlock() {
  SetShown(lockLook.Get(), false);
  SetShown(doneLook.Get(), false);
  SetShown(openLook.Get(), true);
  if (openLook) {
    engine::TweenScale(*openLook, 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
  }
}

void DailyTaskLevelWidget::SetLock() {
  SetShown(lockLook.Get(), true);
  SetShown(doneLook.Get(), false);
  SetShown(openLook.Get(), false);
}

void DailyTaskLevelWidget::SetIndexText(int index) {
  if (indexText) indexText->SetText(std::to_string(index));
}

void DailyTaskLevelWidget::SetDone() {
  SetShown(lockLook.Get(), false);
  SetShown(doneLook.Get(), true);
  SetShown(openLook.Get(), false);
}

// The panels.

void DailyTasksPanelBase::OnStart() { UpdateEndDateTime(); }

// Looks the dialog up among the parents on first use and keeps it. The result is null while the
// panel sits outside a dialog, so callers check it.
DailyTasksDialog* DailyTasksPanelBase::GetDailyTasksDialog() {
  if (!tasksDialog) tasksDialog = Host().GetInParents<DailyTasksDialog>();
  return tasksDialog.Get();
}

// A lock lets go by itself after two seconds, so the dialog can be closed again even if an effect
// does not report back. Unlocking takes hold at once and starts no timer.
void DailyTasksPanelBase::SetLockCloseDialog(bool isLock) {
  _isLockCloseDialog = isLock;
  if (!isLock) return;
  engine::Ref<DailyTasksPanelBase> self(this);
  GameExtensions::StartDelayAction(*this, 2.0f, [self] {
    if (self) self->_isLockCloseDialog = false;
  });
}

// Only announces the rewards: both callers have had them paid by the record's claim before they
// come here.
void DailyTasksPanelBase::AddRewards(const std::vector<Tol>& itemRewards, std::function<void()> OnCompleteAction) {
  PrizeDialogMultiple::Open(itemRewards, false, std::move(OnCompleteAction));
}

void DailyTasksPanelBase::UpdateEndDateTime() {
  DailyTasksRecord* record = DailyRecord();
  if (record && dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(record->GetActivityEndDateTime());
}

// The ad check runs first because it can raise counts that the steps after it draw.
void DailyTasksPanel1::Refresh() {
  CheckNoADTask();
  UpdateTaskProgress();
  UpdateTaskScrollPanel();
  UpdateTaskValue();
}

void DailyTasksPanel1::UpdateTaskValue() {
  if (dailyTaskValueWidget) dailyTaskValueWidget->UpdateUI();
}

void DailyTasksPanel1::UpdateTaskRewards() {
  if (dailyTaskValueWidget) dailyTaskValueWidget->UpdateRewardWidget();
}

// Counts claimed clips, not merely finished ones: 2 claimed out of 6 reads "2/6" and fills a
// third. A task without clips shows an empty bar instead of dividing by zero.
void DailyTasksPanel1::UpdateTaskProgress() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !taskProgress) return;
  int claimed = 0;
  const auto clips = record->GetDailyTaskClipJsons(taskId);
  for (const auto* clip : clips) claimed += record->GetDailyTaskClipRecord(clip->tid).isGet ? 1 : 0;
  const int total = static_cast<int>(clips.size());
  kit::SetBar(*taskProgress, total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0,
              fmt::format("{}/{}", claimed, total));
}

void DailyTasksPanel1::UpdateTaskScrollPanel() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !content) return;
  // The map refers to the widgets about to be destroyed, so it is emptied before them and filled
  // again below.
  widgetMaps.clear();
  GetWorld().DestroyChildren(*content);
  // Unclaimed clips are listed first and claimed ones after them, each group in the record's
  // order.
  std::vector<const DailyTasksRecord::DailyTaskClipJson*> open, done;
  for (const auto* clip : record->GetDailyTaskClipJsons(taskId)) {
    (record->GetDailyTaskClipRecord(clip->tid).isGet ? done : open).push_back(clip);
  }
  for (const auto* clip : open) {
    widgetMaps[clip->tid] = &BuildDailyClipWidget(*content, *clip, record->GetDailyTaskClipRecord(clip->tid));
  }
  for (const auto* clip : done) {
    auto& widget = BuildDailyClipWidget(*content, *clip, record->GetDailyTaskClipRecord(clip->tid));
    widget.LockAndOk();
    widgetMaps[clip->tid] = &widget;
  }
}

// A player who has ads removed cannot watch any, so unfinished ad clips are completed for them.
// Adding the full amount reaches the goal from any count of zero or more: 1 of 3 becomes 4. The
// next call skips such a clip because its count is high enough, so it is not raised twice. The
// clip is only finished here; claiming it is left to `PlayTaskClipEffect`.
void DailyTasksPanel1::CheckNoADTask() {
  DailyTasksRecord* record = DailyRecord();
  RecordMgr* records = RecordMgr::Ins();
  if (!record || !records || !records->HasNoAD()) return;
  bool changed = false;
  for (const auto* clip : record->GetDailyTaskClipJsons(taskId)) {
    auto& entry = record->GetDailyTaskClipRecord(clip->tid);
    if (clip->action != "ad" || entry.isGet || entry.count >= clip->itemCount) continue;
    entry.count += clip->itemCount;
    changed = true;
  }
  if (changed) record->Save();
}

void DailyTasksPanel1::OnDialogShowFinish() { UpdateTaskCompleteEffect(); }

void DailyTasksPanel1::UpdateTaskCompleteEffect() {
  DailyTasksRecord* record = DailyRecord();
  if (record && !record->GetCompleteTaskClipRecords().empty()) PlayTaskClipEffect();
}

// Claims the finished clips and shows the result in steps: points fly to the bar, the last landing
// calls `finish`, and that leads through the reward pop-up to `EndClaim`.
void DailyTasksPanel1::PlayTaskClipEffect() {
  DailyTasksRecord* record = DailyRecord();
  DailyTasksDialog* dialog = GetDailyTasksDialog();
  if (!record || !dialog || !record->HasCompleteTaskClipRecords()) return;
  // The old total is read before the claim, so the bar can climb from it as the points land.
  const int before = record->_taskValue;
  // Raised before the claim, so that events the record sends from within it are held back by the
  // dialog's listeners instead of rebuilding the widgets used below.
  dialog->isShowingClaim = true;
  const DailyTasksRecord::Claim claim = record->ClaimFinishedClips();
  // Nothing was claimed, so the flag is lowered again through `EndClaim`, which also shows any
  // update held back meanwhile.
  if (claim.clips.empty() && !claim.taskDone) {
    dialog->EndClaim();
    return;
  }
  // Everything is paid by now; what follows only tells of it.
  auto shown = std::make_shared<int>(before);
  auto left = std::make_shared<size_t>(claim.clips.size());
  engine::Ref<DailyTasksPanel1> self(this);
  std::vector<Tol> granted = claim.granted;
  auto finish = [self, granted] {
    // The panel or its dialog may be gone by the time the last flight lands; the rewards are
    // already in the record by then.
    if (!self || !self->GetDailyTasksDialog()) return;
    self->UpdateTaskProgress();
    self->UpdateTaskValue();
    self->UpdateTaskRewards();
    self->ShowTaskRewardsDialog(granted);
  };
  DailyTasksDialogEffects* effects = Host().GetInParents<DailyTasksDialogEffects>();
  float delay = 0.2f;
  for (int tid : claim.clips) {
    int value = 0;
    for (const auto& row : record->GetDailyTaskClipJsons()) {
      if (row.tid == tid) value = row.value;
    }
    auto it = widgetMaps.find(tid);
    // A clip without a widget passes null, and the effect then starts from its default position.
    engine::Node* from = it != widgetMaps.end() && it->second ? &it->second->Host() : nullptr;
    if (it != widgetMaps.end() && it->second) it->second->LockAndOk();
    SetLockCloseDialog(true);
    auto landed = [self, shown, left, value, finish] {
      *shown += value;
      SoundTools::Play("combo5");
      if (self && self->dailyTaskValueWidget) self->dailyTaskValueWidget->UpdateProgress(*shown);
      if (--*left == 0) finish();
    };
    if (effects) {
      effects->PlayAddValueEffect(from, delay, landed);
    } else {
      // Without the effects component the points land inside this loop. `left` already holds the
      // full number, so `finish` still waits for the last clip.
      landed();
    }
    // Each flight starts 0.2 seconds after the one before: 0.2, 0.4, 0.6.
    delay += 0.2f;
  }
  // A task can be done with no clip claimed in this call. No landing would then call `finish`, so
  // it is called here.
  if (claim.clips.empty()) finish();
}

void DailyTasksPanel1::ShowTaskRewardsDialog(const std::vector<Tol>& granted) {
  TellThen(granted, [](DailyTasksPanel1& panel) { panel.CheckTask2(); });
}

// Unlocks closing, tells of the rewards and then runs `next`. With nothing granted there is no
// pop-up to wait for, so `next` runs at once. Otherwise it waits for the pop-up to complete and is
// dropped if the panel is gone by then.
void DailyTasksPanel1::TellThen(const std::vector<Tol>& granted, std::function<void(DailyTasksPanel1&)> next) {
  SetLockCloseDialog(false);
  if (granted.empty()) {
    next(*this);
    return;
  }
  engine::Ref<DailyTasksPanel1> self(this);
  AddRewards(granted, [self, next] {
    if (self) next(*self.Get());
  });
}

void DailyTasksPanel1::CheckTask2() {
  if (DailyTasksDialog* dialog = GetDailyTasksDialog()) dialog->EndClaim();
}

void DailyTasksPanel2::ShowTaskRewardsDialog(const std::vector<Tol>& granted) {
  // The cast holds because `TellThen` hands back the very panel it was called on, which is a
  // `DailyTasksPanel2` here.
  TellThen(granted, [](DailyTasksPanel1& panel) { static_cast<DailyTasksPanel2&>(panel).CheckTask3(); });
}

// The dialog shows the next task once a finished one hands over, or else lets the next clip take the active place.
void DailyTasksPanel2::CheckTask3() {
  if (DailyTasksDialog* dialog = GetDailyTasksDialog()) dialog->EndClaim();
}

void DailyTasksPanel2::UpdateTaskProgress() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !taskProgress) return;
  const auto* first = record->GetDailyTaskJson(1);
  const auto* task = record->GetDailyTaskJson(taskId);
  int claimed = 0;
  for (const auto* clip : record->GetDailyTaskClipJsons(taskId)) {
    claimed += record->GetDailyTaskClipRecord(clip->tid).isGet ? 1 : 0;
  }
  // This task's bar carries on from the first one. With a first task worth 5, 2 clips claimed here
  // and a task value of 10, it reads "7/10" and fills 0.7.
  const int count = (first ? first->value : 0) + claimed;
  const int total = task ? task->value : 0;
  kit::SetBar(*taskProgress, total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0,
              fmt::format("{}/{}", count, total));
}

// Clips are played one at a time here: the first unclaimed one goes into its own holder, later
// ones are listed locked, and claimed ones are left out.
void DailyTasksPanel2::UpdateTaskScrollPanel() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !content) return;
  widgetMaps.clear();
  GetWorld().DestroyChildren(*content);
  if (currentTaskClipWidget) GetWorld().DestroyChildren(*currentTaskClipWidget);
  const DailyTasksRecord::DailyTaskClipJson* top = nullptr;
  for (const auto* clip : record->GetDailyTaskClipJsons(taskId)) {
    if (record->GetDailyTaskClipRecord(clip->tid).isGet) continue;
    // `top` is set even without a holder, so the active clip does not slip into the locked list.
    if (!top) {
      top = clip;
      if (currentTaskClipWidget)
        widgetMaps[clip->tid] =
            &BuildDailyClipWidget(*currentTaskClipWidget, *clip, record->GetDailyTaskClipRecord(clip->tid));
      continue;
    }
    auto& widget = BuildDailyClipWidget(*content, *clip, record->GetDailyTaskClipRecord(clip->tid));
    widget.Lock();
    widgetMaps[clip->tid] = &widget;
  }
}

void DailyTasksPanel2::CheckNoADTask() {
  DailyTasksRecord* record = DailyRecord();
  RecordMgr* records = RecordMgr::Ins();
  if (!record || !records || !records->HasNoAD()) return;
  for (const auto* clip : record->GetDailyTaskClipJsons(taskId)) {
    auto& entry = record->GetDailyTaskClipRecord(clip->tid);
    if (entry.isGet) continue;
    // Only the active clip.
    if (clip->action == "ad" && entry.count < clip->itemCount) {
      entry.count += clip->itemCount;
      record->Save();
    }
    // Stops at the first unclaimed clip whatever its action, so an ad clip further down is not
    // completed before its turn.
    return;
  }
}

void DailyTasksPanel3::Refresh() {
  UpdateItemsPanel();
  UpdateCurrentLevel();
}

void DailyTasksPanel3::UpdateItemsPanel() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !itemTolPanel) return;
  GetWorld().DestroyChildren(*itemTolPanel);
  if (const auto* task = record->GetDailyTaskJson(3)) PackCells(*itemTolPanel, task->rewards, 150);
}

void DailyTasksPanel3::OnDialogShowFinish() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  const auto clips = record->GetDailyTaskClipJsons(3);
  // A day without levels must not count as won, so the empty list is ruled out before the pack is
  // claimed.
  if (clips.empty() || !record->IsAllCompleteTaskClip(3)) return;
  // Every level won: the pack is paid and the day is over with it; the pop-up then closes everything.
  std::vector<Tol> granted = record->ClaimLevelTask();
  if (granted.empty()) return;
  AddRewards(granted, [] {
    if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->CloseAllDialog();
  });
}

// The first unclaimed clip is the level to play. With three clips and the first claimed, the
// markers read done, open, locked. Markers beyond the number of clips are hidden, and so is the
// play button once no level is left.
void DailyTasksPanel3::UpdateCurrentLevel() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  const auto clips = record->GetDailyTaskClipJsons(3);
  const DailyTasksRecord::DailyTaskClipJson* active = nullptr;
  for (const auto* clip : clips) {
    if (!active && !record->GetDailyTaskClipRecord(clip->tid).isGet) active = clip;
  }
  for (size_t i = 0; i < levelWidgets.size(); ++i) {
    DailyTaskLevelWidget* widget = levelWidgets[i].Get();
    if (!widget) continue;
    widget->Host().SetActive(i < clips.size());
    if (i >= clips.size()) continue;
    widget->SetIndexText(static_cast<int>(i) + 1);
    if (record->GetDailyTaskClipRecord(clips[i]->tid).isGet) {
      widget->SetDone();
    } else if (active && clips[i]->tid == active->tid) {
      widget->SetUnlock();
    } else {
      widget->SetLock();
    }
  }
  if (playButton) playButton->Host().SetActive(active != nullptr);
}

void DailyTasksPanel3::OnButtonClick() {
  DailyTasksRecord* record = DailyRecord();
  GameDataConfig* config = GameDataConfig::Ins();
  // Asked again at the tap, because the day can be lost while this panel still exists.
  if (!record || !config || record->IsFailToday()) return;
  const DailyTasksRecord::DailyTaskClipJson* active = nullptr;
  for (const auto* clip : record->GetDailyTaskClipJsons(3)) {
    if (!active && !record->GetDailyTaskClipRecord(clip->tid).isGet) active = clip;
  }
  if (!active) return;
  const std::string level = active->GetRandomLevel(GetWorld().Rng());
  if (level.empty()) {
    engine::Log::Warning("daily challenge: clip {} names no level", active->tid);
    return;
  }
  // The level is stored before the scene change, so it is in place when the game scene loads.
  config->_taskLevel = level;
  LoadSceneLogic::GoToNextScene(GetWorld(), "GameScene");
}

// The dialog.

void DailyTasksDialog::Open(std::function<void()> onClose) {
  // Set before the dialog opens. The action belongs to the class and not to one dialog, so each
  // call replaces the one before.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<DailyTasksDialog>(kNickName);
}

// Both listeners act at once when no claim is being shown and otherwise leave a flag for
// `EndClaim`. State changes before the dialog has finished appearing are ignored, since
// `OnDialogShowFinish` then looks for finished clips itself.
void DailyTasksDialog::OnInitUI() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  engine::Ref<DailyTasksDialog> self(this);
  record->GetOnNewTaskEvent().AddListener(*this, [self] {
    if (!self) return;
    if (self->isShowingClaim) {
      self->pendingNewTask = true;
    } else {
      self->UpdateNewTaskUI();
    }
  });
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (!self || !self->isShown) return;
    if (self->isShowingClaim) {
      self->pendingProgress = true;
    } else {
      self->ShowProgress();
    }
  });
  UpdateNewTaskUI();
}

// Picks the panel for the current task and draws it afresh. Without a current task the id is 0 and
// the title falls back to the first task's text. Should two panels carry the same id, the first
// one is used and the other is hidden.
void DailyTasksDialog::UpdateNewTaskUI() {
  DailyTasksRecord* record = DailyRecord();
  if (!record) return;
  const auto* task = record->GetCurrentTaskJson();
  const int id = task ? task->taskId : 0;
  if (taskTitle) taskTitle->SetTranslateText(id == 3 ? "tx2473" : id == 2 ? "tx2472" : "tx2471");
  currentTaskPanel = {};
  for (auto& panel : dailyTasksPanels) {
    if (!panel) continue;
    const bool current = !currentTaskPanel && panel->taskId == id;
    panel->SetDailyTasksRecord(record);
    panel->Host().SetActive(current);
    if (!current) continue;
    currentTaskPanel = panel;
    panel->Refresh();
  }
  if (valueWidget) valueWidget->UpdateUI();
}

void DailyTasksDialog::OnDialogShowFinish() {
  // Set before the panel is told, so state changes caused by its claim are already listened to.
  isShown = true;
  if (currentTaskPanel) currentTaskPanel->OnDialogShowFinish();
}

// Finished clips start a claim, which redraws the panel when it ends; otherwise a plain redraw is
// enough.
void DailyTasksDialog::ShowProgress() {
  DailyTasksRecord* record = DailyRecord();
  if (!record || !currentTaskPanel) return;
  if (record->HasCompleteTaskClipRecords()) {
    currentTaskPanel->OnDialogShowFinish();
  } else {
    currentTaskPanel->Refresh();
  }
}

// Ends a claim and catches up on what was held back. If a new task came up meanwhile, the old
// panel shrinks away and the new one takes its place.
void DailyTasksDialog::EndClaim() {
  isShowingClaim = false;
  if (!pendingNewTask) {
    if (currentTaskPanel) currentTaskPanel->CheckTask();
    // The flag is cleared before the call because `ShowProgress` may start another claim, which
    // can set it again.
    if (std::exchange(pendingProgress, false)) ShowProgress();
    return;
  }
  pendingNewTask = false;
  // The new task's panel is drawn from the current records, so a held progress update has nothing
  // left to add.
  pendingProgress = false;
  engine::Ref<DailyTasksDialog> self(this);
  engine::Node* old = currentTaskPanel ? &currentTaskPanel->Host() : nullptr;
  auto next = [self] {
    if (!self) return;
    self->UpdateNewTaskUI();
    if (self->currentTaskPanel) {
      self->currentTaskPanel->Host().SetLocalScale(1.0f);
      // A task that is already due (the level chain all won) is told at once.
      self->currentTaskPanel->OnDialogShowFinish();
    }
  };
  if (!old) {
    next();
    return;
  }
  engine::Ref<engine::Node> oldRef(old);
  engine::TweenScale(*old, 0.0f, 0.3f).OnComplete([next, oldRef] {
    // The old panel gets its full scale back before it is hidden, or it would still be shrunk to
    // nothing when shown again.
    if (engine::Node* n = oldRef.Get()) n->SetLocalScale(1.0f);
    next();
  });
}

// Runs the action given to `Open`; for the automatic pop-up this is what lets the home queue move
// on.
void DailyTasksDialog::OnDialogClosing() { RunCloseAction(OnCloseAction); }

void DailyTasksDialog::CloseDialog() {
  if (currentTaskPanel && currentTaskPanel->IsLockCloseDialog()) return;
  UIDialogAdapter::CloseDialog();
}

// Flies a star from the clip to the points bar and calls `done` when it lands. When a needed node
// is missing, `done` is called at once, because the claim counts these calls and would otherwise
// not end.
void DailyTasksDialogEffects::PlayAddValueEffect(engine::Node* from, float delay, const std::function<void()>& done) {
  if (!from) from = valueStartPosition.Get();
  if (!effectFolder || !valueTarget || !from) {
    if (done) done();
    return;
  }
  engine::Node& flyer = kit::Icon(*effectFolder, "glowing_star", 80);
  flyer.SetWorldPosition(from->WorldPosition());
  // The star starts at zero scale, so it stays unseen during its delay. With a delay of 0.2 it
  // grows from 0.2 to 0.4 seconds and flies from 0.4 to 1.0.
  flyer.SetLocalScale(0.0f);
  // The star is a child of the effect folder, so the target is converted into the folder's own
  // space before the tween.
  const glm::vec3 target = effectFolder->InverseTransformPoint(valueTarget->WorldPosition());
  engine::Ref<engine::Node> ref(&flyer);
  engine::TweenScale(flyer, 1.0f, 0.2f).SetDelay(delay);
  engine::TweenPosition(flyer, target, 0.6f)
      .SetDelay(delay + 0.2f)
      .SetEase(engine::Ease::InSine)
      .OnComplete([ref, done] {
        if (engine::Node* n = ref.Get()) n->GetWorld().Destroy(*n);
        if (done) done();
      });
}

}  // namespace larder
