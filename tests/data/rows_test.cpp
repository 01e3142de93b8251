/*
 * Checks the row types that turn short table texts into values: resource amounts, costs,
 * attributes, durations and level difficulty, and the rows whose state is kept in the player's
 * records. The first four tests build their rows by hand and run without a world. The others use a
 * fixture that starts a DataWorld, since their rows reach tables and records through global
 * managers. Those tests act through a row, then read the effect back from the row or from
 * game.Records().
 */
#include <gtest/gtest.h>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/level/lv_config.h"
#include "data/config/res/cost_res.h"
#include "data/config/rows/config_json.h"
#include "data/config/rows/tool_json.h"
#include "data_world.h"

namespace larder::testing {
namespace {

// A text is a type prefix and an amount. A missing amount or an "Inf" reads as 0, except for
// power, where "Inf" is 999999999. Its whole number is 1000000000 because a float cannot hold
// 999999999 and rounds it up. Trailing zeros go but the point stays ("2.00" gives "2."), thousands
// commas and a minus sign are dropped, and an unknown prefix keeps its amount under ResType::None.
TEST(ResJsonTest, KindsAndAmounts) {
  struct Case {
    const char* text;
    ResType type;
    const char* amount;
    int integer;
  };
  for (const Case& c : {Case{"C_100", ResType::Cashs, "100", 100}, Case{"OC_50", ResType::OnLineCash, "50", 50},
                        Case{"T1_5", ResType::BoxTicket1, "5", 5}, Case{"T3_", ResType::BoxTicket3, "0", 0},
                        Case{"T2_Inf", ResType::BoxTicket2, "0", 0},
                        Case{"P_Inf", ResType::Power, "999999999", 1000000000}, Case{"$0.99", ResType::USD, "0.99", 0},
                        Case{"$1.50", ResType::USD, "1.5", 1}, Case{"$2.00", ResType::USD, "2.", 2},
                        Case{"C_1,000", ResType::Cashs, "1000", 1000}, Case{"shop_a*shop_b", ResType::ShopId, "0", 0},
                        Case{"X_7", ResType::None, "7", 7}, Case{"C_2.7", ResType::Cashs, "2.7", 2},
                        Case{"Praise_-3", ResType::Praises, "3", 3}, Case{"", ResType::None, "0", 0}}) {
    const ResJson res = ResJson::GenResJson(c.text);
    EXPECT_EQ(res.GetResType(), c.type) << c.text;
    EXPECT_EQ(res.GetNumberString(), c.amount) << c.text;
    EXPECT_EQ(res.GetIntValue(), c.integer) << c.text;
  }
  EXPECT_FLOAT_EQ(ResJson::GenResJson("$0.99").GetFloatValue().value(), 0.99f);
  EXPECT_FLOAT_EQ(ResJson::GenResJson("$2.00").GetFloatValue().value(), 2.0f);
  // A second point makes the amount unreadable, so the optional comes back empty.
  EXPECT_FALSE(ResJson::GenResJson("$1.2.3").GetFloatValue());
  EXPECT_EQ(*ResJson::GenResJson("shop_a*shop_b").GetShopIds(), (std::vector<std::string>{"shop_a", "shop_b"}));
  // The list exists for shop texts alone; for other types callers get a null pointer and must
  // check it.
  EXPECT_EQ(ResJson::GenResJson("C_1").GetShopIds(), nullptr);
  ResJson scaled = ResJson::GenResJson("C_3");
  scaled.intScale = 1.5f;
  EXPECT_EQ(scaled.GetIntValue(), 4);  // 4.5 to the even neighbour
  // The two halves together pin the rounding: half up would give 5 and 8, cutting would give 4 and
  // 7, and half to even gives 4 and 8. Without a scale the fraction is cut, as C_2.7 gives 2
  // above.
  ResJson five = ResJson::GenResJson("C_5");
  five.intScale = 1.5f;
  EXPECT_EQ(five.GetIntValue(), 8);  // 7.5 to 8
}

TEST(ResJsonTest, CostsAndAttributes) {
  CostRes cost;
  // The parts are split at "&" and sorted by prefix: P goes to powerCost, C to resCost, and the
  // rest to idLevels, where "box_03_4" becomes id "box" with level 3.
  EXPECT_TRUE(cost.InitData("P_2&C_100&box_03_4"));
  EXPECT_EQ(cost.powerCost->srcJson, "P_2");
  EXPECT_EQ(cost.resCost->srcJson, "C_100");
  ASSERT_EQ(cost.idLevels.size(), 1u);
  EXPECT_EQ(cost.idLevels[0].id.Str(), "box");
  EXPECT_EQ(cost.idLevels[0].lv, 3);
  CostRes broken;
  // One part without an underscore fails the whole text, even though C_5 can be read.
  EXPECT_FALSE(broken.InitData("C_5&plain"));
  CommonAttri attri;
  attri.InitData("pnum_50%&seat_3");
  EXPECT_FLOAT_EQ(attri.pnum, 0.5f);
  EXPECT_EQ(attri.seat, 3);
  // Both pnum and seat are set here; the pair reports pnum.
  EXPECT_EQ(attri.GetAttTypeAndVal().first, AttriEnum::PNum);
  EXPECT_TRUE(attri.CheckData());
  CommonAttri eff;
  eff.InitData("eff_4");
  EXPECT_EQ(eff.GetAttTypeAndVal(), std::make_pair(AttriEnum::Efficiency, 4.0f));
  // The same object is filled a second time, and the value left from eff_4 must not let the
  // unreadable text pass the check.
  eff.InitData("lonely");
  EXPECT_FALSE(eff.CheckData());
}

// Below a minute the text is a clock; from there on it shows at most the two largest units and
// drops a zero one. 90061 seconds is 1d 1h 1m 1s and gives "1d1h".
TEST(TolTest, TimeTextsAndPrizeKeys) {
  const std::pair<int, const char*> texts[] = {{45, "00:45"}, {60, "1m"},      {61, "1m1s"},
                                               {3600, "1h"},  {3660, "1h1m"},  {7200, "2h"},
                                               {86400, "1d"}, {90000, "1d1h"}, {90061, "1d1h"}};
  for (const auto& [seconds, text] : texts) EXPECT_EQ((Tol{"tol_04", 0, seconds}.GetTimeStr(1)), text) << seconds;
  // The argument multiplies the duration before formatting: 45 * 2 = 90 seconds.
  EXPECT_EQ((Tol{"tol_04", 0, 45}.GetTimeStr(2)), "1m30s");
  // The same tool has one key for a duration and another for a count, so the key depends on which
  // of the two is set.
  EXPECT_EQ((Tol{"tol_02", 0, 60}.GetPrizeKey()), "无限体力");
  EXPECT_EQ((Tol{"tol_02", 1, 0}.GetPrizeKey()), "体力");
  EXPECT_EQ((Tol{"tol_03", 0, 60}.GetPrizeKey()), "普通消除");
  EXPECT_EQ((Tol{"tol_11", 1, 0}.GetPrizeKey()), "");
}

TEST(LvConfigTest, TimesPairsAndDifficultyKnobs) {
  LvConfig level;
  // The digits before the point are minutes and the two after it are seconds: 1.30 is 60 + 30 =
  // 90. 0.59f is stored slightly below 0.59, so the seconds need rounding rather than cutting.
  for (const auto& [time, seconds] : {std::pair{1.30f, 90.0f}, {0.59f, 59.0f}, {2.0f, 120.0f}, {2.05f, 125.0f}}) {
    level.time = time;
    EXPECT_FLOAT_EQ(level.GetGameTimes(), seconds) << time;
  }
  level.lv = "lv_0012";
  EXPECT_EQ(level.GetLevelInt(), 12);
  level.lcmx = "1:3;2:0;3:5";
  EXPECT_EQ(level.GetLcmxes().size(), 3u);
  EXPECT_TRUE(level.HasRandomLcmx());
  // Layer 2 has weight 0 and is left out of the draw, so index 1 is layer 3.
  const auto weights = level.GetRandomLcmx(true);
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_EQ(weights[1].layer, 3);
  EXPECT_EQ(weights[1].weight, 5);

  DifficultyAdjustment minus2, minus4;
  minus2.lc = "es=-2,lcmx1=-5,lcmx3=-5";
  minus4.lc = "es=-4";
  level.es = 5;
  // The offsets of both adjustments add up: 5 - 2 - 4 = -1, which is raised to 0.
  level.SetDifficultyAdjustment({&minus2, &minus4});
  EXPECT_EQ(level.Es(), 0);  // offsets act even with the code closed; the result never goes below 0
  // With the code open, the 4 from dm replaces the table's 5 and the offsets no longer count; with
  // them the result would be 0 again.
  level.da = "1";
  level.dm = "es=4";
  EXPECT_TRUE(level.IsDifficultyAdjustmentOpen("es"));
  EXPECT_FALSE(level.IsDifficultyAdjustmentOpen("lcmx"));
  EXPECT_EQ(level.Es(), 4);
  // A comma list opens the codes it names, here grp, though dm holds no value for it.
  level.da = "es,grp";
  EXPECT_TRUE(level.IsDifficultyAdjustmentOpen("grp"));
  level.da = "0";
  EXPECT_FALSE(level.IsDifficultyAdjustmentOpen("es"));

  LvConfig layers;
  layers.lcmx = "1:2;3:2";
  layers.da = "lcmx";
  layers.dm = "lcmx2=0";
  // Both listed layers come to 2 - 5 = -3, but they are mended differently.
  layers.SetDifficultyAdjustment({&minus2});
  const auto adjusted = layers.GetRandomLcmx(true);
  EXPECT_EQ(adjusted[0].weight, 1);  // layer 1 keeps at least one
  EXPECT_EQ(adjusted[1].weight, 2);  // adjusted to 0, so it weighs with its table count

  LvGrid grid{.lv = "lv_1", .cols = 4, .rows = 2, .data = {0, 1, 2, 3, 4, 5, 6, 7}};
  // The column comes first: row 1 * 4 columns + column 2 = index 6. A cell outside the grid reads
  // as 0 instead of failing.
  EXPECT_EQ(grid.GetData(2, 1), 6);
  EXPECT_EQ(grid.GetData(9, 9), 0);
  EXPECT_FALSE(grid.IsDropDownLevel());
}

class RowsWithRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  DataWorld game;
};

TEST_F(RowsWithRecordsTest, ToolPricesRiseWithPurchasesUpToTheirCap) {
  ToolJson tool;
  tool.id = "tol_test";
  tool.gold = 100;
  tool.max = 500;
  std::vector<int> prices, buyPrices;
  // The prices are read before BuyOnce, so turn i sees i purchases. GetPrice takes that number
  // from the records, GetBuyPrice from its argument, and both give 100 * (i + 1) up to 500.
  for (int i = 0; i <= 5; ++i) {
    prices.push_back(tool.GetPrice());
    buyPrices.push_back(tool.GetBuyPrice(i));
    tool.BuyOnce();
  }
  EXPECT_EQ(prices, (std::vector<int>{100, 200, 300, 400, 500, 500}));
  EXPECT_EQ(buyPrices, prices);
  // The count is saved as text under the tool's id plus "_buy", so it outlives the row object.
  EXPECT_EQ(game.Records().keyValueRecords->GetValue("tol_test_buy")->value, "6");

  auto* hammer = ToolJson::Find("tol_03");
  EXPECT_FALSE(hammer->UseOne(false));
  // The grant has count 0 and 600 seconds, so a running duration is enough for UseOne.
  game.Records().resRecords->AddRes(Tol{"tol_03", 0, 600});
  EXPECT_TRUE(hammer->UseOne(true));
  // Using a tool does not unlock it; the two states are separate.
  EXPECT_FALSE(hammer->IsUnLock());
  hammer->Unlock();
  EXPECT_TRUE(hammer->IsUnLock());
}

TEST_F(RowsWithRecordsTest, ConfigValuesReadAsNumbersOrPercentages) {
  ConfigJson half;
  half.val = "50%";
  EXPECT_FLOAT_EQ(half.GetFloatValue().value(), 0.5f);
  EXPECT_EQ(half.GetIntVal(), 0);
  EXPECT_FLOAT_EQ(ConfigJson::Get("WaterDrop")->GetFloatValue().value(), 0.3f);
  // The number in the id may be padded with a zero or not; both lead to the same value.
  EXPECT_EQ(ConfigJson::Get("conf_09")->GetIntVal(), ConfigJson::Get("conf_9")->GetIntVal());
}

TEST_F(RowsWithRecordsTest, GoodsUnlocksAreRememberedAcrossRuns) {
  auto* items = JsonMgr::Ins()->GetJsonObjectArray<GridItem>();
  GridItem& kind = *(*items)[11];
  EXPECT_FALSE(kind.IsUnlock());
  kind.Unlock();
  // The key carries 12 for the row at index 11, so it is not the array index.
  EXPECT_TRUE(game.Records().unlockRecords->HasUnlock("_KGI_12"));
  game.Restart();
  // The row is fetched again after the restart rather than read through the earlier reference.
  EXPECT_TRUE((*JsonMgr::Ins()->GetJsonObjectArray<GridItem>())[11]->IsUnlock());
  GridItem noLevel;
  EXPECT_EQ(noLevel.GetLevelIntNum(), -1);
}

TEST_F(RowsWithRecordsTest, ThemesAndSubElementsUpgradeWithDecorationStars) {
  auto* query = IDQueryMgr::Ins();
  auto* theme = query->Get<ThemeJson>("theme_01_01");
  auto* sub = query->Get<SubEleJson>("subele_01");
  auto* role = query->Get<RoleJson>("role_01");
  auto& decoration = *game.Records().themeEleRecord;
  EXPECT_FALSE(theme->IsUnlock());
  EXPECT_FALSE(role->IsUnlock());
  // An entry in the record is what unlocks a row; the theme's "0" means unlocked at level 0.
  decoration.SetKeyValue("role_01", "1");
  decoration.SetKeyValue("theme_01_01", "0");
  EXPECT_TRUE(theme->IsUnlock());
  EXPECT_TRUE(role->IsUnlock());
  // Level 0 needs subele_01 and subele_02 at level 1.
  EXPECT_FALSE(theme->IsShowUpGrade());
  EXPECT_TRUE(theme->IsSubEleShowUpGrade("subele_01"));
  // Exactly the cost is granted, so a star count of 0 after UpGrade proves that the stars were
  // spent.
  decoration.RecStar(sub->GetCost());
  ASSERT_TRUE(sub->UpGradeEnable());
  sub->UpGrade();
  EXPECT_EQ(sub->GetCurLv(), 1);
  EXPECT_EQ(decoration.starCount, 0);
  EXPECT_FALSE(theme->IsShowUpGrade());
  EXPECT_FALSE(theme->IsSubEleShowUpGrade("subele_01"));
  auto* second = query->Get<SubEleJson>("subele_02");
  decoration.RecStar(second->GetCost());
  second->UpGrade();
  // IsShowUpGrade looks at the required sub-element levels alone; UpGradeEnable needs the stars as
  // well, and none are left.
  EXPECT_TRUE(theme->IsShowUpGrade());
  EXPECT_FALSE(theme->UpGradeEnable());
  decoration.RecStar(theme->GetCost());
  theme->UpGrade();
  EXPECT_EQ(theme->GetCurLv(), 1);
  // The theme's level and the levels of the four sub-elements its next level asks for.
  EXPECT_EQ(theme->GetCurVal(), 1 + 1 + 1);
  // Four levels plus the final requirements 4 + 4 + 4 + 4.
  EXPECT_EQ(theme->GetTotalVal(), 20);
  theme->ForceToMaxLv();
  EXPECT_TRUE(theme->IsMaxLv());
  EXPECT_EQ(theme->GetCurVal(), 20);
  // At the top level there is no next cost, so the last one is returned.
  EXPECT_EQ(theme->GetCost(), theme->costs.back());
  const int before = decoration.starCount;
  // At the top level UpGrade must take no stars.
  theme->UpGrade();
  EXPECT_EQ(decoration.starCount, before);
  EXPECT_EQ(role->GetCurVal(), 1);
  EXPECT_FALSE(role->IsFinish());
  EXPECT_EQ(theme->GetTol(2).sm, 2 * theme->tols[0].sm);
  EXPECT_TRUE(decoration.IsThemeOpen());
}

}  // namespace
}  // namespace larder::testing
