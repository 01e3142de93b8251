#include "data/records/timers/time_records.h"

#include "data/records/economy/life_records.h"
#include "data/records/offers/pass/pass_records.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(TimeRecords)

namespace {

// The longest a timer runs by the rules that set it, in seconds; 0 for a timer whose length has no bound (the
// unlimited-use items add up as they are granted).
int64_t LongestSeconds(std::string_view id) {
  if (id == LifeRecords::recoverKey) return LifeRecords::GetLifeRecoverTime();
  if (id == PassRecords::PassKey) return int64_t{PassRecords::GetResetHour()} * 3600;
  return 0;
}

}  // namespace

void TimeRecords::CheckLoaded(LoadCheck& check) {
  const engine::LocalTime now = RecordEnv::Now();
  for (const auto& clip : times) {
    if (clip) clip->CheckLoaded(check, now, LongestSeconds(clip->id.Str()));
  }
}

void TimeRecords::InitEvent() {
  if (!OnTimeUpdateEvent) OnTimeUpdateEvent = std::make_shared<UpdateEvent>();
}

TimeRecords::UpdateEvent& TimeRecords::GetOnTimeUpdateEvent() {
  InitEvent();
  return *OnTimeUpdateEvent;
}

void TimeRecords::UpdateCaches() {
  if (caches_.size() == times.size()) return;
  caches_.clear();
  // The game never writes two clips of one id; a file that holds them keeps the first.
  std::erase_if(times, [&](const std::shared_ptr<TimerClip>& clip) {
    if (!clip) return false;
    if (caches_.contains(clip->id.Str())) {
      engine::Log::Warning("TimeRecords holds the timer {} twice; keeping the first", clip->id.Str());
      return true;
    }
    caches_.emplace(clip->id.Str(), clip);
    return false;
  });
}

std::shared_ptr<TimerClip> TimeRecords::GetRecords(std::string_view id) const {
  auto it = caches_.find(std::string(id));
  return it == caches_.end() ? nullptr : it->second;
}

std::shared_ptr<TimerClip> TimeRecords::AddRecord(std::string_view id, engine::LocalTime finish) {
  auto clip = GetRecords(id);
  if (!clip) {
    clip = std::make_shared<TimerClip>();
    clip->id = Text(id);
    times.push_back(clip);
    caches_.emplace(std::string(id), clip);
  }
  clip->SetDateTime(finish);
  CallEvent(clip, TimerClipState::Start);
  CallEvent(clip, TimerClipState::Working);
  Save();
  return clip;
}

std::shared_ptr<TimerClip> TimeRecords::AddRecord(std::string_view id, int secs) {
  return AddRecord(id, RecordEnv::Now().AddSeconds(secs));
}

std::shared_ptr<TimerClip> TimeRecords::AppendTime(std::string_view id, int sec) {
  auto clip = GetRecords(id);
  if (!clip) return nullptr;
  clip->AppendTime(sec);
  CallEvent(clip, TimerClipState::Append);
  Save();
  return clip;
}

void TimeRecords::ReGenRecords(std::string_view id, int secs) {
  auto clip = GetRecords(id);
  if (!clip) return;
  clip->ReGenTime(secs);
  CallEvent(clip, TimerClipState::Working);
  Save();
}

void TimeRecords::RemoveRecord(std::string_view id) {
  auto it = caches_.find(std::string(id));
  if (it == caches_.end()) return;
  caches_.erase(it);
  auto pos =
      std::find_if(times.begin(), times.end(), [&](const auto& c) { return c && CommonExtensions::Is(c->id, id); });
  if (pos == times.end()) return;
  auto clip = std::move(*pos);
  times.erase(pos);
  CallEvent(clip, TimerClipState::Cancel);
  Save();
}

void TimeRecords::UpdateRecords(bool activeWorking) {
  // Listeners may add, re-arm or remove clips while the walk runs: the length is read again at each step.
  for (size_t i = 0; i < times.size();) {
    auto clip = times[i];
    if (!clip) {
      times.erase(times.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!clip->IsExpired()) {
      clip->OnUpdate();
      if (activeWorking) CallEvent(clip, TimerClipState::Working);
    } else if (!clip->IsCallFinish()) {
      clip->SetCallFinish();
      CallEvent(clip, TimerClipState::Finish);
    }
    ++i;
  }
}

void TimeRecords::CallEvent(const std::shared_ptr<TimerClip>& clip, TimerClipState state) {
  if (!clip) return;
  clip->state = state;
  Raise(OnTimeUpdateEvent, clip->id.Str(), state);
}

void TimeRecords::Clear() {
  times.clear();
  caches_.clear();
}

}  // namespace larder
