// LevelOvkRecords counts the wins of the level won last, for the "enter_cnt" of the level events: the same
// level again adds one, another level starts again at one. One instance is read on first use and kept.
#pragma once

#include <memory>
#include <string>

#include "data/records/base_records.h"

namespace larder {

class LevelOvkRecords final : public BaseRecords {
  LARDER_RECORD(LevelOvkRecords)

 public:
  std::string lv;
  int count = 0;

  static std::shared_ptr<LevelOvkRecords> Load();
  // Called when a level is won, before its result is reported.
  void AddLv(const std::string& newLv);
};

BOOST_DESCRIBE_STRUCT(LevelOvkRecords, (BaseRecords), (lv, count))

}  // namespace larder
