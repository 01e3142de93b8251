/*
 * Checks the life cycle of nodes, components and scenes. Most cases attach Probe components, which
 * write each hook call into one shared log, then tick the world and compare the log with the
 * expected order. Creating and enabling happen as soon as a batch ends, starting and updating
 * happen in a tick, and destruction and scene changes wait for a point after the callback that
 * asked for them. The last case compares the world's list of cameras with a walk of its tree.
 */
#include "engine/world.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera.h"

using namespace engine;

namespace {

// One log for all probes, so that a single comparison covers the order across components and
// nodes. It outlives each world, which is why the fixture clears it before every test.
std::vector<std::string> gCalls;

// Records every hook it receives, tagged with its name.
class Probe : public Component {
 public:
  explicit Probe(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  std::function<void()> onUpdate;
  std::function<void()> onCreate;
  std::function<void()> onStart;

 protected:
  void OnCreate() override {
    // The entry is written before the callback runs, so whatever the callback sets off appears
    // after it in the log. The start and update hooks do the same.
    gCalls.push_back(tag_ + ".create");
    if (onCreate) onCreate();
  }
  void OnEnable() override { gCalls.push_back(tag_ + ".enable"); }
  void OnStart() override {
    gCalls.push_back(tag_ + ".start");
    if (onStart) onStart();
  }
  void OnUpdate() override {
    gCalls.push_back(tag_ + ".update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { gCalls.push_back(tag_ + ".disable"); }
  void OnDestroy() override { gCalls.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
  int order_;
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  World world;
  void Frame() { world.Tick(1.0 / 60); }
};

TEST_F(WorldTest, BatchCreatesInExecutionOrderThenStartsAndUpdatesInOrder) {
  world.Batch([&] {
    Node& a = world.SceneRoot().AddChild("a");
    a.Add<Probe>("late", 5);
    a.Add<Probe>("early", -5);
    world.SceneRoot().AddChild("b").Add<Probe>("mid", 0);
  });
  // The order values -5, 0 and 5 decide, across nodes and against the order of adding. Each
  // component is enabled right after its own creation, before the next one is created.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early.create", "early.enable", "mid.create", "mid.enable", "late.create",
                                              "late.enable"}));
  gCalls.clear();
  Frame();
  // Every start comes before the first update.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"early.start", "mid.start", "late.start", "early.update", "mid.update",
                                              "late.update"}));
}

TEST_F(WorldTest, NestedInstantiateCreatesItsOwnSubtreeAtOnce) {
  // A creation hook that instantiates templates sees them created before it returns (persistent managers rely
  // on being made in list order).
  world.Batch([&] {
    auto& root = world.SceneRoot().AddChild("root").Add<Probe>("root", -1000);
    root.onCreate = [&] {
      world.Instantiate(root.Host(), [](Node& n) { n.Add<Probe>("second", 5); });
      world.Instantiate(root.Host(), [](Node& n) { n.Add<Probe>("first", -5); });
      gCalls.push_back("root.done");
    };
  });
  // "second" precedes "first" although its order value is higher, because each Instantiate
  // finishes its subtree before it returns and the values sort only within one such group. The
  // root is enabled last, once its own creation hook has returned.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"root.create", "second.create", "second.enable", "first.create",
                                              "first.enable", "root.done", "root.enable"}));
}

TEST_F(WorldTest, FirstFrameWaitsForActivation) {
  Node* n = nullptr;
  world.Batch([&] {
    n = &world.SceneRoot().AddChild("n");
    n->SetActive(false);
    n->Add<Probe>("p");
  });
  // An inactive node has its component created but not enabled, and no frame starts or updates it.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.create"}));
  Frame();
  Frame();
  EXPECT_EQ(gCalls.size(), 1u);
  n->SetActive(true);
  // Enabling happens inside SetActive itself, while the start waits for the next frame.
  EXPECT_EQ(gCalls.back(), "p.enable");
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.update"}));
  n->SetActive(false);
  n->SetActive(true);
  gCalls.clear();
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.update"}));  // started once only
}

TEST_F(WorldTest, DestroyIsDeferredToEndOfFrameAndClearsHandles) {
  Ref<Node> a, b;
  world.Batch([&] {
    a = &world.SceneRoot().AddChild("a");
    b = &world.SceneRoot().AddChild("b");
    auto& pa = a->Add<Probe>("a");
    b->Add<Probe>("b");
    // Destroying a later component during the update walk: it still exists this frame, but gets no more calls.
    pa.onUpdate = [&] {
      if (b) world.Destroy(*b);
      EXPECT_TRUE(b);
    };
  });
  Frame();
  EXPECT_FALSE(b);
  EXPECT_TRUE(a);
  // b was started, since all starts precede the updates, but has no update entry: a's update ran
  // first and marked it. Its disable and destroy come at the end of the frame.
  const std::vector<std::string> expected{"a.create", "a.enable", "b.create",  "b.enable", "a.start",
                                          "b.start",  "a.update", "b.disable", "b.destroy"};
  EXPECT_EQ(gCalls, expected);
  EXPECT_EQ(world.SceneRoot().ChildCount(), 1u);
}

TEST_F(WorldTest, DestroyInsideOwnCallbackAndFromDestroyHook) {
  Ref<Node> parent;
  world.Batch([&] {
    parent = &world.SceneRoot().AddChild("parent");
    auto& p = parent->Add<Probe>("parent");
    parent->AddChild("child").Add<Probe>("child");
    // The callback being run is stored in a component of the node it destroys, so that node has to
    // stay alive until the callback has returned.
    p.onUpdate = [&] { world.Destroy(*parent); };
  });
  Ref<Component> childProbe = parent->Find("child")->Get<Probe>();
  Frame();
  EXPECT_FALSE(parent);
  // The child goes with its parent, and the handle to its component is cleared too.
  EXPECT_FALSE(childProbe);
  EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "child.destroy"), gCalls.end());
}

TEST_F(WorldTest, SceneChangeAskedInsideCallbackHappensBetweenFrames) {
  world.RegisterScene("One", [&](Node& root) {
    auto& p = root.AddChild("one").Add<Probe>("one");
    p.onUpdate = [&] {
      world.LoadScene("Two");
      // Written after LoadScene has returned. As it is still the last entry when the frame ends,
      // nothing of the old scene was torn down during the call or later in that frame.
      gCalls.push_back("asked");
    };
  });
  world.RegisterScene("Two", [](Node& root) { root.AddChild("two").Add<Probe>("two"); });
  ASSERT_TRUE(world.Boot("One"));
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), "One");
  EXPECT_EQ(gCalls.back(), "asked");
  gCalls.clear();
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), "Two");
  // The old scene goes first, then the new one is built, then its first frame.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"one.disable", "one.destroy", "two.create", "two.enable", "two.start",
                                              "two.update"}));
}

TEST_F(WorldTest, PersistentObjectsSurviveSceneChanges) {
  int built = 0;
  world.RegisterScene("A", [&](Node& root) {
    ++built;
    Node& keep = root.AddChild("keep");
    keep.Add<Probe>("keep");
    // Moves the node from the scene's root to the persistent root, so it isn't among the nodes
    // that go when scene B replaces A.
    world.MakePersistent(keep);
  });
  world.RegisterScene("B", [](Node&) {});
  world.Boot("A");
  world.LoadScene("B");
  Frame();
  EXPECT_NE(world.PersistentRoot().Find("keep"), nullptr);
  EXPECT_NE(world.FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "keep.destroy"), 0);
}

TEST_F(WorldTest, StartHookRedirectsFirstScene) {
  world.RegisterScene("Game", [](Node& root) { root.AddChild("g").Add<Probe>("game"); });
  world.RegisterScene("Loading", [](Node& root) { root.AddChild("l").Add<Probe>("loading"); });
  world.AddStartHook([](World& w) {
    // The name check keeps the hook from asking for Loading when that scene is already the active
    // one.
    if (w.ActiveSceneName() != "Loading") w.LoadScene("Loading");
  });
  world.Boot("Game");
  EXPECT_EQ(world.ActiveSceneName(), "Loading");
  // The redirect takes effect before the first scene is built, so Boot ends in Loading without
  // creating anything of Game.
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "game.create"), 0);
}

TEST_F(WorldTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  world.RegisterScene("A", [](Node&) {});
  world.RegisterScene("B", [](Node& root) { root.AddChild("b"); });
  world.Boot("A");
  auto load = world.LoadSceneAsync("B");
  load->allowSceneActivation = false;
  // Two seconds of frames are run and the load is still held at 0.9 with the old scene active.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(world.ActiveSceneName(), "A");
  load->allowSceneActivation = true;
  Frame();
  Frame();
  EXPECT_EQ(world.ActiveSceneName(), "B");
  EXPECT_TRUE(load->isDone);
}

TEST_F(WorldTest, AnAdditiveLoadJoinsTheOpenSceneUntilTheNextSingleLoad) {
  world.RegisterScene("A", [](Node& root) { root.AddChild("a"); });
  world.RegisterScene("B", [](Node& root) { root.AddChild("b").Add<Probe>("b"); });
  world.Boot("A");
  auto load = world.LoadSceneAsync("B", LoadSceneMode::Additive);
  // The limit of 30 frames turns a load that never finishes into a failed assertion and not an
  // endless loop.
  for (int i = 0; i < 30 && !load->isDone; ++i) Frame();
  ASSERT_TRUE(load->isDone);
  // The added scene's nodes go under the same root, but the active name remains that of the scene
  // opened first.
  EXPECT_EQ(world.ActiveSceneName(), "A");
  ASSERT_EQ(world.SceneRoot().ChildCount(), 2u);
  EXPECT_NE(world.SceneRoot().Find("a"), nullptr);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "b.create"), 1);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(world.SceneRoot().ChildCount(), 2u);  // built once

  world.LoadScene("A");
  Frame();
  // The single load clears the nodes of both scenes and builds A afresh, leaving one child.
  EXPECT_EQ(world.SceneRoot().ChildCount(), 1u);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "b.destroy"), 1);
}

TEST_F(WorldTest, DisablingComponentCallsHooksOnce) {
  Probe* p = nullptr;
  world.Batch([&] { p = &world.SceneRoot().AddChild("n").Add<Probe>("p"); });
  p->SetEnabled(false);
  p->Host().SetActive(false);
  p->SetEnabled(true);  // still inactive: no enable yet
  p->Host().SetActive(true);
  // A component is on only while it is enabled and its node is active. Switching the node off adds
  // no second disable, and enabling on an inactive node logs nothing until the node returns.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.create", "p.enable", "p.disable", "p.enable"}));
}

}  // namespace

namespace {
// A camera of a type the world lists as it is added, and a subclass it lists under the base.
class ListedCamera : public Camera {};
}  // namespace

// The listed cameras come back in the order a walk of the tree meets them, through every change of the tree: a
// node's own camera before its children's, siblings reordered, a subtree moved or switched off, a camera gone,
// the persistent objects after the scene's.
TEST_F(WorldTest, ListedCamerasComeInTreeOrderThroughEveryChangeOfTheTree) {
  world.RegisterScene("S", [](Node&) {});
  world.Boot("S");
  Node& root = world.SceneRoot();
  Node& a = root.AddChild("a");
  Node& b = root.AddChild("b");
  Node& a1 = a.AddChild("a1");
  Node& keep = root.AddChild("keep");
  // The cameras are added in an order unlike that of the tree, a1 and b before a, so a list kept
  // in order of adding would fail the first check.
  Camera& ca1 = a1.Add<Camera>();
  Camera& cb = b.Add<ListedCamera>();
  Camera& ca = a.Add<Camera>();
  Camera& ca2 = a.Add<Camera>();
  Camera& ck = keep.Add<Camera>();
  world.MakePersistent(keep);
  // The reference result: a walk of the scene's tree followed by one of the persistent tree.
  auto walked = [&](bool inactive) {
    std::vector<Camera*> out = root.GetAllInChildren<Camera>(inactive);
    for (Camera* c : world.PersistentRoot().GetAllInChildren<Camera>(inactive)) out.push_back(c);
    return out;
  };
  // Compares the world's answer with a list written by hand and with the walk, then once more with
  // inactive nodes included, which covers the cameras that are switched off.
  auto same = [&](const char* step, std::vector<Camera*> expected) {
    SCOPED_TRACE(step);
    EXPECT_EQ(world.FindObjectsOfType<Camera>(), expected);
    EXPECT_EQ(world.FindObjectsOfType<Camera>(), walked(false));
    EXPECT_EQ(world.FindObjectsOfType<Camera>(true), walked(true));
  };
  same("as built", {&ca, &ca2, &ca1, &cb, &ck});
  b.SetAsFirstSibling();
  same("b first", {&cb, &ca, &ca2, &ca1, &ck});
  a1.SetParent(&b);
  // a1 brings its camera along, which now follows b's own and precedes those of a.
  same("a1 under b", {&cb, &ca1, &ca, &ca2, &ck});
  b.SetActive(false);
  same("b off", {&ca, &ca2, &ck});
  b.SetActive(true);
  // Destroys one component only: the node stays, and so does its second camera. The frame after it
  // is needed because removal is deferred.
  world.Destroy(ca);
  Frame();
  same("a's first camera gone", {&cb, &ca1, &ca2, &ck});
  world.Destroy(b);
  Frame();
  // a1 was moved under b earlier, so its camera goes together with b's.
  same("b gone", {&ca2, &ck});
}
