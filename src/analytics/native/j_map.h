// JMap is the key-value map handed to the native side with a call: user properties, ad revenue, consent. It
// keeps its entries in the order they were put, which is also the order of its text form, and a key only once.
// One is made per call and dropped after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class WallClock;
}

namespace larder {

class JMap {
 public:
  using Value = std::variant<int32_t, int64_t, float, double, std::string>;
  using Entry = std::pair<std::string, Value>;

  JMap& PutInt(std::string_view key, int32_t value) { return Put(key, value); }
  JMap& PutLong(std::string_view key, int64_t value) { return Put(key, value); }
  JMap& PutFloat(std::string_view key, float value) { return Put(key, value); }
  JMap& PutDouble(std::string_view key, double value) { return Put(key, value); }
  JMap& PutString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }
  // Milliseconds since 1970-01-01 00:00 UTC, from the game's clock.
  JMap& PutTimeUtcNow(std::string_view key, const engine::WallClock& clock);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  // "key=value," for every entry in order; "" for an empty map.
  std::string ToString() const;
  static std::string ValueText(const Value& value);

 private:
  JMap& Put(std::string_view key, Value value);
  std::vector<Entry> entries_;
};

}  // namespace larder
