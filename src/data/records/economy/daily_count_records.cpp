/*
 * Brings each counter to the current day when it is fetched or added to, and reports changes
 * through a callback to the record that owns it. That callback raises the record's event and
 * saves. It is not a saved field, so UpdateCaches must hook the counters again after a load.
 */
#include "data/records/economy/daily_count_records.h"

#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(DailyCountRecords)

bool DailyCountData::IsToday() const { return !lastDate.IsEmpty() && lastDate == RecordEnv::Now().FormatDate(); }

// Keeps the daily maximum, whereas CheckReset replaces it; on the same day both return false and
// change nothing. The callback comes last because it saves the new state.
bool DailyCountData::CheckNewDay() {
  if (IsToday()) return false;
  lastDate = Text(RecordEnv::Now().FormatDate());
  todayCount = 0;
  if (OnDataUpdateAction) OnDataUpdateAction();
  return true;
}

bool DailyCountData::CheckReset(int maxCount) {
  if (IsToday()) return false;
  lastDate = Text(RecordEnv::Now().FormatDate());
  todayCount = 0;
  maxTodayCount = maxCount;
  if (OnDataUpdateAction) OnDataUpdateAction();
  return true;
}

void DailyCountData::AddCount(int count) {
  if (!IsToday()) CheckReset(maxTodayCount);
  // The daily maximum is not part of this sum; callers check IsMaxToday before adding.
  todayCount = CappedAdd(todayCount, count);
  if (OnDataUpdateAction) OnDataUpdateAction();
}

void DailyCountData::Clear() {
  lastDate = Text("");
  todayCount = 0;
  maxTodayCount = 0;
}

void DailyCountRecords::Hook(DailyCountData& data) {
  // Counters outlive no record in practice, but callers keep them: the hook holds the record weakly.
  std::weak_ptr<RecordBase> self = weak_from_this();
  // A strong pointer would form a cycle, since the record owns the counter that owns this
  // callback. The record must already be held by a shared_ptr, or the callback does nothing.
  data.OnDataUpdateAction = [self] {
    auto record = self.lock();
    if (!record) return;
    auto& counters = static_cast<DailyCountRecords&>(*record);
    Raise(counters.OnDailyDataUpdateEvent);
    counters.Save();
  };
}

void DailyCountRecords::UpdateCaches() {
  for (auto& data : dailyCountList) {
    if (data) Hook(*data);
  }
}

std::shared_ptr<DailyCountData> DailyCountRecords::Find(std::string_view key) const {
  for (const auto& data : dailyCountList) {
    if (data && CommonExtensions::Is(data->id, key)) return data;
  }
  return nullptr;
}

std::shared_ptr<DailyCountData> DailyCountRecords::GetDailyCountData(std::string_view key, bool autoCreate) {
  auto data = Find(key);
  if (!data) {
    if (!autoCreate) return nullptr;
    data = std::make_shared<DailyCountData>();
    data->id = Text(key);
    dailyCountList.push_back(data);
    // Hooked before CheckNewDay: a new counter has an empty date, so that call stamps it and saves
    // it through the hook.
    UpdateCaches();
  }
  data->CheckNewDay();
  return data;
}

std::shared_ptr<DailyCountData> DailyCountRecords::AddItem(std::string_view key, int count, int maxcount) {
  auto data = GetDailyCountData(key, true);
  data->AddCount(count);
  data->maxTodayCount = maxcount;
  Hook(*data);
  return data;
}

std::shared_ptr<DailyCountData> DailyCountRecords::AddItem(std::shared_ptr<DailyCountData> data) {
  if (!data) return nullptr;
  // The counter already listed wins and `data` is left out, so callers go on with the returned
  // pointer.
  if (auto existing = Find(data->id)) {
    engine::Log::Warning("DailyCountRecord AddItem {} Has Exist", data->id.Str());
    return existing;
  }
  dailyCountList.push_back(data);
  Hook(*data);
  Save();
  return data;
}

void DailyCountRecords::CheckLoaded(LoadCheck& check) {
  for (const auto& data : dailyCountList) {
    if (!data) continue;
    const std::string name = data->id.Str();
    // The maximum is checked first because it bounds the count below: with a maximum of 5, a count
    // of 9 becomes 5.
    check.AtLeastZero(name + "'s maxTodayCount", data->maxTodayCount);
    check.Clamp(name + "'s todayCount", data->todayCount, 0,
                data->maxTodayCount > 0 ? data->maxTodayCount : std::numeric_limits<int>::max());
  }
}

}  // namespace larder
