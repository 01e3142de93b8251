// The mode's plain rules: the row of slots, the clock, the tally of targets and the arcs.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "mode3d/round_table.h"
#include "mode3d/rules/arc_path.h"
#include "mode3d/rules/collect_row.h"
#include "mode3d/rules/combo_ui.h"
#include "mode3d/rules/target_ui.h"
#include "mode3d/rules/time_ui.h"

namespace mode3d {
namespace {

using Standing = CollectRow::Standing;

// The row as "kind@handle" in slot order, with "*" for collapsing and "~" for leaving elements.
std::string Show(const CollectRow& row) {
  std::string out;
  for (const auto& e : row.Entries()) {
    if (!out.empty()) out += ' ';
    out += e.kind + "@" + std::to_string(e.handle);
    if (e.standing == Standing::Collapsing) out += '*';
    if (e.standing == Standing::Leaving) out += '~';
  }
  return out;
}

// Gives each move as "handle>slot" followed by a space, so the expected strings end in a blank and
// a row that shifts nothing gives an empty string.
std::string Moves(const std::vector<CollectRow::Move>& moves) {
  std::string out;
  for (const auto& m : moves) out += std::to_string(m.handle) + ">" + std::to_string(m.slot) + " ";
  return out;
}

TEST(CollectRow, AlikeStandTogetherAndThoseBehindMoveOn) {
  CollectRow row(7);
  row.Insert(1, "A");
  row.Insert(2, "B");
  auto in = row.Insert(3, "A");
  ASSERT_TRUE(in);
  // Slots count from 0: the first A holds slot 0, the new A goes in right behind it at slot 1, and
  // B is pushed from 1 to 2.
  EXPECT_EQ(in->slot, 1);
  EXPECT_EQ(Moves(in->shifts), "2>2 ");
  EXPECT_EQ(Show(row), "A@1 A@3 B@2");
  EXPECT_FALSE(in->triple);
}

TEST(CollectRow, AThirdAlikeCollapsesAndTheRowClosesUp) {
  CollectRow row(7);
  row.Insert(1, "A");
  row.Insert(2, "B");
  row.Insert(3, "A");
  auto in = row.Insert(4, "A");
  ASSERT_TRUE(in && in->triple);
  // The triple lists handles in slot order. Handle 2 is missing because B had already been pushed
  // behind the As.
  EXPECT_EQ(*in->triple, (std::array<int, 3>{1, 3, 4}));
  EXPECT_EQ(Show(row), "A@1* A@3* A@4* B@2");
  EXPECT_FALSE(in->lost);
  // The three stay in the row, marked as collapsing, until this call takes them out. Only then
  // does B move up, from slot 3 to slot 0.
  EXPECT_EQ(Moves(row.RemoveTriple(*in->triple)), "2>0 ");
  EXPECT_EQ(Show(row), "B@2");
}

TEST(CollectRow, ARunWithACollapsingOrLeavingElementIsNoTriple) {
  CollectRow row(9);
  // These three form a triple that is never removed, so they keep slots 0 to 2 as collapsing
  // elements. The row of nine leaves room for a second triple behind them.
  for (int h = 1; h <= 3; ++h) row.Insert(h, "A");
  row.Insert(4, "A");
  auto in = row.Insert(5, "A");
  ASSERT_TRUE(in);
  // Five alike now stand together, but only handles 4 and 5 still wait, so the run is one short.
  EXPECT_FALSE(in->triple);
  in = row.Insert(6, "A");
  ASSERT_TRUE(in && in->triple);
  EXPECT_EQ(*in->triple, (std::array<int, 3>{4, 5, 6}));

  CollectRow gloves(7);
  gloves.Insert(1, "A");
  gloves.Insert(2, "A");
  gloves.MarkLeaving(2);
  EXPECT_EQ(gloves.LastWaiting(), 1) << "one on its way back is not picked again";
  in = gloves.Insert(3, "A");
  ASSERT_TRUE(in);
  EXPECT_FALSE(in->triple) << "one on its way back joins no triple";
  // The leaving element held slot 1 until now, which put handle 3 in slot 2. Removing it closes
  // that gap.
  EXPECT_EQ(Moves(gloves.Remove(2)), "3>1 ");
  EXPECT_EQ(Show(gloves), "A@1 A@3");
}

TEST(CollectRow, AFullRowLosesRefusesAndATripleInTheLastSlotDoesNot) {
  CollectRow row(3);
  row.Insert(1, "A");
  row.Insert(2, "B");
  auto in = row.Insert(3, "C");
  ASSERT_TRUE(in);
  // The loss is reported by the insert that takes the last free slot, not by the refused one after
  // it.
  EXPECT_TRUE(in->lost);
  EXPECT_FALSE(row.Insert(4, "D")) << "a full row takes nothing";
  EXPECT_EQ(row.Size(), 3);

  CollectRow last(3);
  last.Insert(1, "A");
  last.Insert(2, "A");
  in = last.Insert(3, "A");
  ASSERT_TRUE(in);
  EXPECT_TRUE(in->triple);
  // The row is just as full here, but a completed triple rules out the loss because its slots are
  // about to come free.
  EXPECT_FALSE(in->lost);
  // A collapsing triple still holds its slots until it has gone.
  EXPECT_TRUE(last.Full());
  EXPECT_EQ(last.WaitingCount(), 0);
}

TEST(TimeUI, ShowsWholeSecondsRoundedUpAndHoldsWhileFrozen) {
  TimeUI clock;
  clock.SetUpData(70);
  clock.UpdateTime(4.8f);
  // 70 - 4.8 leaves 65.2 s, which rounds up to 66 s.
  EXPECT_EQ(clock.Text(), "01:06");
  clock.LockTime();
  for (int i = 0; i < 5; ++i) clock.UpdateTime(1.0f);
  EXPECT_FALSE(clock.Frozen());
  EXPECT_EQ(clock.Text(), "01:06") << "five frozen seconds, the tick that ends the hold included";
  // The hold used up none of the 65.2 s, so taking 64.9 s off leaves 0.3 s.
  clock.UpdateTime(65.2f - 0.3f);
  EXPECT_FALSE(clock.IsTimeOver()) << "0.3 s left";
  clock.UpdateTime(0.3f);
  EXPECT_TRUE(clock.IsTimeOver());
  EXPECT_EQ(clock.Text(), "00:00");
  clock.AddTime(10);
  EXPECT_EQ(clock.Text(), "00:10");
}

TEST(ComboUI, ShowsFromTheThirdLinkGrowsItsPopUpAndBreaksWhenItWaitsTooLong) {
  ComboUI chain;
  // Each row holds the stars and then the wait in seconds for one link of the chain. Links past
  // the last row keep using it.
  chain.SetRows({{1, 4}, {1, 5}, {2, 6}, {2, 6}, {3, 7}});
  struct Expect {
    bool shown;
    int popup, stars;
    float wait;
  };
  // Ten links: the tenth uses the fifth row, the last.
  const Expect links[] = {{false, -1, 1, 4}, {false, -1, 1, 5}, {true, 0, 2, 6}, {true, 0, 2, 6}, {true, 0, 3, 7},
                          {true, 1, 3, 7},   {true, 1, 3, 7},   {true, 2, 3, 7}, {true, 2, 3, 7}, {true, 2, 3, 7}};
  for (size_t i = 0; i < std::size(links); ++i) {
    const auto link = chain.FinishOne();
    EXPECT_EQ(link.length, static_cast<int>(i) + 1);
    EXPECT_EQ(link.shown, links[i].shown) << "link " << i + 1;
    EXPECT_EQ(link.popup, links[i].popup) << "link " << i + 1;
    EXPECT_EQ(link.stars, links[i].stars) << "link " << i + 1;
    EXPECT_EQ(link.wait, links[i].wait) << "link " << i + 1;
    // Ten ticks of one second add up to more than any single wait, so this passes only if each new
    // link starts the wait again.
    EXPECT_FALSE(chain.UpdateTime(1)) << "a link within its time keeps the chain";
  }
  // The loop's last tick already used 1 s of the tenth link's 7 s, so this makes 6.5 s. The next
  // half second reaches the limit exactly, and that is enough to break the chain.
  EXPECT_FALSE(chain.UpdateTime(5.5f));
  EXPECT_TRUE(chain.UpdateTime(0.5f)) << "seven seconds waited";
  EXPECT_EQ(chain.Length(), 0);
  EXPECT_FALSE(chain.Shown());
  EXPECT_FALSE(chain.UpdateTime(10)) << "a broken chain breaks once";
}

TEST(TargetUI, CountsTargetsAndRefusesToTakeBackWhatWasNeverCounted) {
  TargetUI tally;
  tally.SetTargets({{"apple", 2}, {"egg", 1}});
  EXPECT_FALSE(tally.AllMet());
  tally.RecEle("apple");
  tally.RecEle("apple");
  tally.RecEle("apple");
  // A third apple against a target of two still counts as collected, while the remainder stops at
  // 0 instead of going to -1.
  EXPECT_EQ(tally.Remaining("apple"), 0);
  EXPECT_EQ(tally.Unfinished(), std::vector<std::string>{"egg"});
  EXPECT_FALSE(tally.PopEle("egg")) << "never counted";
  EXPECT_FALSE(tally.PopEle("apple", 4)) << "below zero";
  // The refused call for four changed nothing: the tally is taken back in full or not at all.
  EXPECT_EQ(tally.Collected("apple"), 3);
  tally.RecEle("egg");
  EXPECT_TRUE(tally.AllMet());
  EXPECT_TRUE(tally.PopEle("egg"));
  EXPECT_FALSE(tally.AllMet());
  // The log is reached through static calls, so errors left here could count towards those the
  // RoundTable test expects.
  engine::Log::ClearErrors();
}

TEST(ArcPath, RunsFromStartToEndOverARaisedMiddle) {
  const auto path = ArcPath({0, 0, 0}, {4, 0, 0}, 100, 3);
  // 100 steps give 101 points, since both ends are included.
  ASSERT_EQ(path.size(), 101u);
  EXPECT_EQ(path.front(), glm::vec3(0));
  EXPECT_NEAR(glm::distance(path.back(), glm::vec3(4, 0, 0)), 0, 1e-5f);
  // At the midpoint the raised control point weighs 2 * 0.5 * 0.5 = 0.5, so a lift of 3 gives a
  // height of 1.5.
  EXPECT_NEAR(path[50].y, 1.5f, 1e-4f) << "half the lift at the middle of a quadratic arc";
  EXPECT_EQ(ArcPath({1, 2, 3}, {4, 0, 0}, 0, 3).size(), 1u);
}

TEST(RoundTable, ChecksRowsAndLeavesOutWhatItCannotUse) {
  RoundTable table;
  ASSERT_TRUE(table.LoadText(R"({"rows": [
{"id": "apple", "na": "apple"},
{"id": "ghost", "na": "no-such-look"}
]})",
                             R"({"rows": [
{"id": "r1", "time": 60, "targets": [{"id": "apple", "num": 3}, {"id": "ghost", "num": 3}], "heap": [{"id": "apple", "num": 6}]},
{"id": "r2", "time": 0},
{"time": 30}
]})"));
  EXPECT_EQ(table.Element("ghost"), nullptr);
  // Only r1 survives: r2 has no time to play and the last row has no id. A bad target costs r1
  // just that target, not the whole round.
  ASSERT_EQ(table.Rounds().size(), 1u);
  const RoundRow& r = table.Rounds()[0];
  ASSERT_EQ(r.targets.size(), 1u);
  EXPECT_EQ(r.targets[0].id, "apple");
  const auto errors = engine::Log::Errors();
  EXPECT_GE(errors.size(), 4u);
  // The newest error names the rounds table, so its rows are checked after the elements they refer
  // to.
  EXPECT_NE(errors.back().find("mode3d_rounds"), std::string::npos);
  engine::Log::ClearErrors();
  // Text that does not parse fails the whole load, whereas a bad row is only left out.
  EXPECT_FALSE(table.LoadText("not json", "{}"));
  engine::Log::ClearErrors();
}

}  // namespace
}  // namespace mode3d
