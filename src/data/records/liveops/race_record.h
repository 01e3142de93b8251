// RaceRecord is the common part of the timed star races that keep records of their own (lightning challenge, star
// challenge, island race): the state-change event their home logics listen to, the end of a run read from its
// stored time, and the end check that either ends a run past its time or grows the rivals with the time passed.
// StarRaceRecord adds what the lightning and star challenges share: a run of the player's stars against rivals
// that freezes at its end time, the place it froze at, its settlement and the daily wipe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"
#include "data/records/record_base.h"

namespace engine {
class Random;
}

namespace larder {

class RaceRecord : public RecordBase {
 public:
  virtual std::shared_ptr<ActivityJson> GetActivityJson() const = 0;
  virtual void MarkEnd() = 0;
  GameObjectEvent<>& GetOnStateChangeEvent();

 protected:
  void RaiseStateChange() { Raise(stateEvent_); }
  // The stored end of a started run, else the end of the schedule's current opening.
  engine::LocalTime EndOf(bool started, const std::string& endTiming) const;
  // Past `end`: MarkEnd. Before it: each rival's 150-second step with a drawn speed, saved when one changed.
  void EndOrGrow(engine::LocalTime end, NpcList& rivals, engine::Random& rng);
  // Now plus the row's run length, as stored.
  std::string RunEndFromNow() const;

 private:
  std::shared_ptr<GameObjectEvent<>> stateEvent_;
};

class StarRaceRecord : public RaceRecord {
 public:
  std::string todayTiming;
  std::string endTiming;
  bool isStart = false;
  bool isEnd = false;
  int userStar = 0;
  bool hasReward = false;
  int lastRank = 0;
  NpcList npcs;
  std::string iconToday;

  // Stars from 0 (the rivals' too), the last place from 0 to the field's size.
  void CheckLoaded(LoadCheck& check) override;

  // The race's key in the unlock record.
  virtual std::string_view UnlockKey() const = 0;
  bool IsUnlock() const;
  void CheckUnlock(int level);
  engine::LocalTime GetEndDateTime() const;
  // Past the end: the end. Before it: the rivals' time growth.
  void CheckEnd(engine::Random& rng);
  void AddUserStar(int stars, engine::Random& rng);
  // Freezes the place and waits for the settlement.
  void MarkEnd() override;
  NpcList GetRankList();
  // The first check of a new day wipes the record; then whether the schedule shows the entry (not once settled).
  bool ShouldShowIcon();
  void MarkReward();
  // The bid of the race's strip under the level-start dialog: the seconds its schedule period has been open, or
  // 0 when it does not ask to be shown (an idle race does not while a banner ad shows).
  int64_t StripPriority(bool bannerShowing);
  bool ShouldShowSettlement() const { return isStart && isEnd && hasReward; }
  bool IsStarting() const { return isStart && !isEnd; }
  bool IsStart() const { return isStart; }

 protected:
  // Forgets the run, without saving.
  void ClearRun();
};

BOOST_DESCRIBE_STRUCT(StarRaceRecord, (RaceRecord),
                      (todayTiming, endTiming, isStart, isEnd, userStar, hasReward, lastRank, npcs, iconToday))

}  // namespace larder
