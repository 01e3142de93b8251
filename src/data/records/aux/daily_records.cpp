#include "data/records/aux/daily_records.h"

#include <algorithm>

namespace larder {
namespace {

std::string Today() { return RecordEnv::Now().FormatDate(); }

}  // namespace

LARDER_RECORD_IO(DailyRecordBase)
LARDER_RECORD_IO(IntDailyRecordBase)
LARDER_RECORD_IO(GuideRecords)
LARDER_RECORD_IO(ThemeGuideRecords)
LARDER_RECORD_IO(DailyTimeRecords)

void DailyRecordBase::SaveToday() {
  lastDate = Text(Today());
  Save();
}

bool DailyRecordBase::IsSaveToday() const { return !lastDate.IsEmpty() && lastDate == Today(); }

void DailyRecordBase::Clear() {
  lastDate = Text("");
  Save();
}

void IntDailyRecordBase::CheckReset() {
  if (!IsSaveToday()) Clear();
}

void IntDailyRecordBase::AddToday(int count) {
  todayCount = std::clamp(todayCount + count, 0, std::max(0, maxTodayCount));
  Save();
}

void IntDailyRecordBase::Clear() {
  lastDate = Text("");
  todayCount = 0;
  maxTodayCount = 0;
  Save();
}

void GuideRecords::AddRecords(std::string_view records) {
  if (!passRecords) passRecords.emplace();
  if (records.empty() || HasRecords(records)) return;
  passRecords->emplace_back(records);
}

bool GuideRecords::HasRecords(std::string_view records) const {
  return passRecords && std::find(passRecords->begin(), passRecords->end(), records) != passRecords->end();
}

void ThemeGuideRecords::AddRecords(std::string_view id) {
  if (!passRecords) passRecords.emplace();
  if (id.empty() || HasRecords(id)) return;
  passRecords->emplace_back(id);
}

bool ThemeGuideRecords::HasRecords(std::string_view id) const {
  return passRecords && std::find(passRecords->begin(), passRecords->end(), id) != passRecords->end();
}

void ThemeGuideRecords::RemoveRecords(std::string_view id) {
  if (!passRecords || id.empty()) return;
  std::erase_if(*passRecords, [id](const Text& t) { return t == id; });
}

bool DailyTimeRecords::IsToday() const { return !onlineDate.IsEmpty() && onlineDate == Today(); }

void DailyTimeRecords::CheckDays() {
  if (IsToday()) return;
  onlinesec = 0;
  onlineDate = Text(Today());
  Save();
}

void DailyTimeRecords::UpdateTime() {
  if (onlinesec % 30 == 0) Save();
  ++onlinesec;
}

void DailyTimeRecords::Clear() {
  onlineDate = Text("");
  onlinesec = 0;
}

void DailyTimeRecords::CheckLoaded(LoadCheck& check) { check.Clamp("onlinesec", onlinesec, 0, 24 * 3600); }

}  // namespace larder
