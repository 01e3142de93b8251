// KeyValueRecords is a saved list of text pairs. The plain instance counts booster purchases ("tol_04_buy");
// the decoration and pass records derive from it and keep their own keys in it.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/key_val.h"
#include "data/records/record_base.h"

namespace data {

class KeyValueRecords : public RecordBase {
  LARDER_RECORD(KeyValueRecords)

 public:
  std::vector<KeyVal> keyVals;

  void UpdateCashes();
  bool HasKey(std::string_view key);
  // The pair of `key`; null when absent. Valid until the list next changes.
  KeyVal* GetValue(std::string_view key);
  int GetValueInt(std::string_view key, int def);
  virtual void SetKeyValue(std::string_view key, std::string_view value);
  virtual void SetKeyValAdd(std::string_view key, int value);
  void Remove(std::string_view key);
  void Clear() override;

 private:
  void Rebuild();
  std::unordered_map<std::string, size_t> caches_;  // key to its index in keyVals
};

BOOST_DESCRIBE_STRUCT(KeyValueRecords, (RecordBase), (keyVals))

}  // namespace data
