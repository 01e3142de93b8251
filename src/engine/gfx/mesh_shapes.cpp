/*
 * Generates the basic solids as triangle meshes centred on the origin. Sphere, cylinder, cone,
 * torus and capsule only describe a profile of radius, height and normal, which LatheMesh turns
 * around the y axis; the boxes build their six faces themselves. Every triangle of these shapes
 * goes through AddTriangle, which needs the vertices and their normals in place first. The outline
 * normals stay empty until the caller runs Finish on the result.
 */
#include "engine/gfx/mesh_shapes.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Adds a triangle facing the way its corners' normals point, so that no generator has to get its winding
// right by hand.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // Drops triangles without area, such as those where a lathe row shrinks to a point at a pole or
  // where two rows share one position.
  if (glm::dot(face, face) < 1e-14f) return;
  const glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
  if (glm::dot(face, n) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// Grows the four vertex arrays together, so they stay equally long, and returns the new vertex's
// index.
uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.colors.push_back(Color{});
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// Quads between neighbouring rows of a grid of `columns` vertices a row, starting at vertex `first`.
void StitchGrid(Mesh& m, uint32_t first, int rows, int columns) {
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      const uint32_t a = first + static_cast<uint32_t>(r * columns + c);
      const uint32_t b = a + static_cast<uint32_t>(columns);
      AddTriangle(m, a, b, a + 1);
      AddTriangle(m, a + 1, b, b + 1);
    }
  }
}

}  // namespace

// Each profile point becomes a ring of vertices, and neighbouring rings are stitched together. Two
// points at one place with different normals give a hard edge, since the quads between them have
// no area and vanish.
Mesh LatheMesh(const std::vector<LathePoint>& profile, int segments) {
  Mesh m;
  segments = std::max(segments, 3);
  // The first and last columns share their positions but have u = 0 and u = 1; with a single
  // shared column the texture would run backwards across the last segment.
  const int columns = segments + 1;
  for (size_t i = 0; i < profile.size(); ++i) {
    const LathePoint& p = profile[i];
    // A point given without a normal faces straight out from the axis.
    const glm::vec2 n = glm::length(p.normal) > 0 ? glm::normalize(p.normal) : glm::vec2(1, 0);
    for (int j = 0; j < columns; ++j) {
      const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
      const float c = std::cos(a), s = std::sin(a);
      AddVertex(m, {p.radius * c, p.y, p.radius * s}, {n.x * c, n.y, n.x * s},
                {static_cast<float>(j) / static_cast<float>(segments),
                 static_cast<float>(i) / static_cast<float>(std::max<size_t>(profile.size() - 1, 1))});
    }
  }
  StitchGrid(m, 0, static_cast<int>(profile.size()), columns);
  return m;
}

// Each face has four vertices of its own, 24 in all, so that normals stay flat and edges hard.
Mesh BoxMesh(glm::vec3 size) {
  Mesh m;
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      glm::vec3 n(0);
      n[axis] = sign;
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const auto first = static_cast<uint32_t>(m.positions.size());
      // The corners go round the face: (-,-), (+,-), (+,+), (-,+) in u and v, so the two triangles
      // share the diagonal from 0 to 2.
      for (int k = 0; k < 4; ++k) {
        glm::vec3 p(0);
        p[axis] = sign * h[axis];
        p[u] = (k == 1 || k == 2) ? h[u] : -h[u];
        p[v] = (k >= 2) ? h[v] : -h[v];
        AddVertex(m, p, n, {(k == 1 || k == 2) ? 1.0f : 0.0f, k >= 2 ? 1.0f : 0.0f});
      }
      AddTriangle(m, first, first + 1, first + 2);
      AddTriangle(m, first, first + 2, first + 3);
    }
  }
  return m;
}

Mesh RoundedBoxMesh(glm::vec3 size, float radius, int segments) {
  const glm::vec3 h = size * 0.5f;
  // A radius above half the shortest side would turn the inner box inside out.
  radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  segments = std::max(segments, 1);
  const glm::vec3 inner = h - radius;
  // Grid lines at the start of each rounding and across it, so the flat middle of every face stays flat.
  auto lines = [&](float half, float in) {
    // With half = 1, in = 0.75 and 2 segments the lines are -1, -0.875, -0.75, 0.75, 0.875 and 1.
    std::vector<float> out;
    for (int k = 0; k <= segments; ++k) out.push_back(-half + (half - in) * static_cast<float>(k) / segments);
    for (int k = 0; k <= segments; ++k) out.push_back(in + (half - in) * static_cast<float>(k) / segments);
    return out;
  };
  Mesh m;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::vector<float> us = lines(h[u], inner[u]), vs = lines(h[v], inner[v]);
      const auto first = static_cast<uint32_t>(m.positions.size());
      for (float pv : vs) {
        for (float pu : us) {
          glm::vec3 p(0);
          p[axis] = sign * h[axis];
          p[u] = pu;
          p[v] = pv;
          // The nearest point of the inner box. Moving from it by `radius` towards the grid point
          // rounds edges and corners, while in the flat middle it lands back on the face.
          const glm::vec3 core = glm::clamp(p, -inner, inner);
          glm::vec3 n = p - core;
          n = glm::length(n) > 1e-6f ? glm::normalize(n) : glm::vec3(0);
          // With a radius of 0 the point lies on the inner box itself and gives no direction, so
          // the face's own normal is used.
          if (n == glm::vec3(0)) n[axis] = sign;
          AddVertex(m, core + n * radius, n, {(pu / h[u]) * 0.5f + 0.5f, (pv / h[v]) * 0.5f + 0.5f});
        }
      }
      StitchGrid(m, first, static_cast<int>(vs.size()), static_cast<int>(us.size()));
    }
  }
  return m;
}

// The profile runs from the top pole to the bottom one; 2 stacks leave just the poles and the
// equator.
Mesh SphereMesh(float radius, int slices, int stacks) {
  std::vector<LathePoint> profile;
  stacks = std::max(stacks, 2);
  for (int i = 0; i <= stacks; ++i) {
    const float t = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(stacks);
    const glm::vec2 n{std::sin(t), std::cos(t)};
    profile.push_back({radius * n.x, radius * n.y, n});
  }
  return LatheMesh(profile, slices);
}

Mesh CylinderMesh(float radiusBottom, float radiusTop, float height, int segments) {
  const float h = height * 0.5f;
  // The side's normal leans by the slope of a frustum.
  const glm::vec2 side{height, radiusBottom - radiusTop};
  std::vector<LathePoint> profile;
  // The rim is listed twice, once with the cap's normal and once with the side's, which keeps the
  // edge sharp. A radius of 0 needs no cap, and that end closes in a tip.
  if (radiusTop > 0) profile.insert(profile.end(), {{0, h, {0, 1}}, {radiusTop, h, {0, 1}}});
  profile.insert(profile.end(), {{radiusTop, h, side}, {radiusBottom, -h, side}});
  if (radiusBottom > 0) profile.insert(profile.end(), {{radiusBottom, -h, {0, -1}}, {0, -h, {0, -1}}});
  return LatheMesh(profile, segments);
}

Mesh ConeMesh(float radius, float height, int segments) { return CylinderMesh(radius, 0, height, segments); }

Mesh TorusMesh(float majorRadius, float minorRadius, int segments, int sides) {
  std::vector<LathePoint> profile;
  sides = std::max(sides, 3);
  // The last point repeats the first, which closes the tube.
  for (int i = 0; i <= sides; ++i) {
    const float t = kTau * static_cast<float>(i) / static_cast<float>(sides);
    const glm::vec2 n{std::cos(t), std::sin(t)};
    profile.push_back({majorRadius + minorRadius * n.x, minorRadius * n.y, n});
  }
  return LatheMesh(profile, segments);
}

Mesh CapsuleMesh(float radius, float height, int segments, int rings) {
  // `height` includes both caps: height 3 and radius 0.5 put the cap centres at +1 and -1. A
  // height below twice the radius gives a plain sphere.
  const float c = std::max(0.0f, height * 0.5f - radius);
  rings = std::max(rings, 1);
  std::vector<LathePoint> profile;
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i <= rings; ++i) {
      // The first half covers 0 to 90 degrees and the second 90 to 180. The equator therefore
      // comes twice, at +c and at -c, and the stitching between the two forms the straight side.
      const float t =
          std::numbers::pi_v<float> * 0.5f * static_cast<float>(half * rings + i) / static_cast<float>(rings);
      const glm::vec2 n{std::sin(t), std::cos(t)};
      profile.push_back({radius * n.x, radius * n.y + (half == 0 ? c : -c), n});
    }
  }
  return LatheMesh(profile, segments);
}

// Gives each triangle three vertices of its own with the normal of its face, which follows the
// existing winding. Outline normals are not carried over.
Mesh FlatShaded(const Mesh& mesh) {
  Mesh m;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const glm::vec3 n =
        glm::normalize(glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]));
    const auto first = static_cast<uint32_t>(m.positions.size());
    for (uint32_t i : {a, b, c}) {
      AddVertex(m, mesh.positions[i], n, i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0));
      m.colors.back() = i < mesh.colors.size() ? mesh.colors[i] : Color{};
    }
    m.indices.insert(m.indices.end(), {first, first + 1, first + 2});
  }
  return m;
}

}  // namespace engine
