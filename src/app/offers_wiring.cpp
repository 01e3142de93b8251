#include "app/offers_wiring.h"

#include <any>
#include <memory>
#include <vector>

#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/offer_ports.h"
#include "data/records/record_mgr.h"
#include "engine/node.h"
#include "engine/world.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "offers/offer_lot.h"
#include "platform/ads/ad_logic.h"

namespace larder {
namespace {

using DropBag = std::shared_ptr<std::vector<bool>>;

class OfferLevelEvents final : public GlobalEventAdapter {
 public:
  void OnGameStartEvent() override {
    addValue_ = 0;
    if (auto task = WaterTask()) {
      task->taskValue = 0;
      task->taskShowValue = 0;
    }
  }
  void OnGameWinEvent() override {
    if (IsChallengeLevel()) RecordMgr::GetDailyTasksRecord()->OnChallengeLevelWon();
  }
  void OnGameLostEvent() override {
    if (IsChallengeLevel()) RecordMgr::GetDailyTasksRecord()->OnChallengeLevelLost();
  }
  bool NeedBackToMainScene() override {
    return RecordMgr::Ins() && RecordMgr::GetDailyTasksRecord()->HasCompleteTaskClipRecords();
  }

 protected:
  void OnStart() override {
    if (GlobalEvents* hub = GlobalEvents::Ins()) {
      hub->GetOnGameCollectEvent().AddListener(*this, [this](GridItem* const&) { OnCollect(); });
    }
    RecordMgr* records = RecordMgr::Ins();
    if (!records) return;
    records->starRecords->GetOnNewStarEvent().AddListener(
        *this, [](const int& count) { RecordMgr::GetDailyTasksRecord()->OnCollect("tol_star", count); });
    records->resRecords->GetOnCollectEvent().AddListener(
        *this, [](const ItemPack& item) { RecordMgr::GetDailyTasksRecord()->OnCollect(item.itemId, item.itemCount); });
    records->resRecords->GetOnCostEvent().AddListener(
        *this, [](const ItemPack& item) { RecordMgr::GetDailyTasksRecord()->OnCost(item.itemId, item.itemCount); });
    if (ADLogic* ads = ADLogic::Ins()) {
      ads->GetOnShowADEvent().AddListener(*this, [] { RecordMgr::GetDailyTasksRecord()->OnShowAD(); });
    }
  }

 private:
  static bool IsChallengeLevel() {
    const GameRunningData* running = GameRunningData::Ins();
    return RecordMgr::Ins() && running && running->isTaskLevel;
  }
  static std::shared_ptr<GlobalTask> WaterTask() {
    GlobalTaskManager* tasks = GlobalTaskManager::Ins();
    return tasks ? tasks->GetTask(std::string(FlowerHouseRecord::ZH_WaterDrop)) : nullptr;
  }
  void OnCollect() {
    auto task = WaterTask();
    if (!task || !RecordMgr::Ins()) return;
    auto* bag = std::any_cast<DropBag>(&task->userObject);
    if (!bag || !*bag) {
      task->userObject = std::make_shared<std::vector<bool>>();
      bag = std::any_cast<DropBag>(&task->userObject);
    }
    if (!FlowerPassRecord::Load().DropFromCollect(**bag, GetWorld().Rng())) return;
    // The HUD counts the shown value up itself as each drop's flight lands.
    task->taskValue = ++addValue_;
    if (GlobalTaskManager* tasks = GlobalTaskManager::Ins()) tasks->GetOnTaskUpdateEvent().Invoke(task);
  }
  int addValue_ = 0;
};

}  // namespace

void AddOfferLevelEvents(engine::Node& globalEvents) {
  globalEvents.AddChild("OfferLevelEvents").Add<OfferLevelEvents>();
  for (const OfferLot& lot : OfferLots()) {
    if (lot.addLevelEvents) lot.addLevelEvents(globalEvents);
  }
}

void ConnectOffers() { ConnectOfferPorts(); }

void ConnectOfferScreens(engine::World& world) {
  for (const OfferLot& lot : OfferLots()) {
    if (lot.connect) lot.connect(world);
  }
}

void AddOffersToHome(engine::Node& homeRoot) {
  for (const OfferLot& lot : OfferLots()) {
    if (lot.addToHome) lot.addToHome(homeRoot);
  }
}

namespace {

std::vector<DialogTemplate> Gather(std::function<std::vector<DialogTemplate>()> OfferLot::* which) {
  std::vector<DialogTemplate> list;
  for (const OfferLot& lot : OfferLots()) {
    if (!(lot.*which)) continue;
    for (DialogTemplate& t : (lot.*which)()) list.push_back(std::move(t));
  }
  return list;
}

}  // namespace

std::vector<DialogTemplate> OfferHomeDialogs() { return Gather(&OfferLot::homeDialogs); }
std::vector<DialogTemplate> OfferLevelDialogs() { return Gather(&OfferLot::levelDialogs); }

}  // namespace larder
