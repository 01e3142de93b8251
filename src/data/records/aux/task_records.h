// TaskRecords is the saved state of a task list driven by the "task" table (sorted by `order`): the tasks
// received, those marked for a tip, and the four on show.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/records/pairs.h"
#include "data/records/record_base.h"

namespace data {

struct TaskJson;

class TaskRecords : public RecordBase {
  LARDER_RECORD(TaskRecords)

 public:
  struct TaskIdTip {
    Text id;
    bool needtip = false;
  };

  bool isSequence = true;  // not saved
  std::vector<TaskIdTip> showids;
  std::vector<Text> tiptasks;
  std::vector<IdRec> rectasks;
  std::shared_ptr<PlainEvent<>> OnTaskValueUpdateEvent;

  void InitEvent() { OnTaskValueUpdateEvent = std::make_shared<PlainEvent<>>(); }
  void OnTaskValueChange() { Raise(OnTaskValueUpdateEvent); }
  void UpdateCaches();
  int GetRecStatus(std::string_view id, int def) const;
  bool GetTipStatus(std::string_view id, bool def) const;
  void AddRecTask(std::string_view taskid);
  void AddTipTask(std::string_view taskid);
  bool IsInShowTaskIds(std::string_view taskid) const;
  void ReplaceShowTaskId(std::string_view taskid, std::string_view newtaskid);
  void GenShowTaskIds();
  std::string GenShowTaskId(std::string_view taskid);
  void Clear() override;

 private:
  // The task rows sorted by `order`.
  static std::vector<TaskJson*> Tasks();
  static bool IsReached(const TaskJson& task);
  std::unordered_map<std::string, IdRec> reccaches_;
  std::unordered_map<std::string, std::string> tipcaches_;
};
BOOST_DESCRIBE_STRUCT(TaskRecords::TaskIdTip, (), (id, needtip))
BOOST_DESCRIBE_STRUCT(TaskRecords, (RecordBase), (showids, tiptasks, rectasks, OnTaskValueUpdateEvent))

}  // namespace data
