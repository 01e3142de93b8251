/*
 * Stores text pairs in a vector and finds them through an index of positions, refreshed before
 * each lookup. Every change made through the methods is saved at once.
 */
#include "data/records/economy/key_value_records.h"

namespace data {

LARDER_RECORD_IO(KeyValueRecords)

void KeyValueRecords::Rebuild() {
  caches_.clear();
  for (size_t i = 0; i < keyVals.size(); ++i) caches_.try_emplace(keyVals[i].key.Str(), i);
}

void KeyValueRecords::UpdateCashes() {
  if (caches_.size() != keyVals.size()) Rebuild();
}

bool KeyValueRecords::HasKey(std::string_view key) {
  UpdateCashes();
  return caches_.contains(std::string(key));
}

KeyVal* KeyValueRecords::GetValue(std::string_view key) {
  UpdateCashes();
  auto it = caches_.find(std::string(key));
  return it == caches_.end() ? nullptr : &keyVals[it->second];
}

int KeyValueRecords::GetValueInt(std::string_view key, int def) {
  auto* kv = GetValue(key);
  return kv ? kv->GetIntValue() : def;
}

void KeyValueRecords::SetKeyValue(std::string_view key, std::string_view value) {
  if (auto* kv = GetValue(key)) {
    kv->value = Text(value);
  } else {
    keyVals.push_back(KeyVal{Text(key), Text(value)});
    caches_.try_emplace(std::string(key), keyVals.size() - 1);
  }
  Save();
}

// The value is kept as text: "3" plus 2 becomes "5", and an absent key starts at `value`. The sum
// is taken in 64 bits so that it cannot overflow int.
void KeyValueRecords::SetKeyValAdd(std::string_view key, int value) {
  if (auto* kv = GetValue(key)) {
    kv->value = Text(std::to_string(static_cast<int64_t>(kv->GetIntValue()) + value));
  } else {
    keyVals.push_back(KeyVal{Text(key), Text(std::to_string(value))});
    caches_.try_emplace(std::string(key), keyVals.size() - 1);
  }
  Save();
}

void KeyValueRecords::Remove(std::string_view key) {
  std::erase_if(keyVals, [&](const KeyVal& kv) { return Is(kv.key, key); });
  // A size check would not do: removing B from A, A, B leaves two pairs and two indexed keys, and
  // B would still be found.
  Rebuild();
  Save();
}

void KeyValueRecords::Clear() {
  keyVals.clear();
  caches_.clear();
  Save();
}

}  // namespace data
