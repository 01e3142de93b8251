#include "ui/localisation/language_pack.h"

namespace larder {

void LanguagePack::Add(std::string key, std::string value) { languages.push_back({std::move(key), std::move(value)}); }

void LanguagePack::Clear() {
  languages.clear();
  cache_.clear();
  cachedEntries_ = 0;
}

void LanguagePack::Prepare() {
  if (languages.empty() || cachedEntries_ == languages.size()) return;
  // A duplicate id keeps its first text; the cache is then smaller than the list, so it is told apart from a
  // stale one by the number of entries it was built from.
  cache_.clear();
  for (const auto& entry : languages) cache_.emplace(entry.key, entry.value);
  cachedEntries_ = languages.size();
}

std::string LanguagePack::Translate(const std::string& key) {
  Prepare();
  auto it = cache_.find(key);
  return it == cache_.end() ? key : it->second;
}

}  // namespace larder
