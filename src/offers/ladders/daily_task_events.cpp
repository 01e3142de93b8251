#include "offers/ladders/daily_task_events.h"

#include <string>

#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "gameplay/level/game_running_data.h"
#include "platform/ads/ad_logic.h"

namespace larder {
namespace {

bool IsChallengeLevel() {
  const GameRunningData* running = GameRunningData::Ins();
  return RecordMgr::Ins() && running && running->isTaskLevel;
}

}  // namespace

void DailyTaskEventAdapter::OnStart() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  const bool log = debugLog;
  records->starRecords->GetOnNewStarEvent().AddListener(*this, [log](const int& count) {
    if (log) engine::Log::Info("OnCollect : tol_starx" + std::to_string(count));
    RecordMgr::GetDailyTasksRecord()->OnCollect("tol_star", count);
  });
  records->resRecords->GetOnCollectEvent().AddListener(*this, [log](const ItemPack& item) {
    if (log) engine::Log::Info("OnCollect : " + item.itemId + "x" + std::to_string(item.itemCount));
    RecordMgr::GetDailyTasksRecord()->OnCollect(item.itemId, item.itemCount);
  });
  records->resRecords->GetOnCostEvent().AddListener(*this, [log](const ItemPack& item) {
    if (log) engine::Log::Info("OnCost : " + item.itemId + "x" + std::to_string(item.itemCount));
    RecordMgr::GetDailyTasksRecord()->OnCost(item.itemId, item.itemCount);
  });
  if (ADLogic* ads = ADLogic::Ins()) {
    ads->GetOnShowADEvent().AddListener(*this, [log] {
      if (log) engine::Log::Info("OnShowAD");
      RecordMgr::GetDailyTasksRecord()->OnShowAD();
    });
  }
  if (debugLog) engine::Log::Info("DailyTaskEventAdapter.Start");
}

void DailyTaskEventAdapter::OnGameWinEvent() {
  if (IsChallengeLevel()) RecordMgr::GetDailyTasksRecord()->OnChallengeLevelWon();
}

void DailyTaskEventAdapter::OnGameLostEvent() {
  if (IsChallengeLevel()) RecordMgr::GetDailyTasksRecord()->OnChallengeLevelLost();
}

bool DailyTaskEventAdapter::NeedBackToMainScene() {
  return RecordMgr::Ins() && RecordMgr::GetDailyTasksRecord()->HasCompleteTaskClipRecords();
}

}  // namespace larder
