/*
 * Finds entries through a hash index from id to position in a saved vector; the vector is the
 * data, the index is derived from it. KeyIdStateRecords refreshes its index before a lookup and
 * saves on every write. LvRecords does neither: its owner runs UpdateCaches after filling lvArr
 * and saves after SetLevel.
 */
#include "data/records/aux/keyed_records.h"

namespace larder {

LARDER_RECORD_IO(KeyIdStateRecords)
LARDER_RECORD_IO(LvRecords)

void KeyIdStateRecords::UpdateCashes() {
  // Only the sizes are compared, so a key renamed in place goes unnoticed. With a repeated key the
  // sizes never match and each lookup rebuilds; the first of the equal keys wins.
  if (caches_.size() == keyVals.size()) return;
  caches_.clear();
  for (size_t i = 0; i < keyVals.size(); ++i) caches_.try_emplace(keyVals[i].key.Str(), i);
}

void KeyIdStateRecords::AddKeyValue(std::string_view key, std::string_view id, bool flag1, bool flag2) {
  // This lookup also refreshes the index, which keeps the position stored for a new entry right.
  if (auto* entry = GetValue(key)) {
    entry->id = Text(id);
    entry->flag1 = flag1;
    entry->flag2 = flag2;
  } else {
    keyVals.push_back(KeyIdFlag{Text(key), Text(id), flag1, flag2});
    caches_.try_emplace(std::string(key), keyVals.size() - 1);
  }
  Save();
}

bool KeyIdStateRecords::HasKey(std::string_view key) {
  UpdateCashes();
  return caches_.contains(std::string(key));
}

KeyIdStateRecords::KeyIdFlag* KeyIdStateRecords::GetValue(std::string_view key) {
  UpdateCashes();
  auto it = caches_.find(std::string(key));
  // Points into the vector: adding a new key may move the entries and leave the pointer dangling.
  return it == caches_.end() ? nullptr : &keyVals[it->second];
}

void KeyIdStateRecords::Clear() {
  keyVals.clear();
  caches_.clear();
}

// Replaces both events, so listeners added earlier are no longer reached; run it before anyone
// subscribes.
void LvRecords::InitEvent() {
  OnLvSetChangeEvent = std::make_shared<PlainEvent<std::string, int>>();
  OnStateChangeEvent = std::make_shared<PlainEvent<std::string>>();
}

void LvRecords::UpdateCaches() {
  caches_.clear();
  for (size_t i = 0; i < lvArr.size(); ++i) caches_.try_emplace(lvArr[i].id.Str(), i);
}

// Being const, it cannot refresh the index: an entry put straight into lvArr reads as `def` until
// UpdateCaches runs.
int LvRecords::GetLevel(std::string_view id, int def) const {
  if (id.empty()) return def;
  auto it = caches_.find(std::string(id));
  return it == caches_.end() ? def : lvArr[it->second].lv;
}

int LvRecords::SetLevel(std::string_view id, int level, bool callEvent) {
  if (auto it = caches_.find(std::string(id)); it != caches_.end()) {
    lvArr[it->second].lv = level;
  } else {
    lvArr.push_back(IdLv{Text(id), level});
    caches_.emplace(std::string(id), lvArr.size() - 1);
  }
  if (callEvent) Raise(OnLvSetChangeEvent, std::string(id), level);
  return level;
}

void LvRecords::Clear() {
  lvArr.clear();
  UpdateCaches();
}

std::string LvRecords::GetDebugString() const {
  std::string out = "\n";
  for (const auto& entry : lvArr) {
    if (caches_.contains(entry.id.Str())) out += entry.id.Str() + " - " + std::to_string(entry.lv) + "\n";
  }
  return out;
}

int LvRecords::AddLevelListener(PlainEvent<std::string, int>::Action listener) {
  if (!OnLvSetChangeEvent) OnLvSetChangeEvent = std::make_shared<PlainEvent<std::string, int>>();
  return OnLvSetChangeEvent->AddListener(std::move(listener));
}

int LvRecords::AddStateListener(PlainEvent<std::string>::Action listener) {
  if (!OnStateChangeEvent) OnStateChangeEvent = std::make_shared<PlainEvent<std::string>>();
  return OnStateChangeEvent->AddListener(std::move(listener));
}

void LvRecords::RemoveLevelListener(int listener) {
  if (OnLvSetChangeEvent) OnLvSetChangeEvent->RemoveListener(listener);
}

void LvRecords::RemoveStateListener(int listener) {
  if (OnStateChangeEvent) OnStateChangeEvent->RemoveListener(listener);
}

}  // namespace larder
