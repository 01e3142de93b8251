/*
 * Checks how JsonMgr and the level manager JsonManager turn table texts into rows, find them by
 * position or id, link them to each other and report faults. To replace a table, a test stops the
 * world, writes the text and starts the world again, then asks for managers and rows afresh.
 * Validate returns the first fault as a text, or nothing when the tables pass.
 */
#include <gtest/gtest.h>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "data/config/rows/reward_rows.h"
#include "data/config/rows/small_rows.h"
#include "data/config/rows/tool_json.h"
#include "data/config/rows/wheel_rows.h"
#include "data/data_managers.h"
#include "data_world.h"

namespace larder::testing {
namespace {

class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  // Asks for the instance on each call, so it stays right after a Stop and Start; it needs a
  // running world.
  JsonMgr& Main() { return *JsonMgr::Ins(); }
  DataWorld game;
};

TEST_F(TablesTest, ShippedTablesPassEveryCheck) { EXPECT_EQ(ValidateDataTables(game.tables), std::nullopt); }

TEST_F(TablesTest, AListAndAnArrayObjectGiveTheSameRowsCachedOnce) {
  game.Stop();
  // A table may be a bare list, even after blanks, or an object holding the list under "array", as
  // the next one is. Unknown members such as "extra" are ignored.
  game.WriteTable("key", "  \n[{\"id\":\"key_001\",\"na\":\"Cup\"},{\"id\":\"key_009\"}]");
  game.WriteTable("player", R"({"array":[{"id":"p1","na":"Ada","extra":1},{"id":"p2"}]})");
  game.Start();
  auto* keys = Main().GetJsonObjectArray<KeyJson>();
  ASSERT_TRUE(keys);
  ASSERT_EQ(keys->size(), 2u);
  EXPECT_EQ((*keys)[0]->na, "Cup");
  EXPECT_EQ((*keys)[1]->GetKeyPrefabName(), "钥匙");
  // The same pointer comes back, so the rows are built once and then shared.
  EXPECT_EQ(Main().GetJsonObjectArray<KeyJson>(), keys);
  (*keys)[0]->na = "Changed";
  // The id query hands out the same row object, not a copy, so a change made through the list
  // shows here.
  EXPECT_EQ(IDQueryMgr::Ins()->Get<KeyJson>("key_001")->na, "Changed");
  EXPECT_EQ(Main().GetJsonObjectArray<PlayerJson>()->size(), 2u);
  // The level manager keeps rows of its own.
  EXPECT_NE(JsonManager::Ins()->GetJsonObjectArray<ToolJson>(), Main().GetJsonObjectArray<ToolJson>());
}

TEST_F(TablesTest, TablesAreFoundByTheirExactNameOnly) {
  game.Stop();
  // A table named after the row type holds a row, while signin is empty. The empty result proves
  // that signin is the one read.
  game.WriteTable("SignJson", R"([{"id":"s1","prizes":"C_10"}])");
  game.WriteTable("signin", "[]");
  game.Start();
  auto* signs = Main().GetJsonObjectArray<SignJson>();
  ASSERT_TRUE(signs);
  // An empty table gives an empty list, not null; null means that the manager has no such table.
  EXPECT_TRUE(signs->empty());
  // Clamping needs at least one row, so an empty list gives null.
  EXPECT_EQ(Main().GetJsonObjectItemInArr<SignJson>(0), nullptr);
  // LvGrid is the level manager's table only.
  EXPECT_EQ(Main().GetJsonObjectArray<LvGrid>(), nullptr);
  EXPECT_NE(JsonManager::Ins()->GetJsonObjectArray<LvGrid>(), nullptr);
}

TEST_F(TablesTest, IndexLookUpsClampOrRefuse) {
  auto* victory = Main().GetJsonObjectArray<VictoryJson>();
  ASSERT_EQ(victory->size(), 5u);
  // GetJsonObjectItemInArr clamps: -5 gives the first row and 7 the last of five.
  // GetJsonObjectItem refuses instead, and 5 is already one past the last index.
  EXPECT_EQ(Main().GetJsonObjectItemInArr<VictoryJson>(-5), (*victory)[0].get());
  EXPECT_EQ(Main().GetJsonObjectItemInArr<VictoryJson>(7), (*victory)[4].get());
  EXPECT_EQ(Main().GetJsonObjectItem<VictoryJson>(5), nullptr);
  EXPECT_EQ(Main().GetJsonObjectItem<VictoryJson>(2), (*victory)[2].get());
}

TEST_F(TablesTest, TheIdMapEntersToolsFirstAndKeysShopRowsByType) {
  game.Stop();
  // The id tol_03 now stands in both tool and config. The tool row is entered first and keeps the
  // id, so asking for it as a ConfigJson gives null.
  game.WriteTable("config", R"([{"id":"tol_03","val":"7"},{"id":"conf_03","val":"60"}])");
  game.Start();
  auto* query = IDQueryMgr::Ins();
  EXPECT_NE(query->Get<ToolJson>("tol_03"), nullptr);
  EXPECT_EQ(query->Get<ConfigJson>("tol_03"), nullptr);
  // ConfigJson::Get still finds the config row that lost its place in the id map.
  EXPECT_EQ(ConfigJson::Get("tol_03")->GetIntVal(), 7);
  // Shop rows are entered as type name plus id, "ShopJson" + "10", which keeps their bare numbers
  // from clashing with other tables.
  EXPECT_NE(query->GetJsonData("ShopJson10"), nullptr);
  // The bare id is a pass tier's, never the shop row's.
  EXPECT_EQ(dynamic_cast<ShopIdRow*>(query->GetJsonData("10")), nullptr);
  EXPECT_EQ(query->GetJsonData("nothing"), nullptr);
}

TEST_F(TablesTest, ThemesAreLinkedToTheirRolesSubElementsAndPredecessors) {
  game.Stop();
  game.WriteTable("role", R"([{"id":"role_01","themes":["t_a","t_b"]},{"id":"role_02","themes":["t_c","t_d"]}])");
  game.WriteTable("theme",
                  R"([{"id":"t_a","subeles":["s_1_1"],"costs":[5]},{"id":"t_b","subeles":["s_2_1"],"costs":[5]},
{"id":"t_c","subeles":["s_3_1"],"costs":[5]},{"id":"t_d","subeles":["s_3_1& s_4_2"],"costs":[5]}])");
  game.WriteTable(
      "subele",
      R"([{"id":"s_1","costs":[1]},{"id":"s_2","costs":[1]},{"id":"s_3","costs":[1]},{"id":"s_4","costs":[1]}])");
  game.Start();
  auto* query = IDQueryMgr::Ins();
  auto* d = query->Get<ThemeJson>("t_d");
  // The theme rows name neither role nor predecessor; both are filled in from the order of the
  // role table.
  EXPECT_EQ(d->roleid, "role_02");
  EXPECT_EQ(d->prethemeid, "t_c");
  // The chain runs on across roles: the first theme of role_02 follows the last one of role_01.
  // The very first theme has an empty predecessor.
  EXPECT_EQ(query->Get<ThemeJson>("t_c")->prethemeid, "t_b");
  EXPECT_EQ(query->Get<ThemeJson>("t_a")->prethemeid, "");
  // The text "s_3_1& s_4_2" is split at "&", the blank is trimmed, and the level at the end is
  // taken off each id.
  EXPECT_EQ(d->subeleids, (std::vector<std::string>{"s_3", "s_4"}));
  EXPECT_EQ(query->Get<SubEleJson>("s_4")->themeid, "t_d");
}

TEST_F(TablesTest, ABrokenTableNamesItsTableAndRow) {
  struct Case {
    const char* table;
    const char* text;
    const char* error;
  };
  // Rows in the messages count from 1. The fault can lie in another table than the replaced one:
  // cutting subele down to one row makes role report a missing sub-element. The box case is a
  // loop, tolP41 to tolP42 and back, found when the walk returns to a box it is still inside.
  const std::vector<Case> cases = {
      {"tool", R"([{"id":"tol_02"},{"id":"tol_03","gold":"cheap"}])",
       "table tool, row 2 (tol_03): gold: expected a whole number, found a text"},
      {"config", "[{\"id\":\"conf_03\",\"val\":\"1800\"}\n{\"id\":\"conf_04\"}]",
       "table config is not valid JSON (line 2)"},
      {"config", R"([{"id":"conf_04","val":"5"}])", "table config: the row conf_03 is missing"},
      {"LvConfig", R"([{"lv":"lv_1","time":1.3,"es":3,"et":18},{"lv":"lv_2","time":1.3,"es":3,"et":20}])",
       "table LvConfig, row 2: level lv_2: et 20 is not a positive multiple of 3"},
      {"LvConfig", R"([{"lv":"lv_1","time":1.3,"es":3,"et":18,"lcmx":"1:3;"}])",
       "table LvConfig, row 1: level lv_1: lcmx \"1:3;\" is not like 1:3;2:5"},
      // No doubled kind is a level like any other; fewer than none is not.
      {"LvConfig", R"([{"lv":"lv_1","time":1.3,"es":0,"et":18}])", "passed"},
      {"LvConfig", R"([{"lv":"lv_1","time":1.3,"es":-1,"et":18}])",
       "table LvConfig, row 1: level lv_1: es -1 is below 0"},
      {"LvConfig", R"([{"lv":"lv_1","time":1.3,"es":3,"et":18},{"lv":"lv_3","time":1.3,"es":3,"et":18}])",
       "table LvConfig: normal levels are not numbered 1 to 2 without gaps"},
      {"star",
       R"([{"wheel":1,"mu":5,"tol":[{"id":"tol_01","sm":5}]},{"wheel":3,"mu":5,"tol":[{"id":"tol_01","sm":5}]}])",
       "table star: row 2 has wheel 3, expected 2"},
      {"victory", R"([{"wheel":1,"mu":5,"tol":[]}])", "table victory, row 1: step 1 has no reward"},
      {"tolPack", R"([{"id":"tolP41","tol":[{"id":"tolP42","sm":1}]},{"id":"tolP42","tol":[{"id":"tolP41","sm":1}]},
{"id":"tolP43","tol":[{"id":"tol_01","sm":1}]},{"id":"tolP60","tol":[{"id":"tol_01","sm":1}]},
{"id":"tolP61","tol":[{"id":"tol_01","sm":1}]},{"id":"tolP62","tol":[{"id":"tol_01","sm":1}]}])",
       "table tolPack: box tolP42 contains itself through tolP41"},
      {"subele", R"([{"id":"subele_01","costs":[1]}])",
       "table role: theme theme_01_01 names the unknown sub-element subele_02"},
      {"key", R"([{"id":"conf_03","na":"Twin"}])",
       "table config: the id conf_03 of table config is used by another id table"},
  };
  // The managers are reached through one global instance each, so the fixture's world has to give
  // way before the loop starts its own.
  game.Stop();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // Each case gets a world of its own, so a table written for one cannot disturb the next. The
    // text must be in place before Start.
    DataWorld fresh;
    fresh.WriteTable(c.table, c.text);
    fresh.Start();
    // LvConfig belongs to the level manager. The casts are needed because the two branches must
    // share one type.
    auto* manager = std::string_view(c.table) == "LvConfig" ? static_cast<TableManager*>(JsonManager::Ins())
                                                            : static_cast<TableManager*>(JsonMgr::Ins());
    // No fault becomes "passed", so cases that must succeed fit the same comparison.
    EXPECT_EQ(manager->Validate().value_or("passed"), c.error);
  }
}

TEST_F(TablesTest, ASecondMainManagerRemovesItselfAndANewLevelManagerTakesOver) {
  JsonMgr* first = JsonMgr::Ins();
  JsonManager* level = JsonManager::Ins();
  game.world->Batch([&] {
    game.world->SceneRoot().AddChild("Copy").Add<JsonMgr>(TableSource{game.tables, {"config"}});
    game.world->SceneRoot().AddChild("Level").Add<JsonManager>(TableSource{game.tables, {"LvGrid"}});
  });
  // One frame runs before the instances are compared.
  game.world->Tick(1.0 / 60);
  // The two managers settle a duplicate in opposite ways: the first JsonMgr stays, while the
  // newest JsonManager replaces the older.
  EXPECT_EQ(JsonMgr::Ins(), first);
  EXPECT_NE(JsonManager::Ins(), level);
  // Checked separately, because a null instance would also differ from the old one.
  EXPECT_NE(JsonManager::Ins(), nullptr);
}

}  // namespace
}  // namespace larder::testing
