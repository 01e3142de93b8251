/*
 * Turns the language table into one LanguagePack per column, picks the current pack and answers
 * text lookups from it. OnCreate runs Parser before ChooseLanguage, because the choice searches
 * the packs that Parser lists. Translate then reads the current pack, and ChangeLanguage swaps it,
 * refreshes the texts on screen and stores the name for the next start. The parsed rows sit in a
 * static shared by all managers, while the packs belong to children of the host node.
 */
#include "ui/localisation/language_mgr.h"

#include <algorithm>
#include <cctype>

#include "data/config/tables/table_text.h"
#include "engine/canvas/label.h"
#include "engine/locale.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/invariant_number.h"
#include "framework/extensions/transform_extensions.h"
#include "ui/localisation/language_checks.h"
#include "ui/localisation/language_text.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The system's language code as the name a pack would carry.
std::string LanguageName(const std::string& code) {
  const std::string lower = Lower(code);
  // Keeps what precedes the first separator: "pt-BR" becomes "pt" and then "portuguese". A code
  // without an entry comes back shortened, so "zh-Hans" gives "zh", which DeviceChoice relies on.
  std::string language = lower.substr(0, lower.find_first_of("_-."));
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "english"}, {"it", "italian"}, {"fr", "french"},   {"pt", "portuguese"}, {"ko", "korean"},
      {"es", "spanish"}, {"de", "german"},  {"ja", "japanese"}, {"ru", "russian"},    {"nl", "dutch"},
  };
  for (const auto& [short_, name] : kNames) {
    if (language == short_) return name;
  }
  return language;
}

bool IsTraditionalChinese(const std::string& code) {
  const std::string lower = Lower(code);
  for (const char* mark : {"hant", "_tw", "_hk", "_mo", "-tw", "-hk", "-mo"}) {
    if (lower.find(mark) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// Returned by reference so that Parser can fill it and ClearCache can empty it. While it holds
// rows, Parser neither reads the asset nor runs the checks again.
std::shared_ptr<Rows<LanguageJson>>& LanguageMgr::Parsed() {
  static std::shared_ptr<Rows<LanguageJson>> rows;
  return rows;
}

void LanguageMgr::ClearCache() { Parsed().reset(); }

std::optional<std::string> LanguageMgr::ToText(float v) { return InvariantNumber::Shortest(v); }
std::optional<std::string> LanguageMgr::ToText(double v) { return InvariantNumber::Format(v, ""); }

// A manager that fails to claim the instance stops here, with no packs built. A device language
// set beforehand wins over the system's.
void LanguageMgr::OnCreate() {
  if (!ClaimIns(*this, SingletonRule::FirstWins)) return;
  if (deviceLanguage.empty()) deviceLanguage = engine::PreferredLanguage();
  Parser();
  ChooseLanguage();
}

void LanguageMgr::Parser() {
  engine::Log::Warning("LanguageMgr.Parser ...");
  if (!jsonAsset) return;
  std::vector<engine::Ref<LanguagePack>> packs;
  std::vector<size_t> columns;
  for (size_t c = 0; c < LanguageJson::kColumns.size(); ++c) {
    const std::string column(LanguageJson::kColumns[c]);
    if (std::find(skips.begin(), skips.end(), column) != skips.end()) continue;
    engine::Node& child = TransformExtensions::FindOrGreateChild<LanguagePack>(Host(), column);
    LanguagePack* pack = child.Get<LanguagePack>();
    // A child that already exists is reused, so its old entries must go before the rows are added
    // again.
    pack->Clear();
    packs.emplace_back(pack);
    columns.push_back(c);
  }
  languagePacks = packs;
  auto& rows = Parsed();
  if (!rows) {
    std::string error;
    rows = ParserJsonObjectArray<LanguageJson>(LanguageJson::kTable, *jsonAsset, error);
    if (!rows) {
      engine::Log::Error("{}", error);
      return;
    }
    engine::TextSystem* text = engine::TextSystem::Of(GetWorld());
    // Problems are only logged; the rows are still loaded. Without a text system the font check is
    // left out.
    for (const auto& problem : CheckLanguageRows(*rows, text ? &text->Fonts() : nullptr, skips)) {
      engine::Log::Error("{}", problem);
    }
  }
  for (const auto& row : *rows) {
    if (row->id.IsEmpty()) continue;
    for (size_t i = 0; i < packs.size(); ++i) {
      // Skipped columns shift the packs, so columns[i] holds the table column of packs[i]. With
      // only Italian skipped, packs[1] is French and columns[1] is 2.
      const Text& cell = row->Cell(columns[i]);
      if (!cell.IsNull()) packs[i]->Add(row->id.Str(), cell.Str());
    }
  }
}

// Gives a lower-case name to compare with lower-cased pack names. "zh-TW" gives "cnt"; "zh-CN"
// gives "cn" if there is a CN pack, otherwise "cnt".
std::string LanguageMgr::DeviceChoice() const {
  std::string name = LanguageName(deviceLanguage);
  if (name != "zh") return name;
  if (IsTraditionalChinese(deviceLanguage)) return "cnt";
  return HasLanguage("CN") ? "cn" : "cnt";
}

// The stored choice beats the device's language. If neither matches a pack, a language already set
// stays, and the default is used only when there is none. A test language that names a pack
// overrides them all; nothing is written to the preferences here.
void LanguageMgr::ChooseLanguage() {
  engine::Log::Info("device language : {}", deviceLanguage);
  const std::string device = DeviceChoice();
  const std::string stored = Lower(GetWorld().Preferences().GetString(languageKeyStr, ""));
  if (!stored.empty()) engine::Log::Info("上次语言选择 : {}", stored);
  engine::Ref<LanguagePack> deviceMatch, storedMatch;
  for (const auto& pack : languagePacks) {
    if (!pack) continue;
    const std::string name = Lower(pack->Name());
    if (name == device) deviceMatch = pack;
    if (name == stored) storedMatch = pack;
  }
  if (storedMatch) {
    curLanguage = storedMatch;
  } else if (deviceMatch) {
    curLanguage = deviceMatch;
  }
  // Unlike the device and stored matches above, this one is case-sensitive.
  auto named = [&](const std::string& n) -> engine::Ref<LanguagePack> {
    for (const auto& pack : languagePacks) {
      if (pack && pack->Name() == n) return pack;
    }
    return {};
  };
  if (!curLanguage && !defLanguage.empty()) curLanguage = named(defLanguage);
  if (!testLanguage.empty()) {
    if (auto test = named(testLanguage)) curLanguage = test;
  }
  engine::Log::Info("当前区域 : {}    选取语言 : {}", deviceLanguage, curLanguage ? curLanguage->Name() : "");
}

// The key "t0" stands for no text. Without a current language the first pack answers, and with no
// pack at all the key itself comes back.
std::string LanguageMgr::Translate(const std::string& textKey) const {
  if (textKey == "t0") return "";
  if (textKey.empty()) return textKey;
  LanguagePack* pack = curLanguage.Get();
  if (!pack && !languagePacks.empty()) pack = languagePacks.front().Get();
  return pack ? pack->Translate(textKey) : textKey;
}

std::string LanguageMgr::FillPlaceholders(std::string text, const std::vector<std::optional<std::string>>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "[val" + std::to_string(i + 1) + "]";
    const std::string with = values[i].value_or("");
    // values[0] fills [val1], and a missing value leaves nothing in its place. The search resumes
    // behind the inserted text; otherwise a value containing its own mark would be replaced
    // forever. Marks numbered above the count of values stay as they are.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
      text.replace(at, mark.size(), with);
    }
  }
  return text;
}

void LanguageMgr::ChangeLanguage(LanguagePack& pack) {
  // Must be set before UpdateAllUI, so that texts translated through this manager get the new
  // language.
  curLanguage = &pack;
  engine::Log::Warning("切换了新语言 : {}", pack.Name());
  UpdateAllUI();
  engine::Prefs& prefs = GetWorld().Preferences();
  prefs.SetString(languageKeyStr, pack.Name());
  prefs.Save();
}

// Needs the pack's exact name, including case; an unknown name changes nothing.
void LanguageMgr::ChangeLanguage(const std::string& languageName) {
  for (const auto& pack : languagePacks) {
    if (pack && pack->Name() == languageName) {
      ChangeLanguage(*pack);
      return;
    }
  }
}

bool LanguageMgr::HasLanguage(const std::string& key) const {
  const std::string lower = Lower(key);
  return std::any_of(languagePacks.begin(), languagePacks.end(),
                     [&](const auto& pack) { return pack && Lower(pack->Name()) == lower; });
}

void LanguageMgr::UpdateAllUI() {
  // A text made from a key or a format is made again; one that holds ids is translated again by its adapter.
  for (UITextBase* text : GetWorld().FindObjectsOfType<UITextBase>(true)) text->Retranslate();
  for (LanguageText* text : GetWorld().FindObjectsOfType<LanguageText>(true)) text->UpdateText();
  // Comes last, so listeners run after the texts have been updated.
  OnLanguageChangedEvent.Invoke();
}

}  // namespace larder
