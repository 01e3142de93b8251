// Stars have two balances. StarRecords counts them toward the star wheel (a chain of reward steps from the
// "star" table) and keeps the lifetime total for the star leaderboard; every star gain goes through its AddStar,
// which also feeds the decoration balance of ThemeEleRecord, analytics and the running star activities.
// ThemeEleRecord keeps that decoration balance and the stored levels of roles, themes and sub-elements.
#pragma once

#include "data/records/economy/key_value_records.h"
#include "data/records/record_base.h"

namespace larder {

struct StarJson;
class ConfigJson;
struct Tol;

class StarRecords : public RecordBase {
  LARDER_RECORD(StarRecords)

 public:
  static constexpr std::string_view Key = "conf_06";

  struct StarWheel {
    int wheel = 0;  // 0: no wheel
    StarJson* GetStarJson();
    bool IsFull();
    std::vector<Tol> Close();
  };

  int wheelId = 0;
  int starCount = 0;
  int showStarCount = 0;
  int totalStarCount = 0;
  int round = 0;
  std::shared_ptr<StarWheel> starWheel;

  std::shared_ptr<GameObjectEvent<>> OnWheelIdxChangeEvent;

  void InitEvents();
  GameObjectEvent<>& GetOnCountChangeEvent();
  GameObjectEvent<int>& GetOnNewStarEvent();
  void AddStar(int count);
  void AddShowStar(int count);
  StarWheel& GetStarWheel();
  StarJson* GetCurJson() { return GetStarWheel().GetStarJson(); }
  bool IsFull() { return GetStarWheel().IsFull(); }
  std::vector<Tol> StartNextWheel();
  bool RecPrizeEnable();
  void GenNextWheelData();
  void CacheToActual();
  void ClearStar();
  void Clear() override;
  // Counts, the round and the wheels are 0 or more, the count toward the wheel at most its whole chain and the
  // shown count at most that; the star wheel is a goal of the star table.
  void CheckLoaded(LoadCheck& check) override;
  bool IsOpen() const { return false; }
  ConfigJson* GetConfigJson();
  void Unlock();
  bool IsUnlock() const;
  bool CheckUnlock(std::string_view levelId);

 private:
  std::shared_ptr<GameObjectEvent<>> OnCountChangeEvent;
  std::shared_ptr<GameObjectEvent<int>> OnNewStarEvent;
};

BOOST_DESCRIBE_STRUCT(StarRecords::StarWheel, (), (wheel))
BOOST_DESCRIBE_STRUCT(StarRecords, (RecordBase), (wheelId, starCount, showStarCount, totalStarCount, round, starWheel))

class ThemeEleRecord : public KeyValueRecords {
  LARDER_RECORD(ThemeEleRecord)

 public:
  static constexpr int kMaxStars = 999999;

  int starCount = -1;  // -1 until the load takes the star record's count
  Text manualPopThemeId;
  std::shared_ptr<GameObjectEvent<>> OnStarCountChangeEvent;

  void InitEvents();
  void InitNum();
  void RecStar(int count);
  void ClearStar();
  void SetManualPopThemeId(std::string_view themeid);
  bool IsThemeOpen();
  // The balance is -1 (not yet taken from the star record) or 0 to kMaxStars; a theme's or sub-element's level
  // from -1 (not open) to its table's last step.
  void CheckLoaded(LoadCheck& check) override;
};

BOOST_DESCRIBE_STRUCT(ThemeEleRecord, (KeyValueRecords), (starCount, manualPopThemeId))

}  // namespace larder
