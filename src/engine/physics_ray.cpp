/*
 * Finds the nearest box a ray enters by testing all active boxes on the wanted layers, with no
 * link to the Bullet simulation.
 */
#include "engine/physics_ray.h"

#include <limits>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

std::optional<RaycastHit> Raycast(World& world, const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::optional<RaycastHit> best;
  for (BoxCollider* box : world.FindObjectsOfType<BoxCollider>()) {
    if (!box->IsActiveAndEnabled() || !((layerMask >> box->Host().Layer()) & 1u)) continue;
    // Slab test in the box's own space, which handles rotation and scale.
    const glm::mat4 inv = glm::inverse(box->Host().WorldMatrix());
    const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1)) - box->center;
    // With w = 0 the direction ignores translation, and it is not renormalised, so t means the
    // same along the local and the world ray.
    const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0));
    const glm::vec3 half = box->size * 0.5f;
    // Starting at 0 rejects boxes behind the origin; a ray starting inside a box hits at distance
    // 0.
    float tMin = 0, tMax = std::numeric_limits<float>::max();
    bool miss = false;
    for (int i = 0; i < 3 && !miss; ++i) {
      // A ray parallel to a slab misses unless it starts between its faces.
      if (std::abs(d[i]) < 1e-8f) {
        miss = o[i] < -half[i] || o[i] > half[i];
        continue;
      }
      float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      tMin = std::max(tMin, t1);
      tMax = std::min(tMax, t2);
      miss = tMin > tMax;
    }
    if (miss) continue;
    const glm::vec3 local = o + d * tMin + box->center;
    const glm::vec3 point = box->Host().TransformPoint(local);
    const float distance = glm::distance(ray.origin, point);
    if (distance > maxDistance) continue;
    if (!best || distance < best->distance) best = RaycastHit{box, point, distance};
  }
  return best;
}

}  // namespace engine
