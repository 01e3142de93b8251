// TreasureHunterRecord keeps the treasure hunter: a race of the player against four rivals to 10 stars. Every won
// level moves the player and one or two drawn racers on, every lost level one drawn racer, and the rivals also
// gain a star for every full 300 seconds of wall-clock time. The run ends when the player has 10 stars or three
// racers have; then, or once its time has run out, the player claims the pack of the place reached and a
// cool-down follows. Held by the record manager as treasureHunterRecord; the level flow reports wins and losses.
#pragma once

#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_record.h"
#include "data/records/liveops/npc.h"
#include "data/records/liveops/race_rules.h"

namespace engine {
class Random;
}

namespace larder {

class TreasureHunterRecord : public ActivityRecord {
  LARDER_RECORD(TreasureHunterRecord)

 public:
  static constexpr int kRivals = 4;
  static constexpr int kFinish = 10;
  static constexpr int kDefaultCdMinutes = 60;

  bool isShowNpcAdd = false;
  bool isOvkStart = false;
  bool isCD = false;
  std::string cdTime;
  NpcList npcs;
  bool hasRewards = false;

  std::string_view GetActivityJsonID() const override { return "13"; }
  bool IsOpen() const override;
  void OnClear() override;
  // The daily start pop-up is only for an idle record: its button starts a new run.
  bool ShouldAutoPopDialog() const override;
  // What the home scene does at its start: the unlock, the end of a run past its time, the schedule check, then
  // the entry's refresh.
  HomeOffer OnHomeStart(int level);
  // The home entry after any change: hidden while cooling down (watched for its end), kept while the schedule is
  // closed, else shown; the start pop-up once a day while idle (marked at once), else the result of a finished
  // run once (later it is reached through the entry).
  HomeOffer Refresh();

  void StartTreasureHunter(NpcList rivals);
  void OnWin(engine::Random& rng);
  // A lost level moves one drawn racer. `attempt` names one play of a level: a second report of the same play is
  // ignored (several loss paths report the same level).
  void OnLost(engine::Random& rng, std::string_view attempt = {});
  void CheckActivityEnd();
  NpcList GetRankList(bool sort);
  void SetTime();
  void SettlementTime();

  void EnterCDTimeState();
  bool IsCD();
  bool CheckCDTime();
  engine::LocalTime GetCDTime() const;

  // The bid of the race's strip under the level-start dialog: the seconds its schedule period has been open, or
  // 0 when it does not ask to be shown (so
  // also while cooling down: the strip starts no run then).
  int64_t StripPriority();

  // The run has ended (finished or timed out) and its claim is waiting.
  bool CanClaim() const { return isEnd; }
  // The claim in one step: the pack of the player's place is granted and the cool-down starts. The rewards
  // granted (none without a pack for the place, or when nothing can be claimed).
  std::vector<Tol> ClaimRewards();
  // Marks the reward as taken (the claim does so before the cool-down clears the run).
  void TakeRewards();
  // Developer operation: the racers' time steps, then the player at the finish and the run over; not saved.
  void ForceWin();
  // A run that runs out of time: the rivals raced on while nobody looked, so their time steps up to the end
  // count before the standings freeze.
  void MarkEnd() override;

 protected:
  bool KeepsFinishedRun() const override { return true; }

 private:
  std::string lastLostAttempt_;
};

BOOST_DESCRIBE_STRUCT(TreasureHunterRecord, (ActivityRecord),
                      (isShowNpcAdd, isOvkStart, isCD, cdTime, npcs, hasRewards))

}  // namespace larder
