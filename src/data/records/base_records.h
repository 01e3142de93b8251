// BaseRecords is the base of the lighter self-loading records: each member keeps one instance, read on first
// use under its class name by RecordManager::Load. ItemRecords (the goods kinds unlocked) is one of them.
// RecordManager is the optional scene keeper of those members; no scene holds it, because it would mark the
// first start as done before the record manager reads the flag, and a new player would get no coins or lives.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/records/record_base.h"
#include "engine/component.h"

namespace data {

struct GridItem;

class BaseRecords : public RecordBase {
 public:
  virtual void OnLoad() {}
  void SaveRecord() const { OnSave(); }
  virtual void OnSave() const { Save(); }
};

class ItemRecords : public BaseRecords {
  LARDER_RECORD(ItemRecords)

 public:
  std::optional<std::vector<int>> unlockItems;

  bool HasUnlock(const GridItem& gridItem) const;
  // Appends the kind (again when `checkUnlock` is false); does not save.
  void AddUnlock(const GridItem& gridItem, bool checkUnlock);
  void UpdateCaches();
  void OnLoad() override { UpdateCaches(); }

 private:
  std::set<int> caches_;
};
BOOST_DESCRIBE_STRUCT(ItemRecords, (BaseRecords), (unlockItems))

class RecordManager final : public engine::Component {
 public:
  static constexpr std::string_view FirstStartKey = "app.firstStart";

  bool saveOnQuit = true;
  bool isSaving = false;

  int ExecutionOrder() const override { return -999; }
  static RecordManager* Ins();
  // The cached member of type T, read under its class name on first use (OnLoad is not called).
  template <class T>
  static std::shared_ptr<T> Load() {
    auto& cache = Caches();
    if (auto it = cache.find(std::string(T::kName)); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    auto record = LoadRecord<T>();
    cache[std::string(T::kName)] = record;
    return record;
  }
  void Load();
  void Save();
  void Clear();
  bool IsFirstStart() const { return false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  static std::map<std::string, std::shared_ptr<BaseRecords>>& Caches();
};

}  // namespace data
