// LightningChallengeRecords keeps the one-hour star race against four rivals, at most one a day: while it runs,
// every star the player earns counts and pulls each rival along by a drawn share, and the rivals grow with the
// passing time; when the hour is over the standings freeze, and a player placed first is paid the whole reward
// list of the schedule row. The first check of a new day wipes the record. Held by the record manager as
// lightningChallenge; the star record feeds it.
#pragma once

#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"
#include "data/records/liveops/race_record.h"
#include "data/records/liveops/race_rules.h"

namespace engine {
class Random;
}

namespace larder {

class LightningChallengeRecords : public RaceRecord {
  LARDER_RECORD(LightningChallengeRecords)

 public:
  static constexpr std::string_view KEY = "LightningChallenge";
  static constexpr std::string_view kActivityId = "7";
  static constexpr int kRivals = 4;
  static constexpr double kRunSeconds = 3600;

  std::string todayTiming;
  std::string endTiming;
  bool isStart = false;
  bool isEnd = false;
  bool isAddNpc = false;
  int userStar = 0;
  bool hasReward = false;
  int lastRank = 0;
  NpcList npcs;
  std::string iconToday;

  std::shared_ptr<ActivityJson> GetActivityJson() const override { return ActivityJson::Find(kActivityId); }
  bool IsUnlock() const;
  void CheckUnlock(int level);

  // The home entry after any change: a run past its hour ends, a due settlement is offered, and the start
  // pop-up once a day while idle. OnHomeStart unlocks first.
  HomeOffer Refresh(engine::Random& rng);
  HomeOffer OnHomeStart(int level, engine::Random& rng);

  void StartLightningChallenge(NpcList rivals);
  engine::LocalTime GetEndDateTime() const;
  // Past the end: the end. Before it: the rivals' time growth.
  void CheckEnd(engine::Random& rng);
  void AddUserStar(int stars, engine::Random& rng);
  void MarkEnd() override;
  NpcList GetRankList();
  bool ShouldShowIcon();
  bool ShouldAutoPop() const;
  void MarkAutoPop();
  void MarkAddNpc();
  void MarkReward();
  // Settles an ended run in one step: a winner is granted the reward list, and the settlement is marked. The
  // rewards granted (none below first place, or when nothing is due).
  std::vector<Tol> TakeReward();
  // The bid of the race's strip under the level-start dialog: the seconds its schedule period has been open, or
  // 0 when it does not ask to be shown.
  int64_t StripPriority(bool bannerShowing);
  bool ShouldShowSettlement() const { return isStart && isEnd && hasReward; }
  bool IsStarting() const { return isStart && !isEnd; }
  bool IsStart() const { return isStart; }
  void Clear() override;
};

BOOST_DESCRIBE_STRUCT(LightningChallengeRecords, (RaceRecord),
                      (todayTiming, endTiming, isStart, isEnd, isAddNpc, userStar, hasReward, lastRank, npcs,
                       iconToday))

}  // namespace larder
