// ResRecords is the player's inventory: one count per item id (coins "tol_01", lives "tol_02", boosters, the
// no-ads item and every countable reward). Everything that grants or spends goes through it; each change saves
// the record and raises its events, and gains and spends are reported to analytics. A timed grant changes no
// count: it becomes a timer of the time record under the item id.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "data/config/key_words.h"
#include "data/config/rows/tol.h"
#include "data/records/pairs.h"
#include "data/records/record_base.h"

namespace larder {

class TolPackJson;

// An item with a count, as the collect and cost events carry it.
struct ItemPack {
  std::string itemId;
  int itemCount = 0;
};

class ResRecords : public RecordBase {
  LARDER_RECORD(ResRecords)

 public:
  static constexpr std::string_view CashTool = KeyWords::Tool_Gold;
  using Action = std::function<void()>;

  std::vector<IdNum> idNumArr;
  std::shared_ptr<GameObjectEvent<std::string>> OnResUpdateEvent;

  void InitEvents();
  void UpdateCaches();
  GameObjectEvent<std::string>* GetOnResUpdateEvent() { return OnResUpdateEvent.get(); }
  GameObjectEvent<ItemPack>& GetOnCollectEvent();
  GameObjectEvent<ItemPack>& GetOnCostEvent();

  int GetResNum(std::string_view id) const;
  int GetCashNum() const { return GetResNum(CashTool); }
  bool HasRes(std::string_view id, int num) const { return GetResNum(id) >= num; }
  bool HasCash(int num) const { return HasRes(CashTool, num); }
  // The first entry of the id holds more than 0.
  bool HasRes(std::string_view id) const;

  void AddRes(std::string_view id, int num, bool playSound);
  void AddCash(int num, bool playSound) { AddRes(CashTool, num, playSound); }
  void AddRes(const Tol& tol);
  void AddRes(const std::vector<Tol>& tols);
  void AddRes(const TolPackJson* pack);
  bool SpendRes(std::string_view id, int num, const Action& successAction, const Action& failAction);
  bool SpendCash(int num, const Action& successAction, const Action& failAction) {
    return SpendRes(CashTool, num, successAction, failAction);
  }
  // All or nothing: the amounts of one id are added up before anything is checked or spent.
  bool SpendRes(const std::vector<Tol>& tols, const Action& successAction, const Action& failAction);
  // False when the change could not be written (it stays in memory for the next save).
  bool SetResNum(std::string_view id, int num, bool callUpdateEvent);
  void ClearRes(std::string_view id) { SetResNum(id, 0, true); }
  void ClearCash() { SetResNum(CashTool, 0, true); }
  // Drops the expired unlimited-use timers of the pre-level boosters.
  void UpdateResTime();
  void Clear() override;
  // Every count is 0 or more.
  void CheckLoaded(LoadCheck& check) override;

 private:
  IdNum& Entry(std::string_view id);
  void GrantTol(const Tol& tol, int boxDepth);
  std::unordered_map<std::string, size_t> caches_;
  std::shared_ptr<GameObjectEvent<ItemPack>> OnCollectEvent;
  std::shared_ptr<GameObjectEvent<ItemPack>> OnCostEvent;
};

BOOST_DESCRIBE_STRUCT(ResRecords, (RecordBase), (idNumArr, OnResUpdateEvent))

}  // namespace larder
