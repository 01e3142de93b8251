#include "mode3d/hud/ele_camera_ui.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/mesh_shapes.h"
#include "engine/gfx/world_point.h"
#include "engine/log.h"
#include "engine/world.h"
#include "mode3d/board/click_obj.h"
#include "mode3d/board/layers.h"
#include "mode3d/look/object_builder.h"
#include "mode3d/look/object_looks.h"
#include "ui/kit/palette.h"

namespace mode3d {
namespace {

// The largest reach of a mesh from its middle, to fit every preview to one size.
float Reach(const engine::Mesh& mesh) {
  float reach = 0;
  for (const glm::vec3& p : mesh.positions) reach = std::max(reach, glm::length(p));
  return reach;
}

}  // namespace

bool EleCameraItem::SetUpData(const std::string& paramid, const RoundTable& table, HeapEntry::Kind kind) {
  eleid = paramid;
  engine::Node* at = parent.Get();
  // Keys are not elements: their look is named by their id.
  const ElementRow* row = table.Element(paramid);
  if (kind == HeapEntry::Kind::Element && !row) {
    engine::Log::Warning("no element row {} to preview", paramid);
    return false;
  }
  eleJson = row ? *row : ElementRow{paramid, paramid};
  const ObjectLook* look = FindLook(eleJson.na);
  if (!at || !look) return false;
  ClickObj* copy = BuildObject(*at, {.id = paramid, .kind = kind}, eleJson.na);
  if (!copy) return false;
  copy->RemoveRigidBody();
  copy->ChangeLayerMask(kUntappableLayer);
  copy->eleState = EleState::Col_Removing;
  engine::Node& node = copy->Host();
  node.SetLocalPosition({0, 0, 0});
  const float reach = std::max(Reach(*look->mesh), 0.05f);
  node.SetLocalScale(0.5f / reach);
  preview_ = &node;
  return true;
}

void EleCameraItem::OnUpdate() {
  engine::Node* node = preview_.Get();
  if (!node) return;
  angle_ = std::fmod(angle_ + kTurnDegreesPerSecond * GetWorld().Time().DeltaTime(), 360.0f);
  // Tipped towards the camera a little, turning about its own upright.
  node->SetLocalRotation(glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)) *
                         glm::angleAxis(glm::radians(angle_), glm::vec3(0, 1, 0)));
}

void EleCameraUI::Build(const std::vector<Target>& targets, const RoundTable& table) {
  const engine::Camera* cam = camera.Get();
  if (!cam) return;
  // One world unit at the previews' depth, in design units: the size of the disc and of each element.
  const glm::vec3 a = engine::CanvasPointToWorld(*cam, {0, 0}, kDepth);
  const glm::vec3 b = engine::CanvasPointToWorld(*cam, {100, 0}, kDepth);
  const float unit = 100 / std::max(glm::distance(a, b), 1e-3f);
  engine::Mesh disc = engine::CylinderMesh(0.5f, 0.5f, 0.04f, 32);
  disc.SetColor(larder::kit::kCream);
  disc.Finish();
  auto discMesh = std::make_shared<const engine::Mesh>(std::move(disc));
  const glm::quat facing = cam->Host().LocalRotation();
  for (const Target& t : targets) {
    engine::Node& anchor = Host().AddChild("preview_" + t.id);
    anchor.SetLocalPosition(engine::CanvasPointToWorld(*cam, t.canvasPoint, kDepth));
    anchor.SetLocalRotation(facing);
    anchor.SetLocalScale(kWidth / unit);
    // The disc stands upright behind the element, facing the camera.
    engine::Node& back = anchor.AddChild("disc");
    back.SetLocalPosition({0, 0, 0.45f});
    back.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    back.SetLocalScale(1.12f);
    back.Add<engine::MeshRenderer>(discMesh);
    auto& item = anchor.Add<EleCameraItem>();
    item.parent = &anchor;
    if (item.SetUpData(t.id, table, t.kind)) eleCameraItemList.emplace_back(&item);
  }
}

void EleCameraUI::ShowTarget(const std::string& id, bool shown) {
  for (const auto& item : eleCameraItemList) {
    if (item && item->eleid == id && item->parent) item->parent->SetActive(shown);
  }
}

}  // namespace mode3d
