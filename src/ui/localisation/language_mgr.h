// The localisation: reads the "language" table once into one pack per language column, picks the current
// language (the stored choice, else the device language, else the default), translates ids and fills their
// "[val1]", "[val2]" ... placeholders, and on a change of language translates every text on screen again. A
// persistent manager; the first live instance serves every caller.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/tables/json_base.h"
#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"
#include "ui/localisation/language_json.h"
#include "ui/localisation/language_pack.h"

namespace larder {

class LanguageMgr : public engine::Component, public Singleton<LanguageMgr> {
 public:
  static constexpr const char* languageKeyStr = "LanguageKey";

  // The table's text; unset leaves the packs as the scene made them.
  std::optional<std::string> jsonAsset;
  // Packs are named by their language; the default one answers when neither choice matches.
  std::string defLanguage = "English";
  std::vector<std::string> skips;
  // When set, this language is used whatever else holds.
  std::string testLanguage;
  // The device's language as "en_US", "zh_Hant" ...; taken from the system when the manager is made.
  std::string deviceLanguage;

  std::vector<engine::Ref<LanguagePack>> languagePacks;
  engine::Ref<LanguagePack> curLanguage;
  GameObjectEvent<> OnLanguageChangedEvent;

  int ExecutionOrder() const override { return -8; }

  std::string Translate(const std::string& textKey) const;
  // Null when the translation is (an absent manager's callers show the key instead).
  template <class... Values>
  std::string TranslateFormat(const std::string& key, const Values&... values) const {
    return FillPlaceholders(Translate(key), {ToText(values)...});
  }
  static std::string FillPlaceholders(std::string text, const std::vector<std::optional<std::string>>& values);

  void ChangeLanguage(LanguagePack& pack);
  // Exact names; a name no pack has changes nothing.
  void ChangeLanguage(const std::string& languageName);
  bool HasLanguage(const std::string& key) const;
  void UpdateAllUI();

  // The device language as the packs are named in lower case: "english", "cn", "cnt" ...
  std::string DeviceChoice() const;
  // Forgets the parsed table, as a new process would (tests).
  static void ClearCache();

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  static std::optional<std::string> ToText(const std::string& s) { return s; }
  static std::optional<std::string> ToText(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }
  static std::optional<std::string> ToText(std::nullptr_t) { return std::nullopt; }
  static std::optional<std::string> ToText(int v) { return std::to_string(v); }
  static std::optional<std::string> ToText(long v) { return std::to_string(v); }
  static std::optional<std::string> ToText(float v);
  static std::optional<std::string> ToText(double v);

  void Parser();
  void ChooseLanguage();
  static std::shared_ptr<Rows<LanguageJson>>& Parsed();
};

}  // namespace larder
