// The 3D side of the engine: generated shapes are closed and face outwards, a heap of convex bodies settles
// inside its walls and repeats exactly for a seed, masked rays find the right collider, and one small frame
// shows depth, light and the outline.

#include <cmath>
#include <numbers>
#include <variant>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas/draw_context.h"
#include "engine/gfx/font_library.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/mesh_shapes.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/window.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/world.h"
#include "gfx_test_assets.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The enclosed volume by the divergence theorem: positive only if every triangle faces outwards.
float SignedVolume(const Mesh& m) {
  double v = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::dvec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                     c = m.positions[m.indices[t + 2]];
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

TEST(MeshShapes, AreClosedAndFaceOutwards) {
  struct Case {
    const char* name;
    Mesh mesh;
    float volume;
  };
  const Case cases[] = {
      {"box", BoxMesh({1, 2, 3}), 6},
      // A 0.6 core, six 0.2 slabs, twelve quarter cylinders along the edges and eight eighths of a ball.
      {"rounded box", RoundedBoxMesh({1, 1, 1}, 0.2f, 4),
       0.216f + 6 * 0.36f * 0.2f + 3 * kPi * 0.04f * 0.6f + 4.0f / 3 * kPi * 0.008f},
      {"sphere", SphereMesh(0.5f, 48, 32), 4.0f / 3 * kPi * 0.125f},
      {"cylinder", CylinderMesh(0.5f, 0.5f, 2, 48), kPi * 0.25f * 2},
      {"cone", ConeMesh(0.5f, 1.5f, 48), kPi * 0.25f * 1.5f / 3},
      {"torus", TorusMesh(1, 0.25f, 64, 32), 2 * kPi * kPi * 1 * 0.0625f},
      {"capsule", CapsuleMesh(0.5f, 2, 40, 12), kPi * 0.25f * 1 + 4.0f / 3 * kPi * 0.125f},
      {"wedge", FlatShaded(CylinderMesh(1, 1, 1, 3)), 3 * std::numbers::sqrt3_v<float> / 4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SignedVolume(c.mesh), c.volume, c.volume * 0.02f) << c.name;
    EXPECT_EQ(c.mesh.normals.size(), c.mesh.positions.size()) << c.name;
    // Each normal points away from the middle of a convex shape.
    for (size_t i = 0; i < c.mesh.positions.size(); i += 7) {
      if (std::string_view(c.name) != "torus")
        EXPECT_GE(glm::dot(c.mesh.normals[i], c.mesh.positions[i]), -1e-4f) << c.name;
    }
  }
}

TEST(MeshShapes, AppendMovesTintsAndKeepsMirroredPartsOutwards) {
  Mesh m;
  m.Append(BoxMesh({1, 1, 1}), glm::translate(glm::mat4(1), {2, 0, 0}), Color::Rgb(0xFF0000));
  m.Append(BoxMesh({1, 1, 1}), glm::scale(glm::mat4(1), {-1, 1, 1}));
  EXPECT_NEAR(SignedVolume(m), 2, 1e-4f);
  EXPECT_NEAR(m.Bounds().max.x, 2.5f, 1e-5f);
  EXPECT_EQ(m.colors.front(), Color::Rgb(0xFF0000));
  m.Finish();
  // Over a hard edge the outline normals of the welded corners agree, so the pushed-out hull has no cracks.
  ASSERT_EQ(m.OutlineNormals().size(), m.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    for (size_t j = i + 1; j < m.positions.size(); ++j) {
      if (glm::distance(m.positions[i], m.positions[j]) < 1e-6f) {
        EXPECT_NEAR(glm::distance(m.OutlineNormals()[i], m.OutlineNormals()[j]), 0, 1e-5f);
      }
    }
  }
}

// A walled floor, and bodies dropped over it from jittered points.
class Heap {
 public:
  explicit Heap(uint32_t seed, int count = 40) {
    world.Rng().Seed(seed);
    PhysicsWorld::Of(world).SetGravity({0, -15, 0});
    Node& root = world.SceneRoot();
    auto wall = [&](glm::vec3 at, glm::vec3 size) {
      Node& n = root.AddChild("wall");
      n.SetLocalPosition(at);
      n.Add<BoxCollider3D>().size = size;
    };
    wall({0, -1, 0}, {12, 2, 12});
    wall({-4, 5, 0}, {2, 12, 12});
    wall({4, 5, 0}, {2, 12, 12});
    wall({0, 5, -4}, {12, 12, 2});
    wall({0, 5, 4}, {12, 12, 2});
    wall({0, 11, 0}, {12, 2, 12});
    const Mesh shapes[] = {SphereMesh(0.4f, 12, 8), BoxMesh({0.7f, 0.5f, 0.6f}), CylinderMesh(0.3f, 0.3f, 0.8f, 12),
                           TorusMesh(0.3f, 0.15f, 16, 8)};
    for (int i = 0; i < count; ++i) {
      const int layer = i / 9;  // nine bodies a layer
      Node& n = root.AddChild("body");
      n.SetLocalPosition(
          {world.Rng().Range(-2.3f, 2.3f), 1.0f + static_cast<float>(layer) * 1.2f, world.Rng().Range(-2.3f, 2.3f)});
      n.SetLocalEuler({world.Rng().Range(0.0f, 360.0f), world.Rng().Range(0.0f, 360.0f), 0});
      n.Add<RigidBody>();
      n.Add<HullCollider>(shapes[i % 4]);
      bodies.push_back(&n);
    }
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Tick(1.0 / 60);
  }
  // Nothing moves faster than a slow creep.
  bool AtRest() const {
    for (const auto& b : bodies) {
      auto* rb = b->Get<RigidBody>();
      if (glm::length(rb->LinearVelocity()) > 0.3f || glm::length(rb->AngularVelocity()) > 0.5f) return false;
    }
    return true;
  }
  bool AllInside() const {
    for (const auto& b : bodies) {
      const glm::vec3 p = b->WorldPosition();
      if (std::abs(p.x) > 3 || std::abs(p.z) > 3 || p.y < -0.1f || p.y > 10) return false;
    }
    return true;
  }
  World world;
  std::vector<Ref<Node>> bodies;
};

TEST(Physics, AHeapSettlesAndStaysInsideItsWallsForEverySeed) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Heap heap(seed);
    heap.Run(8);
    EXPECT_TRUE(heap.AllInside()) << "seed " << seed;
    EXPECT_TRUE(heap.AtRest()) << "seed " << seed;
    // Blown about from below the middle, off centre, and settled again: still inside.
    for (const auto& b : heap.bodies) b->Get<RigidBody>()->AddVelocityChangeAtPoint({1, 13, 0}, {0, 1, 0});
    for (const auto& b : heap.bodies) EXPECT_LE(glm::length(b->Get<RigidBody>()->AngularVelocity()), 7.001f);
    heap.Run(0.3f);
    EXPECT_GT(PhysicsWorld::Of(heap.world).AwakeBodyCount(), 20u);
    heap.Run(8);
    EXPECT_TRUE(heap.AllInside()) << "seed " << seed << " after a blow";
  }
}

TEST(Physics, ABodyAtRestSleepsAndWakesWhenPushed) {
  Heap heap(1, 1);
  heap.Run(4);
  auto* body = heap.bodies[0]->Get<RigidBody>();
  EXPECT_TRUE(body->IsSleeping());
  const glm::vec3 before = heap.bodies[0]->WorldPosition();
  body->AddVelocityChangeAtPoint({0, 5, 0}, before);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_NEAR(body->LinearVelocity().y, 5, 1e-3f);
  EXPECT_NEAR(glm::length(body->AngularVelocity()), 0, 1e-3f) << "a push through the centre does not turn it";
  heap.Run(0.2f);
  EXPECT_GT(heap.bodies[0]->WorldPosition().y, before.y + 0.3f);
}

TEST(Physics, AnImpulseChangesVelocityByItsStrengthOverTheMass) {
  Heap heap(1, 1);
  heap.Run(4);
  auto* body = heap.bodies[0]->Get<RigidBody>();
  body->mass = 2;  // read when the body is built, so this one keeps the mass of 1 it was built with
  body->AddImpulse({0, 6, 0});
  EXPECT_NEAR(body->LinearVelocity().y, 6, 1e-3f);
  EXPECT_NEAR(glm::length(body->AngularVelocity()), 0, 1e-3f);
  // Off the centre it also turns the body.
  body->AddImpulseAtPoint({0, 0, 2}, heap.bodies[0]->WorldPosition() + glm::vec3(0.3f, 0, 0));
  EXPECT_NEAR(body->LinearVelocity().z, 2, 1e-3f);
  EXPECT_GT(glm::length(body->AngularVelocity()), 0.5f);
}

TEST(Physics, ASeedRepeatsExactly) {
  auto run = [](uint32_t seed) {
    Heap heap(seed, 25);
    heap.Run(2);
    heap.bodies[3]->Get<RigidBody>()->AddVelocityChangeAtPoint({2, 9, 0}, {0, 1, 0});
    heap.Run(1);
    std::vector<glm::vec3> out;
    out.reserve(heap.bodies.size());
    for (const auto& b : heap.bodies) out.push_back(b->WorldPosition());
    return out;
  };
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

TEST(Physics, MaskedRaysHitTheNearestColliderOnTheirLayers) {
  World world;
  Node& root = world.SceneRoot();
  auto body = [&](const char* name, glm::vec3 at, int layer) -> Node& {
    Node& n = root.AddChild(name);
    n.SetLocalPosition(at);
    n.Add<RigidBody>();
    Node& model = n.AddChild("model");
    model.Add<HullCollider>(SphereMesh(0.5f, 12, 8));
    SetLayerOfActive(n, layer);
    return n;
  };
  Node& near = body("near", {0, 0, 0}, 3);
  Node& far = body("far", {0, 0, 5}, 4);
  const Ray ray{{0, 0, -10}, {0, 0, 1}};
  auto hit = PhysicsWorld::Of(world).Raycast(ray, 100000, ~0u);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, near.Child(0));
  EXPECT_EQ(hit->bodyNode, &near);
  EXPECT_NEAR(hit->distance, 9.5f, 0.05f);
  EXPECT_NEAR(hit->normal.z, -1, 0.05f);
  hit = PhysicsWorld::Of(world).Raycast(ray, 100000, 1u << 4);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, far.Child(0));
  EXPECT_FALSE(PhysicsWorld::Of(world).Raycast(ray, 12, 1u << 4));
  // A switched-off collider and a body being destroyed are passed by at once, before the frame ends.
  far.Child(0)->Get<HullCollider>()->SetEnabled(false);
  EXPECT_FALSE(PhysicsWorld::Of(world).Raycast(ray, 100000, 1u << 4));
  world.Destroy(near);
  EXPECT_FALSE(PhysicsWorld::Of(world).Raycast(ray, 100000, 1u << 3));
}

TEST(Physics, NamedLayersGoToActiveNodesOnly) {
  ASSERT_TRUE(LayerNames::Define(20, "test-a"));
  EXPECT_FALSE(LayerNames::Define(21, "test-a"));
  EXPECT_EQ(LayerNames::Find("test-a"), 20);
  EXPECT_EQ(LayerNames::Mask({"test-a", "unknown"}), 1u << 20);
  World world;
  Node& top = world.SceneRoot().AddChild("top");
  Node& on = top.AddChild("on");
  Node& off = top.AddChild("off");
  off.SetActive(false);
  SetLayerOfActive(top, 20);
  EXPECT_EQ(on.Layer(), 20);
  EXPECT_EQ(off.Layer(), 0);
}

// A window with its renderer, a world and a perspective camera looking along +z from (0, 0, -10).
class MeshDrawing : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::GfxTestFontsPresent());
    auto window = Window::Create({.size = {270, 480}, .vsync = false});
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Window>>(window)) << std::get<std::string>(window);
    win = std::move(std::get<0>(window));
    fonts = std::make_unique<FontLibrary>(test::GfxTestAssets());
    auto made = Renderer::Create(*win, *fonts, test::GfxTestAssets());
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Renderer>>(made)) << std::get<std::string>(made);
    renderer = std::move(std::get<0>(made));
    Camera::SetScreenSize({1080, 1920});
    Node& cam = world.SceneRoot().AddChild("camera");
    cam.SetLocalPosition({0, 0, -10});
    camera = &cam.Add<Camera>();
    camera->orthographic = false;
  }
  // The colour drawn over a world point in `image`.
  glm::ivec3 At(const RgbaImage& image, glm::vec3 point) const {
    const glm::vec3 s = camera->WorldToScreenPoint(point);
    const glm::vec2 px = win->DrawableLetterbox().DesignToPixels(glm::vec2(s));
    const uint8_t* p = &image.pixels[(static_cast<size_t>(std::lround(px.y)) * image.width + std::lround(px.x)) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
  }

  std::unique_ptr<Window> win;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<Renderer> renderer;
  World world;
  Camera* camera = nullptr;
};

TEST_F(MeshDrawing, DepthLightAndOutline) {
  auto box = std::make_shared<Mesh>(BoxMesh({4, 4, 1}));
  box->SetColor(Color::Rgb(0xFF0000));
  box->Finish();
  auto ball = std::make_shared<Mesh>(SphereMesh(1, 24, 16));
  ball->SetColor(Color::Rgb(0x0000FF));
  ball->Finish();

  Renderer& r = *renderer;
  r.BeginFrame(Color::Rgb(0x000000));
  r.SetViewProjection(camera->ViewProjection());
  MeshLight light;
  light.towardsLight = {0, 0, -1};
  r.SetMeshLight(light);
  // The far box first, then the ball in front of it, then the box again behind the ball: depth decides.
  r.DrawMesh(*box, glm::translate(glm::mat4(1), {0, 0, 3}));
  r.DrawMesh(*ball, glm::mat4(1), {.outline = true, .outlineColor = Color::Rgb(0x00FF00), .outlineWidth = 24});
  r.DrawMesh(*box, glm::translate(glm::mat4(1), {0, 0, 2}));
  const glm::vec3 line[] = {{-3, -3.5f, 0}, {3, -3.5f, 0}};
  r.DrawLine(
      line,
      {.startColor = Color::Rgb(0xFFFF00), .endColor = Color::Rgb(0xFFFF00), .startWidth = 0.3f, .endWidth = 0.3f});
  r.EndFrame();
  const RgbaImage image = r.ReadPixels();
  auto at = [&](glm::vec3 point) { return At(image, point); };
  const glm::ivec3 middle = at({0, 0, 0});
  EXPECT_GT(middle.b, 150) << "the ball is in front";
  EXPECT_GT(middle.b, middle.r + 100);
  const glm::ivec3 corner = at({1.7f, 1.7f, 1.5f});
  EXPECT_GT(corner.r, 150) << "the box shows beside the ball";
  // Just outside the ball's rim, the outline.
  const glm::ivec3 rim = at({0, 1.04f, 0});
  EXPECT_GT(rim.g, 150);
  EXPECT_LT(rim.r, 100);
  const glm::ivec3 onLine = at({0, -3.5f, 0});
  EXPECT_GT(onLine.r, 200);
  EXPECT_GT(onLine.g, 200);
  EXPECT_LT(onLine.b, 60);
  EXPECT_EQ(r.DrawCalls(), 2) << "all meshes and lines in one draw, then the composite";
}

// A flat graphic in the world, as a particle burst is: a small square in the view's plane.
class FlatSquare final : public Graphic {
 public:
  void Draw(DrawContext& context) override {
    context.GetRenderer().DrawShape(ShapeStyle::Flat(Color::Rgb(0x00FF00)), Host().WorldMatrix(),
                                    {-0.2f, -0.2f, 0.4f, 0.4f});
  }
};

TEST_F(MeshDrawing, AFlatGraphicAmongMeshesLeavesTheirDepthWhole) {
  auto ball = std::make_shared<Mesh>(SphereMesh(1, 24, 16));
  ball->SetColor(Color::Rgb(0x0000FF));
  ball->Finish();
  auto wall = std::make_shared<Mesh>(BoxMesh({6, 6, 0.5f}));
  wall->SetColor(Color::Rgb(0xFF0000));
  wall->Finish();
  // In tree order: the ball, a flat square off to the side, then a wall behind the ball.
  world.SceneRoot().AddChild("ball").Add<MeshRenderer>(ball);
  Node& square = world.SceneRoot().AddChild("square");
  square.SetLocalPosition({2, 2, -1});
  square.Add<FlatSquare>();
  Node& back = world.SceneRoot().AddChild("wall");
  back.SetLocalPosition({0, 0, 3});
  back.Add<MeshRenderer>(wall);
  world.Tick(1.0 / 60);

  Renderer& r = *renderer;
  r.BeginFrame(Color::Rgb(0x000000));
  SceneDrawer::Draw(world, r);
  r.EndFrame();
  const glm::ivec3 middle = At(r.ReadPixels(), {0, 0, 0});
  EXPECT_GT(middle.b, 150) << "the ball stays in front of the wall drawn after the flat square";
  EXPECT_LT(middle.r, 100);
}

// A flat graphic wider and taller than the view.
class WideSquare final : public Graphic {
 public:
  void Draw(DrawContext& context) override {
    context.GetRenderer().DrawShape(ShapeStyle::Flat(Color::Rgb(0x00FF00)), Host().WorldMatrix(), {-50, -50, 100, 100});
  }
};

TEST_F(MeshDrawing, AWorldClipKeepsItsGraphicsOutOfTheScreensBands) {
  Node& board = world.SceneRoot().AddChild("board");
  auto& clip = board.Add<WorldClip>();
  clip.top = 400;
  clip.bottom = 200;
  board.AddChild("square").Add<WideSquare>();
  Node& free = world.SceneRoot().AddChild("free");
  free.SetLocalPosition({0, 0, 1});
  free.Add<WideSquare>();
  world.Tick(1.0 / 60);

  auto draw = [&] {
    Renderer& r = *renderer;
    r.BeginFrame(Color::Rgb(0x000000));
    SceneDrawer::Draw(world, r);
    r.EndFrame();
    return r.ReadPixels();
  };
  // A screen point (design units, bottom-left origin) on the board's plane.
  auto on = [&](float x, float y) { return camera->ScreenToWorldPoint({x, y, 10}); };
  free.SetActive(false);
  RgbaImage image = draw();
  EXPECT_GT(At(image, on(540, 960)).g, 200) << "inside the band";
  EXPECT_GT(At(image, on(540, 1920 - 420)).g, 200) << "just below the top band";
  EXPECT_LT(At(image, on(540, 1920 - 380)).g, 50) << "in the top band";
  EXPECT_LT(At(image, on(540, 100)).g, 50) << "in the bottom band";
  // A graphic outside the clipped node draws over the whole screen.
  free.SetActive(true);
  image = draw();
  EXPECT_GT(At(image, on(540, 1900)).g, 200);
  EXPECT_GT(At(image, on(540, 100)).g, 200);
  // A graphic under the clipped node that is freed of the clip draws in the bands, until it is clipped again.
  free.SetActive(false);
  Node& lifted = board.AddChild("lifted");
  lifted.SetLocalPosition({0, 0, -1});
  auto& unclip = lifted.Add<NoWorldClip>();
  lifted.AddChild("square").Add<WideSquare>();
  world.Tick(1.0 / 60);
  image = draw();
  EXPECT_GT(At(image, on(540, 1900)).g, 200) << "freed, in the top band";
  EXPECT_EQ(WorldClip::Holding(*lifted.Children().front()), nullptr);
  unclip.SetEnabled(false);
  image = draw();
  EXPECT_LT(At(image, on(540, 1900)).g, 50) << "clipped again";
  EXPECT_EQ(WorldClip::Holding(*lifted.Children().front()), &clip);
}

}  // namespace
}  // namespace engine
