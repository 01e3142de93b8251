// The table managers: JsonMgr (on its component base JsonMgrBase) serves the tables of the home scene, the records
// and the dialogs, JsonManager those of the level scene. Each reads the tables its scene lists from the table
// folder, parses a table on first use and keeps the rows in the class-wide cache `jsonDataCaches` of its own class
// for the whole process (so one table read through both yields two sets of rows). Both are persistent managers
// created before the record manager. The reading itself is TableManager, a plain object, so that the start-up can
// check the tables before any scene exists.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config/tables/table_text.h"
#include "engine/component.h"
#include "engine/log.h"
#include "framework/core/singleton.h"

namespace larder {

// Scene data of a manager: where the table files are and which of them it serves.
struct TableSource {
  std::string folder;
  std::vector<std::string> tables;
};

class TableManager {
 public:
  // Row type to its parsed JsonObjectArray.
  struct Cache {
    std::map<std::type_index, std::shared_ptr<void>> rows;
  };

  TableManager(TableSource source, Cache& cache) : source_(std::move(source)), cache_(&cache) {}
  virtual ~TableManager() = default;
  TableManager(const TableManager&) = delete;
  TableManager& operator=(const TableManager&) = delete;

  // The rows of T's table (T::kTable), parsed on first use; null when the table is not served or unreadable
  // (logged; a later call tries again).
  template <class T>
  Rows<T>* GetJsonObjectArray();
  // The first row whose `id` is `id`.
  template <class T>
  T* FindById(std::string_view id);

  bool Serves(std::string_view table) const;
  std::optional<std::string> TableText(std::string_view table) const;
  const TableSource& Source() const { return source_; }

  // Checks every table this manager serves: each file must be there and parse, and each registered check must
  // pass. Returns the first problem as one line naming the table and the row.
  std::optional<std::string> Validate();

 private:
  TableSource source_;
  Cache* cache_;
};

// Checks run by Validate for the tables a manager serves, registered by table name by the folders that own the
// row types. A check returns "" when the table is sound.
class TableChecks {
 public:
  using Check = std::function<std::string(TableManager&)>;
  static void Add(std::string table, Check check);
  static const std::vector<std::pair<std::string, Check>>& All();
  // Parses T's table and runs T::Check (when T has one) on every row.
  template <class T>
  static std::string RowsOf(TableManager& manager);
};

struct TaskJson;
struct SignJson;
struct OnLineJson;

// The scene component under the main manager: the main cache and the look-ups that always read through
// JsonMgr::Ins, whichever instance they are called on.
class JsonMgrBase : public engine::Component, public TableManager {
 public:
  static inline Cache jsonDataCaches;

  explicit JsonMgrBase(TableSource source) : TableManager(std::move(source), jsonDataCaches) {}
  // Empties the main cache: the next look-up parses again and yields new rows.
  static void ClearCachs() { jsonDataCaches.rows.clear(); }
  virtual void ClearCaches() { ClearCachs(); }

  // Row `idx` of T's table, or null outside the table.
  template <class T>
  static T* GetJsonObjectItem(int idx);
  // Row `idx` clamped into T's table; null for an empty table.
  template <class T>
  static T* GetJsonObjectItemInArr(int idx);
};

class JsonMgr final : public JsonMgrBase, public Singleton<JsonMgr> {
 public:
  explicit JsonMgr(TableSource source) : JsonMgrBase(std::move(source)) {}
  int ExecutionOrder() const override { return -102; }
  void ClearCaches() override;

  // The task table sorted by `order` (equal orders keep their table order), kept once made; the table itself
  // keeps file order.
  const Rows<TaskJson>& GetTaskJsons();
  // The first task of the sorted list, sign-in day or online reward with this id, or null.
  TaskJson* GetTaskJson(std::string_view taskid);
  SignJson* GetSignJson(std::string_view id);
  OnLineJson* GetOnLineJson(std::string_view id);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Rows<TaskJson> sortTaskList_;
};

class JsonManager final : public engine::Component, public TableManager, public Singleton<JsonManager> {
 public:
  static inline Cache jsonDataCaches;

  explicit JsonManager(TableSource source) : TableManager(std::move(source), jsonDataCaches) {}
  int ExecutionOrder() const override { return -99; }
  static void ClearCachs() { jsonDataCaches.rows.clear(); }
  virtual void ClearCaches() { ClearCachs(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// Two empty components of the table layer: DataManager carries no behaviour, and JsonInitClip declares the hook of
// a row initialiser that no row type implements.
class DataManager final : public engine::Component {
 public:
  int ExecutionOrder() const override { return -20; }
};

class JsonInitClip : public engine::Component {
 public:
  virtual void OnJsonInit(JsonBase& row) = 0;
};

// The rows of T from whichever manager exists, trying the main one first.
template <class T>
Rows<T>* MainRows() {
  return JsonMgr::Ins() ? JsonMgr::Ins()->GetJsonObjectArray<T>() : nullptr;
}

template <class T>
Rows<T>* TableManager::GetJsonObjectArray() {
  auto& slot = cache_->rows[std::type_index(typeid(T))];
  if (slot) return &static_cast<JsonObjectArray<T>*>(slot.get())->ToList();
  auto text = TableText(T::kTable);
  if (!text) return nullptr;
  std::string error;
  auto parsed = JsonObjectArray<T>::FromJson(T::kTable, *text, error);
  if (!parsed) {
    engine::Log::Error("{}", error);
    return nullptr;
  }
  slot = parsed;
  return &parsed->ToList();
}

template <class T>
T* JsonMgrBase::GetJsonObjectItem(int idx) {
  auto* rows = MainRows<T>();
  if (!rows || idx < 0 || idx >= static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(idx)].get();
}

template <class T>
T* JsonMgrBase::GetJsonObjectItemInArr(int idx) {
  auto* rows = MainRows<T>();
  if (!rows || rows->empty()) return nullptr;
  const int last = static_cast<int>(rows->size()) - 1;
  return (*rows)[static_cast<size_t>(idx < 0 ? 0 : std::min(idx, last))].get();
}

template <class T>
T* TableManager::FindById(std::string_view id) {
  auto* rows = GetJsonObjectArray<T>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row->id == id) return row.get();
  }
  return nullptr;
}

template <class T>
std::string TableChecks::RowsOf(TableManager& manager) {
  auto text = manager.TableText(T::kTable);
  if (!text) return "table " + std::string(T::kTable) + " is missing";
  std::string error;
  auto rows = ParserJsonObjectArray<T>(T::kTable, *text, error);
  if (!rows) return error;
  if constexpr (requires(const T& t) { t.Check(); }) {
    for (size_t i = 0; i < rows->size(); ++i) {
      std::string problem = (*rows)[i]->Check();
      if (!problem.empty()) {
        return "table " + std::string(T::kTable) + ", row " + std::to_string(i + 1) + ": " + problem;
      }
    }
  }
  return "";
}

}  // namespace larder
