// OnLineRecords counts the seconds played and keeps which online-time rewards of the "online" table were taken
// today. The main scene's online-time service calls it once a second; it saves every 30 counted seconds and at
// each day reset or reward.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/records/pairs.h"
#include "data/records/record_base.h"

namespace data {

struct OnLineJson;

class OnLineRecords : public RecordBase {
  LARDER_RECORD(OnLineRecords)

 public:
  Text lastDate;
  int onLineTime = 0;
  int onLinePrizeTime = 0;
  std::vector<IdRec> recTasks;
  std::shared_ptr<PlainEvent<>> onLineDataRefreshEvent;
  // The current (first not taken) reward; not saved.
  std::string onLineId;
  OnLineJson* onLineJson = nullptr;

  void InitEvents() { onLineDataRefreshEvent = std::make_shared<PlainEvent<>>(); }
  void UpdateCaches();
  void UpdateTime();
  void UpdatePrizeTime();
  int GetRecStatus(std::string_view id, int def) const;
  void AddRecTask(std::string_view taskid);
  void GenOnLineData();
  bool IsOnLineToday() const;
  void CheckReset();
  void DailyReset();
  void Clear() override;

 private:
  std::unordered_map<std::string, size_t> recCaches_;
};

BOOST_DESCRIBE_STRUCT(OnLineRecords, (RecordBase),
                      (lastDate, onLineTime, onLinePrizeTime, recTasks, onLineDataRefreshEvent))

}  // namespace data
