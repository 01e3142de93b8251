// IslandActivityRecord keeps the island race: the player joins with 99 rivals and must win 7 levels in a row;
// after each shown win part of the rivals drop out, a loss ends the run with a cool-down, and 7 wins share the
// coin pool (the first tol entry's sm) equally among the player and the rivals left. A completed run keeps the
// island closed; a timed-out one reopens in a later period. Held by the record manager as islandRecord.
#pragma once

#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"
#include "data/records/liveops/race_record.h"
#include "data/records/liveops/race_rules.h"

namespace engine {
class Random;
}

namespace larder {

class IslandActivityRecord : public RaceRecord {
  LARDER_RECORD(IslandActivityRecord)

 public:
  static constexpr std::string_view KEY = "IslandActivity";
  static constexpr std::string_view kActivityId = "11";
  static constexpr int kRivals = 99;
  static constexpr int kWins = 7;
  static constexpr int kDefaultCdMinutes = 60;

  std::string todayTiming;
  std::string endTiming;
  std::string cdTiming;
  bool isShowNpcAdd = false;
  bool isShowMatch = false;
  bool isOvkStart = false;
  int joinTimes = 0;
  int failTimes = 0;
  bool isTest = false;
  bool isStart = false;
  bool isEnd = false;
  bool isCD = false;
  bool isAutoPop = false;
  int userLevel = 0;
  int lastRank = 0;
  NpcList npcs;
  std::string iconToday;

  std::shared_ptr<ActivityJson> GetActivityJson() const override { return ActivityJson::Find(kActivityId); }
  bool IsUnlock() const;
  void CheckUnlock(int level);
  bool IsActive() const { return isStart && !isEnd; }
  int Pool() const;

  // The home entry after any change: shown while cooling down or running, or with the schedule (the start
  // pop-up once a day); the reward is offered whenever a run has every win. OnHomeStart unlocks and runs the
  // schedule check first.
  HomeOffer Refresh();
  HomeOffer OnHomeStart(int level);

  void StartStarRichList(NpcList rivals);
  void OnWin();
  void OnLost();
  void OnReward();
  void CheckStart();
  void CheckEnd(engine::Random& rng);
  void MarkEnd() override;
  bool IsCD();
  // The cool-down test under its other name; no screen asks it.
  bool CheckCD() { return IsCD(); }
  bool ShouldShowIcon();
  bool ShouldAutoPop() const;
  void MarkAutoPop();
  engine::LocalTime GetCDTime() const;
  engine::LocalTime GetEndDateTime() const;
  NpcList GetRankList();
  // The rivals still in the race, without the player.
  const NpcList& GetNpcs() const { return npcs; }
  void RemoveNpc();

  // The level update of the progress map: the shown level moves to the level reached and each rival drops out
  // with a chance of 2 in 9. False, changing nothing, when the level reached is already shown.
  bool AdvanceShownLevel(engine::Random& rng);
  // An active run with every win is owed its share: also after a restart between the last win and the payout.
  bool IsRewardDue() const { return IsActive() && userLevel >= kWins; }
  int Share();
  // Pays the share and completes the run in one step; 0 when nothing is due.
  int TakeReward();
  void Clear() override;
  // Wins from 0 to the goal, the last place no further than the wins, at most the race's rivals.
  void CheckLoaded(LoadCheck& check) override;
  // The matching count has been shown for this run.
  void MarkMatch();
};

BOOST_DESCRIBE_STRUCT(IslandActivityRecord, (RaceRecord),
                      (todayTiming, endTiming, cdTiming, isShowNpcAdd, isShowMatch, isOvkStart, joinTimes, failTimes,
                       isTest, isStart, isEnd, isCD, isAutoPop, userLevel, lastRank, npcs, iconToday))

}  // namespace larder
