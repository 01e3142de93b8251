// The generated shapes that the game's 3D objects are built from, each centred on the origin with y up (round
// shapes turn about the y axis). Colours are white until tinted by Mesh::Append or SetColor.
#pragma once

#include <vector>

#include "engine/gfx/mesh.h"

namespace engine {

// One point of a profile turned about the y axis: distance from the axis, height, and the normal in the
// (outwards, up) plane. Repeat a point with another normal for a hard edge.
struct LathePoint {
  float radius = 0;
  float y = 0;
  glm::vec2 normal{1, 0};
};

Mesh LatheMesh(const std::vector<LathePoint>& profile, int segments);
Mesh BoxMesh(glm::vec3 size);
Mesh RoundedBoxMesh(glm::vec3 size, float radius, int segments = 3);
Mesh SphereMesh(float radius, int slices = 24, int stacks = 16);
// A closed cylinder; with different radii a frustum.
Mesh CylinderMesh(float radiusBottom, float radiusTop, float height, int segments = 24);
Mesh ConeMesh(float radius, float height, int segments = 24);
// A ring lying in the xz plane.
Mesh TorusMesh(float majorRadius, float minorRadius, int segments = 32, int sides = 14);
// `height` includes both caps.
Mesh CapsuleMesh(float radius, float height, int segments = 20, int rings = 6);
// Every triangle with its own corners and face normal: faceted looks (a wedge is a three-sided cylinder).
Mesh FlatShaded(const Mesh& mesh);

}  // namespace engine
