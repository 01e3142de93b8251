#include "data/records/liveops/race_record.h"

#include "data/records/liveops/race_rules.h"
#include "data/records/record_env.h"

namespace larder {

GameObjectEvent<>& RaceRecord::GetOnStateChangeEvent() {
  if (!stateEvent_) stateEvent_ = std::make_shared<GameObjectEvent<>>();
  return *stateEvent_;
}

engine::LocalTime RaceRecord::EndOf(bool started, const std::string& endTiming) const {
  if (started) return RaceRules::ReadTime(endTiming);
  auto row = GetActivityJson();
  return row ? row->GetEndDateTime() : RecordEnv::Now();
}

void RaceRecord::EndOrGrow(engine::LocalTime end, NpcList& rivals, engine::Random& rng) {
  if (RecordEnv::Now() > end) {
    MarkEnd();
    return;
  }
  auto row = GetActivityJson();
  if (row && RaceRules::GrowWithTime(rivals, *row, rng)) Save();
}

std::string RaceRecord::RunEndFromNow() const {
  auto row = GetActivityJson();
  return RecordEnv::Now().AddSeconds(row ? static_cast<double>(row->ParserAEndTimeSpan()) : 0).Format();
}

}  // namespace larder
