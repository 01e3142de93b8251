// The day-stamped records: DailyRecordBase (the day of the last SaveToday), IntDailyRecordBase (a capped
// counter per day), GuideRecords and ThemeGuideRecords (the finished groups of the two home tutorials) and
// DailyTimeRecords (online seconds per day).
// Days are local dates "yyyy-MM-dd" compared as text; an empty stamp is never today.
#pragma once

#include <vector>

#include "data/records/record_base.h"

namespace larder {

class DailyRecordBase : public RecordBase {
  LARDER_RECORD(DailyRecordBase)

 public:
  Text lastDate;

  void SaveToday();
  bool IsSaveToday() const;
  void Clear() override;
};
BOOST_DESCRIBE_STRUCT(DailyRecordBase, (RecordBase), (lastDate))

class IntDailyRecordBase : public DailyRecordBase {
  LARDER_RECORD(IntDailyRecordBase)

 public:
  int todayCount = 0;
  int maxTodayCount = 0;

  void CheckReset();
  bool IsMaxToday() const { return todayCount >= maxTodayCount; }
  void AddToday(int count);
  void Clear() override;
};
BOOST_DESCRIBE_STRUCT(IntDailyRecordBase, (DailyRecordBase), (todayCount, maxTodayCount))

class GuideRecords : public DailyRecordBase {
  LARDER_RECORD(GuideRecords)

 public:
  std::optional<std::vector<Text>> passRecords;  // created on the first add

  // Adds a tutorial group once; the caller saves.
  void AddRecords(std::string_view records);
  bool HasRecords(std::string_view records) const;
};
BOOST_DESCRIBE_STRUCT(GuideRecords, (DailyRecordBase), (passRecords))

// The finished groups of the decoration tutorial of the home scene.
class ThemeGuideRecords : public RecordBase {
  LARDER_RECORD(ThemeGuideRecords)

 public:
  std::optional<std::vector<Text>> passRecords;  // created on the first add

  // Adds a group once; the caller saves.
  void AddRecords(std::string_view id);
  bool HasRecords(std::string_view id) const;
  void RemoveRecords(std::string_view id);
};
BOOST_DESCRIBE_STRUCT(ThemeGuideRecords, (RecordBase), (passRecords))

class DailyTimeRecords : public RecordBase {
  LARDER_RECORD(DailyTimeRecords)

 public:
  Text onlineDate;
  int onlinesec = 0;

  // At most a day's seconds.
  void CheckLoaded(LoadCheck& check) override;

  bool IsToday() const;
  void CheckDays();
  // Once a second: saves on every count divisible by 30, before counting.
  void UpdateTime();
  void ResetData() { onlinesec = 0; }
  void Clear() override;
};
BOOST_DESCRIBE_STRUCT(DailyTimeRecords, (RecordBase), (onlineDate, onlinesec))

}  // namespace larder
