/*
 * Exercises the listener lists of GameObjectEvent, ComponentEvent and PlainEvent: which key an
 * entry has, in what order a walk calls entries and when they leave. Callbacks append a string to
 * the fixture's calls, so a test compares order as well as number. Owners are nodes in the
 * fixture's World, and a destroyed one is expected to be gone after EndFrame has ticked that
 * world. Several callbacks change the event that is calling them, which pins down what a running
 * walk sees.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "framework/core/game_object_event.h"
#include "framework/core/plain_event.h"

using namespace engine;
using namespace larder;

namespace {

// Carries no data; two of them on one node give two components that share a host.
class Tag : public Component {};

// Google Test builds a new fixture for each test, so world and calls start empty every time.
class EventTest : public ::testing::Test {
 protected:
  Node& MakeOwner(const std::string& name) { return world.SceneRoot().AddChild(name); }
  void EndFrame() { world.Tick(1.0 / 60); }

  World world;
  std::vector<std::string> calls;
};

TEST_F(EventTest, OneEntryPerOwnerKeptInPlaceAndDroppedWithItsOwner) {
  GameObjectEvent<int> event;
  Node& a = MakeOwner("a");
  Node& b = MakeOwner("b");
  event.AddListener(a, [&](int v) { calls.push_back("a1:" + std::to_string(v)); });
  event.AddListener(b, [&](int v) { calls.push_back("b:" + std::to_string(v)); });
  event.AddListener(a, [&](int v) { calls.push_back("a2:" + std::to_string(v)); });
  event.Invoke(7);
  // The second callback for a took over the place of the first, so a2 runs before b although it
  // was added after it.
  EXPECT_EQ(calls, (std::vector<std::string>{"a2:7", "b:7"}));
  EXPECT_EQ(event.Count(), 2u);

  world.Destroy(a);
  EndFrame();
  calls.clear();
  event.Invoke(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:8"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, AbsentOwnerOrCallbackIsStoredThenDroppedUncalled) {
  GameObjectEvent<> event;
  Node& a = MakeOwner("a");
  Node& b = MakeOwner("b");
  event.AddListener(a, [&] { calls.push_back("a"); });
  event.AddListener(b, [&] { calls.push_back("b"); });
  event.AddListener(nullptr, [&] { calls.push_back("nobody"); });
  EXPECT_EQ(event.Count(), 3u);   // counted until a walk meets it
  event.AddListener(a, nullptr);  // an empty callback removes the owner at the next walk
  // The stranger was never listed, yet by the end of this call the null owner and the emptied a
  // are gone: 3 falls to 1 before any Invoke.
  event.RemoveListener(MakeOwner("stranger"));
  EXPECT_EQ(event.Count(), 1u);
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(EventTest, ComponentsKeyByTheirObjectExceptInTheComponentForm) {
  Node& n = MakeOwner("n");
  Tag& first = n.Add<Tag>();
  Tag& second = n.Add<Tag>();
  GameObjectEvent<> byObject;
  byObject.AddListener(first, [&] { calls.push_back("first"); });
  byObject.AddListener(second, [&] { calls.push_back("second"); });
  ComponentEvent<> byComponent;
  byComponent.AddListener(first, [&] { calls.push_back("first"); });
  byComponent.AddListener(second, [&] { calls.push_back("second"); });
  // Both tags sit on n, so the second callback replaced the first here, while the component form
  // keeps one entry per tag.
  EXPECT_EQ(byObject.Count(), 1u);
  EXPECT_EQ(byComponent.Count(), 2u);
  byObject.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(EventTest, ChangesMadeByCallbacksTakeEffectInTheRunningInvoke) {
  Node& a = MakeOwner("a");
  Node& b = MakeOwner("b");
  Node& c = MakeOwner("c");
  Node& late = MakeOwner("late");
  GameObjectEvent<> event;
  // a adds a new owner (called in this Invoke, last) and replaces c's callback before the walk reaches it.
  event.AddListener(a, [&] {
    calls.push_back("a");
    event.AddListener(late, [&] { calls.push_back("late"); });
    event.AddListener(c, [&] { calls.push_back("c2"); });
  });
  event.AddListener(b, [&] { calls.push_back("b"); });
  event.AddListener(c, [&] { calls.push_back("c1"); });
  event.Invoke();
  // While a runs, the list grows from a, b, c to a, b, c, late, and c's place already holds c2
  // when the walk gets there.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c2", "late"}));

  // A callback that removes its own entry makes the one behind it be skipped, this time only.
  GameObjectEvent<> removing;
  removing.AddListener(a, [&] {
    calls.push_back("a");
    removing.RemoveListener(a);
  });
  removing.AddListener(b, [&] { calls.push_back("b"); });
  removing.AddListener(c, [&] { calls.push_back("c"); });
  calls.clear();
  removing.Invoke();
  // With a gone, b moves from place 1 to place 0 while the walk goes on to place 1, which c now
  // holds.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  calls.clear();
  removing.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));

  // SetListener from a callback leaves exactly the new entry, not called now.
  GameObjectEvent<> setting;
  setting.AddListener(a, [&] {
    calls.push_back("a");
    setting.SetListener(b, [&] { calls.push_back("new"); });
  });
  setting.AddListener(c, [&] { calls.push_back("c"); });
  calls.clear();
  setting.Invoke();
  // The list shrinks to b's entry at place 0 and the walk goes on to place 1, past the end, so
  // neither "new" nor "c" runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  EXPECT_EQ(setting.Count(), 1u);
}

TEST_F(EventTest, AFailingCallbackStopsTheWalkAndKeepsEveryEntry) {
  GameObjectEvent<> event;
  event.AddListener(MakeOwner("a"), [&] { calls.push_back("a"); });
  // The exception passes through Invoke to the caller; c is not reached, and the entry that threw
  // stays listed too.
  event.AddListener(MakeOwner("b"), [] { throw std::runtime_error("listener failed"); });
  event.AddListener(MakeOwner("c"), [&] { calls.push_back("c"); });
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, SavedFormIsAnEmptyObjectAndReadsBackWithoutListeners) {
  GameObjectEvent<std::string> event;
  event.AddListener(MakeOwner("a"), [&](const std::string& s) { calls.push_back(s); });
  nlohmann::ordered_json saved = event;
  EXPECT_EQ(saved.dump(), "{}");
  // Reading into an event that already has a listener drops it, so the count goes from 1 to 0.
  saved.get_to(event);
  EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, PlainListenersAreRemovedByHandleAndTheWalkSkipsWhatWasRemoved) {
  PlainEvent<int> event;
  // Declared ahead of the first listener, which captures it by reference and reads the handle only
  // when invoked, after it has been assigned.
  int second = 0;
  // The first removes the second before the walk reaches it and adds a third, which waits for the next Invoke.
  const int first = event.AddListener([&](int v) {
    calls.push_back("first:" + std::to_string(v));
    event.RemoveListener(second);
    event.AddListener([&](int w) { calls.push_back("third:" + std::to_string(w)); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second:" + std::to_string(v)); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1"}));
  // Every run of the first listener adds one more third, so it has to go before Invoke(2) for a
  // single "third:2" to be heard.
  event.RemoveListener(first);
  calls.clear();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"third:2"}));
  EXPECT_EQ(event.Count(), 1u);

  // A callback may raise the event again and remove itself; each listener runs once per walk that reaches it.
  PlainEvent<> nested;
  int depth = 0;
  int self = 0;
  self = nested.AddListener([&] {
    calls.push_back("outer");
    // The counter lets only the outermost run raise the event again; without it the listener would
    // call itself without end.
    if (depth++ == 0) nested.Invoke();
    // Runs twice, in the nested call first and then in the outer one, where the handle is already
    // gone and nothing more is removed.
    nested.RemoveListener(self);
  });
  nested.AddListener([&] { calls.push_back("inner"); });
  calls.clear();
  nested.Invoke();
  // The nested walk gives the second "outer" and the first "inner"; then the outer walk resumes
  // and reaches the last "inner".
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "inner", "inner"}));
  EXPECT_EQ(nested.Count(), 1u);
  nested.RemoveAllListeners();
  nested.Invoke();
  EXPECT_EQ(nested.Count(), 0u);
}

}  // namespace
