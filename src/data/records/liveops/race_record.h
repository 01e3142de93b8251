// RaceRecord is the common part of the timed star races that keep records of their own (lightning challenge, star
// challenge, island race): the state-change event their home logics listen to, the end of a run read from its
// stored time, and the end check that either ends a run past its time or grows the rivals with the time passed.
#pragma once

#include <memory>
#include <string>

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

}  // namespace larder
