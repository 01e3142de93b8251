// SignRecords is the seven-step daily sign-in cycle; StarRankRecords the player's place in a simulated star
// ranking that restarts every 14 days on its own timer.
#pragma once

#include "data/records/record_base.h"
#include "data/records/timers/timer_clip.h"

namespace engine {
class Random;
}

namespace larder {

class SignRecords : public RecordBase {
  LARDER_RECORD(SignRecords)

 public:
  Text lastSignDate;
  int signCount = 0;
  int totalsignCount = 0;

  void CheckLoaded(LoadCheck& check) override;
  std::shared_ptr<PlainEvent<>> OnSignDataUpdateEvent;

  bool IsSignInToday() const;
  void SignIn();
  void UpdateDays();
  void ClearSignIn();
  void Clear() override;
};
BOOST_DESCRIBE_STRUCT(SignRecords, (RecordBase), (lastSignDate, signCount, totalsignCount, OnSignDataUpdateEvent))

class StarRankRecords : public RecordBase {
  LARDER_RECORD(StarRankRecords)

 public:
  static constexpr int kPeriodSeconds = 1209600;
  struct RankVal {
    int rankidx = 0;
    std::string playerid;
  };

  std::shared_ptr<TimerClip> ranktime;
  int myrankidx = 0;
  int rankseedidx = 0;

  void InitEvents() { OnRankIdxChangeEvent = std::make_shared<PlainEvent<int>>(); }
  // Starts a new period, with its draws from `rng`, when the current one is over.
  void GenRank(engine::Random& rng);
  void GenRankList() {}
  const std::vector<RankVal>& GetRankList() const { return rankList_; }
  void RankUp(int addnum);
  void Clear() override { Save(); }

 private:
  std::vector<RankVal> rankList_;
  std::shared_ptr<PlainEvent<int>> OnRankIdxChangeEvent;
};
BOOST_DESCRIBE_STRUCT(StarRankRecords, (RecordBase), (ranktime, myrankidx, rankseedidx))

}  // namespace larder
