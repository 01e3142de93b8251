// StarExchangeRecords is star exchange, activity row "9": runs in the windows Monday 00:00 to Thursday 00:00 and
// Friday 00:00 to Monday 00:00; while a run goes on every star gained is also counted here, and a ladder of steps
// is taken one at a time, each paid with counted stars or a rewarded video and granting an item pack. Counted
// stars never touch the real balance and never carry into the next run. PayWithStars and PayWithVideo pay,
// grant and move on in one step. Held by the record manager; fed by every star gain.
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/record_base.h"

namespace larder {

class ActivityJson;
class TolPackJson;

struct StarExchangeStep {
  int idx = 0;
  float pt = 0;  // 0 stars, -1 a video
  int star = 0;
  std::string rewards;
  std::string es;
  const TolPackJson* tolPackJson = nullptr;
  bool IsVideo() const { return pt < 0; }
};

class StarExchangeRecords : public RecordBase {
  LARDER_RECORD(StarExchangeRecords)

 public:
  static constexpr std::string_view KEY = "StarExchangeRecords";
  static constexpr std::string_view Source = "star_collection";

  struct DateTimePeriod {
    engine::LocalTime startTime;
    engine::LocalTime endTime;
    bool IsInPeriod() const;
  };

  std::string endDay;
  int step = 0;
  int star = 0;
  bool isStart = false;
  bool isEnd = false;
  std::string iconToday;

  static const ActivityJson* GetActivityJson();
  const std::vector<StarExchangeStep>& GetStarExchangeSteps();
  const StarExchangeStep* GetExchangeStep();
  // The step from 0 to the ladder's length, the stars from 0.
  void CheckLoaded(LoadCheck& check) override;
  static DateTimePeriod GetActiviyDateTime();
  engine::LocalTime GetEndDateTime() const;
  engine::LocalTime GetEndDay();

  bool IsUnlock() const;
  void CheckUnlock();
  void CheckStart();
  bool TryRestart();
  void CheckEnd();
  void AddStar(int count);
  // Spends counted stars (never below none) while a run has been started, also one that ran out.
  void CostStar(int count);
  // A star gain of the player: a run past its end is brought up to date first.
  void OnStarsGained(int count);
  void GoNext();
  bool HasFullStep();
  bool ShouldAutoPop() const;
  void MarkAutoPop();
  bool IsStarting() const { return isStart && !isEnd; }
  void Clear() override;

  // The current star step is paid with counted stars: stars spent, pack granted, ladder moved on. Empty (and
  // nothing spent) when the step is not a star step or the stars fall short.
  std::vector<Tol> PayWithStars();
  // The current video step after a video watched to its end: pack granted, ladder moved on.
  std::vector<Tol> PayWithVideo();
  // The home scene's check: unlock by level, start a run inside a window. True when the icon shows; the dialog
  // pops up once a day, and whenever a step is affordable.
  bool OnHomeStart(bool& queuePopUp);

  GameObjectEvent<>& GetOnStateChangeEvent();
  GameObjectEvent<>& GetOnStarChangeEvent();

 private:
  std::vector<Tol> TakeCurrent();
  std::vector<StarExchangeStep> steps_;
  std::shared_ptr<GameObjectEvent<>> onStateChangeEvent_;
  std::shared_ptr<GameObjectEvent<>> onStarChangeEvent_;
};

BOOST_DESCRIBE_STRUCT(StarExchangeRecords, (RecordBase), (endDay, step, star, isStart, isEnd, iconToday))

}  // namespace larder
