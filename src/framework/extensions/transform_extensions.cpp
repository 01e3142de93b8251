/*
 * Clears, walks and creates the children of scene nodes. FindOrGreateChild in the header calls
 * MakeChild inside a batch and then sets the local position, which MakeChild leaves alone.
 */
#include "framework/extensions/transform_extensions.h"

#include <string>
#include <vector>

namespace larder {

void TransformExtensions::ClearChilds(engine::Node& node) {
  // Collects the children first, so the destroy loop does not depend on the node's live child
  // list.
  std::vector<engine::Ref<engine::Node>> children;
  children.reserve(node.ChildCount());
  for (const auto& child : node.Children()) children.emplace_back(child.get());
  for (auto& child : children) {
    if (child) node.GetWorld().Destroy(*child);
  }
}

void TransformExtensions::ForeachChild(engine::Node& node, const std::function<void(engine::Node&)>& callback) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (engine::Node* child = node.Child(i)) callback(*child);
  }
}

engine::Node& TransformExtensions::MakeChild(engine::Node& parent, std::string_view name) {
  engine::Node& child = parent.AddChild(std::string(name));
  if (parent.HasRect()) child.EnableRect();
  // Undoes the parent's world turn and scale: under a parent scaled by 2 the child gets local
  // scale 0.5.
  const glm::mat4 local = glm::inverse(parent.WorldMatrix());
  const glm::vec3 x(local[0]), y(local[1]), z(local[2]);
  child.SetLocalRotation(glm::quat_cast(glm::mat3(glm::normalize(x), glm::normalize(y), glm::normalize(z))));
  child.SetLocalScale(glm::vec3(glm::length(x), glm::length(y), glm::length(z)));
  return child;
}

}  // namespace larder
