/*
 * Checks how Node derives rectangles, world transforms, paths and active state from its place in
 * the tree. Each test builds a small tree in its own World and never ticks it, so a setter's
 * effect has to show in the very next read.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include "engine/world.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

TEST(NodeTest, RectAnchorsFollowTheParent) {
  World world;
  Node& canvas = world.SceneRoot().AddChild("canvas");
  canvas.Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
  Node& bar = canvas.AddUiChild("bar");
  bar.SetAnchors({0, 1}, {1, 1});  // top strip, full width
  bar.SetPivot({0.5f, 1});
  // Across, the delta adds to the anchored span: 1080 - 40 = 1040. Upwards the anchors coincide,
  // so 200 is the height itself.
  bar.SetSizeDelta({-40, 200});
  bar.SetAnchoredPosition({0, -10});
  EXPECT_NEAR(bar.Size().x, 1040, kEps);
  EXPECT_NEAR(bar.Size().y, 200, kEps);
  // The pivot is on the top edge, so the top lies at 960 - 10 = 950 and the bottom 200 lower.
  auto corners = bar.WorldCorners();
  EXPECT_NEAR(corners[1].x, -520, kEps);  // top-left
  EXPECT_NEAR(corners[1].y, 950, kEps);
  EXPECT_NEAR(corners[3].y, 750, kEps);  // bottom-right
  canvas.SetSizeDelta({1080, 2340});     // a taller screen moves the strip with the top edge
  // The top edge is now at 2340 / 2 = 1170, less the offset of 10.
  EXPECT_NEAR(bar.WorldCorners()[1].y, 1160, kEps);
}

TEST(NodeTest, StretchWithInsets) {
  World world;
  Node& canvas = world.SceneRoot().AddChild("canvas");
  canvas.Place({0.5f, 0.5f}, {0, 0}, {1000, 1000});
  Node& panel = canvas.AddUiChild("panel");
  // The insets go left, bottom, right, top. Four different values expose a swapped pair: -500 + 10
  // = -490, but 500 - 30 = 470.
  panel.Stretch(10, 20, 30, 40);
  const auto c = panel.WorldCorners();
  EXPECT_NEAR(c[0].x, -490, kEps);
  EXPECT_NEAR(c[0].y, -480, kEps);
  EXPECT_NEAR(c[2].x, 470, kEps);
  EXPECT_NEAR(c[2].y, 460, kEps);
}

TEST(NodeTest, ReparentKeepsWorldPlacement) {
  World world;
  Node& a = world.SceneRoot().AddChild("a");
  a.SetLocalPosition({100, 50, 0});
  a.SetLocalScale(2.0f);
  Node& b = world.SceneRoot().AddChild("b");
  b.SetLocalPosition({-30, 10, -1});
  Node& child = a.AddChild("child");
  child.SetLocalPosition({5, 5, 0});
  const glm::vec3 before = child.WorldPosition();
  // The child sits at 100 + 2 * 5 = 110 in x, so under b its local x has to become 140.
  child.SetParent(&b);
  EXPECT_EQ(child.Parent(), &b);
  EXPECT_NEAR(glm::distance(child.WorldPosition(), before), 0, kEps);
  EXPECT_NEAR(child.WorldScale().x, 2, kEps);
  // Refused: a node cannot move under its own descendant.
  b.SetParent(&child);
  EXPECT_EQ(b.Parent(), &world.SceneRoot());
}

TEST(NodeTest, EulerRoundTripAndPaths) {
  World world;
  Node& a = world.SceneRoot().AddChild("Group 1");
  Node& b = a.AddChild("RecordMgr");
  b.SetLocalEuler({0, 0, 30});
  EXPECT_NEAR(b.LocalEuler().z, 30, 1e-3f);
  // The path leaves out the scene root, so Find on the root accepts it unchanged.
  EXPECT_EQ(b.Path(), "Group 1/RecordMgr");
  EXPECT_EQ(world.SceneRoot().Find("Group 1/RecordMgr"), &b);
  EXPECT_EQ(world.SceneRoot().Find("Group 1/Nope"), nullptr);
  EXPECT_EQ(world.SceneRoot().FindDeep("RecordMgr"), &b);
}

TEST(NodeTest, InactiveParentHidesChildren) {
  World world;
  Node& a = world.SceneRoot().AddChild("a");
  Node& b = a.AddChild("b");
  a.SetActive(false);
  EXPECT_TRUE(b.ActiveSelf());
  EXPECT_FALSE(b.ActiveInHierarchy());
  // A child added under a hidden branch starts out hidden too.
  Node& c = b.AddChild("c");
  EXPECT_FALSE(c.ActiveInHierarchy());
  a.SetActive(true);
  EXPECT_TRUE(c.ActiveInHierarchy());
}

}  // namespace
