// An authoring aid that turns raw models into the mode's element objects: `modeFrom` holds one node per model,
// each drawing a mesh; Check lists those that can be used, and Export builds under `exportTarget`, for each, a
// node named like the model at the middle of its mesh, holding a copy of the model as its "model", its
// "bottom" at the model's base, and an element with its body, outline, convex collider and link. Nothing of the
// game runs it; it belongs to whoever makes new objects for the mode.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace mode3d {

class ExportEleObj final : public engine::Component {
 public:
  engine::Ref<engine::Node> modeFrom;
  engine::Ref<engine::Node> exportTarget;
  // The models that Check accepted, in order.
  std::vector<engine::Ref<engine::Node>> changeList;

  // Lists the children of modeFrom that draw a mesh; logs each one that does not.
  void Check();
  // Replaces whatever exportTarget holds with one element object per listed model; answers how many it made.
  int Export();

  // The middle of the mesh's vertices in world space (logged in the model's own space); the origin without a mesh.
  glm::vec3 GetCenterPos(const engine::MeshRenderer* meshFilter) const;
  // The model's base: its node's world position; the origin without a mesh.
  glm::vec3 GetBottomPos(const engine::MeshRenderer* meshFilter) const;
  // A new empty node named `nodename` at `worldpos`, then put under `parent`.
  engine::Node& CreateNode(const std::string& nodename, glm::vec3 worldpos, engine::Node& parent);
};

}  // namespace mode3d
