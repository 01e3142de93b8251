/*
 * Exercises file replacement, preferences, the setting aside of damaged files, save-failure
 * reports, the data folder lock and the opening of web addresses. The fixture gives each file test
 * an empty folder on the real disk. SaveHealth, Log and the address opener hold state shared by
 * the process, so the tests that rely on it reset it themselves.
 */
#include "engine/files.h"

#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/prefs.h"

using namespace engine;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    // The process id keeps test programs running side by side apart; a folder left by an earlier
    // run with the same id is removed before use.
    dir = (std::filesystem::temp_directory_path() / ("larder-files-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
  }
};

TEST_F(FilesTest, AtomicWriteReplacesWholeAndKeepsOldOnFailure) {
  const std::string file = dir + "/save";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  ASSERT_TRUE(WriteFileAtomic(file, "new content"));
  EXPECT_EQ(ReadFile(file).value_or(""), "new content");
  EXPECT_FALSE(FileExists(file + ".tmp"));
  // A folder where the temporary file should go makes the write fail; the old file stays.
  std::filesystem::create_directory(file + ".tmp");
  EXPECT_FALSE(WriteFileAtomic(file, "lost"));
  EXPECT_EQ(ReadFile(file).value_or(""), "new content");
}

TEST_F(FilesTest, BadCopyAndPrefsSurviveGarbage) {
  const std::string file = dir + "/prefs.json";
  ASSERT_TRUE(WriteFileAtomic(file, "{\"a\": 1, broken"));
  Prefs prefs;
  prefs.Open(file);
  EXPECT_FALSE(prefs.HasKey("a"));
  // Opening a file that does not parse keeps its bytes unchanged under the .bad name and starts
  // with no keys, so the Save below cannot destroy them.
  EXPECT_EQ(ReadFile(file + ".bad").value_or(""), "{\"a\": 1, broken");
  prefs.SetInt("FirstLoading", 1);
  prefs.SetFloat("Volume.Music", 0.5f);
  prefs.SetString("LanguageKey", "german");
  ASSERT_TRUE(prefs.Save());
  Prefs again;
  again.Open(file);
  EXPECT_EQ(again.GetInt("FirstLoading"), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("Volume.Music"), 0.5f);
  EXPECT_EQ(again.GetString("LanguageKey"), "german");
  EXPECT_EQ(again.GetInt("LanguageKey", 7), 7);  // wrong type reads as absent

  // Numbers past what a preference holds are pinned to its edge.
  ASSERT_TRUE(WriteFileAtomic(file, R"({"big": 1e308, "small": -1e308, "huge": 99999999999})"));
  // 1e308 fits a double but not a float, whose largest value is about 3.4e38, and 99999999999 is
  // past the int limit of 2147483647.
  Prefs extreme;
  extreme.Open(file);
  EXPECT_FLOAT_EQ(extreme.GetFloat("big"), std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(extreme.GetFloat("small"), -std::numeric_limits<float>::max());
  EXPECT_EQ(extreme.GetInt("huge"), std::numeric_limits<int>::max());
}

TEST_F(FilesTest, BadCopiesGoToFreeNamesAndAFolderIsMovedAsideWhole) {
  const std::string file = dir + "/LevelRecords";
  // Each round frees the plain name again, so three rounds fill .bad, .bad.2 and .bad.3 in order;
  // the numbering starts at 2.
  for (const char* content : {"first", "second", "third"}) {
    ASSERT_TRUE(WriteFileAtomic(file, content));
    ASSERT_TRUE(KeepBadCopy(file));
    EXPECT_FALSE(FileExists(file));
  }
  EXPECT_EQ(ReadFile(file + ".bad").value_or(""), "first");
  EXPECT_EQ(ReadFile(file + ".bad.2").value_or(""), "second");
  EXPECT_EQ(ReadFile(file + ".bad.3").value_or(""), "third");
  std::filesystem::create_directories(file + "/inner");
  EXPECT_EQ(KeepBadCopy(file).value_or(""), file + ".bad.4");
  EXPECT_TRUE(std::filesystem::is_directory(file + ".bad.4/inner"));
  EXPECT_TRUE(WriteFileAtomic(file, "sound"));
  // Past twenty kept copies the damaged file goes, rather than any copy being overwritten.
  for (int n = 5; n <= 20; ++n) ASSERT_TRUE(WriteFileAtomic(file + ".bad." + std::to_string(n), "kept"));
  // All twenty names are taken here, .bad and .bad.2 to .bad.20, so the call returns nothing and
  // the damaged file is deleted.
  EXPECT_FALSE(KeepBadCopy(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(ReadFile(file + ".bad").value_or(""), "first");
}

TEST_F(FilesTest, SaveHealthLogsOnceAnEpisodeAndTellsTheFirstFailureAndTheLastRecovery) {
  // The state is shared by the process, so a failure left by another test could silence the first
  // report here.
  SaveHealth::Reset();
  std::vector<bool> told;
  const int id = SaveHealth::AddListener([&](bool failing) { told.push_back(failing); });
  Log::ClearErrors();
  for (int i = 0; i < 100; ++i) SaveHealth::Failed("a", "Cannot write a.tmp: No space left on device");
  SaveHealth::Failed("b", "Cannot write b.tmp: No space left on device");
  EXPECT_EQ(Log::Errors().size(), 2u);
  EXPECT_NE(Log::Errors()[0].find("No space left on device"), std::string::npos);
  // Names are tracked apart: with a written and b still failing, the whole counts as failing, and
  // the listener hears false only once b is written too.
  SaveHealth::Written("a");
  EXPECT_TRUE(SaveHealth::Failing());
  SaveHealth::Written("b");
  SaveHealth::Written("b");
  EXPECT_FALSE(SaveHealth::Failing());
  // A new episode is logged and told again.
  SaveHealth::Failed("a", "Cannot write a.tmp: No space left on device");
  EXPECT_EQ(Log::Errors().size(), 3u);
  EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
  SaveHealth::RemoveListener(id);
  SaveHealth::Reset();
}

TEST_F(FilesTest, DataDirIsExclusiveAndDeviceIdStable) {
  std::string error;
  DataDir first;
  ASSERT_TRUE(first.Open(dir + "/data", error)) << error;
  DataDir second;
  // The first object still holds the folder here, and that is what makes the second Open fail.
  EXPECT_FALSE(second.Open(dir + "/data", error));
  EXPECT_NE(error.find("already"), std::string::npos);
  const std::string id = DeviceId(first);
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(DeviceId(first), id);
  EXPECT_EQ(id, [&] {
    std::string lower = id;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    return lower;
  }());
}

TEST(UrlTest, OnlyPlainWebAddressesAreOpened) {
  static std::vector<std::string> opened;
  SetUrlOpener([](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(OpenUrl("https://example.org/privacy"));
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(OpenUrl("https://example.org/a b"));
  EXPECT_FALSE(OpenUrl("--help"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
  // Takes the recording opener out again, so that later calls in the process no longer reach it.
  SetUrlOpener(nullptr);
}

}  // namespace
