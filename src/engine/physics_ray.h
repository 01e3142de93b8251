// Ray casts against box colliders, for pressing into the board: slots, the drag plane and locks each sit on
// their own layer and a cast names the layers it may hit.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/camera.h"
#include "engine/component.h"

namespace engine {

class BoxCollider : public Component {
 public:
  glm::vec3 center{0};
  glm::vec3 size{1, 1, 1};
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  glm::vec3 point{0};
  float distance = 0;
};

// The nearest active collider on one of `layerMask`'s layers within `maxDistance`.
std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float maxDistance, uint32_t layerMask);

}  // namespace engine
