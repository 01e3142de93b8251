// The first-week conversion records: counters and one-time milestone flags of a player's first days, fed by ad
// and purchase revenue (first 3 days) and by play (first 7 days). There is one record per service, fed by the
// same triggers: AdjustRecords1128 sends milestones to attribution as event tokens, FirebaseRecords1128 to
// analytics as event names, and their level thresholds differ in places. A flag once set stays set; every
// change is saved at once, so a quit loses no count and repeats no milestone. AdjustFirebase owns both.
#pragma once

#include <optional>
#include <string>

#include "platform/conversion/start_date_records.h"

namespace larder {

class ConversionRecords : public StartDateRecords {
 public:
  static constexpr double kRevenueDays = 3;
  static constexpr double kPlayDays = 7;

  float incomes = 0;
  bool c002 = false;
  bool c003 = false;
  bool c005 = false;
  bool c007 = false;
  bool c010 = false;
  int goldSpend = 0;
  bool cGS = false;
  bool cGS10 = false;
  bool cSC = false;
  int ulv = 0;
  bool cLv6 = false;
  bool cLv14 = false;
  bool cLv21 = false;
  bool cLvp10 = false;
  bool cLvp5 = false;
  bool cLv21UI = false;
  bool cLv19UI = false;
  bool cLv25BI3 = false;
  bool cRLP9 = false;
  bool cRLP14 = false;
  bool cRLP20 = false;
  int uRLP = 0;
  bool ctol04 = false;
  bool ctol06 = false;
  bool ctol08 = false;
  bool ctol09 = false;
  int utol = 0;
  int utol04 = 0;
  int utol06 = 0;
  int utol08 = 0;
  int utol09 = 0;
  bool cLv10T04 = false;
  bool cBI3U041 = false;
  bool cBI3U043 = false;
  bool cGF = false;
  int uGF = 0;
  bool uSPR = false;
  bool cSPR = false;
  int bit = 0;
  int bi04 = 0;
  int bi06 = 0;
  int bi08 = 0;
  int bi09 = 0;
  bool cIS5I4 = false;

  void OnAD(double revenue);
  void OnPurchase(float price);
  void OnSpendGolds();
  void OnStarChallengeStart();
  void OnLevelPass(int level);
  void OnReviveLevelPass(int level);
  void OnUseItem(const std::string& itemId);
  void OnGameFail();
  void OnSeasonPassReward();
  void OnBuyItem(const std::string& itemId, int costGold);
  // `islandFailTimes`: the island activity's failures, none when it has no record.
  void OnIslandActivityStart(std::optional<int> islandFailTimes);

  // A milestone by its flag; `token` and `event` are its names at the two services (empty: none).
  struct Milestone {
    bool ConversionRecords::* flag;
    const char* token;
    const char* event;
  };

 protected:
  // The levels above which the level milestones fire, per service.
  struct LevelGates {
    int lv6, lv14, lv21, lv21UI, lv19UI, lvp10, lvp5, lv25BI3, gs10, rlp14;
  };
  virtual const LevelGates& Gates() const = 0;
  // Attribution also tests the sixth coin spend when revenue comes in.
  virtual bool SpendOnRevenue() const = 0;
  virtual bool SeasonPassReady() const = 0;
  virtual void Send(const Milestone& milestone) = 0;

 private:
  // Sets the flag and sends its milestone once; true when it fired now.
  bool Reach(bool ConversionRecords::* flag);
  void AddIncome(double amount);
  // The revenue milestones the income has reached, and the coins-spent one.
  void CheckEvent();
};

BOOST_DESCRIBE_STRUCT(ConversionRecords, (StartDateRecords),
                      (incomes, c002, c003, c005, c007, c010, goldSpend, cGS, cGS10, cSC, ulv, cLv6, cLv14, cLv21,
                       cLvp10, cLvp5, cLv21UI, cLv19UI, cLv25BI3, cRLP9, cRLP14, cRLP20, uRLP, ctol04, ctol06, ctol08,
                       ctol09, utol, utol04, utol06, utol08, utol09, cLv10T04, cBI3U041, cBI3U043, cGF, uGF, uSPR, cSPR,
                       bit, bi04, bi06, bi08, bi09, cIS5I4))

class AdjustRecords1128 final : public ConversionRecords {
  LARDER_RECORD(AdjustRecords1128)

 protected:
  const LevelGates& Gates() const override;
  bool SpendOnRevenue() const override { return true; }
  bool SeasonPassReady() const override { return utol > 5; }
  void Send(const Milestone& milestone) override;
};
BOOST_DESCRIBE_STRUCT(AdjustRecords1128, (ConversionRecords), ())

class FirebaseRecords1128 final : public ConversionRecords {
  LARDER_RECORD(FirebaseRecords1128)

 protected:
  const LevelGates& Gates() const override;
  bool SpendOnRevenue() const override { return false; }
  bool SeasonPassReady() const override { return ctol04 || ctol06 || ctol08 || ctol09; }
  void Send(const Milestone& milestone) override;
};
BOOST_DESCRIBE_STRUCT(FirebaseRecords1128, (ConversionRecords), ())

}  // namespace larder
