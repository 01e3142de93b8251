/*
 * Keeps the one win counter in a function-local static, loaded on first use.
 */
#include "platform/records/level_ovk_records.h"

namespace larder {
namespace {

std::shared_ptr<LevelOvkRecords>& Instance() {
  static std::shared_ptr<LevelOvkRecords> record;
  return record;
}

}  // namespace

LARDER_RECORD_IO(LevelOvkRecords)

std::shared_ptr<LevelOvkRecords> LevelOvkRecords::Load() {
  auto& record = Instance();
  if (!record) record = LoadRecord<LevelOvkRecords>();
  return record;
}

// Wins of levels 5, 5, 6, 5 leave the counts 1, 2, 1, 1.
void LevelOvkRecords::AddLv(const std::string& newLv) {
  if (newLv == lv) {
    ++count;
  } else {
    lv = newLv;
    count = 1;
  }
  Save();
}

}  // namespace larder
