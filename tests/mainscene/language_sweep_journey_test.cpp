// A change of language reaches every visible label at once, in each of the ten languages: the home screen, the
// level's HUD and every dialog that either scene lists are looked at after a live switch and compared with the
// same walk made in that language from the start. A label that still shows the old language's text after the
// switch, where the walk in the new language shows something else, is one that did not follow.
#include <fstream>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive_process.h"

namespace larder::testing {
namespace {

constexpr const char* kLanguages[] = {"English", "Italian", "French",  "Portuguese", "CN",
                                      "CNT",     "Korean",  "Spanish", "German",     "Japanese"};

std::set<std::string> TextsOf(const nlohmann::json& state) {
  std::set<std::string> out;
  for (const auto& t : state["texts"]) out.insert(t.get<std::string>());
  return out;
}

// Splits a text into its runs of letters (a run of CJK characters is one).
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80)) {
      word += c;
    } else {
      if (word.size() > 1) out.push_back(word);
      word.clear();
    }
  }
  return out;
}

// The words of a language's column of the text table that the other language does not use: a shown text with
// one of them is that language's, unlike a number, a countdown or a rival's name.
std::set<std::string> WordsOnlyIn(const std::string& language, const std::string& other) {
  std::set<std::string> mine, theirs;
  std::ifstream table(LARDER_BUILD_DIR "/assets/tables/language.json");
  for (std::string line; std::getline(table, line);) {
    const nlohmann::json row = nlohmann::json::parse(line.substr(0, line.find_last_of('}') + 1), nullptr, false);
    if (!row.is_object() || !row.contains(language) || !row.contains(other)) continue;
    for (auto& w : Words(row[language].get<std::string>())) mine.insert(std::move(w));
    for (auto& w : Words(row[other].get<std::string>())) theirs.insert(std::move(w));
  }
  std::set<std::string> out;
  for (const auto& w : mine) {
    if (!theirs.contains(w)) out.insert(w);
  }
  return out;
}

bool HasAnyWord(const std::string& text, const std::set<std::string>& words) {
  for (const auto& w : Words(text)) {
    if (words.contains(w)) return true;
  }
  return false;
}

// One look: where it was taken, the texts before the switch, and after it.
struct Look {
  std::string where;
  std::set<std::string> before, after;
};

class LanguageSweep : public DriveFolderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Walks home, every home dialog, the level and every level dialog. Each look switches to `to` from `from`
  // first; a walk made in `to` from the start (`from` equal to `to`) takes the same steps at the same moments.
  std::vector<Look> Walk(const std::string& from, const std::string& to) {
    WriteFile("prefs.json", R"({"FirstLoading": 1, "_GG_1": 1, "_GG_2": 1, "_GG_3": 1, "_GG_4": 1, "_GG_5": 1,
                                "_GG_6": 1, "_GG_7": 1, "_GG_8": 1, "LanguageKey": ")" +
                                from + R"("})");
    WriteSave(dir, "LevelRecords", R"({"levelidx":29,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
    WriteSave(dir, "UnlockRecords",
              R"({"idArr":["tol_06","tol_04","tol_07","tol_03","tol_08","tol_05","tol_09"],"$type":"UnlockRecords"})");
    QuietActivities(dir, "2026-01-06");
    std::vector<Look> looks;
    DriveProcess drive(dir, {"--seed", "5", "--clock", "2026-01-06 11:00:00"});
    auto look = [&](const std::string& where) {
      Look l{where, TextsOf(drive.State()), {}};
      drive.Send("language " + to);
      drive.Send("wait 0.2");
      l.after = TextsOf(drive.State());
      drive.Send("language " + from);
      looks.push_back(std::move(l));
    };
    auto sweepDialogs = [&](const std::string& scene) {
      const nlohmann::json list = drive.Send("list dialogs")["names"];
      for (const auto& entry : list) {
        const std::string nick = entry.get<std::string>().substr(0, 4);
        if (nick == "9000" || nick == "9002") continue;  // the developer's tools speak English only
        if (!drive.Send("open " + nick, true).value("ok", false)) continue;
        drive.Send("wait 1");
        if (drive.State()["scene"] == scene) look(scene + " " + nick);
        drive.Send("close");
        drive.Send("wait 0.5");
        if (drive.State()["scene"] != scene) break;
      }
    };
    drive.Send("until scene MainScene");
    drive.Send("wait 2");
    look("home");
    sweepDialogs("MainScene");
    drive.Send("wait 1");
    drive.Send("tap play");
    drive.Send("until dialog 0008");
    drive.Send("wait 1");
    drive.Send("tap ok");
    drive.Send("until scene GameScene");
    drive.Send("wait 2");
    look("level");
    sweepDialogs("GameScene");
    return looks;
  }
};

TEST_P(LanguageSweep, EveryLabelFollowsASwitch) {
  const std::string to = GetParam();
  const std::string from = to == "English" ? "German" : "English";
  const std::vector<Look> switched = Walk(from, to);
  const std::vector<Look> native = Walk(to, to);
  ASSERT_EQ(switched.size(), native.size());
  ASSERT_GT(switched.size(), 40u) << "the walk met hardly any dialogs";
  const std::set<std::string> oldWords = WordsOnlyIn(from, to);
  ASSERT_GT(oldWords.size(), 100u);
  for (size_t i = 0; i < switched.size(); ++i) {
    ASSERT_EQ(switched[i].where, native[i].where);
    for (const std::string& text : switched[i].after) {
      if (!switched[i].before.contains(text) || native[i].after.contains(text) || !HasAnyWord(text, oldWords)) continue;
      ADD_FAILURE() << switched[i].where << ": \"" << text << "\" stayed in " << from;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TenLanguages, LanguageSweep, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace larder::testing
