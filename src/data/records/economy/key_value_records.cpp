#include "data/records/economy/key_value_records.h"

#include "framework/extensions/common_extensions.h"

namespace larder {

LARDER_RECORD_IO(KeyValueRecords)

void KeyValueRecords::Rebuild() {
  caches_.clear();
  for (size_t i = 0; i < keyVals.size(); ++i) caches_.try_emplace(keyVals[i].key, i);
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
  return kv ? kv->GetIntValue(0) : def;
}

void KeyValueRecords::SetKeyValue(std::string_view key, std::string_view value) {
  if (auto* kv = GetValue(key)) {
    kv->value = std::string(value);
  } else {
    keyVals.push_back(KeyVal{std::string(key), std::string(value)});
    caches_.try_emplace(std::string(key), keyVals.size() - 1);
  }
  Save();
}

void KeyValueRecords::SetKeyValAdd(std::string_view key, int value) {
  if (auto* kv = GetValue(key)) {
    kv->value = std::to_string(static_cast<int64_t>(kv->GetIntValue(0)) + value);
  } else {
    keyVals.push_back(KeyVal{std::string(key), std::to_string(value)});
    caches_.try_emplace(std::string(key), keyVals.size() - 1);
  }
  Save();
}

void KeyValueRecords::Remove(std::string_view key) {
  std::erase_if(keyVals, [&](const KeyVal& kv) { return CommonExtensions::Is(kv.key, key); });
  Rebuild();
  Save();
}

void KeyValueRecords::Clear() {
  keyVals.clear();
  caches_.clear();
  Save();
}

}  // namespace larder
