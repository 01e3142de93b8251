#include "data/config/rows/reward_rows.h"

#include "data/config/tables/table_manager.h"
#include "data/key_val.h"
#include "data/text_numbers.h"
#include "engine/stable_sort.h"

namespace data {

const ResJson& OnLineJson::GetPrize() const {
  if (!resJson_) resJson_ = std::make_shared<ResJson>(ResJson::GenResJson(prizes));
  return *resJson_;
}

const std::vector<ResJson>& SignJson::GetPrize() const {
  if (!resJsonList_) {
    resJsonList_ = std::make_shared<std::vector<ResJson>>();
    for (const auto piece : Split(prizes, '&')) resJsonList_->push_back(ResJson::GenResJson(piece));
  }
  return *resJsonList_;
}

OnLineJson* OnLineJson::Find(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<OnLineJson>(id) : nullptr;
}

SignJson* SignJson::Find(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<SignJson>(id) : nullptr;
}

std::vector<TaskJson*> TaskJson::Sorted() {
  std::vector<TaskJson*> sorted;
  if (auto* rows = MainRows<TaskJson>()) {
    for (const auto& row : *rows) sorted.push_back(row.get());
  }
  engine::StableSort(sorted, [](const TaskJson* a, const TaskJson* b) { return a->order < b->order; });
  return sorted;
}

TaskJson* TaskJson::Find(std::string_view id) {
  for (auto* task : Sorted()) {
    if (task->id == id) return task;
  }
  return nullptr;
}

std::string TaskJson::GetDataKey() const { return data.empty() ? "" : std::string(Split(data, '_')[0]); }

int TaskJson::GetDataValue() const {
  const auto parts = Split(data, '_');
  return parts.size() > 1 ? ToInt(parts[1]) : 0;
}

int TaskJson::GetTargetVal() const {
  if (targetvalue_ < 0) targetvalue_ = GetDataValue();
  return targetvalue_;
}

const ResJson& TaskJson::GetReward() const {
  if (!reward_) reward_ = std::make_shared<ResJson>(ResJson::GenResJson(reward));
  return *reward_;
}

}  // namespace data
