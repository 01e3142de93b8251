#include <filesystem>

#include <gtest/gtest.h>

#include "data_world.h"
#include "engine/log.h"

namespace larder::testing {
namespace {

class RecordStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::ClearErrors(); }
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
  };
  game.Start();
  game.Records().levelRecords->JumpToLvIdx(7);
  game.Stop();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    engine::Log::ClearErrors();
    game.WriteSave("LevelRecords", c.content);
    game.Start();
    EXPECT_EQ(game.Records().levelRecords->levelidx, 0);
    EXPECT_EQ(game.ReadSave("LevelRecords.bad"), c.content);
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

TEST_F(RecordStoreTest, NullMissingAndForeignTypeLoadQuietly) {
  game.WriteSave("LevelRecords", Saved("null"));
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
  EXPECT_TRUE(game.HasSave("app.firstStart.bad"));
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
