// The table managers: JsonMgr serves the tables of the home scene, the records and the dialogs, JsonManager
// those of the level scene. Each reads the tables its scene lists from the table folder, parses a table on first
// use and keeps the rows in a cache of its own class for the whole process (so one table read through both
// yields two sets of rows). Both are persistent managers created before the record manager.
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

namespace data {

// Scene data of a manager: where the table files are and which of them it serves.
struct TableSource {
  std::string folder;
  std::vector<std::string> tables;
};

class TableManager : public engine::Component {
 public:
  struct Cache {
    std::map<std::type_index, std::shared_ptr<void>> rows;
  };

  // The rows of T's table (T::kTable), parsed on first use; null when the table is not served or unreadable
  // (logged; a later call tries again).
  template <class T>
  Rows<T>* GetJsonObjectArray();
  // Row `idx`, or null outside the table.
  template <class T>
  T* GetJsonObjectItem(int idx);
  // Row `idx` clamped into the table; null for an empty table.
  template <class T>
  T* GetJsonObjectItemInArr(int idx);
  // The first row whose `id` is `id`.
  template <class T>
  T* FindById(std::string_view id);

  bool Serves(std::string_view table) const;
  std::optional<std::string> TableText(std::string_view table) const;
  const TableSource& Source() const { return source_; }

  // Checks every table this manager serves: each file must be there and parse, and each registered check must
  // pass. Returns the first problem as one line naming the table and the row.
  std::optional<std::string> Validate();

 protected:
  TableManager(TableSource source, Cache& cache) : source_(std::move(source)), cache_(&cache) {}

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

class JsonMgr final : public TableManager {
 public:
  explicit JsonMgr(TableSource source);
  int ExecutionOrder() const override { return -102; }
  static JsonMgr* Ins();
  static void ClearCaches();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

class JsonManager final : public TableManager {
 public:
  explicit JsonManager(TableSource source);
  int ExecutionOrder() const override { return -99; }
  static JsonManager* Ins();
  static void ClearCaches();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// The rows of T from whichever manager exists, trying the main one first.
template <class T>
Rows<T>* MainRows() {
  return JsonMgr::Ins() ? JsonMgr::Ins()->GetJsonObjectArray<T>() : nullptr;
}

template <class T>
Rows<T>* TableManager::GetJsonObjectArray() {
  auto& slot = cache_->rows[std::type_index(typeid(T))];
  if (slot) return static_cast<Rows<T>*>(slot.get());
  auto text = TableText(T::kTable);
  if (!text) return nullptr;
  std::string error;
  auto rows = ParseTable<T>(T::kTable, *text, error);
  if (!rows) {
    engine::Log::Error("{}", error);
    return nullptr;
  }
  slot = rows;
  return rows.get();
}

template <class T>
T* TableManager::GetJsonObjectItem(int idx) {
  auto* rows = GetJsonObjectArray<T>();
  if (!rows || idx < 0 || idx >= static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(idx)].get();
}

template <class T>
T* TableManager::GetJsonObjectItemInArr(int idx) {
  auto* rows = GetJsonObjectArray<T>();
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
  auto rows = ParseTable<T>(T::kTable, *text, error);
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

}  // namespace data
