/*
 * Keeps one shared instance per record class in a process-wide map, which the component writes out
 * on pause and quit. ItemRecords pairs its saved list of kinds with a set for quick lookup.
 */
#include "data/records/base_records.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "engine/node.h"
#include "engine/world.h"

namespace data {
namespace {

RecordManager* gIns = nullptr;

}  // namespace

LARDER_RECORD_IO(ItemRecords)

bool ItemRecords::HasUnlock(const GridItem& gridItem) const {
  // An empty set may only mean that UpdateCaches has not run since loading, so the saved list is
  // searched instead.
  if (!caches_.empty()) return caches_.contains(gridItem.id);
  return unlockItems && std::find(unlockItems->begin(), unlockItems->end(), gridItem.id) != unlockItems->end();
}

void ItemRecords::AddUnlock(const GridItem& gridItem, bool checkUnlock) {
  if (!unlockItems) unlockItems.emplace();
  if (checkUnlock && HasUnlock(gridItem)) return;
  unlockItems->push_back(gridItem.id);
  UpdateCaches();
}

void ItemRecords::UpdateCaches() {
  caches_.clear();
  if (unlockItems) caches_.insert(unlockItems->begin(), unlockItems->end());
}

std::map<std::string, std::shared_ptr<BaseRecords>>& RecordManager::Caches() {
  // Built on first use and not owned by the component, so the static Load works without one in the
  // scene.
  static std::map<std::string, std::shared_ptr<BaseRecords>> caches;
  return caches;
}

RecordManager* RecordManager::Ins() { return gIns; }

void RecordManager::OnCreate() {
  if (gIns && gIns != this) {
    GetWorld().Destroy(Host());
    return;
  }
  gIns = this;
  Load();
}

void RecordManager::OnDestroy() {
  // A duplicate destroyed by OnCreate must not unregister the first instance.
  if (gIns == this) gIns = nullptr;
}

void RecordManager::Load() {
  const SaveStore* store = RecordEnv::Store();
  if (store && !store->ReadBool(FirstStartKey, false, true)) store->WriteBool(FirstStartKey, true);
}

void RecordManager::Save() {
  isSaving = true;
  for (const auto& [name, record] : Caches()) record->OnSave();
  isSaving = false;
}

void RecordManager::Clear() {
  const SaveStore* store = RecordEnv::Store();
  if (store) store->WriteBool(FirstStartKey, false);
  // Holders of a dropped record keep it alive, but Save no longer reaches it and the next Load<T>
  // makes another instance.
  Caches().clear();
  if (store && !store->ReadBool(FirstStartKey, false, true)) store->WriteBool(FirstStartKey, true);
  Save();
}

void RecordManager::OnPause(bool paused) {
  if (paused) Save();
}

void RecordManager::OnQuit() {
  if (saveOnQuit) Save();
}

}  // namespace data
