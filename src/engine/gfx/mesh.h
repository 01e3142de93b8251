// A triangle mesh in the model's own space: positions, normals, vertex colours and texture coordinates, with
// counter-clockwise triangles seen from outside. Plain data, shared read-only (std::shared_ptr<const Mesh>) by
// the renderers that draw it and the colliders built from its vertices.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/color.h"

namespace engine {

struct MeshBounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
};

class Mesh {
 public:
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<Color> colors;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  const std::vector<glm::vec3>& Vertices() const { return positions; }

  // Adds `part` moved by `transform`, its colours multiplied by `tint`; a compound object is one mesh, so it
  // draws, outlines and collides as one.
  void Append(const Mesh& part, const glm::mat4& transform, Color tint = {});
  void SetColor(Color color);
  // Moves every vertex by `offset`.
  void Translate(glm::vec3 offset);
  MeshBounds Bounds() const;

  // Normals averaged over vertices that share a position, so that an outline pushed out along them stays
  // closed over hard edges. Filled by Finish; empty until then.
  const std::vector<glm::vec3>& OutlineNormals() const { return outlineNormals_; }
  // Call once the mesh is complete: fills missing normals, colours and uvs and the outline normals.
  void Finish();

 private:
  std::vector<glm::vec3> outlineNormals_;
};

}  // namespace engine
