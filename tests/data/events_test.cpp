/*
 * Checks who gets called when an event is raised, for listeners keyed by an owner node and for
 * listeners keyed by the id that Add returns.
 */
#include "data/events.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace data {
namespace {

TEST(EventsTest, OwnerKeyedListenersReplaceEachOtherAndDieWithTheirOwner) {
  engine::World world;
  engine::Node& a = world.SceneRoot().AddChild("a");
  engine::Node& b = world.SceneRoot().AddChild("b");
  OwnerEvent<int> event;
  std::vector<std::string> calls;
  event.Add(a, [&](int v) { calls.push_back("a1 " + std::to_string(v)); });
  // The same owner again, so this takes the place of the first listener and "a1" is never heard.
  event.Add(a, [&](int v) { calls.push_back("a2 " + std::to_string(v)); });
  event.Add(b, [&](int v) { calls.push_back("b " + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2 1", "b 1"}));
  world.Destroy(b);
  world.Tick(1.0 / 60);
  calls.clear();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2 2"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventsTest, PlainListenersMayRemoveThemselvesAndOthersWhileRaised) {
  PlainEvent<> event;
  int first = 0, second = 0;
  // Declared ahead of the first listener, which captures it by reference because the second id
  // does not exist yet.
  int secondId = 0;
  const int firstId = event.Add([&] {
    ++first;
    event.Remove(secondId);
  });
  secondId = event.Add([&] { ++second; });
  // The second listener is removed before its turn in this same raise, so it never runs.
  event.Invoke();
  event.Remove(firstId);
  event.Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace data
