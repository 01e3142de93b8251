// The UI's content against what the game ships: the language table is complete in every language and every
// character can be drawn; every dialog, in every language, shows only translated texts that fit, with sprites
// that exist and touch targets big enough; and every sound and picture the UI names exists.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/config/tables/table_text.h"
#include "data/data_managers.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/files.h"
#include "engine/gfx/font_library.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/palette.h"
#include "ui/localisation/language_checks.h"
#include "ui/ports.h"
#include "ui/reward_dialogs/box_prize_dialog.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"
#include "ui/rewards/item_sprites.h"
#include "ui/settings/avatar_set.h"
#include "ui/sound/audio_collect_tools.h"
#include "ui/sound/sound_tables.h"
#include "ui/ui_dialogs.h"
#include "ui_app.h"

namespace larder::testing {
namespace {

// The asset folder is fixed when the tests are built; the paths below are made from it by plain
// joining, with the slash written at each use.
const std::string kAssets = LARDER_TEST_ASSETS_DIR;

// The build copies exactly the sprites its manifest names.
bool SpriteExists(const std::string& name) { return std::filesystem::exists(kAssets + "/sprites/" + name + ".webp"); }

// Collects the keys of a JSON object, or of one member object when a member is given. An
// unreadable file fails the test but goes on as an empty object, and an absent member reads as
// null, so both end in an empty set and the caller's look-ups then fail one by one.
std::set<std::string> KeysOf(const std::string& file, const char* member = nullptr) {
  auto text = engine::ReadFile(kAssets + "/" + file);
  EXPECT_TRUE(text) << file;
  auto json = nlohmann::json::parse(text.value_or("{}"));
  if (member) json = json[member];
  std::set<std::string> out;
  for (const auto& [key, value] : json.items()) out.insert(key);
  return out;
}

// A failed parse is reported with the parser's own message, yet the test runs on with what came
// back, since EXPECT does not stop it; a caller that goes on to read the rows has to assert them
// first.
std::shared_ptr<Rows<LanguageJson>> Parse(const std::string& text) {
  std::string error;
  auto rows = ParserJsonObjectArray<LanguageJson>("language", text, error);
  EXPECT_TRUE(rows) << error;
  return rows;
}

// Loaded on the first call and then shared by the tests in this process, because the static is
// built only once.
engine::FontLibrary& Fonts() {
  static engine::FontLibrary fonts(kAssets);
  return fonts;
}

TEST(LanguageTableTest, TheCheckNamesEachFault) {
  // Valid cells for the nine languages besides English. Each case puts its own id and English text
  // in front and closes the object, so the fault lies in that front part alone.
  const std::string good = R"("Italian": "b", "French": "c", "Portuguese": "d", "CN": "e", "CNT": "f", "Korean": "g",
                               "Spanish": "h", "German": "i", "Japanese": "j")";
  // Each case pairs a row with a piece of the message it must produce. The second row stops after
  // French, so its first gap in column order is Portuguese; in the third, Italian is the first
  // column to lack the [val1] of the English text.
  const struct {
    std::string row;
    const char* problem;
  } cases[] = {
      {R"({"id": "tx0001", "English": "", )" + good + "}", "row 1 (tx0001), English: no text"},
      {R"({"id": "tx0001", "English": "a", "Italian": "b", "French": "c"})", "row 1 (tx0001), Portuguese: no text"},
      {R"({"id": "tx0001", "English": "a [val1]", )" + good + "}", "Italian: the placeholders differ"},
      {R"({"id": "hello", "English": "a", )" + good + "}", "the id is not"},
      {R"({"id": "tx0001", "English": "a 𓀀", )" + good + "}", "English: no font has U+13000"},
  };
  for (const auto& c : cases) {
    auto rows = Parse("[" + c.row + "]");
    ASSERT_TRUE(rows);
    const auto problems = CheckLanguageRows(*rows, &Fonts());
    // Stops here when nothing was found, since the next line reads the first problem.
    ASSERT_FALSE(problems.empty()) << c.row;
    // Only the first message is compared, and only in part, so a row with several gaps needs just
    // one expected text.
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
  }
  // Both rows are complete and share one id, and the fault is reported against the second of them.
  // With an empty list at(0) throws, which fails the test too.
  auto twice =
      Parse(R"([{"id": "tx0001", "English": "a", )" + good + R"(}, {"id": "tx0001", "English": "a", )" + good + "}]");
  EXPECT_NE(CheckLanguageRows(*twice, nullptr).at(0).find("row 2 (tx0001): the id is used before"), std::string::npos);
  // A skipped column needs no texts.
  auto partial = Parse(R"([{"id": "tx0001", "English": "a", "Italian": "b", "French": "c", "Portuguese": "d",
                          "CN": "e", "CNT": "f", "Korean": "g", "Spanish": "h", "German": "i"}])");
  EXPECT_TRUE(CheckLanguageRows(*partial, nullptr, {"Japanese"}).empty());
}

TEST(LanguageTableTest, TheShippedTableIsCompleteAndOpensWithEachLanguagesName) {
  // An unreadable file becomes an empty text, which is not valid JSON, so the test ends at the
  // assertion below.
  auto rows = Parse(engine::ReadFile(kAssets + "/tables/language.json").value_or(""));
  ASSERT_TRUE(rows);
  // Each problem becomes a failure of its own, so one run lists all that the check finds in the
  // table.
  for (const auto& problem : CheckLanguageRows(*rows, &Fonts())) ADD_FAILURE() << problem;
  ASSERT_FALSE(rows->empty());
  const LanguageJson& names = *rows->front();
  // The order must be that of the table's columns, because the loop compares by index: cell 0 is
  // English, cell 9 Japanese.
  const std::vector<std::string> own{"English",  "Italiano", "Français", "Português", "简体中文",
                                     "繁體中文", "한국어",   "Español",  "Deutsch",   "日本語"};
  for (size_t c = 0; c < own.size(); ++c) EXPECT_EQ(names.Cell(c).Str(), own[c]);
}

// Every dialog of the UI, in every language: what a player reads and presses.
TEST(DialogContentTest, EveryDialogShowsOnlyTranslatedTextsThatFit) {
  // A text without a translation would show its id, such as tx0300. The pattern is searched for
  // rather than matched whole, so an id inside a longer text is found too.
  const std::regex rawId("tx[0-9]{4}");
  // The nickname is what must be open after the call beside it. The first three dialogs open
  // without parameters; the reward dialogs go through their own open functions, which take the
  // rewards to show.
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs{
      {"0003", [] { UIDialogMgr::Ins()->ShowDialogByNickName("0003"); }},
      {"0004", [] { UIDialogMgr::Ins()->ShowDialogByNickName("0004"); }},
      {"0301", [] { UIDialogMgr::Ins()->ShowDialogByNickName("0301"); }},
      {"0010",
       [] {
         // The rewards are picked to be wide: a five-digit amount, a time of 90000 seconds, which
         // is one day and one hour, and a pack.
         PrizeDialogMultiple::OpenPass({{"tol_01", 12500, 0}, {"tol_02", 1, 86400 + 3600}, {"tolP02", 1, 0}}, true,
                                       "pass_get");
       }},
      {"0011", [] { PrizeDialogSingle::Open({"tol_05", 3, 0}, {}); }},
      {"0012", [] { BoxPrizeDialog::Open({{"tol_01", 200, 0}, {"tol_04", 1, 0}, {"tol_09", 1, 0}}, {}); }},
  };
  for (const char* device :
       {"en_US", "it_IT", "fr_FR", "pt_BR", "zh_CN", "zh_TW", "ko_KR", "es_ES", "de_DE", "ja_JP"}) {
    SCOPED_TRACE(device);
    // A new folder and a new app for each locale, so a language or name saved in one round cannot
    // reach the next.
    TempFolder folder;
    std::vector<DialogTemplate> all{SettingDialogTemplate(),     LanguageDialogTemplate(),
                                    SetUserNameDialogTemplate(), PrizeDialogMultipleTemplate(),
                                    PrizeDialogSingleTemplate(), BoxPrizeDialogTemplate()};
    UiApp app({.dataDir = folder.Path(), .dialogs = all, .deviceLanguage = device});
    // The pass note shows once the round has stopped taking keys.
    UiPorts::Of(app.World()).passKeyEnd = [] { return std::optional(engine::LocalTime{0}); };
    for (const auto& [nick, open] : dialogs) {
      SCOPED_TRACE(nick);
      open();
      // Lets the opening end before anything is measured.
      app.Seconds(2);
      // Exactly this dialog must be open, or the checks below would read another one's labels. A
      // failure here ends the whole test, so the remaining dialogs and languages go unchecked in
      // that run.
      ASSERT_EQ(UIDialogMgr::Ins()->OpenNicknames(), std::vector<std::string>{nick});
      engine::Node& dialog = *app.World().SceneRoot().FindDeep("Dialogs");
      for (engine::Label* label : dialog.GetAllInChildren<engine::Label>()) {
        if (label->Text().empty()) continue;
        const engine::TextLayout& layout = label->CurrentLayout();
        EXPECT_FALSE(std::regex_search(label->Text(), rawId)) << label->Text();
        EXPECT_TRUE(layout.fits) << label->Host().Path() << ": " << label->Text();
        // The small allowance takes up float rounding in a font size that was shrunk to fit.
        EXPECT_GE(layout.fontSize, kit::kMinText - 0.01f) << label->Text();
        EXPECT_TRUE(layout.missing.empty()) << label->Text();
      }
      for (engine::Image* image : dialog.GetAllInChildren<engine::Image>()) {
        // An image may carry no sprite name, and then there is no file to look for.
        if (!image->Sprite().empty()) EXPECT_TRUE(SpriteExists(image->Sprite())) << image->Sprite();
      }
      for (UIButton* button : dialog.GetAllInChildren<UIButton>()) {
        const glm::vec2 size = button->Host().Size();
        // The shorter side decides, so a wide but flat button fails.
        EXPECT_GE(std::min(size.x, size.y), kit::kMinTouch) << button->Host().Path();
      }
      UIDialogMgr::Ins()->CloseAllDialog();
      app.Seconds(0.6f);
    }
  }
}

TEST(DialogContentTest, EverySoundAndPictureTheUiNamesExists) {
  // Effects and music tracks are both looked up among the same keys of the score.
  const std::set<std::string> sounds = KeysOf("score.json", "sounds");
  for (const auto& entry : AudioCollectTools().CollectSounds()) EXPECT_TRUE(sounds.contains(entry.name)) << entry.name;
  for (const auto& track : AudioCollectTools::CollectTracks()) EXPECT_TRUE(sounds.contains(track)) << track;
  // The file is looked up by sprite, but a failure prints the item's id, which leads to the entry
  // to mend.
  for (const auto& pack : GameItemSprites()) EXPECT_TRUE(SpriteExists(pack.itemSprite)) << pack.itemID;
  for (const auto& avatar : AvatarSprites()) EXPECT_TRUE(SpriteExists(avatar)) << avatar;
}

// Every item a table can put into a cell (a pack's contents, an activity's rewards, the speed race's pieces in
// the HUD, a wheel's prizes) has its picture, and the tables' check refuses one that has none.
TEST(DialogContentTest, EveryItemTheTablesCanShowHasAPicture) {
  // Has to come before the validation, because the refusals expected below rest on the picture
  // check it adds.
  AddItemSpriteTableChecks();
  const std::string shipped = kAssets + "/tables";
  // The shipped tables must pass first; only then can an error in an altered copy be put down to
  // the alteration.
  EXPECT_EQ(ValidateDataTables(shipped), std::nullopt);
  struct Case {
    const char* table;
    const char* change;
    const char* with;
    const char* error;
  };
  // Each case swaps the first match of a text in one table for an item without a picture. The
  // backslashes in the activity case are part of the searched text, because those rewards are
  // stored as JSON inside a JSON string.
  const std::vector<Case> cases = {
      {"activity", R"(\"itemId\": \"race_cup\")", R"(\"itemId\": \"race_boot\")",
       "table activity, row 16: the item race_boot has no picture"},
      {"tolPack", R"("id": "tol_01")", R"("id": "tol_99")", "has no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const std::string dir = ::testing::TempDir() + "item_sprites_" + c.table;
    // A copy left by an earlier run has to go, since filesystem::copy throws on files that already
    // exist.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(shipped, dir);
    std::string text = *engine::ReadFile(dir + "/" + c.table + ".json");
    const size_t at = text.find(c.change);
    // When the table no longer holds the searched text, the test stops here instead of validating
    // an unchanged copy.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string_view(c.change).size(), c.with);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the validation reads it.
    std::ofstream(dir + "/" + c.table + ".json", std::ios::binary | std::ios::trunc) << text;
    // A validation without an error becomes the word "passed", which holds none of the expected
    // texts and reads clearly in the failure.
    const std::string problem = ValidateDataTables(dir).value_or("passed");
    EXPECT_NE(problem.find(c.error), std::string::npos) << problem;
  }
}

TEST(DialogContentTest, EverySoundOfTheScoreIsOneTheTablesName) {
  // The other direction of the sound check above: an entry of the score that neither the sounds
  // nor the tracks name fails here.
  std::set<std::string> named;
  for (const auto& entry : AudioCollectTools().CollectSounds()) named.insert(entry.name);
  for (const auto& track : AudioCollectTools::CollectTracks()) named.insert(track);
  for (const auto& sound : KeysOf("score.json", "sounds")) EXPECT_TRUE(named.contains(sound)) << sound;
}

}  // namespace
}  // namespace larder::testing
