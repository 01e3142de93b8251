// CollectRecords is the collection wheel: once a day a goods kind with a collect mark becomes the collect item;
// the pieces of it collected in won levels count towards the goals of the "collection" table, closed one after
// the other by wheel number, and after the last goal a new round starts. The real count grows at the win; the
// shown count follows the home bar's animation. Closing a goal (StartNextWheel) takes its pieces off, moves on
// and grants its rewards in one step; the bar only shows them. Held by the record manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/rows/wheel_rows.h"
#include "data/records/record_base.h"

namespace larder {

struct GridItem;

class CollectRecords : public RecordBase {
  LARDER_RECORD(CollectRecords)

 public:
  static constexpr std::string_view Key = "conf_05";
  static constexpr std::string_view Source = "collection_challenge";

  struct CollectWheel {
    int wheel = 0;
    CollectionJson* GetCollectionJson() const;
    bool IsFull() const;
    bool IsFull(int count) const;
    std::vector<Tol> Close();
    GridItem* GetCollectItem() const;
  };

  int wheelId = 0;
  int colCount = 0;
  int showColCount = 0;
  int round = 0;
  std::shared_ptr<CollectWheel> collectWheel;
  int collectId = 0;
  std::string updateTime;
  std::vector<std::string> takes;

  void InitEvents() { GetOnWheelIdxChangeEvent(); }
  // Counts and rounds from 0, the count at most the whole chain's goals; the count shown no more than the one
  // held.
  void CheckLoaded(LoadCheck& check) override;
  GameObjectEvent<>& GetOnCountChangeEvent();
  GameObjectEvent<>& GetOnWheelIdxChangeEvent();
  bool IsUnlock() const;
  void Unlock();
  bool CheckUnlock(std::string_view levelId);
  CollectWheel& GetCollectWheel();
  void AddCollect(int num);
  void AddShowCollect(int count);
  std::vector<Tol> StartNextWheel();
  bool HasTake(const CollectionJson& row) const;
  void AddTake(const CollectionJson& row);
  void ClearTake() { takes.clear(); }
  // Today's collect item, drawn on the first call of a day (or after a restart, found again by its id).
  GridItem* GetCollectItem();
  // The goods table: the level manager's when it runs, else the main tables'.
  static Rows<GridItem>* GetGridItems();
  void ClearCol();
  void Clear() override;

  // The older index-based reading of the chain (the row at list position `wheelId`), which nothing in the game
  // uses any more.
  bool IsFull() { return GetCollectWheel().IsFull(); }
  CollectionJson* GetCurJson() const;
  bool RecPrizeEnable() const;
  void RecColCache(int num);
  void GenNextWheelData();
  void CacheToActual();

 private:
  std::shared_ptr<GameObjectEvent<>> OnCountChangeEvent;
  std::shared_ptr<GameObjectEvent<>> OnWheelIdxChangeEvent;
  GridItem* gridItem = nullptr;
};

BOOST_DESCRIBE_STRUCT(CollectRecords::CollectWheel, (), (wheel))
BOOST_DESCRIBE_STRUCT(CollectRecords, (RecordBase),
                      (wheelId, colCount, showColCount, round, collectWheel, collectId, updateTime, takes))

}  // namespace larder
