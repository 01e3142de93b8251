/*
 * Feeds the day's goals from the game's events. On start it subscribes to stars, collected items,
 * spent items and shown ads, and each handler passes its event on to the daily tasks record, which
 * keeps the counts. Wins and losses arrive through the overridden level events instead and count
 * only for a challenge level.
 */
#include "offers/ladders/daily_task_events.h"

#include <string>

#include "data/config/key_words.h"
#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "gameplay/level/game_running_data.h"
#include "platform/ads/ad_logic.h"

namespace larder {
namespace {

// False as well when the record manager or the running level is absent, so the win and loss
// handlers can use the record without a check of their own.
bool IsChallengeLevel() {
  const GameRunningData* running = GameRunningData::Ins();
  return RecordMgr::Ins() && running && running->isTaskLevel;
}

}  // namespace

// The handlers for stars, items and ads use the record unchecked, so nothing is subscribed until
// the record manager exists. The listeners hold a `Ref` and test it, because an event may come
// after this component is gone.
void DailyTaskEventAdapter::OnStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  engine::Ref<DailyTaskEventAdapter> self(this);
  records->starRecords->GetOnNewStarEvent().AddListener(*this, [self](const int& count) {
    if (self) self->OnNewStarAction(count);
  });
  records->resRecords->GetOnCollectEvent().AddListener(*this, [self](const ItemPack& item) {
    if (self) self->OnGetOnCollectEvent(item);
  });
  records->resRecords->GetOnCostEvent().AddListener(*this, [self](const ItemPack& item) {
    if (self) self->OnGetOnCostEvent(item);
  });
  if (ADLogic* ads = ADLogic::Ins()) {
    ads->GetOnShowADEvent().AddListener(*this, [self] {
      if (self) self->OnShowAD();
    });
  }
  if (debugLog) engine::Log::Info("DailyTaskEventAdapter.Start");
}

// The star event carries just a number, so the star's item id is added here and stars are counted
// through the same `OnCollect` as items.
void DailyTaskEventAdapter::OnNewStarAction(int newStar) {
  const std::string star(KeyWords::Tool_Star);
  if (debugLog) engine::Log::Info("OnCollect : " + star + "x" + std::to_string(newStar));
  RecordMgr::GetDailyTasksRecord()->OnCollect(star, newStar);
}

void DailyTaskEventAdapter::OnGetOnCollectEvent(const ItemPack& itemPack) {
  if (debugLog) engine::Log::Info("OnCollect : " + itemPack.itemId + "x" + std::to_string(itemPack.itemCount));
  RecordMgr::GetDailyTasksRecord()->OnCollect(itemPack.itemId, itemPack.itemCount);
}

void DailyTaskEventAdapter::OnGetOnCostEvent(const ItemPack& itemPack) {
  if (debugLog) engine::Log::Info("OnCost : " + itemPack.itemId + "x" + std::to_string(itemPack.itemCount));
  RecordMgr::GetDailyTasksRecord()->OnCost(itemPack.itemId, itemPack.itemCount);
}

void DailyTaskEventAdapter::OnShowAD() {
  if (debugLog) engine::Log::Info("OnShowAD");
  RecordMgr::GetDailyTasksRecord()->OnShowAD();
}

void DailyTaskEventAdapter::OnGameWinEvent() {
  if (IsChallengeLevel()) RecordMgr::GetDailyTasksRecord()->OnChallengeLevelWon();
}

void DailyTaskEventAdapter::OnGameLostEvent() {
  if (IsChallengeLevel()) RecordMgr::GetDailyTasksRecord()->OnChallengeLevelLost();
}

// The null check comes first because the record is reached through the manager.
bool DailyTaskEventAdapter::NeedBackToMainScene() {
  return RecordMgr::Ins() && RecordMgr::GetDailyTasksRecord()->HasCompleteTaskClipRecords();
}

}  // namespace larder
