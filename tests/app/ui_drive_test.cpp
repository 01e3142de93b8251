// The settings, language and name dialogs as a player meets them in the game: opened and changed by taps
// through the drive, every visible label switching language at once, and everything kept across a restart.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "programs.h"

namespace larder::testing {
namespace {

class UiDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("larder-ui-drive-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name()))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The replies of a script run in the dialog scene on this test's data folder.
  std::vector<nlohmann::json> Drive(const std::string& script, std::vector<std::string> options = {}) {
    std::vector<std::string> args{std::string(LARDER_BUILD_DIR) + "/larder-drive", "--data-dir", dir + "/data",
                                  "--scene", "DialogSample"};
    args.insert(args.end(), options.begin(), options.end());
    return DriveReplies(args, script);
  }
  static bool Shows(const nlohmann::json& state, const std::string& text) {
    const auto& texts = state["texts"];
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  std::string Prefs() const {
    std::ifstream file(dir + "/data/prefs.json");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::string dir;
};

TEST_F(UiDriveTest, SettingsLanguageAndNameWorkByTapsAndLastAcrossARestart) {
  auto run = Drive(R"(until control settings
tap settings
wait 0.6
state
tap music
tap vibration
tap language
wait 0.6
tap German
tap ok
wait 0.6
state
tap profile
wait 0.6
tap name_clear
tap ok
wait 0.2
state
tap name
type Anna
tap avatar_panda
tap ok
wait 0.6
state
)");
  ASSERT_EQ(run.size(), 24u);
  const auto& english = run[3];
  EXPECT_EQ(english["dialogs"], nlohmann::json::array({"0003"}));
  for (const char* text : {"Settings", "Music", "Sound effects", "Vibration", "Language"}) {
    EXPECT_TRUE(Shows(english, text)) << text;
  }
  // A new player has been given a generated name.
  EXPECT_TRUE(std::any_of(english["texts"].begin(), english["texts"].end(),
                          [](const auto& t) { return t.template get<std::string>().starts_with("Player_"); }));
  // No addresses were given, so there are no policy links.
  EXPECT_FALSE(Offers(english, "privacy"));
  EXPECT_FALSE(Offers(english, "terms"));

  const auto& german = run[11];
  EXPECT_EQ(german["dialogs"], nlohmann::json::array({"0003"}));
  for (const char* text : {"Einstellungen", "Musik", "Soundeffekte", "Vibration", "Sprache"}) {
    EXPECT_TRUE(Shows(german, text)) << text;
  }
  for (const char* text : {"Settings", "Music", "Sound effects", "Language"}) EXPECT_FALSE(Shows(german, text)) << text;

  const auto& refused = run[17];
  EXPECT_EQ(refused["dialogs"], nlohmann::json::array({"0003", "0301"}));
  EXPECT_TRUE(Shows(refused, "Bitte gib einen Namen ein."));

  const auto& saved = run[23];
  EXPECT_EQ(saved["dialogs"], nlohmann::json::array({"0003"}));
  EXPECT_TRUE(Shows(saved, "Anna"));
  EXPECT_TRUE(saved["errors"].empty()) << saved["errors"].dump();
  const std::string prefs = Prefs();
  for (const char* kept : {R"("Mute.Music": 1)", R"("Mute.Shock": 1)", R"("Mute.Sound": 0)",
                           R"("LanguageKey": "German")", R"("_UserName": "Anna")", R"("_UserAvatar": "panda")"}) {
    EXPECT_NE(prefs.find(kept), std::string::npos) << kept << " in " << prefs;
  }

  // After a restart the dialogs open in German with the new name, and the music switch stands off: one tap
  // turns the music back on.
  auto again = Drive("until control settings\ntap settings\nwait 0.6\nstate\ntap music\n");
  ASSERT_EQ(again.size(), 5u);
  EXPECT_TRUE(Shows(again[3], "Einstellungen"));
  EXPECT_TRUE(Shows(again[3], "Anna"));
  EXPECT_NE(Prefs().find(R"("Mute.Music": 0)"), std::string::npos);
}

TEST_F(UiDriveTest, APolicyLinkShowsOnlyWithItsAddress) {
  auto run = Drive("until control settings\ntap settings\nwait 0.6\nstate\n",
                   {"--privacy-url", "https://example.org/privacy"});
  ASSERT_EQ(run.size(), 4u);
  EXPECT_TRUE(Offers(run[3], "privacy"));
  EXPECT_FALSE(Offers(run[3], "terms"));
}

TEST_F(UiDriveTest, DialogsOpenByTheirWholeNicknameAndCloseAllAtOnce) {
  const Result r = RunProgram(
      {std::string(LARDER_BUILD_DIR) + "/larder-drive", "--data-dir", dir + "/data", "--scene", "DialogSample"},
      {"LANG=C", "-LANGUAGE"},
      "wait 0.5\nlist dialogs\nopen 0003\nopen 0004\nclose\nwait 0.6\nstate\nopen 000\n"
      "open 0003 x\nlist things\nlist scenes\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<nlohmann::json> replies;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(replies.size(), 11u);
  const auto& listed = replies[1]["names"];
  EXPECT_NE(std::find(listed.begin(), listed.end(), "0003 SettingDialog"), listed.end()) << listed.dump();
  EXPECT_EQ(replies[2]["dialogs"], nlohmann::json::array({"0003"}));
  EXPECT_EQ(replies[3]["dialogs"], nlohmann::json::array({"0003", "0004"}));
  EXPECT_TRUE(replies[6]["dialogs"].empty()) << replies[6].dump();
  // A part of a nickname opens nothing, and a wrong form says what it takes.
  const std::pair<size_t, const char*> refused[] = {
      {7, "this scene lists no dialog 000"}, {8, "open takes NICK"}, {9, "list takes scenes or dialogs"}};
  for (const auto& [at, error] : refused) EXPECT_EQ(replies[at].value("error", ""), error) << replies[at].dump();
  const auto& scenes = replies[10]["names"];
  for (const char* scene : {"MainScene", "GameScene", "DialogSample"}) {
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), scene), scenes.end()) << scene;
  }
}

}  // namespace
}  // namespace larder::testing
