#include "data/records/timers/time_records.h"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/config/key_words.h"
#include "data/config/tables/table_manager.h"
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

using Grants = std::map<std::string, int64_t, std::less<>>;

// Adds every timed grant found in one table value: an entry {"id", "sm", "time"} grants `time` seconds of
// unlimited use of its item, and the daily challenge's rewards ("itemId"/"itemCount", "reItemId"/"reItemCount")
// grant minutes of unlimited lives. Texts that hold a table of their own (the activities' data) are read too.
void AddTimedGrants(const nlohmann::json& value, Grants& grants, int depth) {
  if (depth > 16) return;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.starts_with('[') || text.starts_with('{')) {
      if (auto inner = nlohmann::json::parse(text, nullptr, false); !inner.is_discarded()) {
        AddTimedGrants(inner, grants, depth + 1);
      }
    }
    return;
  }
  if (value.is_array()) {
    for (const auto& element : value) AddTimedGrants(element, grants, depth + 1);
    return;
  }
  if (!value.is_object()) return;
  const auto amount = [&](const char* key) {
    auto it = value.find(key);
    return it != value.end() && it->is_number_integer() ? std::max<int64_t>(0, it->get<int64_t>()) : int64_t{0};
  };
  const auto item = [&](const char* key) {
    auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (value.contains("sm") && amount("time") > 0 && !item("id").empty()) grants[item("id")] += amount("time");
  const char* rewardKeys[][2] = {{"reItemId", "reItemCount"}, {"itemId", "itemCount"}};
  for (const auto& [idKey, countKey] : rewardKeys) {
    if (item(idKey) == KeyWords::Tool_Life) grants[std::string(KeyWords::Tool_Life)] += amount(countKey) * 60;
  }
  for (const auto& [key, member] : value.items()) AddTimedGrants(member, grants, depth + 1);
}

// Every timed grant the tables hold, by item, in seconds, each entry counted once.
Grants TimedGrants() {
  Grants grants;
  const JsonMgr* tables = JsonMgr::Ins();
  if (!tables) return grants;
  for (const std::string& table : tables->Source().tables) {
    const auto text = tables->TableText(table);
    if (!text) continue;
    if (auto json = nlohmann::json::parse(*text, nullptr, false); !json.is_discarded()) {
      AddTimedGrants(json, grants, 0);
    }
  }
  return grants;
}

// The most an unlimited-use item may have left: what a player would hold who took every timed grant of it that the
// tables hold, each once a day, for a year: 365 times their sum (with the shipped tables about 400 days of
// unlimited lives). No real play comes near it, so nothing earned is taken away, while an end in a damaged year
// (2099) is brought back. An item that no table grants in time is not bounded.
constexpr int64_t kUnlimitedGrantDays = 365;

}  // namespace

void TimeRecords::CheckLoaded(LoadCheck& check) {
  const engine::LocalTime now = RecordEnv::Now();
  std::optional<Grants> grants;
  for (const auto& clip : times) {
    if (!clip) continue;
    const std::string& id = clip->id.Str();
    const int64_t longest = LongestSeconds(id);
    int64_t mostLeft = 0;
    if (longest == 0 && id.starts_with("tol_")) {
      // The tables are read only when a save holds such a timer.
      if (!grants) grants = TimedGrants();
      if (auto it = grants->find(id); it != grants->end()) mostLeft = it->second * kUnlimitedGrantDays;
    }
    clip->CheckLoaded(check, now, longest, mostLeft);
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
