/*
 * Joins parts into one mesh and prepares the merged result for drawing. Parts may come with short
 * attribute arrays, which Append pads vertex by vertex; Finish then fills what is still missing
 * and derives the outline normals from positions and normals together. Appending throws the
 * outline normals away, so Finish has to run after the last part.
 */
#include "engine/gfx/mesh.h"

#include <map>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

void Mesh::Append(const Mesh& part, const glm::mat4& transform, Color tint) {
  const auto base = static_cast<uint32_t>(positions.size());
  // Normals need the inverse transpose: under a stretch along one axis the plain transform would
  // tilt them off their surface.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform turns the triangles inside out; swapping two corners keeps them facing outwards.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (size_t i = 0; i < part.positions.size(); ++i) {
    positions.emplace_back(transform * glm::vec4(part.positions[i], 1));
    const glm::vec3 n = i < part.normals.size() ? part.normals[i] : glm::vec3(0, 1, 0);
    normals.push_back(glm::normalize(normalMatrix * n));
    colors.push_back((i < part.colors.size() ? part.colors[i] : Color{}) * tint);
    uvs.push_back(i < part.uvs.size() ? part.uvs[i] : glm::vec2(0));
  }
  for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    indices.push_back(base + part.indices[t]);
    indices.push_back(base + part.indices[t + (mirrored ? 2 : 1)]);
    indices.push_back(base + part.indices[t + (mirrored ? 1 : 2)]);
  }
  outlineNormals_.clear();
}

void Mesh::SetColor(Color color) { colors.assign(positions.size(), color); }

void Mesh::Translate(glm::vec3 offset) {
  for (auto& p : positions) p += offset;
}

MeshBounds Mesh::Bounds() const {
  if (positions.empty()) return {};
  MeshBounds b{positions[0], positions[0]};
  for (const auto& p : positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

void Mesh::Finish() {
  normals.resize(positions.size(), glm::vec3(0, 1, 0));
  colors.resize(positions.size(), Color{});
  uvs.resize(positions.size(), glm::vec2(0));
  // Positions are welded on a fine grid, so that seams of generated shapes meet whatever their rounding.
  auto key = [](glm::vec3 p) {
    // Cells are 1/10000 of a unit, so 0.50001 and 0.49999 both give 5000 and count as one
    // position.
    constexpr float kGrid = 1e4f;
    return std::make_tuple(std::lround(p.x * kGrid), std::lround(p.y * kGrid), std::lround(p.z * kGrid));
  };
  std::map<std::tuple<long, long, long>, glm::vec3> sums;
  for (size_t i = 0; i < positions.size(); ++i) sums[key(positions[i])] += normals[i];
  outlineNormals_.resize(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    const glm::vec3 s = sums[key(positions[i])];
    // Opposite normals cancel to nothing that could be normalised, so such a vertex keeps its own.
    outlineNormals_[i] = glm::length(s) > 1e-6f ? glm::normalize(s) : normals[i];
  }
}

}  // namespace engine
