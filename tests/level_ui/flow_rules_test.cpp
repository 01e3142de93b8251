// The rules of the level's dialogs that need no screen: where the loss chain starts, which ranking row the
// player lands on after a climb, when the win dialog's buttons take a tap, and which level-start strip shows.
#include "level_ui/dialogs/flow_rules.h"

#include <limits>

#include <gtest/gtest.h>

namespace larder {
namespace {

// Rows run from the strongest stake to none, so the table pins the order Items, Streak, Island,
// None. Limited lives give Items although a streak and an island run are set too, and a star won
// gives Items even with unlimited lives.
TEST(FlowRulesTest, TheLossChainStartsWhereSomethingIsAtStake) {
  const struct {
    const char* what;
    LossFacts facts;
    LossPage page;
  } cases[] = {
      {"limited lives, nothing else", {0, 0, false, true, true}, LossPage::Items},
      {"goods collected", {2, 0, true, true, true}, LossPage::Items},
      {"a star won", {0, 1, true, false, false}, LossPage::Items},
      {"unlimited lives, a streak", {0, 0, true, true, true}, LossPage::Streak},
      {"unlimited lives, an island run", {0, 0, true, false, true}, LossPage::Island},
      {"nothing at stake", {0, 0, true, false, false}, LossPage::None},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstLossPage(c.facts), c.page) << c.what;
}

TEST(FlowRulesTest, RankingRowsAroundThePlayerAndTheRowLandedOn) {
  // A window holds the player, two ranks below and the rest above: four rows around 50 are one
  // above (49), 50, then 51 and 52. For rank 2 the same split starts exactly at 1.
  EXPECT_EQ(ScrollRowRanks(2, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ScrollRowRanks(50, 4), (std::vector<int>{49, 50, 51, 52}));
  // Thirty-one rows reach 28 places up: two of the longest climbs.
  const std::vector<int> rows = ScrollRowRanks(500, 31);
  // Thirty-one rows are 28 above, the player and two below, so the window around 500 runs from 472
  // to 502.
  EXPECT_EQ(rows.front(), 472);
  EXPECT_EQ(NearestRankRow(rows, 500 - 28), 0);
  // The result is an index into the rows, not a rank, so it is read back through the list to
  // compare ranks.
  EXPECT_EQ(rows[static_cast<size_t>(NearestRankRow(rows, 487))], 487);
  // A climb past the rows lands on the nearest row instead of none; no rows, no row.
  const std::vector<int> few = ScrollRowRanks(500, 7);
  EXPECT_EQ(few[static_cast<size_t>(NearestRankRow(few, 480))], few.front());
  // With no rows the answer is -1, so a caller must test for it before using the result as an
  // index.
  EXPECT_EQ(NearestRankRow({}, 3), -1);
}

TEST(FlowRulesTest, WinDialogTapsAreTakenOnce) {
  // A Take call both asks and claims: true accepts the tap and changes the state, so the same call
  // made again is refused.
  WinFlow flow;
  EXPECT_FALSE(flow.TakeVideo(true)) << "before the stars have landed";
  EXPECT_FALSE(flow.TakeClose()) << "before the stars have landed";
  flow.isPlayAnimation = false;
  flow.isADClickable = true;
  // A refusal for want of a video uses nothing up, as the next call with a video ready is
  // accepted.
  EXPECT_FALSE(flow.TakeVideo(false)) << "no video ready";
  EXPECT_TRUE(flow.TakeVideo(true));
  EXPECT_FALSE(flow.TakeVideo(true)) << "a second tap while it plays";
  EXPECT_FALSE(flow.TakeContinue(false)) << "Continue while the video plays";
  EXPECT_FALSE(flow.TakeClose());
  flow.VideoFailed();
  EXPECT_TRUE(flow.TakeVideo(true)) << "a failed video may be tried again";
  flow.VideoPaid();
  EXPECT_FALSE(flow.TakeVideo(true)) << "the reward was granted";
  // After payment an ordinary Continue stays refused; passing true marks the video's own
  // continuation, which is let through.
  EXPECT_FALSE(flow.TakeContinue(false));
  EXPECT_TRUE(flow.TakeContinue(true)) << "the paid video goes on by itself";
  EXPECT_TRUE(flow.TakeNextStep());
  EXPECT_FALSE(flow.TakeNextStep());

  // The second flow leaves isADClickable alone, which shows that Continue depends on the star
  // animation and not on the video button.
  WinFlow plain;
  plain.isPlayAnimation = false;
  EXPECT_TRUE(plain.TakeContinue(false));
  EXPECT_FALSE(plain.TakeContinue(false)) << "a double tap";
  EXPECT_FALSE(plain.TakeClose()) << "Close after Continue";
}

TEST(FlowRulesTest, TheStripWithTheBestBidShows) {
  // The largest possible bid stands unflagged between two flagged ones, so no size of bid can
  // outweigh a flag. Of the flagged bids 2 and 1 the later wins although it is smaller, while a
  // flagged bid of -4 does not ask at all.
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    const char* what;
    std::vector<StripBid> bids;
    int chosen;
  } cases[] = {
      {"no strip", {}, -1},
      {"none asks", {{0, false}, {-4, true}}, -1},
      {"equal bids: the first", {{5, false}, {5, false}}, 0},
      {"the larger", {{3, false}, {9, false}}, 1},
      {"a flagged strip beats a larger bid", {{1, true}, {9, false}}, 0},
      {"of two flagged strips the last", {{2, true}, {kMax, false}, {1, true}}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseStrip(c.bids), c.chosen) << c.what;
}

TEST(FlowRulesTest, WinStarsAndLottery) {
  // Zero stars are shown as 50, while other counts pass unchanged.
  EXPECT_EQ(ShownWinStars(0), 50);
  EXPECT_EQ(ShownWinStars(37), 37);
  // The lottery returns the whole total, 50 x 5 = 250, so the extra part is 250 - 50 = 200.
  EXPECT_EQ(LotteryStars(50, 5) - 50, 200);
  EXPECT_EQ(StreakBadgeState(0), 0);
  EXPECT_EQ(StreakBadgeState(3), 3);
  // Badge states stop at 3; a longer streak gives -1 rather than staying at the last badge.
  EXPECT_EQ(StreakBadgeState(4), -1);
}

}  // namespace
}  // namespace larder
