#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/config/rows/wheel_rows.h"
#include "data/config/tables/table_manager.h"
#include "data/records/liveops/speed_racing_record.h"
#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data_world.h"
#include "engine/files.h"
#include "engine/log.h"

namespace larder::testing {
namespace {

class RecordStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::ClearErrors();
    engine::SaveHealth::Reset();
  }
  DataWorld game;
};

TEST_F(RecordStoreTest, FirstStartGrantsCoinsAndFourLivesOnceAndWritesTheExactFormat) {
  game.Start(500);
  auto& records = game.Records();
  EXPECT_TRUE(records.IsFirstStart());
  EXPECT_EQ(records.resRecords->GetCashNum(), 500);
  EXPECT_EQ(records.lifeRecords->GetLifeNum(), 4);
  EXPECT_EQ(game.ReadSave("app.firstStart"), Saved("true"));
  EXPECT_EQ(game.ReadSave("ResRecords"),
            Saved(R"({"idNumArr":[{"id":"tol_01","num":500},{"id":"tol_02","num":4}],"OnResUpdateEvent":{},)"
                  R"("$type":"ResRecords"})"));
  EXPECT_EQ(game.ReadSave("TimeRecords"),
            Saved(R"({"times":[{"id":"_PassKey","startTimeString":"2026-01-05 09:00:00",)"
                  R"("finishTimeString":"2026-01-12 09:00:00","state":"Working","autoRemove":false,)"
                  R"("listener":null,"userObject":null},{"id":"LifeRecover","startTimeString":"2026-01-05 09:00:00",)"
                  R"("finishTimeString":"2026-01-05 09:30:00","state":"Working","autoRemove":false,)"
                  R"("listener":null,"userObject":null}],)"
                  R"("OnTimeUpdateEvent":{"m_PersistentCalls":{"m_Calls":[]}},"$type":"TimeRecords"})"));
  // The first-start moment is on disk at once, not only at quit.
  engine::Prefs prefs;
  prefs.Open(game.dir + "/prefs.json");
  EXPECT_EQ(prefs.GetString("app.firstStartTime"), "2026-01-05 09:00:00");

  EXPECT_TRUE(records.lifeRecords->SpendLife(1));
  EXPECT_EQ(game.ReadSave("LifeRecords"), Saved(R"({"OnLifeUpdateEvent":{},"$type":"LifeRecords"})"));
  EXPECT_EQ(game.ReadSave("LifeRecords").size(), 3u + 46u);

  game.Restart();
  EXPECT_FALSE(game.Records().IsFirstStart());
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 500);
  EXPECT_EQ(game.Records().lifeRecords->GetLifeNum(), 3);
  EXPECT_EQ(game.Records().GetFirstStartTime().Format(), "2026-01-05 09:00:00");
}

// The preferences file of a player who has played a while is cut: its settings start afresh, but the player is
// not new. The loading scene still sends them home, and the first-start moment is set once more, so that what is
// timed from it (the newcomer's pack) ends again instead of reading "now" at every start.
TEST_F(RecordStoreTest, APlayerWhosePreferencesWereLostIsStillKnownAsReturning) {
  game.Start();
  game.Records().levelRecords->JumpToLvIdx(23);
  game.Stop();
  const std::string cut = R"({"FirstLoading": 1, "app.firstStartTime": "2025-)";
  {
    std::ofstream(game.dir + "/prefs.json", std::ios::binary) << cut;
  }
  engine::Log::ClearErrors();
  game.Start();
  EXPECT_FALSE(game.Records().IsFirstStart());
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 500);
  ASSERT_EQ(engine::Log::Errors().size(), 1u);
  EXPECT_NE(engine::Log::Errors()[0].find("prefs.json do not parse"), std::string::npos) << engine::Log::Errors()[0];
  engine::Prefs prefs;
  prefs.Open(game.dir + "/prefs.json");
  EXPECT_EQ(prefs.GetInt("FirstLoading"), 1);
  EXPECT_EQ(prefs.GetString("app.firstStartTime"), "2026-01-05 09:00:00");
  // Said as it stands, a preference is left alone: no won level is claimed for a player who has none.
  game.Stop();
  {
    std::ofstream(game.dir + "/prefs.json", std::ios::binary) << R"({"FirstLoading": 0})";
  }
  game.Start();
  prefs.Open(game.dir + "/prefs.json");
  EXPECT_EQ(prefs.GetInt("FirstLoading", -1), 0);
}

// A week after the first start the preferences are emptied, cut, null or a folder: the first-start moment comes
// back from the save folder, so the newcomer's pack, timed from it, does not open a new window.
TEST_F(RecordStoreTest, TheFirstStartMomentOutlivesLostPreferences) {
  game.Start();
  game.Stop();
  const std::vector<std::function<void(const std::string&)>> damages = {
      [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); },
      [](const std::string& p) { std::ofstream(p, std::ios::binary) << R"({"app.firstStartTime": "20)"; },
      [](const std::string& p) { std::ofstream(p, std::ios::binary) << "null"; },
      [](const std::string& p) {
        std::filesystem::remove(p);
        std::filesystem::create_directory(p);
      },
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    SCOPED_TRACE(i);
    game.clock->Set(engine::LocalTime::FromCivil(2026, 1, 12 + static_cast<int>(i), 10, 0, 0));
    const std::string prefs = game.dir + "/prefs.json";
    std::filesystem::remove_all(prefs + ".bad");
    damages[i](prefs);
    game.Start();
    EXPECT_FALSE(game.Records().IsFirstStart());
    EXPECT_EQ(game.Records().GetFirstStartTime().Format(), "2026-01-05 09:00:00");
    game.Stop();
  }
}

TEST_F(RecordStoreTest, ClearMakesTheNextStartAFirstStartAgain) {
  game.Start();
  game.Records().resRecords->AddCash(250, false);
  game.Records().levelRecords->GenNextLevelData();
  game.Records().Clear();
  EXPECT_EQ(game.ReadSave("app.firstStart"), Saved("false"));
  game.Restart();
  EXPECT_TRUE(game.Records().IsFirstStart());
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 500);
  EXPECT_EQ(game.Records().levelRecords->levelidx, 0);
}

TEST_F(RecordStoreTest, EachDamagedFileIsKeptAsideLoggedAndHarmsNoOtherRecord) {
  struct Case {
    const char* kind;
    std::string content;
  };
  const std::string good = Saved(R"({"levelidx":7,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})");
  const std::vector<Case> cases = {
      {"empty", ""},
      {"cut", good.substr(0, good.size() / 2)},
      {"wrong types", Saved(R"({"levelidx":"seven","$type":"LevelRecords"})")},
      {"huge", std::string(size_t{5} * 1024 * 1024, ' ') + "{}"},
      {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
      {"not an object", Saved("[1,2,3]")},
      {"unknown type", Saved(R"({"levelidx":7,"$type":"SomethingElse"})")},
      {"bad escape", Saved(R"({"levelidx":7,"x":"\q"})")},
      {"null", Saved("null")},
  };
  game.Start();
  game.Records().levelRecords->JumpToLvIdx(7);
  game.Stop();
  int copies = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    engine::Log::ClearErrors();
    game.WriteSave("LevelRecords", c.content);
    game.Start();
    EXPECT_EQ(game.Records().levelRecords->levelidx, 0);
    // Each damaged file goes to a name of its own: no later copy overwrites an earlier one.
    ++copies;
    EXPECT_EQ(game.ReadSave(copies == 1 ? "LevelRecords.bad" : "LevelRecords.bad." + std::to_string(copies)),
              c.content);
    ASSERT_FALSE(engine::Log::Errors().empty());
    EXPECT_NE(engine::Log::Errors().back().find("LevelRecords"), std::string::npos);
    // The other records load as they were, and nothing is granted again.
    EXPECT_EQ(game.Records().resRecords->GetCashNum(), 500);
    EXPECT_FALSE(game.Records().IsFirstStart());
    // The next save replaces the damaged file with a sound one.
    game.Records().levelRecords->GenNextLevelData();
    game.Restart();
    EXPECT_EQ(game.Records().levelRecords->levelidx, 1);
    game.Stop();
  }
}

TEST_F(RecordStoreTest, MissingAndForeignTypeLoadQuietly) {
  game.WriteSave("StarRecords", R"({"starCount":4,"$type":"LevelRecords"})");  // no mark, a known type
  game.Start();
  EXPECT_EQ(game.Records().levelRecords->levelidx, 0);
  EXPECT_EQ(game.Records().starRecords->starCount, 4);
  EXPECT_FALSE(game.HasSave("LevelRecords.bad"));
  EXPECT_FALSE(game.HasSave("StarRecords.bad"));
  EXPECT_TRUE(engine::Log::Errors().empty());
}

TEST_F(RecordStoreTest, AFailedWriteKeepsTheOldFileAndTheNextSaveCatchesUp) {
  game.Start();
  const std::string before = game.ReadSave("ResRecords");
  std::filesystem::create_directory(game.saves + "/ResRecords.tmp");  // the temporary file cannot be made
  game.Records().resRecords->AddCash(100, false);
  EXPECT_EQ(game.ReadSave("ResRecords"), before);
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 600);
  EXPECT_FALSE(engine::Log::Errors().empty());
  std::filesystem::remove(game.saves + "/ResRecords.tmp");
  game.Records().resRecords->AddCash(1, false);
  game.Restart();
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 601);
}

TEST_F(RecordStoreTest, AWriteKilledHalfwayLeavesTheOldFile) {
  game.Start();
  game.Records().resRecords->AddCash(40, false);
  game.Stop();
  // A kill during a save leaves at most a stray temporary file; the record itself is the last whole one.
  game.WriteSave("ResRecords.tmp", Saved(R"({"idNumArr":[{"id":"tol_01","nu)"));
  game.Start();
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 540);
  EXPECT_TRUE(engine::Log::Errors().empty());
}

TEST_F(RecordStoreTest, ADamagedFirstStartFlagGrantsNothingAgain) {
  game.Start();
  game.Records().resRecords->SpendCash(200, nullptr, nullptr);
  game.Stop();
  game.WriteSave("app.firstStart", "tr");
  game.Start();
  EXPECT_FALSE(game.Records().IsFirstStart());
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 300);
  EXPECT_EQ(game.ReadSave("app.firstStart.bad"), "tr");
  // Repaired once: the flag is whole again, and the next start neither reports it nor grants anything.
  EXPECT_EQ(game.ReadSave("app.firstStart"), Saved("true"));
  engine::Log::ClearErrors();
  game.Restart();
  EXPECT_TRUE(engine::Log::Errors().empty());
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 300);
  EXPECT_FALSE(game.HasSave("app.firstStart.bad.2"));
}

TEST_F(RecordStoreTest, ADamagedRecordIsRepairedOnceAndItsCopiesAreNeverOverwritten) {
  // A record read by a later folder on its own, like the decoration lessons' record.
  game.Start();
  game.Stop();
  for (const std::string& damage : {std::string(), Saved(R"({"levelidx":3,"show)")}) {
    SCOPED_TRACE(damage.size());
    game.WriteSave("LevelRecords", damage);
    engine::Log::ClearErrors();
    game.Start();
    EXPECT_EQ(engine::Log::Errors().size(), 1u);
    // The record on disk is a whole fresh one at once, before anything changes it.
    EXPECT_EQ(game.ReadSave("LevelRecords"),
              Saved(R"({"levelidx":0,"showLevel":0,"victorycount_streak":0,"$type":"LevelRecords"})"));
    engine::Log::ClearErrors();
    game.Restart();
    EXPECT_TRUE(engine::Log::Errors().empty());
    game.Stop();
  }
  EXPECT_EQ(game.ReadSave("LevelRecords.bad"), "");
  EXPECT_EQ(game.ReadSave("LevelRecords.bad.2"), Saved(R"({"levelidx":3,"show)"));
}

TEST_F(RecordStoreTest, ASaveThatBecameAFolderIsMovedAsideAndWrittenAnew) {
  game.Start();
  game.Records().levelRecords->JumpToLvIdx(7);
  game.Stop();
  // The folder may also turn up while the game runs: every later save of the record would fail.
  int won = 7;
  for (const bool whileRunning : {false, true}) {
    SCOPED_TRACE(whileRunning);
    std::filesystem::remove_all(game.saves + "/LevelRecords.bad");
    if (whileRunning) game.Start();
    std::filesystem::remove(game.saves + "/LevelRecords");
    std::filesystem::create_directories(game.saves + "/LevelRecords/inner");
    if (!whileRunning) game.Start();
    EXPECT_EQ(game.Records().levelRecords->levelidx, whileRunning ? won : 0);
    game.Records().levelRecords->GenNextLevelData();
    EXPECT_TRUE(std::filesystem::is_directory(game.saves + "/LevelRecords.bad/inner"));
    won = game.Records().levelRecords->levelidx;
    game.Restart();
    EXPECT_EQ(game.Records().levelRecords->levelidx, won);
    game.Stop();
  }
}

TEST_F(RecordStoreTest, NumbersOutOfRangeAreClampedWhenTheyLoadWithOneLineEach) {
  game.Start();
  game.Stop();
  game.WriteSave("ResRecords", Saved(R"({"idNumArr":[{"id":"tol_01","num":-1000},{"id":"tol_02","num":3}],)"
                                     R"("$type":"ResRecords"})"));
  game.WriteSave("LevelRecords", Saved(R"({"levelidx":-7,"showLevel":0,"victorycount_streak":-2})"));
  game.WriteSave("StarRecords", Saved(R"({"starCount":-5,"totalStarCount":12})"));
  engine::Log::ClearErrors();
  game.Start();
  auto& records = game.Records();
  EXPECT_EQ(records.resRecords->GetCashNum(), 0);
  EXPECT_EQ(records.resRecords->GetResNum("tol_02"), 3);
  EXPECT_EQ(records.levelRecords->levelidx, 0);
  EXPECT_EQ(records.levelRecords->GetCurrentLevelName(), 1);
  EXPECT_EQ(records.levelRecords->GetCurLevelId(), "lv_1");
  EXPECT_EQ(records.levelRecords->victorycount_streak, 0);
  EXPECT_EQ(records.starRecords->starCount, 0);
  EXPECT_EQ(records.starRecords->totalStarCount, 12);
  records.resRecords->AddCash(50, false);
  EXPECT_EQ(records.resRecords->GetCashNum(), 50);
  const auto& errors = engine::Log::Errors();
  ASSERT_EQ(errors.size(), 4u);
  // In the load's order: the inventory, the stars, the levels.
  EXPECT_NE(errors[0].find("ResRecords: the count of tol_01 is -1000"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("StarRecords: starCount is -5"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("LevelRecords: levelidx is -7"), std::string::npos) << errors[2];
  EXPECT_NE(errors[3].find("LevelRecords: victorycount_streak is -2"), std::string::npos) << errors[3];
  // Written back mended: the next start has nothing to say.
  engine::Log::ClearErrors();
  game.Restart();
  EXPECT_TRUE(engine::Log::Errors().empty());
  EXPECT_EQ(game.Records().levelRecords->levelidx, 0);

  // A number no field can hold says so, and is brought into range like the others, keeping the rest.
  game.Stop();
  game.WriteSave("LevelRecords", Saved(R"({"levelidx":3000000000,"victorycount_streak":2})"));
  engine::Log::ClearErrors();
  game.Start();
  ASSERT_EQ(engine::Log::Errors().size(), 2u);
  EXPECT_NE(engine::Log::Errors()[0].find("LevelRecords: levelidx is 3000000000, beyond what a whole number holds"),
            std::string::npos)
      << engine::Log::Errors()[0];
  EXPECT_NE(engine::Log::Errors()[1].find("LevelRecords: levelidx is 2147483647, outside 0 to"), std::string::npos)
      << engine::Log::Errors()[1];
  EXPECT_EQ(game.Records().levelRecords->victorycount_streak, 2);
}

// A sound timer read under a clock set back (it was started a day "later") is mended as damage is, but it is no
// damage: the start logs no error.
TEST_F(RecordStoreTest, ATimerSetUnderALaterClockEndsWithinItsRuleWithoutAnError) {
  game.Start();
  game.Stop();
  auto held = nlohmann::json::parse(game.ReadSave("TimeRecords").substr(3));
  held.merge_patch(nlohmann::json::parse(R"({"times":[{"id":"LifeRecover","startTimeString":"2026-01-06 09:00:00",)"
                                         R"("finishTimeString":"2026-01-06 09:20:00","state":"Working"}]})"));
  game.WriteSave("TimeRecords", Saved(held.dump()));
  engine::Log::ClearErrors();
  game.Start();
  EXPECT_TRUE(engine::Log::Errors().empty()) << engine::Log::Errors()[0];
  const double left = game.Records().timeRecords->GetRecords("LifeRecover")->GetLeftTime();
  EXPECT_GT(left, 0.0);
  EXPECT_LE(left, 1800.0);
}

// Each damaged save, through the game's own start: the value lands inside what the game and its tables allow, one
// line names the file and the field, and the mended record is what the next start reads.
TEST_F(RecordStoreTest, DamagedNumbersInEveryRecordLandInRangeWithOneLineNamingFileAndField) {
  struct Damage {
    const char* file;
    const char* fields;  // merged into the file the first start wrote, or the file's whole content
    const char* logged;
    std::function<void(RecordMgr&)> check;
  };
  const std::vector<Damage> cases = {
      {"TimeRecords",
       R"({"times":[{"id":"_PassKey","startTimeString":"2026-01-05 09:00:00","finishTimeString":"2026-03-01 00:00:00",)"
       R"("state":"Working"},{"id":"LifeRecover","startTimeString":"2026-01-06 09:00:00",)"
       R"("finishTimeString":"2026-01-06 09:30:00","state":"Working"}]})",
       "TimeRecords: the timer _PassKey's length in seconds is 4719600, outside 0 to 604800",
       [](RecordMgr& m) {
         EXPECT_EQ(m.timeRecords->GetRecords("_PassKey")->GetFinishDateTime().Format(), "2026-01-12 09:00:00");
         // Started "tomorrow": it still ends within its half hour from now.
         EXPECT_LE(m.timeRecords->GetRecords("LifeRecover")->GetLeftTime(), 1800.0);
       }},
      {"TimeRecords",
       R"({"times":[{"id":"LifeRecover","startTimeString":"2026-01-05 09:00:00",)"
       R"("finishTimeString":"2026-01-05 08:00:00","state":"Working"}]})",
       "TimeRecords: the timer LifeRecover's length in seconds is -3600, outside 0",
       [](RecordMgr& m) {
         // The end is kept: the life was due and the lives are full again.
         EXPECT_EQ(m.lifeRecords->GetLifeNum(), 5);
       }},
      {"DailyCountRecords",
       R"({"dailyCountList":[{"id":"video_power","lastDate":"2026-01-05","todayCount":99,"maxTodayCount":5},)"
       R"({"id":"free_coins","lastDate":"2026-01-05","todayCount":-3,"maxTodayCount":-1}]})",
       "DailyCountRecords: video_power's todayCount is 99",
       [](RecordMgr& m) {
         EXPECT_EQ(m.dailyCountRecords->GetDailyCountData("video_power", false)->todayCount, 5);
         EXPECT_EQ(m.dailyCountRecords->GetDailyCountData("free_coins", false)->todayCount, 0);
         EXPECT_EQ(m.dailyCountRecords->GetDailyCountData("free_coins", false)->maxTodayCount, 0);
       }},
      {"PassRecords", R"({"keyCount":-4,"showKeyCount":9})", "PassRecords: keyCount is -4",
       [](RecordMgr& m) {
         EXPECT_EQ(m.passRecords->keyCount, 0);
         EXPECT_EQ(m.passRecords->showKeyCount, 0);
       }},
      {"PiggyBankRecord", R"({"gold":2000000000,"goldOld":-5})", "PiggyBankRecord: gold is 2000000000",
       [](RecordMgr& m) {
         ASSERT_GT(m.piggyBankRecord->A2(), 0);
         EXPECT_EQ(m.piggyBankRecord->gold, m.piggyBankRecord->A2());
         EXPECT_EQ(m.piggyBankRecord->goldOld, 0);
       }},
      {"CollectRecords", R"({"colCount":-2,"showColCount":3})", "CollectRecords: colCount is -2",
       [](RecordMgr& m) { EXPECT_EQ(m.collectRecords->showColCount, 0); }},
      {"CollectRecords", R"({"colCount":99999999999})", "CollectRecords: colCount is 99999999999",
       [](RecordMgr& m) {
         const int chain = ChainGoals(MainRows<CollectionJson>());
         ASSERT_GT(chain, 0);
         EXPECT_EQ(m.collectRecords->colCount, chain);
       }},
      {"VictoryRecords", R"({"victoryCount":-1})", "VictoryRecords: victoryCount is -1",
       [](RecordMgr& m) { EXPECT_EQ(m.victoryRecords->victoryCount, 0); }},
      {"KingTreasureRecords", R"({"step":500})", "KingTreasureRecords: step is 500",
       [](RecordMgr& m) {
         EXPECT_EQ(m.kingTreasureRecords->step, static_cast<int>(m.kingTreasureRecords->GetKingTreasureSteps().size()));
       }},
      {"StarExchangeRecords", R"({"step":-3,"star":-9})", "StarExchangeRecords: step is -3",
       [](RecordMgr& m) { EXPECT_EQ(m.starExchangeRecords->star, 0); }},
      {"WeekRankRecords", R"({"rank":5000,"lastRank":-1})", "WeekRankRecords: rank is 5000",
       [](RecordMgr& m) {
         EXPECT_EQ(m.weekRank->rank, WeekRankRecords::kLastPlace);
         EXPECT_EQ(m.weekRank->lastRank, 0);
       }},
      {"LightningChallengeRecords", R"({"userStar":-5,"lastRank":40})", "LightningChallengeRecords: userStar is -5",
       [](RecordMgr& m) {
         EXPECT_EQ(m.lightningChallenge->userStar, 0);
         EXPECT_EQ(m.lightningChallenge->lastRank, 1);
       }},
      {"IslandActivityRecord", R"({"userLevel":12,"lastRank":9})", "IslandActivityRecord: userLevel is 12",
       [](RecordMgr& m) {
         EXPECT_EQ(m.islandRecord->userLevel, IslandActivityRecord::kWins);
         EXPECT_EQ(m.islandRecord->lastRank, IslandActivityRecord::kWins);
       }},
      {"SignRecords", R"({"signCount":-3})", "SignRecords: signCount is -3",
       [](RecordMgr& m) { EXPECT_EQ(m.signRecords->signCount, 0); }},
      {"FlowerPassRecord", R"({"waterDrop":-1,"showWaterDrop":4})", "FlowerPassRecord: waterDrop is -1",
       [](RecordMgr&) { EXPECT_EQ(FlowerPassRecord::Load().showWaterDrop, 0); }},
      {"DailyTasksRecord", R"({"_taskValue":-10})", "DailyTasksRecord: _taskValue is -10",
       [](RecordMgr&) { EXPECT_EQ(RecordMgr::GetDailyTasksRecord()->_taskValue, 0); }},
      {"PassRecords",
       R"({"unlockPass":["1","99","1","2"],"takePass":["x"],"takePassVip":["2","2"],"passWheel":{"id":"nope"},)"
       R"("currentJsonId":"77"})",
       "PassRecords: unlockPass holds 99, 1, not in its table or repeated; dropped",
       [](RecordMgr& m) {
         EXPECT_EQ(m.passRecords->unlockPass, (std::vector<std::string>{"1", "2"}));
         EXPECT_TRUE(m.passRecords->takePass.empty());
         EXPECT_EQ(m.passRecords->takePassVip, std::vector<std::string>{"2"});
         ASSERT_NE(m.passRecords->passWheel, nullptr);
         EXPECT_EQ(m.passRecords->passWheel->id, "1");
         // The next tier after the two unlocked ones, as an unlock would have set it.
         EXPECT_EQ(m.passRecords->currentJsonId, "3");
         // The claim pays the unlocked tiers, each once.
         EXPECT_EQ(m.passRecords->GetPassCount(), 2);
       }},
      {"FlowerPassRecord", R"({"waterDrop":999999,"showWaterDrop":999999,"unlocks":[1,1,500,2],"takeRewards":[-3]})",
       "FlowerPassRecord: waterDrop is 999999",
       [](RecordMgr&) {
         FlowerPassRecord& pass = FlowerPassRecord::Load();
         ASSERT_GT(FlowerPassRecord::GetMaxWaterDrop(), 0);
         EXPECT_EQ(pass.waterDrop, FlowerPassRecord::GetMaxWaterDrop());
         EXPECT_EQ(pass.showWaterDrop, pass.waterDrop);
         EXPECT_EQ(pass.unlocks, (std::vector<int>{1, 2}));
         EXPECT_TRUE(pass.takeRewards.empty());
       }},
      {"StarRecords", R"({"starWheel":{"wheel":999}})",
       "StarRecords: starWheel.wheel is 999, not in its table; set to 1",
       [](RecordMgr& m) {
         ASSERT_NE(m.starRecords->starWheel, nullptr);
         EXPECT_EQ(m.starRecords->starWheel->wheel, 1);
       }},
      {"ThemeEleRecord", R"({"keyVals":[{"key":"role_01","value":"1"},{"key":"subele_01","value":"99"}]})",
       "ThemeEleRecord: subele_01's level is 99, outside -1 to 4",
       [](RecordMgr& m) {
         EXPECT_EQ(m.themeEleRecord->GetValueInt("subele_01", 0), 4);
         EXPECT_EQ(m.themeEleRecord->GetValueInt("role_01", 0), 1);
       }},
      // Beyond a whole number's range it would read as level 0.
      {"ThemeEleRecord", R"({"keyVals":[{"key":"subele_01","value":"99999999999"}]})",
       "ThemeEleRecord: subele_01's level is 99999999999, outside -1 to 4",
       [](RecordMgr& m) { EXPECT_EQ(m.themeEleRecord->GetValueInt("subele_01", 0), 4); }},
      // One number beyond what its field holds costs the record nothing else; nor does a null in a number's place.
      {"ResRecords", R"({"idNumArr":[{"id":"tol_01","num":99999999999},{"id":"tol_03","num":2}]})",
       "ResRecords: idNumArr[0].num is 99999999999, beyond what a whole number holds; read as 2147483647",
       [](RecordMgr& m) {
         EXPECT_EQ(m.resRecords->GetCashNum(), std::numeric_limits<int>::max());
         EXPECT_EQ(m.resRecords->GetResNum("tol_03"), 2);
       }},
      // Written with a point, a whole number within range is itself, not the type's end.
      {"ResRecords", R"({"idNumArr":[{"id":"tol_01","num":5.0},{"id":"tol_03","num":-0.0}]})",
       "ResRecords: idNumArr[0].num is 5.0, a whole number written with a point; read as 5",
       [](RecordMgr& m) {
         EXPECT_EQ(m.resRecords->GetCashNum(), 5);
         EXPECT_EQ(m.resRecords->GetResNum("tol_03"), 0);
       }},
      // A state by a number it has no name for would be written back as a text no read accepts.
      {"TimeRecords",
       R"({"times":[{"id":"tol_04","startTimeString":"2026-01-05 09:00:00","finishTimeString":"2026-01-05 11:00:00",)"
       R"("state":99}]})",
       "TimeRecords: times[0].state is 99, not one of its names; left at None",
       [](RecordMgr& m) {
         ASSERT_NE(m.timeRecords->GetRecords("tol_04"), nullptr);
         EXPECT_EQ(m.timeRecords->GetRecords("tol_04")->GetFinishDateTime().Format(), "2026-01-05 11:00:00");
       }},
      // Home pays a chest for every goal the count fills: at the type's end it would pay for ever.
      {"StarRecords", R"({"starCount":99999999999,"showStarCount":-1e30})",
       "StarRecords: starCount is 99999999999, beyond what a whole number holds; read as 2147483647",
       [](RecordMgr& m) {
         int chain = 0;
         for (const auto& row : *MainRows<StarJson>()) chain += row->mu;
         ASSERT_GT(chain, 0);
         EXPECT_EQ(m.starRecords->starCount, chain);
         EXPECT_EQ(m.starRecords->showStarCount, 0);
       }},
      {"LevelRecords", R"({"levelidx":23,"showLevel":null})", "LevelRecords: showLevel is null, not a number",
       [](RecordMgr& m) { EXPECT_EQ(m.levelRecords->levelidx, 23); }},
      {"LevelRecords", R"({"levelidx":-1e30})", "LevelRecords: levelidx is -1e+30, beyond what a whole number holds",
       [](RecordMgr& m) { EXPECT_EQ(m.levelRecords->levelidx, 0); }},
      {"DailyTasksRecord", R"({"currentTaskId":42})",
       "DailyTasksRecord: currentTaskId is 42, not in its table; set to 1",
       [](RecordMgr&) { EXPECT_EQ(RecordMgr::GetDailyTasksRecord()->currentTaskId, 1); }},
      // Unlimited lives to the year 2099 end within what every timed grant of the tables, once a day for a year,
      // adds up to; a year-long run of extra time that began long ago and has two hours left is no damage.
      {"TimeRecords",
       R"({"times":[{"id":"tol_02","startTimeString":"2026-01-05 08:00:00","finishTimeString":"2099-01-01 00:00:00",)"
       R"("state":"Working"},{"id":"tol_04","startTimeString":"2025-01-01 00:00:00",)"
       R"("finishTimeString":"2026-01-05 11:00:00","state":"Working"}]})",
       "TimeRecords: the timer tol_02's seconds left is",
       [](RecordMgr& m) {
         const double left = m.timeRecords->GetRecords("tol_02")->GetLeftTime();
         EXPECT_GT(left, 300 * 86400.0);
         EXPECT_LT(left, 420 * 86400.0);
         EXPECT_TRUE(m.lifeRecords->IsUnlimitUseTime());
         EXPECT_EQ(m.timeRecords->GetRecords("tol_04")->GetFinishDateTime().Format(), "2026-01-05 11:00:00");
         EXPECT_EQ(m.timeRecords->GetRecords("tol_04")->GetStartDateTime().Format(), "2025-01-01 00:00:00");
       }},
      {"SpeedRacingRecord", R"({"currentTaskId":7})", "SpeedRacingRecord: currentTaskId is 7, outside 0 to 2",
       [](RecordMgr&) { EXPECT_EQ(RecordMgr::GetSpeedRacingRecord()->currentTaskId, 2); }},
      {"SpeedRacingRecord", R"({"currentTaskId":-1,"_stepRecords":[{"sid":1,"count":-6}]})",
       "SpeedRacingRecord: currentTaskId is -1",
       [](RecordMgr&) { EXPECT_EQ(RecordMgr::GetSpeedRacingRecord()->_stepRecords.at(0)->count, 0); }},
  };
  // The records read lazily are read at their first use.
  auto start = [&] {
    game.Start();
    FlowerPassRecord::Load();
    RecordMgr::GetDailyTasksRecord();
    RecordMgr::GetSpeedRacingRecord();
  };
  game.Start();
  game.Stop();
  const std::string pristine = game.dir + "-pristine";
  std::filesystem::copy(game.saves, pristine, std::filesystem::copy_options::recursive);
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.file);
    std::filesystem::remove_all(game.saves);
    std::filesystem::copy(pristine, game.saves, std::filesystem::copy_options::recursive);
    auto content = nlohmann::json::parse(damage.fields);
    if (game.HasSave(damage.file)) {
      auto held = nlohmann::json::parse(game.ReadSave(damage.file).substr(3));
      held.merge_patch(content);
      content = held;
    }
    game.WriteSave(damage.file, Saved(content.dump()));
    engine::Log::ClearErrors();
    start();
    const auto& errors = engine::Log::Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(std::string("Save file ") + damage.logged), std::string::npos) << errors[0];
    for (const std::string& error : errors) {
      EXPECT_NE(error.find(std::string("Save file ") + damage.file + ": "), std::string::npos) << error;
    }
    damage.check(game.Records());
    engine::Log::ClearErrors();
    game.Stop();
    start();
    EXPECT_TRUE(engine::Log::Errors().empty()) << engine::Log::Errors()[0];
    damage.check(game.Records());
    game.Stop();
  }
  std::filesystem::remove_all(pristine);
}

TEST_F(RecordStoreTest, SavesAFullDiskRefusedCatchUpByThemselvesAndAreLoggedOncePerEpisode) {
  std::vector<bool> told;
  const int listener = engine::SaveHealth::AddListener([&](bool failing) { told.push_back(failing); });
  game.Start();
  game.Records().resRecords->AddCash(5, false);
  const std::string before = game.ReadSave("ResRecords");
  const std::string beforeLevel = game.ReadSave("LevelRecords");
  // Neither temporary file can be made: every save of the two records fails, as on a full disk.
  std::filesystem::create_directory(game.saves + "/ResRecords.tmp");
  std::filesystem::create_directory(game.saves + "/LevelRecords.tmp");
  engine::Log::ClearErrors();
  for (int i = 0; i < 50; ++i) game.Records().resRecords->AddCash(1, false);
  game.Records().levelRecords->GenNextLevelData();
  game.Records().levelRecords->GenNextLevelData();
  game.Run(12);
  EXPECT_EQ(game.ReadSave("ResRecords"), before);
  EXPECT_EQ(game.ReadSave("LevelRecords"), beforeLevel);
  EXPECT_EQ(engine::Log::Errors().size(), 2u);  // one line per file
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_TRUE(game.Records().Store().HasUnsaved());

  // Room again: within the retry's few seconds both files catch up, with nothing changed in between.
  std::filesystem::remove(game.saves + "/ResRecords.tmp");
  std::filesystem::remove(game.saves + "/LevelRecords.tmp");
  game.Run(RecordMgr::kRetrySeconds + 0.5);
  EXPECT_FALSE(game.Records().Store().HasUnsaved());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  game.Restart();
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 555);
  EXPECT_EQ(game.Records().levelRecords->levelidx, 2);
  engine::SaveHealth::RemoveListener(listener);
}

TEST_F(RecordStoreTest, AChangeMadeAsOneReachesTheDiskWholeAlsoWhenTheGameIsStoppedHalfway) {
  namespace fs = std::filesystem;
  game.Start();
  const std::string cash = game.ReadSave("ResRecords");
  const std::string level = game.ReadSave("LevelRecords");
  {
    SaveGroup change;
    game.Records().resRecords->AddCash(5, false);
    game.Records().levelRecords->GenNextLevelData();
    EXPECT_EQ(game.ReadSave("ResRecords"), cash);
    EXPECT_EQ(game.ReadSave("LevelRecords"), level);
  }
  const std::string newCash = game.ReadSave("ResRecords");
  const std::string newLevel = game.ReadSave("LevelRecords");
  EXPECT_NE(newCash, cash);
  EXPECT_NE(newLevel, level);
  EXPECT_FALSE(fs::exists(game.saves + "/.group"));
  EXPECT_FALSE(fs::exists(game.saves + "/.group.new"));
  game.Stop();

  // Stopped right after the change was made whole and before any file was put in place; another change was
  // still being written and is not whole.
  fs::create_directories(game.saves + "/.group");
  fs::create_directories(game.saves + "/.group.new");
  fs::rename(game.saves + "/ResRecords", game.saves + "/.group/ResRecords");
  fs::rename(game.saves + "/LevelRecords", game.saves + "/.group/LevelRecords");
  game.WriteSave("ResRecords", cash);
  game.WriteSave("LevelRecords", level);
  game.WriteSave(".group.new/StarRecords", Saved(R"({"starCount":999})"));
  const std::string stars = game.ReadSave("StarRecords");
  engine::Log::ClearErrors();
  game.Start();
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 505);
  EXPECT_EQ(game.Records().levelRecords->levelidx, 1);
  EXPECT_EQ(game.ReadSave("StarRecords"), stars);
  EXPECT_FALSE(fs::exists(game.saves + "/.group"));
  EXPECT_FALSE(fs::exists(game.saves + "/.group.new"));
  EXPECT_TRUE(engine::Log::Errors().empty());
}

TEST_F(RecordStoreTest, TimersTickOncePerSecondOfRealFrameTimeDroppingTheExcess) {
  game.Start();
  auto clip = game.Records().timeRecords->AddRecord("tol_03", 3600);
  engine::Node& owner = game.world->SceneRoot().AddChild("Button");
  int ticks = 0;
  clip->GetOnUpdateEvent().AddListener(owner, [&] { ++ticks; });
  game.world->Time().SetTimeScale(0);  // a tutorial pause stops the game clock, not the timers
  std::vector<int> seen;
  for (const double frame : {0.4, 0.7, 0.5, 1.5, 0.2}) {
    game.world->Tick(frame);
    seen.push_back(ticks);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2}));
}

// A record of a later folder, joining the load between the inventory and the lives.
class ProbeRecords : public RecordBase {
  LARDER_RECORD(ProbeRecords)

 public:
  int value = 0;
  bool cleared = false;
  void Clear() override { cleared = true; }
};
BOOST_DESCRIBE_STRUCT(ProbeRecords, (RecordBase), (value))
LARDER_RECORD_IO(ProbeRecords)

TEST_F(RecordStoreTest, LaterFoldersJoinTheLoadAtTheirStep) {
  std::vector<std::string> seen;
  RecordMgr::RegisterRecord(
      {.name = "ProbeRecords",
       .loadStep = 4,
       .clearStep = 55,
       .load = [] { return LoadRecord<ProbeRecords>(); },
       .postLoad =
           [&](RecordBase& r) {
             auto& m = *RecordMgr::Ins();
             seen.emplace_back(m.resRecords->OnResUpdateEvent ? "inventory loaded" : "inventory not yet");
             seen.emplace_back(m.lifeRecords->OnLifeUpdateEvent ? "lives loaded" : "lives not yet");
             static_cast<ProbeRecords&>(r).value += 1;
             r.Save();
           }});
  game.Start();
  game.Restart();
  ASSERT_NE(game.Records().Get<ProbeRecords>(), nullptr);
  EXPECT_EQ(game.Records().Get<ProbeRecords>()->value, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"inventory loaded", "lives not yet", "inventory loaded", "lives not yet"}));
  game.Records().Clear();
  EXPECT_TRUE(game.Records().Get<ProbeRecords>()->cleared);
  RecordMgr::ClearRegistrations();
}

TEST_F(RecordStoreTest, ASecondRecordManagerRemovesItselfWithoutLoading) {
  game.Start();
  game.Records().resRecords->AddCash(5, false);
  auto* first = &game.Records();
  game.world->Batch(
      [&] { game.world->SceneRoot().AddChild("Copy").Add<RecordMgr>(RecordMgrSettings{game.saves, 500}); });
  game.world->Tick(1.0 / 60);
  EXPECT_EQ(RecordMgr::Ins(), first);
  EXPECT_EQ(game.Records().resRecords->GetCashNum(), 505);
}

}  // namespace
}  // namespace larder::testing
