// SpeedRacingRecord keeps the two-step speed race of the player against four rivals. In a running step every
// cleared group of three may count as one racing piece for the player (the step's chance, dealt from a bag of
// 100), while each rival advances by its behaviour row: partly when the player collects, partly with the time
// that passes. A step is complete when the player, or three rivals, reach the finish count; places 1 to 3 take
// the step's pack, the rivals placed in the first three carry over into step 2, and a place below 3 or the end
// of step 2 ends the race with a cool-down. Loaded on first request and kept for the process.
#pragma once

#include <span>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_record.h"
#include "data/records/liveops/npc.h"
#include "data/records/liveops/race_rules.h"

namespace engine {
class Random;
}

namespace larder {

class SpeedRacingRecord;

struct SpeedRacingStepJson {
  static constexpr std::string_view kTable = "activity 16 data1";
  int sid = 0;
  std::string itemId;
  int itemCount = 0;
  float gp = 0;
  int time = 0;
  std::vector<std::string> rewards;
};
BOOST_DESCRIBE_STRUCT(SpeedRacingStepJson, (), (sid, itemId, itemCount, gp, time, rewards))

// A rival's behaviour; its draw bag is shared by every rival dealt this row.
struct NpcConfigJson {
  static constexpr std::string_view kTable = "activity 16 data2";
  int nid = 0;
  float valuePre = 0;
  int time = 1;
  int timeValMin = 0;
  int timeValMax = 0;
  std::vector<bool> randomList;

  bool RandomValue(engine::Random& rng);
  // Pieces earned since the rival's stored time: a draw per whole interval of `time` minutes.
  int GetValue(Npc& npc, engine::Random& rng) const;
};
BOOST_DESCRIBE_STRUCT(NpcConfigJson, (), (nid, valuePre, time, timeValMin, timeValMax))

struct SpeedRacingStepRecord {
  int sid = 0;
  int count = 0;
  bool isStart = false;
  std::string endDateTime;
  NpcList npcs;
  std::shared_ptr<SpeedRacingStepJson> stepJson;  // attached at every look-up, not saved

  void Start(NpcList racers, engine::LocalTime endTime, SpeedRacingRecord& record, engine::Random& rng);
  void AddValue(int addValue, SpeedRacingRecord& record, engine::Random& rng);
  // Every rival gains `value` pieces, past the finish too.
  void AddNpcValue(int value);
  // The rivals' time progress; nothing once the step is complete.
  void UpdateTimeValue(SpeedRacingRecord& record, engine::Random& rng);
  bool IsComplete() const;
  // A copy of the racers by pieces, most first; ties keep their stored order (the player, stored first, wins).
  static NpcList ByProgress(const NpcList& racers);
  void UpdateRank();
  int ItemCount() const { return stepJson ? stepJson->itemCount : 0; }
};
BOOST_DESCRIBE_STRUCT(SpeedRacingStepRecord, (), (sid, count, isStart, endDateTime, npcs))

class SpeedRacingRecord : public ActivityCDRecord {
  LARDER_RECORD(SpeedRacingRecord)

 public:
  static constexpr int kRacers = 5;

  struct Settlement {
    int place = 0;             // 0: nothing was settled
    std::vector<Tol> rewards;  // granted
    bool ended = false;        // the race ended (else step 2 is set)
  };

  int currentTaskId = 0;
  std::vector<std::shared_ptr<SpeedRacingStepRecord>> _stepRecords;
  // The rivals carried into step 2 by step 1's settlement, for the step 2 view's set-up; not saved.
  NpcList lastNpc;

  // The step 0 (before the race) to 2, the steps' counts from 0, the rivals' too.
  void CheckLoaded(LoadCheck& check) override;

  // The process's record (read on first request).
  static std::shared_ptr<SpeedRacingRecord> GetIns();

  std::string_view GetActivityJsonID() const override { return "16"; }
  engine::LocalTime GetCDTime() const override;
  void OnStartActivity() override;
  void MarkEnd() override;
  void OnClear() override;
  // What the home scene does at its start: the unlock, the end and schedule checks, the step's collect task
  // (registered at every start, so that a restart the same day keeps counting) and the entry's refresh.
  HomeOffer OnHomeStart(int level, engine::Random& rng);
  // The home entry: hidden while locked or cooling down, kept while neither running nor open, else shown with
  // the rivals moved on by time; at the home start the intro once a day, else a complete step's settlement.
  HomeOffer Refresh(bool homeStart, engine::Random& rng);

  const std::vector<std::shared_ptr<SpeedRacingStepJson>>& GetSpeedRacingStepJsons() const;
  std::shared_ptr<SpeedRacingStepJson> GetSpeedRacingStepJson(int sid) const;
  std::shared_ptr<SpeedRacingStepRecord> GetSpeedRacingStepRecord(int sid);
  std::shared_ptr<SpeedRacingStepRecord> CurrentStep();
  const std::vector<std::shared_ptr<NpcConfigJson>>& GetNpcConfigJsons() const;
  std::shared_ptr<NpcConfigJson> NpcConfigOf(int nid) const;

  // The intro's start: a fresh race on step 1.
  void BeginRace();
  using ActivityRecord::StartActivity;
  void StartActivity(int sid, bool clear);
  void MarkStartActivity(const SpeedRacingStepJson& stepJson);
  void ClearTask();
  void UpdateTask();
  void UpdateNpcTimeValue(engine::Random& rng);
  bool IsAllComplete();
  // Developer operation: every rival of the current step gains the step's finish count.
  void TestFillTask();
  bool IsCurrentStep() const { return currentTaskId == 1 || currentTaskId == 2; }

  // Sets up the racers of a step that has not started: the player, the carried rivals, new rivals up to five
  // (marked waiting), then the step starts and the record saves. Nothing for a started or unknown step.
  void SetUpStep(int sid, NpcList carried, engine::Random& rng, std::span<const std::string> avatars);
  // One cleared group of three in a level, dealt from `bag` (refilled with the step's chance when empty); true
  // when it counted as a piece. A complete step counts nothing more.
  bool CountCollectedGroup(std::vector<bool>& bag, engine::Random& rng);
  // Settles a complete current step in one step: the pack of places 1 to 3 is granted and the race moves to
  // step 2 or ends (a place below 3 only ends it).
  Settlement SettleStep();
  // The bid of the race's strip under the level-start dialog: the seconds its schedule period has been open, or
  // 0 when it does not ask to be shown.
  int64_t StripPriority() const;

 private:
  mutable std::shared_ptr<ActivityJson> stepsRow_;
  mutable std::vector<std::shared_ptr<SpeedRacingStepJson>> _speedRacingStepJsons;
  mutable std::shared_ptr<ActivityJson> npcRow_;
  mutable std::vector<std::shared_ptr<NpcConfigJson>> _npcConfigJsons;
};

BOOST_DESCRIBE_STRUCT(SpeedRacingRecord, (ActivityCDRecord), (currentTaskId, _stepRecords))

}  // namespace larder
