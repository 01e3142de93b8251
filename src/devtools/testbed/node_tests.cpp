/*
 * Carries out the placement, tween and copy trials that buttons start, plus one follower that runs
 * on every update. Each component checks its node references first and does nothing, or logs a
 * warning, when one is missing. The mesh helpers feed the centre and bottom calculations, and most
 * results go to the log or straight into a node's world position.
 */
#include "devtools/testbed/node_tests.h"

#include <glm/geometric.hpp>

#include "engine/anim/node_tweens.h"
#include "engine/camera.h"
#include "engine/gfx/world_point.h"
#include "engine/log.h"
#include "engine/node.h"

namespace larder {
namespace {

// The mesh a test reads, or null when the renderer or its mesh is missing or has no vertices.
const engine::Mesh* MeshOf(const engine::Ref<engine::MeshRenderer>& renderer) {
  if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) return nullptr;
  return renderer->mesh.get();
}

// Divides by the number of points, so the list must not be empty; MeshOf turns away meshes without
// vertices before this is called.
glm::vec3 Mean(const std::vector<glm::vec3>& points) {
  glm::vec3 sum{0};
  for (const glm::vec3& p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

// Column 1 of the world matrix is the node's y axis in world space; normalizing takes its scale
// out.
glm::vec3 Up(const engine::Node& node) { return glm::normalize(glm::vec3(node.WorldMatrix()[1])); }

// The w of 0 leaves out the node's translation, while rotation and scale still apply, so the
// result can differ in length from the input.
glm::vec3 TransformDirection(const engine::Node& node, glm::vec3 direction) {
  return glm::vec3(node.WorldMatrix() * glm::vec4(direction, 0));
}

}  // namespace

std::string VecText(glm::vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

void PopNodeTest::Test() {
  if (!target) return;
  // A press during the bounce starts it again.
  engine::Tweens(GetWorld()).KillTweensOf(*target);
  // Zeroed after the old tween is gone, so each bounce runs from 0 to 1 over 0.6 seconds wherever
  // the last one stood.
  target->SetLocalScale(0);
  engine::TweenScale(*target, 1, 0.6f).SetEase(engine::Ease::OutBounce);
}

void TestCenterMove::Test() {
  if (centerNode) centerNode->SetWorldPosition(GetCenterPos());
  if (bottomNode) bottomNode->SetWorldPosition(GetBottomPos());
}

glm::vec3 TestCenterMove::GetCenterPos() {
  const engine::Mesh* mesh = MeshOf(meshFilter);
  if (!mesh) return glm::vec3(0);
  const glm::vec3 center = Mean(mesh->positions);
  engine::Log::Info("Model center point position: {}", VecText(center));
  // The log shows the mean in the mesh's own space; the caller gets the same point in world space.
  return meshFilter->Host().TransformPoint(center);
}

glm::vec3 TestCenterMove::GetBottomPos() {
  const engine::Mesh* mesh = MeshOf(meshFilter);
  if (!mesh) return glm::vec3(0);
  const engine::Node& host = meshFilter->Host();
  const glm::vec3* lowest = &mesh->positions.front();
  glm::vec3 worldSum{0};
  for (const glm::vec3& p : mesh->positions) {
    // Compares y in the mesh's own space; of equally low vertices the first is kept.
    if (p.y < lowest->y) lowest = &p;
    worldSum += host.TransformPoint(p);
  }
  engine::Log::Info("Model bottom point position: {}", VecText(*lowest));
  const glm::vec3 worldMean = worldSum / static_cast<float>(mesh->positions.size());
  // Takes x and z from the mean of the world points and only the height from the lowest vertex.
  return {worldMean.x, host.TransformPoint(*lowest).y, worldMean.z};
}

void PosTest::LogPos() {
  if (!nodeA || !nodeB) {
    engine::Log::Warning("PosTest: a node to log is missing");
    return;
  }
  const engine::Node& a = *nodeA;
  const engine::Node& b = *nodeB;
  const glm::vec3 up = Up(a);
  const glm::vec3 localPositionB = up * 5.0f;
  engine::Log::Info("node1pos = {0}", VecText(a.WorldPosition()));
  engine::Log::Info("node2pos = {0}", VecText(b.WorldPosition()));
  engine::Log::Info("node2localpos = {0}", VecText(b.LocalPosition()));
  engine::Log::Info("localPositionB = {0}", VecText(localPositionB));
  engine::Log::Info("worldPositionB1 = {0}", VecText(a.TransformPoint(localPositionB)));
  engine::Log::Info("worldPositionB2 = {0}", VecText(a.TransformPoint(b.LocalPosition())));
  engine::Log::Info("nodeA.transform.up = {0}", VecText(up));
  const glm::vec3 direction = TransformDirection(a, up);
  const float length = glm::length(direction);
  // A direction shorter than 0.00001 becomes zero instead of being divided by almost nothing; any
  // other is brought to a length of 5.
  const glm::vec3 worldTopDirection = length < 0.00001f ? glm::vec3(0) : direction / length * 5.0f;
  engine::Log::Info("worldTopDirection = {0}", VecText(worldTopDirection));
}

void PosUI3DTest::OnUpdate() {
  if (!target3DObject || !targetUIElement || !canvas) return;
  engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (!camera) return;
  // Only a point in front of the camera has a place on the screen.
  const glm::vec3 screen = camera->WorldToScreenPoint(target3DObject->WorldPosition());
  if (screen.z <= 0) return;
  const glm::vec2 onCanvas = engine::Camera::ScreenToCanvas(glm::vec2(screen));
  // The canvas plane is z = 0 in the canvas node's space; the lift of 5 on the next line is added
  // in world units.
  const glm::vec3 world = canvas->Host().TransformPoint(glm::vec3(onCanvas, 0));
  targetUIElement->SetWorldPosition(world + glm::vec3(0, 5, 0));
}

void ScrollUpActionTest::DoAction() {
  if (!operateItem || !itemTemplate) return;
  const glm::vec3 at = operateItem->WorldPosition();
  engine::Node& copy = itemTemplate(Host());
  // The copy hangs under this component's node, not under the item's parent, so the world position
  // is what puts it over the item.
  copy.SetWorldPosition(at);
}

}  // namespace larder
