/*
 * Turns play and revenue triggers into one-time milestones. A handler first asks IsInDays whether
 * its window is open, then updates any counters, passes the flags whose conditions hold to Reach,
 * and saves. Reach finds the flag in the milestone table and gives the row to the subclass's Send,
 * which picks the token or the event name. Reach itself does not save, so a handler that calls it
 * must call Save afterwards.
 */
#include "platform/conversion/conversion_records.h"

#include <array>

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/bridges/firebase_sdk.h"
#include "data/config/key_words.h"
#include "engine/log.h"

namespace larder {
namespace {

using R = ConversionRecords;

// Three analytics milestones share one event name, as the analytics side counts them together.
constexpr const char* kToolsAndLevels =
    "level_result_total_num_more_than_10_and_prop_use_res_tol_06_number_more_than_4";

// The member pointer ties a row to its flag. A new row needs the size 29 raised in both places, as
// surplus initialisers do not compile. A flag without a row would still be set by Reach, but
// nothing would be sent.
const std::array<R::Milestone, 29>& Milestones() {
  static const std::array<R::Milestone, 29> list{{
      {&R::c002, "d8yvqa", "3d002_iaaiap_ltv"},
      {&R::c003, "3tq2ke", "3d003_iaaiap_ltv"},
      {&R::c005, "vy7xho", "3d005_iaaiap_ltv"},
      {&R::c007, "b6epzw", "3d007_iaaiap_ltv"},
      {&R::c010, "k4dqsu", "3d010_iaaiap_ltv"},
      {&R::cGS, "z9ramt", "coin_use_total_cnt_more_than_6"},
      {&R::cGS10, "7ocwue", "level_result_level_10_pass_cnt_and_coin_use_total_number"},
      {&R::cSC, "e5xnva", "game_behavior_star_challenge_join_cnt"},
      {&R::cLv6, "r2pdoh", "level_result_level_6_pass_cnt"},
      {&R::cLv14, "g6tyaz", "level_result_level_14_pass_cnt"},
      {&R::cLv21, "1nxekq", "level_result_level_21_pass_cnt"},
      {&R::cLv21UI, "u3wadr", "level_result_level_21_pass_cnt_and_prop_use_res_tol_04_number_more_than_3"},
      {&R::cLv19UI, "6zepxm", "level_result_level_19_pass_cnt_and_prop_use_res_tol_06_number_more_than_6"},
      {&R::cLvp10, "w8kcyb", "level_result_total_num_more_than_10"},
      {&R::cLvp5, "t0vqrz", "level_result_total_pass_cnt_more_than_5"},
      {&R::cLv25BI3, "y5gapw", "level_result_level_25_pass_cnt_and_coin_use_total_cnt_more_than_3"},
      {&R::cRLP14, "o2zdvx", "level_result_level_14_pass_cnt_and_coin_use_res_revive_cnt"},
      {&R::cRLP9, "9bethk", "level_result_total_revive_success_cnt_more_than_9"},
      {&R::cRLP20, "a7nvcz", "level_result_total_revive_success_cnt_more_than_20"},
      {&R::ctol04, "h3qmut", "prop_use_res_tol_04_number"},
      {&R::cLv10T04, "2xdyvs", kToolsAndLevels},
      {&R::cBI3U041, "e6mkqo", kToolsAndLevels},
      {&R::cBI3U043, "z4tbwe", kToolsAndLevels},
      {&R::ctol06, "8vrnpx", "prop_use_res_tol_06_number"},
      {&R::ctol08, "m1sezo", "prop_use_res_tol_08_number"},
      {&R::ctol09, "", ""},
      {&R::cGF, "q9wdab", "level_result_total_fail_cnt_more_than_4"},
      {&R::cSPR, "v2oktn", "prop_use_total_cnt_and_seasonpass_reward_claim_1_cnt"},
      {&R::cIS5I4, "5cxaem", "prop_use_total_cnt_more_than_4_and_game_behavior_island_fail_join_cnt_more_than_5"},
  }};
  return list;
}

}  // namespace

LARDER_RECORD_IO(AdjustRecords1128)
LARDER_RECORD_IO(FirebaseRecords1128)

bool ConversionRecords::Reach(bool ConversionRecords::* flag) {
  // Handlers can repeat a test on every call because a flag that is already set ends here.
  if (this->*flag) return false;
  // The flag is set whether or not Send finds a bridge, so a milestone gets one attempt.
  this->*flag = true;
  for (const auto& milestone : Milestones()) {
    if (milestone.flag == flag) Send(milestone);
  }
  return true;
}

// CheckEvent runs before Save so that the new total and the flags it sets are written together.
void ConversionRecords::AddIncome(double amount) {
  incomes += static_cast<float>(amount);
  CheckEvent();
  Save();
}

void ConversionRecords::CheckEvent() {
  const std::pair<bool R::*, float> gates[] = {
      {&R::c002, 0.02f}, {&R::c003, 0.03f}, {&R::c005, 0.05f}, {&R::c007, 0.07f}, {&R::c010, 0.10f}};
  // The gates are tested independently, so one amount can fire several: from 0, an income of 0.06
  // passes 0.02, 0.03 and 0.05 and leaves 0.07 and 0.10 for later.
  for (const auto& [flag, gate] : gates) {
    if (incomes >= gate) Reach(flag);
  }
  if (SpendOnRevenue() && goldSpend > 5) Reach(&R::cGS);
}

void ConversionRecords::OnAD(double revenue) {
  // Revenue outside the window is not added to incomes. On the very first trigger this check also
  // stamps the start date, which the play window shares.
  if (IsInDays(kRevenueDays)) AddIncome(revenue);
}

void ConversionRecords::OnPurchase(float price) {
  if (IsInDays(kRevenueDays)) AddIncome(price);
}

void ConversionRecords::OnSpendGolds() {
  if (!IsInDays(kPlayDays)) return;
  goldSpend = CappedAdd(goldSpend, 1);
  if (goldSpend >= 6) Reach(&R::cGS);
  if (ulv > 10) Reach(&R::cGS10);
  Save();
}

void ConversionRecords::OnStarChallengeStart() {
  if (!IsInDays(kPlayDays)) return;
  // No counter changes here, so saving is needed only when the flag is new.
  if (Reach(&R::cSC)) Save();
}

void ConversionRecords::OnLevelPass(int level) {
  if (!IsInDays(kPlayDays)) return;
  ulv = level;
  const LevelGates& g = Gates();
  // The gates are exclusive: with lv6 at 5 for Adjust, level 6 fires and level 5 does not;
  // Firebase's 6 needs level 7.
  if (level > g.lv6) Reach(&R::cLv6);
  if (level > g.lv14) Reach(&R::cLv14);
  if (level > g.lv21) Reach(&R::cLv21);
  // The combined item conditions for cLv21UI, cLv19UI and cLv25BI3 are tested only in this method,
  // so a count reached after a win waits for the next one.
  if (level > g.lv21UI && utol04 > 2) Reach(&R::cLv21UI);
  if (level > g.lv19UI && utol06 > 2) Reach(&R::cLv19UI);
  if (level > g.lvp10) Reach(&R::cLvp10);
  if (level > g.lvp5) Reach(&R::cLvp5);
  if (level > g.lv25BI3 && bit > 2) Reach(&R::cLv25BI3);
  if (ulv > g.gs10) Reach(&R::cGS10);
  if (level > g.rlp14 && goldSpend > 0) Reach(&R::cRLP14);
  Save();
}

void ConversionRecords::OnReviveLevelPass(int level) {
  if (!IsInDays(kPlayDays)) return;
  uRLP = CappedAdd(uRLP, 1);
  // The count already includes this pass, so the ninth sends cRLP9 and the twentieth cRLP20.
  if (uRLP > 8) Reach(&R::cRLP9);
  if (uRLP >= 20) Reach(&R::cRLP20);
  if (level > 14 && goldSpend > 0) Reach(&R::cRLP14);
  Save();
}

void ConversionRecords::OnUseItem(const std::string& itemId) {
  if (!IsInDays(kPlayDays)) return;
  // Counts every item id, including those without a branch below; the island condition and
  // Adjust's SeasonPassReady read this total.
  utol = CappedAdd(utol, 1);
  if (itemId == KeyWords::Item_Time60) {
    utol04 = CappedAdd(utol04, 1);
    if (utol04 >= 2) Reach(&R::ctol04);
    // If the fourth use comes while ulv is 9, the flag waits for the next use at ulv 10 or more.
    if (utol04 > 3 && ulv > 9) Reach(&R::cLv10T04);
    if (utol04 > 1 && bit > 2) Reach(&R::cBI3U041);
    if (utol04 > 3 && bit > 2) Reach(&R::cBI3U043);
  } else if (itemId == KeyWords::Item_Search) {
    utol06 = CappedAdd(utol06, 1);
    if (utol06 >= 2) Reach(&R::ctol06);
  } else if (itemId == KeyWords::Item_Frozen) {
    utol08 = CappedAdd(utol08, 1);
    if (utol08 >= 2) Reach(&R::ctol08);
  } else if (itemId == KeyWords::Item_Refresh) {
    utol09 = CappedAdd(utol09, 1);
    if (utol09 >= 2) Reach(&R::ctol09);
  }
  Save();
}

void ConversionRecords::OnGameFail() {
  if (!IsInDays(kPlayDays)) return;
  uGF = CappedAdd(uGF, 1);
  if (uGF > 3) Reach(&R::cGF);
  Save();
}

void ConversionRecords::OnSeasonPassReward() {
  if (!IsInDays(kPlayDays)) return;
  uSPR = true;
  // Readiness is judged at the moment of the claim; a claim made too early leaves cSPR to a later
  // one.
  if (SeasonPassReady()) Reach(&R::cSPR);
  Save();
}

void ConversionRecords::OnBuyItem(const std::string& itemId, int costGold) {
  // IsInDays stands first, so even a free item stamps the start date, though it is not counted.
  if (!IsInDays(kPlayDays) || costGold == 0) return;
  bit = CappedAdd(bit, 1);
  if (itemId == KeyWords::Item_Time60) bi04 = CappedAdd(bi04, 1);
  if (itemId == KeyWords::Item_Search) bi06 = CappedAdd(bi06, 1);
  if (itemId == KeyWords::Item_Frozen) bi08 = CappedAdd(bi08, 1);
  if (itemId == KeyWords::Item_Refresh) bi09 = CappedAdd(bi09, 1);
  if (utol04 > 0 && bit > 2) Reach(&R::cBI3U041);
  if (utol04 > 2 && bit > 2) Reach(&R::cBI3U043);
  Save();
}

void ConversionRecords::OnIslandActivityStart(std::optional<int> islandFailTimes) {
  if (!IsInDays(kPlayDays)) return;
  // Reach must stay last in the chain because it sets the flag. The smallest values that fire are
  // 8 used items and 5 failures.
  if (islandFailTimes && utol > 7 && *islandFailTimes > 4 && Reach(&R::cIS5I4)) Save();
}

const ConversionRecords::LevelGates& AdjustRecords1128::Gates() const {
  // The values follow the declaration order of LevelGates, so reordering its members would
  // silently reassign them.
  static const LevelGates gates{5, 13, 20, 20, 18, 9, 4, 24, 9, 13};
  return gates;
}

void AdjustRecords1128::Send(const Milestone& milestone) {
  if (!*milestone.token) return;
  engine::Log::Info("AdjustRecords1128 : milestone {}", milestone.token);
  if (auto* adjust = AdjustSDK::Ins()) adjust->TrackEvent(milestone.token);
}

const ConversionRecords::LevelGates& FirebaseRecords1128::Gates() const {
  // Each gate is one above Adjust's, except lvp5, which is 4 in both.
  static const LevelGates gates{6, 14, 21, 21, 19, 10, 4, 25, 10, 14};
  return gates;
}

void FirebaseRecords1128::Send(const Milestone& milestone) {
  if (!*milestone.event) return;
  if (auto* firebase = FirebaseSDK::Ins()) {
    firebase->LogEvent(milestone.event);
  } else {
    engine::Log::Warning("FirebaseRecords1128 : no analytics bridge; milestone {} is not sent", milestone.event);
  }
}

}  // namespace larder
