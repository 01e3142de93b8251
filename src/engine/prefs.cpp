/*
 * Keeps typed preferences in a sorted in-memory map and moves them to and from one JSON file. Open
 * replaces the whole map, the getters fall back when a key is absent or holds another type, and
 * each change waits for Save, with dirty_ telling whether there is something to write.
 */
#include "engine/prefs.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

void Prefs::Open(const std::string& path) {
  path_ = path;
  values_.clear();
  dirty_ = false;
  auto text = ReadFile(path);
  if (!text) return;
  // With exceptions off, a syntax error gives a discarded value instead of a throw. Valid JSON
  // that is not an object, such as a bare list, is treated the same way.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    const auto kept = KeepBadCopy(path);
    Log::Error("Preferences {} do not parse; {}", path, kept ? "kept as " + *kept : "no copy kept");
    return;
  }
  for (auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      const auto v = value.get<int64_t>();
      // Clamped before narrowing: 3000000000 in the file reads as 2147483647.
      values_[key] = static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    } else if (value.is_number()) {
      // Beyond a float's range the conversion is undefined: such a value reads as the largest one.
      constexpr double kMax = std::numeric_limits<float>::max();
      values_[key] = static_cast<float>(std::clamp(value.get<double>(), -kMax, kMax));
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    }
  }
}

// Only a key that was present makes the store dirty.
void Prefs::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void Prefs::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  // JSON does not tell 2 from a float meant as 2, so a stored int is accepted here. GetInt does
  // not do the reverse, as that would drop the fraction.
  if (auto* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
  return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void Prefs::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool Prefs::Save() {
  // Without a path the store lives in memory only, and saving counts as done.
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&](const auto& v) { json[key] = v; }, value);
  }
  // A failed write leaves the store dirty, so the next Save tries again; the log hears of it once an episode.
  if (std::string error; !WriteFileAtomic(path_, json.dump(1), error)) {
    SaveHealth::Failed(path_, error);
    return false;
  }
  SaveHealth::Written(path_);
  dirty_ = false;
  return true;
}

}  // namespace engine
