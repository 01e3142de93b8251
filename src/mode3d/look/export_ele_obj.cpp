/*
 * Works in two steps that share changeList: Check refills it from the children of modeFrom and
 * Export reads it, so Check has to run first, and again when the models change. Export measures
 * each model with GetCenterPos and GetBottomPos, places nodes with CreateNode and hangs the mesh
 * inside them.
 */
#include "mode3d/look/export_ele_obj.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/world.h"
#include "mode3d/board/ele_obj.h"

namespace mode3d {

void ExportEleObj::Check() {
  // Cleared before modeFrom is tested, so an unset source leaves an empty list instead of the
  // previous one.
  changeList.clear();
  engine::Node* from = modeFrom.Get();
  if (!from) return;
  for (const auto& child : from->Children()) {
    const auto* renderer = child->Get<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh) {
      engine::Log::Warning("child: {}meshFilter is null", child->Name());
      continue;
    }
    changeList.emplace_back(child.get());
  }
  engine::Log::Info("检测完成");
}

glm::vec3 ExportEleObj::GetCenterPos(const engine::MeshRenderer* meshFilter) const {
  if (!meshFilter || !meshFilter->mesh || meshFilter->mesh->positions.empty()) return glm::vec3(0);
  glm::vec3 sum(0);
  for (const glm::vec3& p : meshFilter->mesh->positions) sum += p;
  // The mean of the vertices, not the middle of the bounds: heights 0, 0, 0 and 4 give 1, not 2.
  const glm::vec3 centre = sum / static_cast<float>(meshFilter->mesh->positions.size());
  engine::Log::Info("Model center point position: ({:.3f}, {:.3f}, {:.3f})", centre.x, centre.y, centre.z);
  return meshFilter->Host().TransformPoint(centre);
}

glm::vec3 ExportEleObj::GetBottomPos(const engine::MeshRenderer* meshFilter) const {
  if (!meshFilter || !meshFilter->mesh) return glm::vec3(0);
  return meshFilter->Host().WorldPosition();
}

engine::Node& ExportEleObj::CreateNode(const std::string& nodename, glm::vec3 worldpos, engine::Node& parent) {
  engine::Node& node = GetWorld().SceneRoot().AddChild(nodename);
  node.SetWorldPosition(worldpos);
  node.SetParent(&parent, true);
  return node;
}

int ExportEleObj::Export() {
  engine::Node* target = exportTarget.Get();
  if (!target) return 0;
  // Runs before the list is read, so an empty changeList still empties the target and answers 0.
  GetWorld().DestroyChildren(*target);
  int made = 0;
  for (const auto& ref : changeList) {
    engine::Node* model = ref.Get();
    const auto* renderer = model ? model->Get<engine::MeshRenderer>() : nullptr;
    // A model may have gone or lost its mesh since Check; it is skipped and not counted.
    if (!renderer || !renderer->mesh) continue;
    const glm::vec3 centre = GetCenterPos(renderer);
    const glm::vec3 base = GetBottomPos(renderer);
    engine::Node& object = CreateNode(model->Name(), centre, *target);
    engine::Node& bottom = CreateNode(ClickObj::kBottomName, base, *target);
    // The copy: the same mesh, where the model stands.
    engine::Node& copy = object.AddChild(ClickObj::kModelName);
    copy.SetWorldPosition(model->WorldPosition());
    copy.SetLocalRotation(model->LocalRotation());
    copy.SetLocalScale(model->LocalScale());
    auto& drawn = copy.Add<engine::MeshRenderer>(renderer->mesh);
    drawn.lit = renderer->lit;
    bottom.SetParent(&object, true);
    // Set up last, once model and bottom are both children of the object, as in BuildObject.
    object.Add<EleObj>().SetUpDefault();
    ++made;
  }
  return made;
}

}  // namespace mode3d
