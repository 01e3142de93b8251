/*
 * Turns the running level's state into what the HUD's widgets display. UILogicManager::OnStart
 * stores the GameRunningData in each listed logic and then calls its OnLogicStart, which draws the
 * first value. The level number, combo bar, stars and no-ads tile also subscribe a Refresh there,
 * which reads the current state anew and ignores any event data. The clock alone polls in
 * OnUpdate, while the collect task cells wait for calls with a task id. Listeners hold a Ref to
 * their logic and test it before use, and a widget that was not set is skipped.
 */
#include "level_ui/hud/hud_logics.h"

#include <algorithm>
#include <cmath>

#include "data/config/level/lv_config.h"
#include "data/records/economy/purchase_records.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/image.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/localisation/language_mgr.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/sound/sound_tables.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// A gameRunningData set beforehand wins over GameRunningData::Ins(); with neither, no logic is
// started.
void UILogicManager::OnStart() {
  if (!gameRunningData) gameRunningData = GameRunningData::Ins();
  GameRunningData* running = gameRunningData.Get();
  if (!running) return;
  for (auto& logic : logics) {
    if (!logic) continue;
    // The state has to come first: several OnLogicStart overrides return without subscribing when
    // gameRunningData is null.
    logic->SetGameRunningData(*running);
    logic->OnLogicStart();
  }
}

// A task level shows its own row's lvNum. Otherwise the level records decide, and the row is used
// only without a RecordMgr; with no row either, the answer is 1.
int UIGameLevelLogic::ShownLevel(const GameRunningData& running) {
  if (running.isTaskLevel && running.lvConfig) return CommonExtensions::GetIntNumber(running.lvConfig->lvNum);
  if (RecordMgr* records = RecordMgr::Ins()) return records->levelRecords->GetCurrentLevelName();
  return running.lvConfig ? running.lvConfig->GetLevelInt() : 1;
}

void UIGameLevelLogic::OnLogicStart() {
  if (GameLogic* logic = GameLogic::Ins()) {
    engine::Ref<UIGameLevelLogic> self(this);
    logic->GetOnGameLoadEvent().AddListener(Host(), [self](LvConfig* /*row*/) {
      if (self) self->Refresh();
    });
  }
  Refresh();
}

void UIGameLevelLogic::Refresh() {
  if (!levelName || !gameRunningData) return;
  levelName->SetTranslateFormat("tx0470", ShownLevel(*gameRunningData));
}

void UIGameTimeLogic::OnLogicStart() {
  // This also seeds shown_, from which PlayAddTimeEffect starts counting.
  if (gameRunningData) Show(gameRunningData->gameCurrentTimes);
}

// shown_ keeps the raw value, even below zero, while the counter is given at least 0.
void UIGameTimeLogic::Show(float seconds) {
  shown_ = seconds;
  if (timeCounter) timeCounter->SetSeconds(std::max(0.0f, seconds), 0);
}

void UIGameTimeLogic::OnUpdate() {
  GameRunningData* running = gameRunningData.Get();
  if (!running) return;
  if (isAddingTime) {
    // addTimeSpeed is one over the duration, so the timing runs from 0 to 1: at 0.8 s the speed is
    // 1.25, and a frame of 0.016 s adds 0.02.
    addTimeTiming += GetWorld().Time().DeltaTime() * addTimeSpeed;
    // From 12 with 30 added, toTime is 42 and the halfway figure is 27. The clamp keeps a long
    // last frame from overshooting toTime.
    Show(fromTime + std::clamp(addTimeTiming, 0.0f, 1.0f) * (toTime - fromTime));
    if (addTimeTiming >= 1) {
      isAddingTime = false;
      // The run ends on the level's real time instead of toTime, because that clock may have moved
      // during the count.
      Show(running->gameCurrentTimes);
    }
    // Whole seconds and the alarm are not looked at while the count runs; the next frame after it
    // catches up.
    return;
  }
  const int whole = static_cast<int>(running->gameCurrentTimes);
  if (whole == lastGameTiming) return;
  lastGameTiming = whole;
  Show(running->gameCurrentTimes);
  CheckAlarm(running->gameCurrentTimes);
}

// Called only when the whole second changes, so the sound plays once per second and not per frame.
// On a falling clock the change to 5 comes at about 5.98, still above the limit; the first sound
// comes at about 4.98.
void UIGameTimeLogic::CheckAlarm(float seconds) {
  if (seconds <= kAlarmSeconds) {
    GameSoundData::Play(&GameSoundData::timeUp);
    ++timeUpSounds;
    // isTimeLimit makes the glow and shake happen on entry only. Time rising above the limit
    // clears it, so a later fall sets them off again.
    if (!isTimeLimit) {
      isTimeLimit = true;
      // "Alarm": the card glows red and shakes.
      if (alarmGlow) alarmGlow->SetActive(true);
      if (card) engine::Punch(*card, engine::NodeChannel::Euler, {0, 0, 6}, 0.5f, 10, 0.5f);
    }
  } else if (isTimeLimit) {
    isTimeLimit = false;
    if (alarmGlow) alarmGlow->SetActive(false);
  }
}

void UIGameTimeLogic::PlayAddTimeEffect(int addTime) {
  GameRunningData* running = gameRunningData.Get();
  if (!running) return;
  // "AddTime": the card swells while the clock counts up.
  if (card) engine::Punch(*card, engine::NodeChannel::Scale, {0.2f, 0.2f, 0}, addTimeSeconds, 8, 0.6f);
  // Counting starts from the figure on display, so a call during a running count goes on without a
  // jump.
  fromTime = shown_;
  toTime = fromTime + static_cast<float>(addTime);
  addTimeTiming = 0;
  // The floor of 0.01 s prevents a division by zero and caps the speed at 100.
  addTimeSpeed = 1.0f / std::max(addTimeSeconds, 0.01f);
  isAddingTime = true;
}

void UIGameComboBar::PlayEffect() {
  if (bar) engine::Punch(*bar, engine::NodeChannel::Scale, {0.12f, 0.12f, 0}, 0.3f, 6, 0.5f);
}

void UIGameStarHitLogic::OnLogicStart() {
  GameRunningData* running = gameRunningData.Get();
  if (!running) return;
  engine::Ref<UIGameStarHitLogic> self(this);
  running->GetOnComboProgressEvent().AddListener(Host(), [self] {
    if (self) self->Refresh();
  });
  running->GetOnComboEvent().AddListener(Host(), [self] {
    if (self && self->comboBar) self->comboBar->PlayEffect();
  });
  Refresh();
}

void UIGameStarHitLogic::Refresh() {
  GameRunningData* running = gameRunningData.Get();
  UIGameComboBar* bar = comboBar.Get();
  if (!running || !bar || !bar->bar) return;
  const bool on = running->comboProgress > 0;
  if (bar->bar->ActiveSelf() != on) bar->bar->SetActive(on);
  std::string text;
  if (on) {
    LanguageMgr* language = LanguageMgr::Ins();
    text = language ? language->TranslateFormat("tx0471", running->combo) : "Combo x" + std::to_string(running->combo);
  }
  // While the combo runs the bar is set on every refresh, since its fill changes under an
  // unchanged text. Once off, it is set one last time to clear the text and then left alone.
  if (text != bar->shownText || on) {
    bar->shownText = text;
    kit::SetBar(*bar->bar, running->comboProgress, text);
  }
}

void UIGameStarsLogic::OnLogicStart() {
  GameRunningData* running = gameRunningData.Get();
  if (!running) return;
  engine::Ref<UIGameStarsLogic> self(this);
  running->GetOnStarChangedEvent().AddListener(Host(), [self] {
    if (self) self->Refresh();
  });
  Refresh();
}

void UIGameStarsLogic::Refresh() {
  if (starCount && gameRunningData) starCount->SetNum(gameRunningData->starCount);
}

void UIGameTaskCollectLogic::OnLogicStart() {
  if (GlobalTaskManager* manager = GlobalTaskManager::Ins()) {
    tasks.clear();
    manager->ForEachCollectTask([&](GlobalTask& task) {
      if (task.taskType != GlobalTaskType::CollectItems) return;
      // The cell counts this level's flights only; a value left from earlier levels would jump ahead.
      task.taskShowValue = 0;
      tasks.push_back(Tol{task.taskId, 0, 0});
    });
  }
  UIItemPanel* panel = itemPanel.Get();
  if (!panel) return;
  panel->Host().SetActive(!tasks.empty());
  if (tasks.empty()) return;
  // Old cells go first, so starting again does not double them.
  panel->Clear();
  for (const Tol& t : tasks) panel->AddTol(t);
}

engine::Node* UIGameTaskCollectLogic::GetTaskPos(const std::string& taskId) const {
  if (!itemPanel) return nullptr;
  UIItemTol* cell = itemPanel->GetItemTol(taskId);
  return cell ? &cell->Host() : nullptr;
}

// Copies the task's taskShowValue into the list entry and redraws its cell, so that value must be
// raised before the call. An id not listed at the start is ignored.
void UIGameTaskCollectLogic::UpdateTaskCollects(const std::string& taskId) {
  GlobalTaskManager* manager = GlobalTaskManager::Ins();
  auto task = manager ? manager->GetTask(taskId) : nullptr;
  auto entry = std::find_if(tasks.begin(), tasks.end(), [&](const Tol& t) { return t.id == taskId; });
  if (!task || entry == tasks.end()) return;
  entry->sm = task->taskShowValue;
  if (itemPanel) {
    if (UIItemTol* cell = itemPanel->GetItemTol(taskId)) cell->UpdateUI(*entry);
    itemPanel->UpdateValue();
  }
}

void UIGameTaskCollectLogic::PlayAnimation(const std::string& taskId) {
  if (engine::Node* cell = GetTaskPos(taskId)) {
    engine::Punch(*cell, engine::NodeChannel::Scale, {0.25f, 0.25f, 0}, 0.4f, 8, 0.6f);
  }
}

void UIGameCollectItemLogic::OnLogicStart() {
  GridItem* kind = gameRunningData ? gameRunningData->GetCollectItem() : nullptr;
  if (kind && collectImage) collectImage->SetSprite(kind->na);
  if (state) state->SetState(kind ? ObjectState::Open : ObjectState::Close);
}

void UINoAdLogic::OnLogicStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) {
    if (noADItem) noADItem->Host().SetActive(false);
    return;
  }
  engine::Ref<UINoAdLogic> self(this);
  records->purchaseRecords->GetOnDataUpdateEvent().AddListener(Host(), [self] {
    if (self) self->Refresh();
  });
  Refresh();
}

// Each test can only turn the tile off: it needs records without no-ads, a level without collect
// goods, a level other than 1 and the dialog. Without a running state the two level tests are
// skipped.
void UINoAdLogic::Refresh() {
  if (!noADItem) return;
  RecordMgr* records = RecordMgr::Ins();
  GameRunningData* running = gameRunningData.Get();
  bool shown = records && !records->HasNoAD();
  if (shown && running && running->HasCollectItem()) shown = false;
  if (shown && running && CommonExtensions::GetIntNumber(running->lv) == 1) shown = false;
  // The tile opens the no-ads offer; a scene without that dialog shows no tile.
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  if (shown && !(dialogs && dialogs->GetDialogByNickName("9900"))) shown = false;
  noADItem->UpdateUI(shown);
}

// This lasts until the next Refresh, which a purchase data update triggers and which decides anew.
void UINoAdLogic::HideNoAd() {
  if (noADItem) noADItem->Host().SetActive(false);
}

}  // namespace larder
