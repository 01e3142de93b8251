// The key-value preferences store: a few flags and user settings in one JSON file of the data folder. Changes
// stay in memory until Save, which the application also calls when it quits.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
 public:
  // Loads the file; a file that does not parse is kept as ".bad" and the store starts empty.
  void Open(const std::string& path);
  bool HasKey(const std::string& key) const { return values_.contains(key); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  bool Save();
  bool Dirty() const { return dirty_; }

 private:
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value> values_;
  std::string path_;
  bool dirty_ = false;
};

}  // namespace engine
