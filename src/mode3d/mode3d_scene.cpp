/*
 * Registers and assembles the playable scene, and lists where its objects can be pressed.
 * BuildMode3DScene loads the round first, then sets up the camera, through which the row's canvas
 * points are turned into world positions. The board's components are created together and wired to
 * each other, and the HUD is built before the previews, which ask it for their target points.
 * ListTappables works on the finished scene, finding its components by type and asking ClickCtrl
 * what lies under a pixel.
 */
#include "mode3d/mode3d_scene.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/scene_drawer.h"
#include "engine/canvas/canvas.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/mesh_shapes.h"
#include "engine/gfx/world_point.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/render/resolution_controller.h"
#include "mode3d/board/bezier_path_ctrl.h"
#include "mode3d/board/click_ctrl.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/ele_obj.h"
#include "mode3d/board/layers.h"
#include "mode3d/board/prop_group_ui.h"
#include "mode3d/board/props.h"
#include "mode3d/hud/ele_camera_ui.h"
#include "mode3d/hud/game_ui.h"
#include "mode3d/look/object_builder.h"
#include "mode3d/look/object_looks.h"
#include "mode3d/round.h"
#include "ui/scene_ui.h"

namespace mode3d {
namespace {

using engine::Color;
using engine::Node;

// The heap's floor inside the walls, in world units: x across, z away from the camera.
constexpr float kHalfWidth = 2.8f;
constexpr float kNear = -2.6f, kFar = 3.4f;
// Sets the height of the walls alone, which reach kCeiling + 2 = 11; the solid named "ceiling" is
// placed from the two lid values below.
constexpr float kCeiling = 9;
// The lid over the heap: its height over the far wall, and how steeply it rises towards the camera.
constexpr float kLidHeightAtFar = 2.4f;
constexpr float kLidTilt = 37.6f;
constexpr int kSlotsDefault = 7;
// Depth from the camera at which the slots stand; changing it also changes how large they look on
// screen.
constexpr float kSlotDepth = 11;

void Solid(Node& parent, const char* name, glm::vec3 center, glm::vec3 size, float tiltDegrees = 0) {
  Node& n = parent.AddChild(name);
  n.SetLocalPosition(center);
  if (tiltDegrees != 0) n.SetLocalEuler({tiltDegrees, 0, 0});
  auto& box = n.Add<engine::BoxCollider3D>();
  box.size = size;
  box.friction = 0.7f;
}

void Visible(Node& parent, const char* name, glm::vec3 center, const engine::Mesh& mesh) {
  Node& n = parent.AddChild(name);
  n.SetLocalPosition(center);
  // Finish works on the mesh itself and the argument is const, so a copy is finished and then
  // shared with the renderer.
  engine::Mesh copy = mesh;
  copy.Finish();
  n.Add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(copy)));
}

engine::Mesh Colored(engine::Mesh mesh, Color c) {
  mesh.SetColor(c);
  return mesh;
}

void BuildCrate(Node& root) {
  Node& crate = root.AddChild("Crate");
  const float width = kHalfWidth * 2, depth = kFar - kNear, midZ = (kFar + kNear) * 0.5f;
  // The drawn floor is 0.6 thick around y -0.3 and the solid "ground" 2 thick around y -1; both
  // end at y 0, so objects rest on what is seen. Visible adds no collider and Solid no mesh, so a
  // change to one needs the matching change to the other.
  Visible(crate, "floor", {0, -0.3f, midZ},
          Colored(engine::RoundedBoxMesh({width + 1.2f, 0.6f, depth + 1.2f}, 0.22f, 3), Color::Rgb(0xE9A55C)));
  const Color rim = Color::Rgb(0xC97B3A);
  Visible(crate, "rim_left", {-kHalfWidth - 0.3f, 0.25f, midZ},
          Colored(engine::RoundedBoxMesh({0.6f, 0.9f, depth + 1.2f}, 0.2f, 3), rim));
  Visible(crate, "rim_right", {kHalfWidth + 0.3f, 0.25f, midZ},
          Colored(engine::RoundedBoxMesh({0.6f, 0.9f, depth + 1.2f}, 0.2f, 3), rim));
  Visible(crate, "rim_far", {0, 0.45f, kFar + 0.3f},
          Colored(engine::RoundedBoxMesh({width + 1.2f, 1.3f, 0.6f}, 0.2f, 3), rim));
  Visible(crate, "rim_near", {0, 0.05f, kNear - 0.3f},
          Colored(engine::RoundedBoxMesh({width + 1.2f, 0.5f, 0.6f}, 0.2f, 3), rim));
  // The walls that keep the heap in reach up to well above what a blow of the fan can lift.
  const float h = kCeiling + 2;
  Solid(crate, "ground", {0, -1, midZ}, {width + 4, 2, depth + 4});
  // The solids grow outwards from the inner limits: this wall is 2 thick around -2.8 - 1 = -3.8,
  // so its inner face lies at -2.8, flush with the drawn rim, which is 0.6 thick around -3.1.
  Solid(crate, "wall_left", {-kHalfWidth - 1, h * 0.5f, midZ}, {2, h, depth + 4});
  Solid(crate, "wall_right", {kHalfWidth + 1, h * 0.5f, midZ}, {2, h, depth + 4});
  Solid(crate, "wall_near", {0, h * 0.5f, kNear - 1}, {width + 4, h, 2});
  Solid(crate, "wall_far", {0, h * 0.5f, kFar + 1}, {width + 4, h, 2});
  // The lid slopes with the line of sight past the top of the HUD's clock and targets: what the fan blows up
  // bounces off it before it would rise over them.
  const float slope = std::tan(glm::radians(kLidTilt));
  // The height of the lid at the crate's middle: 2.4 + 0.770 * (3.4 - 0.4), about 4.71. At the
  // near wall the same line reaches about 7.02.
  const float lidAtMiddle = kLidHeightAtFar + slope * (kFar - midZ);
  // The lid's height falls by slope for each unit of z, so its upward normal is (0, 1, slope).
  // Moving the centre one unit along it, half the box's thickness, puts the lower face on the lid
  // line.
  const glm::vec3 normal = glm::normalize(glm::vec3(0, 1, slope));
  // A tilted box covers just its length times the cosine in z, hence the division: 10 / 0.792 is
  // about 12.6 long. Without it the lid would leave gaps at its ends.
  Solid(crate, "ceiling", glm::vec3(0, lidAtMiddle, midZ) + normal,
        {width + 4, 2, (depth + 4) / std::cos(glm::radians(kLidTilt))}, kLidTilt);
}

const RoundRow& FallbackRow() {
  // Static because callers get a reference. Apart from the id the row keeps the defaults of
  // RoundRow.
  static const RoundRow row = [] {
    RoundRow r;
    r.id = "fallback";
    return r;
  }();
  return row;
}

}  // namespace

void RegisterMode3DScene(engine::World& world, std::string tablesDir, engine::Template before) {
  DefineLayers();
  // The callback keeps its own directory string and template, since it can run after this function
  // has returned. The template fills the root before the scene's own nodes are added.
  world.RegisterScene(kSceneName, [tablesDir = std::move(tablesDir), before = std::move(before)](Node& root) {
    if (before) before(root);
    BuildMode3DScene(root, tablesDir);
  });
}

void BuildMode3DScene(Node& root, const std::string& tablesDir) {
  engine::World& world = root.GetWorld();
  DefineLayers();
  engine::RenderSettings::Of(world).clearColor = Color::Rgb(0xF7DCAE);
  engine::MeshLighting::Of(world).light = {{0.45f, 0.85f, -0.55f},
                                           Color{0.82f, 0.76f, 0.68f, 1},
                                           Color{0.5f, 0.47f, 0.46f, 1},
                                           Color{0.32f, 0.24f, 0.2f, 1},
                                           0.3f};
  engine::PhysicsWorld::Of(world).SetGravity({0, -15, 0});

  RoundTable table;
  table.Load(tablesDir);
  // Refers into table when there is a round, so table must not be loaded again while row is in use
  // below.
  const RoundRow& row = table.Rounds().empty() ? FallbackRow() : table.Rounds().front();
  if (table.Rounds().empty()) engine::Log::Error("table mode3d_rounds has no round to play");

  Node& cameraNode = root.AddChild("Camera");
  const glm::vec3 eye{0, 14.5f, -11.5f}, look{0, -1.2f, 1.4f};
  cameraNode.SetLocalPosition(eye);
  // quatLookAtLH turns +z towards a direction that must have unit length, hence the normalize.
  cameraNode.SetLocalRotation(glm::quatLookAtLH(glm::normalize(look - eye), glm::vec3(0, 1, 0)));
  auto& camera = cameraNode.Add<engine::Camera>();
  camera.orthographic = false;
  // 34 degrees high on the shortest screen; taller screens see more above and below, never less across.
  const float tallness = engine::Camera::ScreenSize().y / 1920.0f;
  // The visible height grows with the tangent of the half angle, so the tangent is scaled and not
  // the angle: a screen 2400 high has tallness 1.25 and gets about 41.8 degrees, while 1920 or
  // less keeps 34.
  camera.fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(17.0f)) * std::max(tallness, 1.0f)));
  camera.nearClip = 0.5f;
  camera.farClip = 200;

  // A slow machine draws the round at a lower resolution after its first seconds.
  root.AddChild("ResolutionController").Add<larder::ResolutionController>();

  Node& heap = root.AddChild("Heap");
  BuildCrate(root);

  // The row: slot points across the lower screen, turned so that what stands on them faces the camera from a
  // little above.
  Node& rowNode = root.AddChild("Row");
  const int slots = row.slots > 0 ? row.slots : kSlotsDefault;
  const glm::vec2 screen = engine::Camera::ScreenSize();
  const float rowY = -screen.y * 0.5f + GameUI::kBottomBand + 70;
  // Slots stand 150 apart until the row would grow wider than 1040: six keep 150, seven get about
  // 148.6.
  const float spacing = std::min(150.0f, 1040.0f / static_cast<float>(slots));
  const glm::quat facing = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -0.42f, 1)), glm::vec3(0, 1, 0));
  std::vector<engine::Ref<CollectPlatform>> platformList;
  for (int i = 0; i < slots; ++i) {
    // Centres the row on x 0: with seven slots the factors run from -3 to 3, which gives about
    // -446 to 446.
    const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) * 0.5f) * spacing;
    Node& slot = rowNode.AddChild("slot_" + std::to_string(i));
    // A world point is stored as a local position, which holds as long as the root and the row
    // node are not moved, turned or scaled.
    slot.SetLocalPosition(engine::CanvasPointToWorld(camera, {x, rowY}, kSlotDepth));
    slot.SetLocalRotation(facing);
    Visible(slot, "platform", {0, -0.03f, 0},
            Colored(engine::CylinderMesh(0.2f, 0.23f, 0.08f, 24), Color::Rgb(0xFFF1D6)));
    auto& platform = slot.Add<CollectPlatform>();
    platform.posTransform = &slot;
    platformList.emplace_back(&platform);
  }
  if (!platformList.empty()) {
    const glm::vec3 left = platformList.front()->Host().LocalPosition();
    const glm::vec3 right = platformList.back()->Host().LocalPosition();
    Node& shelf = rowNode.AddChild("shelf");
    shelf.SetLocalPosition((left + right) * 0.5f);
    shelf.SetLocalRotation(facing);
    // The plank passes the centre of each end slot by 0.375, more than the platform's radius of
    // 0.23.
    const float length = glm::distance(left, right) + 0.75f;
    Visible(shelf, "plank", {0, -0.13f, 0.05f},
            Colored(engine::RoundedBoxMesh({length, 0.14f, 0.8f}, 0.06f, 2), Color::Rgb(0xD98E45)));
  }

  Node& boardNode = root.AddChild("Board");
  // The components are all added before any is wired, because references run both ways: the board
  // needs the queue and the queue needs the board.
  auto& board = boardNode.Add<EleLogic>();
  auto& queue = boardNode.Add<CollectQueue>();
  auto& tap = boardNode.Add<ClickCtrl>();
  auto& tools = boardNode.Add<PropGroupUI>();
  auto& points = boardNode.Add<PosCtrl>();
  auto& startFunnel = boardNode.Add<GameStartFunnelObj>();
  auto& startRocket = boardNode.Add<GameStartRocketObj>();
  auto& round = boardNode.Add<Mode3DRound>();
  auto& arcs = boardNode.Add<BezierPathCtrl>();
  board.eleObjListParent = &heap;
  board.queue = &queue;
  board.camera = &camera;
  points.gameStartProp = {0, 4, -1};
  points.propFly = {0, 4.5f, -1.5f};
  points.eleRecoverFly = {0, 2.4f, 0.4f};
  board.posCtrl = &points;
  board.addheight = 3;
  board.addLook = [](Node& node, const std::string& id) { AddLook(node, id); };
  // Twenty-four spawn points, near rows first: a heap of sixty drops from at most two units higher, and only
  // near the camera, where the lid is highest.
  for (float z : {-1.6f, -0.3f, 1.0f, 2.2f}) {
    for (float x : {-2.25f, -1.35f, -0.45f, 0.45f, 1.35f, 2.25f}) board.posList.emplace_back(x, 1.2f, z);
  }
  queue.platformList = platformList;
  queue.board = &board;
  // Has to follow the two assignments above, as SetUp would otherwise run without platforms or
  // board.
  queue.SetUp();
  // Read from the board, so this must stay below the line that sets board.addheight.
  arcs.addheight = board.addheight;
  arcs.tap = &tap;
  arcs.queue = &queue;
  tap.camera = &camera;
  tap.layerMask = engine::LayerNames::Mask({kTappableName});
  tools.board = &board;
  tools.queue = &queue;
  startFunnel.board = &board;
  startRocket.board = &board;
  round.board = &board;
  round.queue = &queue;
  round.tap = &tap;
  round.tools = &tools;
  round.startFunnel = &startFunnel;
  round.startRocket = &startRocket;
  round.row = row;
  round.table = table;

  Node& hudNode = root.AddChild("Hud");
  hudNode.Add<engine::Canvas>();
  hudNode.Place({0.5f, 0.5f}, {0, 0}, screen);
  auto& hud = hudNode.Add<GameUI>();
  // The result card has a canvas of its own over the HUD: it is the round's dialog, and hiding the interface
  // leaves it.
  Node& resultNode = root.AddChild("Result");
  resultNode.Add<engine::Canvas>();
  resultNode.Place({0.5f, 0.5f}, {0, 0}, screen);
  resultNode.Add<larder::SceneDialogUi>();
  hud.resultLayer = &resultNode;
  std::vector<HudTarget> targets;
  for (const auto& t : row.targets) {
    const ElementRow* e = table.Element(t.id);
    const ObjectLook* look = e ? FindLook(e->na) : nullptr;
    // A target with no element row or no look is kept with the "star" sprite instead of being
    // dropped, so it can still be counted.
    targets.push_back({t.id, look ? look->sprite : "star", t.num});
  }
  for (const auto& k : row.keys) targets.push_back({k.id, "key", k.num});
  // The click handler holds a Ref and tests it on each press, as the stored callback may be called
  // after the tools have gone.
  engine::Ref<PropGroupUI> belt(&tools);
  hud.Build(targets,
            {{std::string(larder::KeyWords::Item_Search), "tx1810"},
             {std::string(larder::KeyWords::Item_Change), "tx1811"},
             {std::string(larder::KeyWords::Item_Refresh), "tx1812"},
             {std::string(larder::KeyWords::Item_Frozen), "tx1813"}},
            [belt](const std::string& tool) {
              if (belt) belt->OnPropItemClick(tool);
            });
  round.hud = &hud;

  // The previews are part of the HUD, drawn in the world.
  Node& previewsNode = root.AddChild("TargetPreviews");
  previewsNode.Add<larder::SceneWorldUi>();
  auto& previews = previewsNode.Add<EleCameraUI>();
  previews.camera = &camera;
  std::vector<EleCameraUI::Target> shown;
  shown.reserve(row.targets.size() + row.keys.size());
  // TargetPoint is asked after hud.Build, which was given these same targets.
  for (const auto& t : row.targets) shown.push_back({t.id, HeapEntry::Kind::Element, hud.TargetPoint(t.id)});
  for (const auto& k : row.keys) shown.push_back({k.id, HeapEntry::Kind::Key, hud.TargetPoint(k.id)});
  previews.Build(shown, table);
  for (const auto& t : shown) {
    // A target counts as previewed when an item carries its id and has a preview; the others get
    // the flat picture in the HUD instead.
    const bool previewed = std::ranges::any_of(
        previews.eleCameraItemList, [&](const auto& item) { return item && item->eleid == t.id && item->Preview(); });
    if (!previewed) hud.ShowTargetPicture(t.id);
  }
  engine::Ref<EleCameraUI> previewsRef(&previews);
  // Lets a preview, which lives under another node than the HUD, be shown and hidden along with
  // its target.
  hud.onTargetShown = [previewsRef](const std::string& kind, bool visible) {
    if (previewsRef) previewsRef->ShowTarget(kind, visible);
  };
}

std::vector<TappableSpot> ListTappables(engine::World& world) {
  std::vector<TappableSpot> out;
  if (world.ActiveSceneName() != kSceneName) return out;
  auto* board = world.FindObjectOfType<EleLogic>();
  auto* tap = world.FindObjectOfType<ClickCtrl>();
  auto* round = world.FindObjectOfType<Mode3DRound>();
  // The list is empty unless the round is being played, so a caller cannot tell a finished round
  // from one whose objects are all covered.
  if (!board || !tap || !tap->camera || !round || round->Outcome() != RoundOutcome::Playing) return out;
  const engine::ScreenMapping& mapping = world.GetInput().Mapping();
  const glm::vec2 half = engine::Camera::ScreenSize() * 0.5f;
  for (ClickObj* object : board->GetClickObjs()) {
    if (!object->model || !object->collider || !object->collider->IsActiveAndEnabled()) continue;
    if (object->Host().Layer() != kTappableLayer) continue;
    // The middle first, then points towards the rim, until one is not covered by another object or the HUD.
    std::vector<glm::vec3> probes{object->Host().WorldPosition()};
    const auto* renderer = object->model->Get<engine::MeshRenderer>();
    if (renderer && renderer->mesh) {
      const auto& points = renderer->mesh->positions;
      const glm::mat4& m = object->model->WorldMatrix();
      // Takes a spread of vertices instead of all: 240 step by 10 and give 24 probes, 47 step by 1
      // and give 47. With fewer than 24 the division gives 0, and the max keeps the loop from
      // standing still.
      for (size_t i = 0; i < points.size(); i += std::max<size_t>(1, points.size() / 24)) {
        // Shrunk to 0.6 towards the mesh's origin, which FindLook puts at the middle of its
        // bounds, so that probes tend to land inside the outline and not on its edge. The 1 as
        // fourth component makes the matrix apply its translation too.
        probes.emplace_back(m * glm::vec4(points[i] * 0.6f, 1));
      }
    }
    for (const glm::vec3& p : probes) {
      const glm::vec2 canvas(engine::WorldToCanvasPoint(*tap->camera, p));
      // Canvas points are measured from the screen's middle, so half the size is the limit; the
      // margin of 4 keeps presses off the very edge.
      if (std::abs(canvas.x) > half.x - 4 || std::abs(canvas.y) > half.y - 4) continue;
      const glm::vec2 window = glm::round(mapping.DesignToWindow(canvas));
      // The drive presses whole pixels: check the point it will press.
      if (tap->ObjectAt(mapping.WindowToDesign(window)) != object) continue;
      // One spot per object: the first probe that hits it ends the search, and an object whose
      // probes all fail is left out.
      out.push_back({object->Id(), window});
      break;
    }
  }
  return out;
}

}  // namespace mode3d
