/*
 * Appends entries to a vector after a linear search for the key, so the first value put under a
 * key stays, and renders them in that order.
 */
#include "analytics/native/j_map.h"

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/log.h"

namespace larder {

JMap& JMap::Put(std::string_view key, Value value) {
  for (const auto& entry : entries_) {
    if (entry.first == key) {
      // The native map takes a key once; a second put is a caller's mistake, not a new value.
      engine::Log::Warning("JMap: the key {} is already put; the new value is dropped", key);
      return *this;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
  return *this;
}

JMap& JMap::PutTimeUtcNow(std::string_view key, const engine::WallClock& clock) {
  // Milliseconds since 1970 do not fit in 32 bits, hence PutLong.
  return PutLong(key, clock.UtcMillis());
}

std::string JMap::ValueText(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return v;
        } else {
          // Formats each number in its own type, so a float 0.1 gives "0.1" without the extra
          // digits of widening to double.
          return fmt::format("{}", v);
        }
      },
      value);
}

std::string JMap::ToString() const {
  std::string text;
  for (const auto& [key, value] : entries_) text += key + "=" + ValueText(value) + ",";
  return text;
}

}  // namespace larder
