// LevelRecords is the player's progress: the index of the level to play next and its mapping to a row of the
// level table, first through the numbered "lv_" levels and, once they are used up, through an endless loop over
// the later rows. AddUpRecords keeps lifetime totals (videos, currencies received and spent, tickets).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/config/res/res_json.h"
#include "data/records/record_base.h"

namespace larder {

struct LvConfig;

class LevelRecords : public RecordBase {
  LARDER_RECORD(LevelRecords)

 public:
  // Table position from which the endless loop runs, counted over all rows.
  static constexpr size_t kLoopStart = 300;

  int levelidx = 0;
  int showLevel = 0;
  int victorycount_streak = 0;
  std::shared_ptr<PlainEvent<int>> OnIdxChangeEvent;  // not saved

  void InitEvents() { OnIdxChangeEvent = std::make_shared<PlainEvent<int>>(); }
  void GenNextLevelData();
  void JumpToLvIdx(int lvidx);
  int GetCurrentLevelName() const { return levelidx + 1; }
  // The row of the level to play; null only when the table has no row at all.
  LvConfig* GetCurrentLevel();
  std::string GetCurLevelId();
  LvConfig* GetLvConfig(std::string_view levelid);
  const std::vector<int>& GetAddTimeAttrList();
  int GetAddTimeAttr();
  bool IsStreakSuccessOpen() const { return false; }
  void Clear() override;
  // The level index runs from 0 (level 1) to kMostLevels - 1; the counts are 0 or more.
  void CheckLoaded(LoadCheck& check) override;
  // Far past anything played, and far from where a level number would overflow.
  static constexpr int kMostLevels = 1'000'000;

 private:
  void BuildIndex();
  bool built_ = false;
  std::vector<LvConfig*> normal_;
  std::map<int, LvConfig*> maps_;
  std::vector<LvConfig*> loop_;
  // The looped level last logged: each is logged once when it becomes current, not on every look-up.
  const LvConfig* loopLogged_ = nullptr;
  std::optional<std::vector<int>> timeAttrList_;
};

BOOST_DESCRIBE_STRUCT(LevelRecords, (RecordBase), (levelidx, showLevel, victorycount_streak))

class AddUpRecords : public RecordBase {
  LARDER_RECORD(AddUpRecords)

 public:
  struct BuildVisitor {
    Text buid;
    int totalnum = 0;
  };

  int totalRewardAd = 0;
  int totalRecCashs = 0;
  int totalRecDiamonds = 0;
  int totalRecPraise = 0;
  int totalRecBoxTicket1 = 0;
  int totalRecBoxTicket2 = 0;
  int totalRecBoxTicket3 = 0;
  int totalRecCarBox1 = 0;
  int totalRecCarBox2 = 0;
  int totalRecCarBox3 = 0;
  int totalRecCarBox = 0;
  int totalSellCar = 0;
  int totalFinishAd = 0;
  int totalExpendCashs = 0;
  int totalExpendDiamonds = 0;
  int totalExpendPraise = 0;
  int totalExpendBoxTicket1 = 0;
  int totalExpendBoxTicket2 = 0;
  int totalExpendBoxTicket3 = 0;
  std::vector<BuildVisitor> buildVisitors;
  std::shared_ptr<PlainEvent<>> OnAddUpDataUpdateEvent;

  void InitEvents() { OnAddUpDataUpdateEvent = std::make_shared<PlainEvent<>>(); }
  void AddRewardAd();
  void FinishAD();
  void AddCash(int value);
  void AddDiamond(int value);
  void AddPraise(int value);
  void AddTicket(ResType resType, int value);
  void AddCarBox(int value, int carqua);
  void AddSellCar(int value);
  void AddBuildVistorNum(std::string_view buid, int num);
  int GetBuildVistorNum(std::string_view buid) const;
  void Clear() override;

 private:
  void Changed();
};

BOOST_DESCRIBE_STRUCT(AddUpRecords::BuildVisitor, (), (buid, totalnum))
BOOST_DESCRIBE_STRUCT(AddUpRecords, (RecordBase),
                      (totalRewardAd, totalRecCashs, totalRecDiamonds, totalRecPraise, totalRecBoxTicket1,
                       totalRecBoxTicket2, totalRecBoxTicket3, totalRecCarBox1, totalRecCarBox2, totalRecCarBox3,
                       totalRecCarBox, totalSellCar, totalFinishAd, totalExpendCashs, totalExpendDiamonds,
                       totalExpendPraise, totalExpendBoxTicket1, totalExpendBoxTicket2, totalExpendBoxTicket3,
                       buildVisitors, OnAddUpDataUpdateEvent))

}  // namespace larder
