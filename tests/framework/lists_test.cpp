/*
 * Pins down the results of ListExtensions, RandomTools and RandomList, above all at their edges:
 * null lists, bad indexes, empty pools and destroyed objects. The source of randomness is passed
 * in, so a test hands over either ScriptedDraws, to fix the outcome and count the draws, or a
 * seeded Random, when only repeatability matters. The number of draws is checked as strictly as
 * the result, because an extra draw would shift every later pick made from the same seed.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/random_list.h"
#include "framework/extensions/random_tools.h"

using namespace engine;
using namespace larder;
using L = ListExtensions;

namespace {

// Hands out scripted draws and counts them.
struct ScriptedDraws {
  // Used in turn and then from the start again; with no values every draw is 0, raised to min if
  // need be.
  std::vector<int> values;
  int calls = 0;
  int Range(int min, int max) {
    const int v = values.empty() ? 0 : values[static_cast<size_t>(calls) % values.size()];
    ++calls;
    // The upper end is exclusive, so a scripted 5 in Range(0, 3) becomes 2. std::clamp needs min
    // to be at most max - 1, so an empty range must not be drawn from.
    return std::clamp(v, min, max - 1);
  }
};

TEST(ListExtensions, ShuffleDrawsOverTheWholeListNTimesAPass) {
  std::vector<std::string> abc{"a", "b", "c"};
  ScriptedDraws zeros;
  L::Shuffle(abc, zeros);
  // All draws name place 0: swapping places 0, 1 and 2 with it in turn gives abc, bac, cab.
  EXPECT_EQ(abc, (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(zeros.calls, 3);

  std::vector<int> one{4};
  ScriptedDraws draws;
  // The third argument is the number of passes: one element times three passes is three draws,
  // even though nothing can move. Zero passes or a null list draw nothing.
  L::Shuffle(one, draws, 3);
  EXPECT_EQ(draws.calls, 3);
  L::Shuffle(one, draws, 0);
  L::Shuffle(static_cast<std::vector<int>*>(nullptr), draws);
  EXPECT_EQ(draws.calls, 3);
  EXPECT_EQ(one, std::vector<int>{4});
}

TEST(ListExtensions, SameSeedGivesTheSameShufflesAndWeightedPicks) {
  // All steps share one generator, so a changed draw count in an early step shows up in the later
  // picks as well.
  const auto run = [](uint32_t seed) {
    Random rng(seed);
    std::vector<int> cards(20);
    for (int i = 0; i < 20; ++i) cards[static_cast<size_t>(i)] = i;
    L::Shuffle(cards, rng, 2);
    RandomTools<std::string> hints;
    hints.Add(std::string("tol_03"), 0.3f);
    hints.Add(std::string("tol_04"), 0.7f);
    RandomList<int> pool;
    pool.Add(1, 3);
    pool.Add(2, 5);
    std::vector<std::string> picks;
    picks.reserve(14);
    for (int i = 0; i < 10; ++i) picks.push_back(hints.Random(rng));
    // The pool starts with 3 + 5 = 8 copies, so four removals cannot empty it.
    for (int i = 0; i < 4; ++i) picks.push_back(std::to_string(pool.RandomAndRemove(rng)));
    picks.push_back(std::to_string(L::Random(cards, rng, [](int v) { return v % 2 == 0; })));
    return std::make_pair(cards, picks);
  };
  EXPECT_EQ(run(42), run(42));
  EXPECT_NE(run(42), run(43));
}

TEST(ListExtensions, RandomPicksDrawOnlyWhenThereIsSomethingToPick) {
  ScriptedDraws draws{{2}};
  std::vector<int> fives{5, 7, 5};
  // The draw 2 picks the last 5, but the one taken out is the equal 5 at place 0, which leaves 7,
  // 5.
  EXPECT_EQ(L::RandomAndRemove(fives, draws), 5);
  EXPECT_EQ(fives, (std::vector<int>{7, 5}));  // the first equal element goes
  std::vector<int> empty;
  EXPECT_EQ(L::Random(empty, draws), 0);
  EXPECT_EQ(L::RandomAndRemove(empty, draws), 0);
  EXPECT_EQ(L::Random(fives, draws, [](int v) { return v > 100; }), 0);
  // Still the one draw from the first pick: an empty list, or a filter that nothing passes, gives
  // 0 without touching the generator.
  EXPECT_EQ(draws.calls, 1);
  ScriptedDraws second{{1}};
  // The draw counts among the matches 2 and 4, so 1 means 4 and rejected elements cost no draw.
  EXPECT_EQ(L::Random(std::vector<int>{1, 2, 3, 4}, second, [](int v) { return v % 2 == 0; }), 4);
  EXPECT_EQ(second.calls, 1);
}

TEST(ListExtensions, ReadsAndRemovalsAnswerTheDefaultOutOfRange) {
  std::vector<std::string> aba{"a", "b", "a"};
  EXPECT_EQ(L::RemoveGet(aba, 3), "");
  // The value is read at place 2, but the first equal element leaves; removal by place would have
  // left a, b.
  EXPECT_EQ(L::RemoveGet(aba, 2), "a");
  EXPECT_EQ(aba, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(L::RemoveLast(aba), "a");
  EXPECT_EQ(L::First(std::vector<int>{}), 0);
  EXPECT_EQ(L::Last(std::vector<int>{}, 9), 9);
  EXPECT_EQ(L::TryGet(std::vector<int>{1, 2}, -1, 7), 7);
  EXPECT_FALSE(L::ContainIndex(static_cast<std::vector<int>*>(nullptr), -1));
  EXPECT_FALSE(L::ContainIndex(std::vector<int>{1}, 1));

  std::vector<int> list{1};
  const std::vector<int> from{2, 2, 1};
  // The second 2 is compared with the list as it has grown, so repeats within the source are
  // dropped too.
  L::AddNonRepetitive(list, &from);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  EXPECT_TRUE(L::IsCross(list, std::vector<int>{2}));
  EXPECT_FALSE(L::IsCross(std::vector<int>{}, std::vector<int>{2}));
  std::vector<int> removeIf{1, 2, 2, 3};
  L::RemoveIf(removeIf, [](int v) { return v == 2; });
  EXPECT_EQ(removeIf, (std::vector<int>{1, 3}));
  const std::vector<int> numbers{5};
  // A list of numbers can be asked with text; the 5 matches "5".
  EXPECT_TRUE(L::Contains(&numbers, "5"));
}

TEST(ListExtensions, AbsentListsAreHandledAsStated) {
  const std::vector<int>* absent = nullptr;
  int calls = 0;
  EXPECT_FALSE(L::HasDatas(absent));
  EXPECT_TRUE(L::IsEmpty(absent));
  EXPECT_EQ(L::Query(absent, [&](int) { return ++calls > 0; }), 0);
  EXPECT_EQ(calls, 0);
  // An absent list gives an empty optional, whereas a list without matches gives an empty list, so
  // a caller can tell the two apart.
  EXPECT_FALSE(L::QueryList(absent, [](int) { return true; }).has_value());
  EXPECT_TRUE(L::QueryList(std::vector<int>{1}, [](int) { return false; }).empty());
  EXPECT_EQ(L::Query(std::vector<int>{3, 4, 6}, [](int v) { return v % 2 == 0; }), 4);

  std::vector<std::string> logged;
  // The listener writes to a local vector, so it must be removed by its id before this test ends.
  const int id = Log::AddListener([&](LogType, const std::string& m, const std::string&) { logged.push_back(m); });
  const std::vector<std::string>* noArray = nullptr;
  const std::vector<std::string> one{"x"};
  EXPECT_EQ(L::TryGet(noArray, 0, std::string("d")), "d");
  EXPECT_EQ(L::TryGet(&one, 1, std::string("d")), "d");
  Log::RemoveListener(id);
  // Both reads fell back to "d", but only the null list was logged; an index past the end is
  // silent.
  EXPECT_EQ(logged, std::vector<std::string>{"array is null"});
}

TEST(ListExtensions, MapTryGetStoresItsDefaultUnlessAbsent) {
  std::map<std::string, int> counts;
  EXPECT_EQ(L::TryGet(counts, "k", 0), 0);
  EXPECT_TRUE(counts.contains("k"));
  counts["k"] = 4;
  EXPECT_EQ(L::TryGet(counts, "k", 9), 4);

  std::map<std::string, std::shared_ptr<int>> objects;
  // A null default is returned without being stored, so asking for a missing object leaves no
  // empty entry behind.
  EXPECT_EQ(L::TryGet(objects, "k"), nullptr);
  EXPECT_TRUE(objects.empty());
  std::map<std::string, std::string> texts;
  EXPECT_EQ(L::TryGet(texts, "tx01", std::string("tx01")), "tx01");
  EXPECT_EQ(texts.at("tx01"), "tx01");

  std::map<int, std::vector<std::string>> groups;
  // The result refers to the value inside the map: the first call stores an empty vector, and the
  // second appends to that same one.
  L::TryGet(groups, 1, {}).push_back("x");
  L::TryGet(groups, 1, {}).push_back("y");
  EXPECT_EQ(groups.at(1), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(L::TryGet(static_cast<std::map<int, int>*>(nullptr), 1, 5), 5);
}

TEST(ListExtensions, DestroyedObjectsCountAsAbsent) {
  World world;
  Node& near = world.SceneRoot().AddChild("near");
  Node& far = world.SceneRoot().AddChild("far");
  Node& alsoNear = world.SceneRoot().AddChild("alsoNear");
  Node& gone = world.SceneRoot().AddChild("gone");
  far.SetLocalPosition({5, 0, 0});
  near.SetLocalPosition({3, 0, 0});
  alsoNear.SetLocalPosition({-3, 0, 0});
  std::vector<Ref<Node>> nodes{&far, &near, &alsoNear};
  // near and alsoNear are both 3 away; the one listed first wins the tie.
  EXPECT_EQ(L::FindClosest(nodes, glm::vec3(0)).Get(), &near);
  const std::vector<Ref<Node>> skipNear{&near};
  EXPECT_EQ(L::FindClosest(nodes, glm::vec3(0), skipNear).Get(), &alsoNear);
  EXPECT_FALSE(L::FindClosest(nodes, glm::vec3(0), nodes));

  std::vector<Ref<Node>> withGone{&far, nullptr, &gone, &near};
  world.Destroy(gone);
  // The tick completes the destruction, after which the Ref to gone reads as absent just like the
  // null entry.
  world.Tick(1.0 / 60);
  // The list is changed in place and handed back, so calls can be chained; the order of what
  // remains is kept.
  EXPECT_EQ(&L::ClearNull(withGone), &withGone);
  EXPECT_EQ(withGone, (std::vector<Ref<Node>>{&far, &near}));
}

TEST(RandomTools, EachWeightCoversOneValueMore) {
  RandomTools<std::string> table;
  table.Add(std::string("a"), 0.3f);
  table.Add(std::string("b"), 0.7f);
  table.Add(std::string("none"), -0.5f);
  ScriptedDraws draws{{30, 31}};
  EXPECT_EQ(table.Random(draws), "a");
  EXPECT_EQ(table.Random(draws), "b");
  // Both ends count: 0.3 becomes 30 and covers 0 to 30, 0.7 covers 31 to 101, and the negative
  // weight adds nothing, so max is 102.
  EXPECT_EQ(table.list[0].end, 30);
  EXPECT_EQ(table.list[1].start, 31);
  EXPECT_EQ(table.max, 102);
  table.Add(std::string("c"), 0);  // takes effect at the next draw
  table.Random(draws);
  // A weight of 0 still covers one value, here 102, which lifts max to 103.
  EXPECT_EQ(table.max, 103);

  RandomTools<int> negative;
  negative.Add(1, -5);
  negative.Add(2, 0);
  ScriptedDraws zero{{0}};
  EXPECT_EQ(negative.Random(zero), 2);  // the negative weight covers no value
  RandomTools<float> percents;
  percents.Add(1.0f, 0.999f);
  percents.Add(2.0f, 0.35f);
  percents.UpdatePacks();
  // The fraction is cut, not rounded, so 0.999 gives 99. The product has to be taken in float: in
  // double, 0.35f * 100 is about 34.9999994 and would be cut to 34.
  EXPECT_EQ(percents.list[0].count, 99);
  EXPECT_EQ(percents.list[1].count, 35);

  table.Clear();
  EXPECT_EQ(table.Random(draws), "");
  // The draw after Clear returned the default without using the generator, so the count stays at
  // 3.
  EXPECT_EQ(draws.calls, 3);
}

TEST(RandomList, CopiesAreTheWeights) {
  RandomList<char> pool;
  pool.Add('v', 3);
  pool.Add('w', 1);
  // Zero and negative counts add no copy, so the pool holds exactly three v and one w.
  pool.Add('x', 0);
  pool.Add('x', -2);
  Random rng(7);
  std::string drawn;
  for (int i = 0; i < 4; ++i) drawn += pool.RandomAndRemove(rng);
  // Four draws empty the pool in an order that depends on the seed; sorting makes the check
  // independent of it.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, "vvvw");
  EXPECT_FALSE(pool.HasDatas());
  EXPECT_EQ(pool.Random(rng), '\0');
}

}  // namespace
