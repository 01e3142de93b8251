/*
 * Stamps a record's first use once and measures the days elapsed since then.
 */
#include "platform/conversion/start_date_records.h"

#include "engine/log.h"

namespace larder {

void StartDateRecords::UpdateStartDate() {
  if (!sDate.empty()) return;
  sDate = RecordEnv::Now().Format();
  Save();
}

engine::LocalTime StartDateRecords::GetStartDateTime() const {
  engine::LocalTime start;
  if (!engine::LocalTime::Parse(sDate, start)) {
    engine::Log::Error("{} : start date \"{}\" does not read; counting from now", GetRecordName(), sDate);
    return RecordEnv::Now();
  }
  return start;
}

bool StartDateRecords::IsInDays(double days) {
  UpdateStartDate();
  // The limit is inclusive: 259200 seconds are exactly 3 days and still count. An unreadable date
  // gives about zero days, so the window stays open.
  return (RecordEnv::Now().seconds - GetStartDateTime().seconds) / 86400.0 <= days;
}

}  // namespace larder
