// DailyCountRecords keeps named counters that start again from 0 on each new local day, each with a daily
// maximum: rewarded-video views per placement and purchases of shop rows limited per day. Callers keep the
// DailyCountData they fetched; a counter's own operations save the record through its hook.
#pragma once

#include <functional>
#include <vector>

#include "data/records/record_base.h"

namespace larder {

class DailyCountData {
 public:
  Text id;
  Text lastDate;  // "yyyy-MM-dd" of the counted day
  int todayCount = 0;
  int maxTodayCount = 0;
  std::function<void()> OnDataUpdateAction;

  bool IsToday() const;
  bool CheckNewDay();
  bool CheckReset(int maxCount);
  void AddCount(int count);
  // A maximum of 0 is always reached.
  bool IsMaxToday() const { return todayCount >= maxTodayCount; }
  void SetMaxCount(int count) { maxTodayCount = count; }
  void Clear();
};

BOOST_DESCRIBE_STRUCT(DailyCountData, (), (id, lastDate, todayCount, maxTodayCount))

class DailyCountRecords : public RecordBase {
  LARDER_RECORD(DailyCountRecords)

 public:
  std::vector<std::shared_ptr<DailyCountData>> dailyCountList;
  std::shared_ptr<PlainEvent<>> OnDailyDataUpdateEvent;  // not saved

  void InitEvent() { OnDailyDataUpdateEvent = std::make_shared<PlainEvent<>>(); }
  void UpdateCaches();
  // The counter of `key` brought to today; null when there is none and `autoCreate` is not set.
  std::shared_ptr<DailyCountData> GetDailyCountData(std::string_view key, bool autoCreate);
  std::shared_ptr<DailyCountData> AddItem(std::string_view key, int count, int maxcount);
  std::shared_ptr<DailyCountData> AddItem(std::shared_ptr<DailyCountData> data);
  void Clear() override { dailyCountList.clear(); }
  // Counts from 0 up to their day's maximum (no top when the maximum is 0).
  void CheckLoaded(LoadCheck& check) override;

 private:
  void Hook(DailyCountData& data);
  std::shared_ptr<DailyCountData> Find(std::string_view key) const;
};

BOOST_DESCRIBE_STRUCT(DailyCountRecords, (RecordBase), (dailyCountList))

}  // namespace larder
