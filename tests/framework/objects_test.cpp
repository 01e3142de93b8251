/*
 * Covers what the framework builds on nodes and components: singletons, objects kept across
 * scenes, delayed and repeating actions, child, animator and prefab helpers, and deep copies. Most
 * tests share a fixture whose World moves only when Frame ticks it. Destroying a node, loading a
 * scene or waiting for a delay therefore shows its effect after a Frame, and several tests look
 * both before and after one. References to components do not survive their node, so a Ref is used
 * where an object is expected to vanish.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/world.h"
#include "framework/core/node_resident_config.h"
#include "framework/core/singleton.h"
#include "framework/core/singleton_temp_mono.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/transform_extensions.h"

using namespace engine;
using namespace larder;

namespace {

// The rule is a template argument, so each rule yields a class of its own with its own instance,
// and the three cannot disturb one another.
template <SingletonRule Rule>
class Manager : public Component, public Singleton<Manager<Rule>> {
 protected:
  // The claim is made on creation, so the order of the Add calls decides who is first. The base
  // depends on Rule, hence the this-> to find ClaimIns.
  void OnCreate() override { this->ClaimIns(*this, Rule); }
};

class Helper : public SingletonTempMono<Helper> {
 public:
  // Counts per instance, so 1 on a new instance means that Init ran exactly once for it.
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class Marker : public Component {};
class Other : public Component {};

class ObjectsTest : public ::testing::Test {
 protected:
  Node& Add(const std::string& name) { return world.SceneRoot().AddChild(name); }
  void Frame(double dt = 1.0 / 60) { world.Tick(dt); }
  World world;
};

TEST_F(ObjectsTest, TheThreeSingletonRules) {
  auto& destroyFirst = Add("a").Add<Manager<SingletonRule::DestroyNewcomer>>();
  auto& destroySecond = Add("b").Add<Manager<SingletonRule::DestroyNewcomer>>();
  auto& firstWins = Add("c").Add<Manager<SingletonRule::FirstWins>>();
  Add("d").Add<Manager<SingletonRule::FirstWins>>();
  Add("e").Add<Manager<SingletonRule::LastWins>>();
  auto& lastWins = Add("f").Add<Manager<SingletonRule::LastWins>>();
  // Taken before the tick, because destroySecond must not be used once its node is gone; the Ref
  // just turns empty.
  Ref<Node> newcomer = &destroySecond.Host();
  Frame();
  EXPECT_EQ(Manager<SingletonRule::DestroyNewcomer>::Ins(), &destroyFirst);
  EXPECT_FALSE(newcomer);
  EXPECT_EQ(Manager<SingletonRule::FirstWins>::Ins(), &firstWins);
  EXPECT_EQ(Manager<SingletonRule::LastWins>::Ins(), &lastWins);
  // Inactive stays reachable; destroyed reads as absent.
  firstWins.Host().SetActive(false);
  EXPECT_EQ(Manager<SingletonRule::FirstWins>::Ins(), &firstWins);
  world.Destroy(firstWins.Host());
  Frame();
  EXPECT_EQ(Manager<SingletonRule::FirstWins>::Ins(), nullptr);
}

TEST_F(ObjectsTest, SingletonTempMonoFindsOrMakesItsInstance) {
  // Both scenes are built empty, so no Helper is found and Ins has to make one.
  world.RegisterScene("One", [](Node&) {});
  world.RegisterScene("Two", [](Node&) {});
  ASSERT_TRUE(world.Boot("One"));
  Helper& made = Helper::Ins(world);
  EXPECT_EQ(made.Host().Name(), "Helper<Singleton>");
  EXPECT_EQ(made.inits, 1);
  EXPECT_EQ(&Helper::Ins(world), &made);
  world.LoadScene("Two");
  Frame();
  Helper& again = Helper::Ins(world);
  // The first helper went with scene One and must not be touched any more; this is a new instance,
  // so its count starts over.
  EXPECT_EQ(again.inits, 1);
  EXPECT_EQ(world.SceneRoot().ChildCount(), 1u);

  world.LoadScene("One");
  Frame();
  // Added before Ins is asked in this scene, so Ins returns this one and makes no other.
  Helper& placed = Add("placed").Add<Helper>();
  EXPECT_EQ(&Helper::Ins(world), &placed);
}

TEST_F(ObjectsTest, NodeResidentConfigPersistsOncePerKey) {
  world.RegisterScene("S", [](Node& root) {
    // Three nodes with one key: the first moves to the persistent root, the second is dropped as a
    // duplicate, and the third stays in the scene because it does not ask to be kept.
    for (const bool keep : {true, true, false}) {
      auto& config = root.AddChild(keep ? "kept" : "plain").Add<NodeResidentConfig>();
      // These fields are filled in after Add has returned, so the component can act on them only
      // later than its creation.
      config.keepExist = keep;
      config.key = "hud";
    }
  });
  ASSERT_TRUE(world.Boot("S"));
  Frame();
  EXPECT_EQ(world.PersistentRoot().ChildCount(), 1u);
  EXPECT_EQ(world.SceneRoot().ChildCount(), 1u);
  EXPECT_EQ(world.SceneRoot().Child(0)->Name(), "plain");
}

TEST_F(ObjectsTest, DelayedActionsRunOnALaterFrameUnlessTheirHostGoes) {
  Marker& host = Add("host").Add<Marker>();
  Marker& doomed = Add("doomed").Add<Marker>();
  Marker& asleep = Add("asleep").Add<Marker>();
  asleep.Host().SetActive(false);
  std::vector<std::string> fired;
  GameExtensions::StartDelayAction(host, 0, [&] { fired.push_back("zero"); });
  GameExtensions::StartDelayAction(doomed, 0.1f, [&] { fired.push_back("doomed"); });
  // The host is already inactive when the action starts, so it does not fire in any of the frames
  // below.
  GameExtensions::StartDelayAction(asleep, 0, [&] { fired.push_back("asleep"); });
  // The values after the callback are passed on to it when it runs: 3 and "params" come out as
  // "params3".
  CommonExtensions::DelayCallBack(
      host, 0.2f, [&](int n, const std::string& s) { fired.push_back(s + std::to_string(n)); }, 3,
      std::string("params"));
  // Even a delay of zero waits for the next frame and does not run inside the call.
  EXPECT_TRUE(fired.empty());
  Frame();
  EXPECT_EQ(fired, std::vector<std::string>{"zero"});
  world.Destroy(doomed.Host());
  // Twenty frames are about 0.33 seconds, past both the 0.1 of the destroyed host and the 0.2 of
  // the live one.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"zero", "params3"}));

  world.Time().SetTimeScale(0);
  fired.clear();
  GameExtensions::StartDelayAction(host, 1, [&] { fired.push_back("game"); });
  GameExtensions::StartRealtimeDelayAction(host, 1, [&] { fired.push_back("real"); });
  // Seventy frames are about 1.17 seconds. With the time scale at 0 only the realtime delay of 1
  // gets through; the game delay has made no progress.
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(fired, std::vector<std::string>{"real"});
  world.Time().SetTimeScale(1);
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
}

TEST_F(ObjectsTest, RepeatingActionsTickFromTheFirstCallUntilTheirHostSleeps) {
  Marker& host = Add("host").Add<Marker>();
  int ticks = 0;
  GameExtensions::StartRepeatingAction(host, 0, 0.5f, [&] { ++ticks; });
  // With no initial delay the first tick happens inside the call itself, before any frame.
  EXPECT_EQ(ticks, 1);
  for (int i = 0; i < 60; ++i) Frame();  // one second
  // One from the call, then one at 0.5 and one at 1.0 seconds.
  EXPECT_EQ(ticks, 3);
  host.Host().SetActive(false);
  for (int i = 0; i < 60; ++i) Frame();
  host.Host().SetActive(true);
  for (int i = 0; i < 60; ++i) Frame();
  // Deactivating the host ends the repetition for good; waking it a second later does not resume
  // it.
  EXPECT_EQ(ticks, 3);
}

TEST_F(ObjectsTest, ChildHelpers) {
  Node& parent = Add("parent");
  parent.AddChild("a");
  parent.AddChild("b");
  TransformExtensions::ClearChilds(parent);
  // The children are only marked here and still count until the tick, so code running in the same
  // frame sees both.
  EXPECT_EQ(parent.ChildCount(), 2u);
  Frame();
  EXPECT_EQ(parent.ChildCount(), 0u);

  Node& existing = parent.AddChild("slot");
  existing.SetLocalPosition({4, 5, 6});
  existing.Add<Marker>();
  // Marker is already on the node and is not added twice; only Other is new, which makes two
  // components. A found child is also moved back to the origin.
  Node& found = TransformExtensions::FindOrGreateChild<Marker, Other>(parent, "slot");
  EXPECT_EQ(&found, &existing);
  EXPECT_EQ(found.Components().size(), 2u);
  EXPECT_EQ(found.LocalPosition(), glm::vec3(0));
  Node& made = TransformExtensions::FindOrGreateChild<Other>(parent, "fresh");
  EXPECT_NE(made.Get<Other>(), nullptr);

  // With further objects only those switch; destroyed ones are skipped.
  Node& own = Add("own");
  Marker& widget = own.Add<Marker>();
  Node& part = Add("part");
  Node& gone = Add("gone");
  world.Destroy(gone);
  Frame();
  const std::vector<Ref<Node>> parts{&part, nullptr, Ref<Node>()};
  // With a list given, the widget's own node keeps its state, and the empty entries are passed
  // over.
  CommonExtensions::SetActive(widget, false, parts);
  EXPECT_TRUE(own.ActiveSelf());
  EXPECT_FALSE(part.ActiveSelf());
  CommonExtensions::SetActive(widget, false);
  EXPECT_FALSE(own.ActiveSelf());

  Node& root = Add("Root");
  Node& icon = root.AddChild("Menu").AddChild("Icon");
  // The path starts at the topmost named object; the scene root above it is not part of it.
  EXPECT_EQ(CommonExtensions::GetPath(icon), "Root/Menu/Icon");
}

TEST_F(ObjectsTest, AnimatorQueriesGoByClipName) {
  auto clip = [](std::string name, float length) {
    // The length is set before the clip is shared with a state.
    auto made = std::make_shared<Clip>(std::move(name));
    made->SetLength(length);
    return made;
  };
  Animator& animator = Add("dialog").Add<Animator>();
  EXPECT_EQ(GameExtensions::GetAnimationName(animator), "");
  animator.AddState("Open", clip("dialog_open", 0.5f));
  // The extra argument 2 does not change the length reported below, which stays 0.25.
  animator.AddState("Close", clip("dialog_close", 0.25f), 2);
  // A second state with a clip of the same name but length 9 shows that the lookup stops at the
  // first match, 0.5.
  animator.AddState("Again", clip("dialog_open", 9));
  EXPECT_FLOAT_EQ(GameExtensions::GetAnimationTime2(animator, "dialog_close", 7), 0.25f);  // the clip's own length
  EXPECT_FLOAT_EQ(GameExtensions::GetAnimationTime2(animator, "dialog_open", 7), 0.5f);    // the first of the name
  EXPECT_FLOAT_EQ(GameExtensions::GetAnimationTime2(animator, "Close", 7), 7);             // a state's name
  // Play takes the name of the state, while the query answers with the name of its clip.
  animator.Play("Close");
  EXPECT_EQ(GameExtensions::GetAnimationName(animator), "dialog_close");
  animator.SetEnabled(false);
  EXPECT_EQ(GameExtensions::GetAnimationName(animator), "");
}

TEST_F(ObjectsTest, NewInstantiatePrefabMakesAFreshInstanceAtTheTop) {
  const NamedTemplate icon{"icon", [](Node& node) { node.AddChild("picture"); }};
  Node* first = GameExtensions::NewInstantiatePrefab(world, icon);
  Node* second = GameExtensions::NewInstantiatePrefab(world, icon);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Parent(), &world.SceneRoot());
  EXPECT_NE(second->Find("picture"), nullptr);
  // A template without a build function gives null, so callers have to check the result.
  EXPECT_EQ(GameExtensions::NewInstantiatePrefab(world, {"missing", nullptr}), nullptr);
}

struct Shelf {
  std::string name;
  std::shared_ptr<std::vector<int>> goods;
};
// A field added to Shelf must be named here as well, or code that walks the described members will
// not see it.
BOOST_DESCRIBE_STRUCT(Shelf, (), (name, goods))

struct Board {
  // The three fields put shared pointers inside a vector, a map and an optional, so the copy has
  // to go through each kind of container.
  std::vector<Shelf> shelves;
  std::map<std::string, std::shared_ptr<Shelf>> byName;
  std::optional<std::shared_ptr<const Shelf>> spare;
};
BOOST_DESCRIBE_STRUCT(Board, (), (shelves, byName, spare))

TEST(DeepClone, TheCopySharesNothingWithTheOriginal) {
  Board board;
  board.shelves.push_back({"top", std::make_shared<std::vector<int>>(std::vector<int>{1, 2})});
  // Copying the shelf copies its pointer, so in the original both shelves share one vector of
  // goods.
  board.byName["top"] = std::make_shared<Shelf>(board.shelves[0]);
  board.spare = std::make_shared<const Shelf>(Shelf{"spare", nullptr});
  const Board copy = CommonExtensions::DeepClone(board);
  board.shelves[0].goods->push_back(3);
  // This empties the vector that shelves[0] uses too; the copy was made before and keeps 1, 2 in
  // both places.
  board.byName["top"]->goods->clear();
  EXPECT_EQ(*copy.shelves[0].goods, (std::vector<int>{1, 2}));
  EXPECT_EQ(*copy.byName.at("top")->goods, (std::vector<int>{1, 2}));
  // The sharing is not carried over: each shelf of the copy gets a vector of its own.
  EXPECT_NE(copy.byName.at("top")->goods, copy.shelves[0].goods);
  EXPECT_NE(copy.spare->get(), board.spare->get());
  EXPECT_EQ((*copy.spare)->name, "spare");
  EXPECT_EQ((*copy.spare)->goods, nullptr);
}

// A UI event as the widgets have them.
class FakeEvent {
 public:
  // Public so that a test can count and call the entries. SetListener gets this plain class, so an
  // event type needs no common base.
  std::vector<std::function<void()>> listeners;
  void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners.clear(); }
};

TEST(SetListener, LeavesOnlyTheGivenCallback) {
  FakeEvent event;
  event.AddListener([] {});
  event.AddListener([] {});
  int called = 0;
  CommonExtensions::SetListener(event, [&] { ++called; });
  ASSERT_EQ(event.listeners.size(), 1u);
  event.listeners[0]();
  EXPECT_EQ(called, 1);
  // An empty callback clears the list and adds nothing; a stored empty std::function would throw
  // when called.
  CommonExtensions::SetListener(event, std::function<void()>());
  EXPECT_TRUE(event.listeners.empty());
}

}  // namespace
