// Two keyed records for their owners: KeyIdStateRecords (an id and two flags per key) and LvRecords (a level per
// id, with a change event). Both keep their entries in insertion order.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/records/pairs.h"
#include "data/records/record_base.h"

namespace larder {

class KeyIdStateRecords : public RecordBase {
  LARDER_RECORD(KeyIdStateRecords)

 public:
  struct KeyIdFlag {
    Text key;
    Text id;
    bool flag1 = false;
    bool flag2 = false;
    bool GetFlag() const { return flag1; }
    bool GetFlag2() const { return flag2; }
    void Clear() { *this = KeyIdFlag{Text(""), Text(""), false, false}; }
  };

  std::vector<KeyIdFlag> keyVals;

  void UpdateCashes();
  void AddKeyValue(std::string_view key, std::string_view id, bool flag1, bool flag2);
  bool HasKey(std::string_view key);
  KeyIdFlag* GetValue(std::string_view key);
  void Clear() override;

 private:
  std::unordered_map<std::string, size_t> caches_;
};
BOOST_DESCRIBE_STRUCT(KeyIdStateRecords::KeyIdFlag, (), (key, id, flag1, flag2))
BOOST_DESCRIBE_STRUCT(KeyIdStateRecords, (RecordBase), (keyVals))

class LvRecords : public RecordBase {
  LARDER_RECORD(LvRecords)

 public:
  std::vector<IdLv> lvArr;

  void InitEvent();
  void UpdateCaches();
  bool HasId(std::string_view id) const { return caches_.contains(std::string(id)); }
  int GetLevel(std::string_view id, int def) const;
  // Sets or adds the level; the owner saves.
  int SetLevel(std::string_view id, int level, bool callEvent);
  void Clear() override;
  std::string GetDebugString() const;
  int AddLevelListener(PlainEvent<std::string, int>::Action listener);
  int AddStateListener(PlainEvent<std::string>::Action listener);
  void RemoveLevelListener(int listener);
  void RemoveStateListener(int listener);

 private:
  std::unordered_map<std::string, size_t> caches_;
  std::shared_ptr<PlainEvent<std::string, int>> OnLvSetChangeEvent;
  std::shared_ptr<PlainEvent<std::string>> OnStateChangeEvent;
};
BOOST_DESCRIBE_STRUCT(LvRecords, (RecordBase), (lvArr))

}  // namespace larder
