// TimeRecords keeps every persisted countdown of the game by id ("LifeRecover", unlimited-use items, the pass
// round ...), ticks them once a second for the record manager and reports each state change as (id, state).
// An expired clip reports Finish once per run; the owners remove or re-arm their clips.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/records/record_base.h"
#include "data/records/timers/timer_clip.h"

namespace larder {

class TimeRecords : public RecordBase {
  LARDER_RECORD(TimeRecords)

 public:
  using UpdateEvent = PlainEvent<std::string, TimerClipState>;

  std::vector<std::shared_ptr<TimerClip>> times;
  std::shared_ptr<UpdateEvent> OnTimeUpdateEvent;

  void InitEvent();
  UpdateEvent& GetOnTimeUpdateEvent();
  int AddListener(UpdateEvent::Action callback) { return GetOnTimeUpdateEvent().AddListener(std::move(callback)); }
  void RemoveListener(int id) {
    if (OnTimeUpdateEvent) OnTimeUpdateEvent->RemoveListener(id);
  }
  void UpdateCaches();

  std::shared_ptr<TimerClip> GetRecords(std::string_view id) const;
  bool HasRecords(std::string_view id) const { return caches_.contains(std::string(id)); }
  // Starts or restarts the timer `id`; reports Start then Working and saves.
  std::shared_ptr<TimerClip> AddRecord(std::string_view id, engine::LocalTime finish);
  std::shared_ptr<TimerClip> AddRecord(std::string_view id, int secs);
  // Extends the timer `id` by `sec` seconds from the later of now and its finish; null when there is none.
  std::shared_ptr<TimerClip> AppendTime(std::string_view id, int sec);
  // Re-arms the timer `id` for `secs` seconds from its previous finish.
  void ReGenRecords(std::string_view id, int secs);
  void RemoveRecord(std::string_view id);
  // The once-a-second tick: reports expiries and raises the clips' own updates; saves nothing.
  void UpdateRecords(bool activeWorking);
  void CheckWorking() { UpdateRecords(true); }
  void CallEvent(const std::shared_ptr<TimerClip>& clip, TimerClipState state);
  void Clear() override;
  // Every clip within the game's rules: none ends before it starts, the life recovery and the pass period run no
  // longer, and end no later from now, than their tables give, and an unlimited-use item ends no later from now
  // than its timed grants in the tables could add up to (see the cap in the source).
  void CheckLoaded(LoadCheck& check) override;

 private:
  std::unordered_map<std::string, std::shared_ptr<TimerClip>> caches_;
};

BOOST_DESCRIBE_STRUCT(TimeRecords, (RecordBase), (times, OnTimeUpdateEvent))

}  // namespace larder
