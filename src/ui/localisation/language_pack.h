// The texts of one language, on a child of the language manager named after its column ("English", "CNT"):
// the entries in table order and a key-to-text cache rebuilt whenever entries were added. Owned by its node.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class LanguagePack : public engine::Component {
 public:
  struct Language {
    std::string key;
    std::string value;
  };
  std::vector<Language> languages;

  // The language's name everywhere: in the stored choice, the device match and ChangeLanguage.
  const std::string& Name() const { return Host().Name(); }
  void Add(std::string key, std::string value);
  void Clear();
  void Prepare();
  // The key itself when the pack has no text for it.
  std::string Translate(const std::string& key);
  // The pack's first entry: the language's own name.
  std::string OwnName() const { return languages.empty() ? Name() : languages.front().value; }

 protected:
  void OnCreate() override { Prepare(); }

 private:
  std::unordered_map<std::string, std::string> cache_;
  size_t cachedEntries_ = 0;
};

}  // namespace larder
