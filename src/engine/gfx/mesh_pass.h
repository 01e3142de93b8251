// The renderer's 3D pass: lit meshes, their outlines and lines, moved into world space on the processor and
// drawn in one depth-tested, antialiased draw call into a target of the pass's own, which is then laid over the
// frame. Owned by the Renderer, which flushes it whenever something of another kind is drawn next or the view
// changes, so the frame keeps its drawing order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_paint.h"

namespace engine {

class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool Init(std::string& error);
  bool Pending() const { return !indices_.empty(); }
  void SetLight(const MeshLight& light) { light_ = light; }
  // Multisampling on (the default) or off; the target is made again at the next flush.
  void SetMultisample(bool on);

  // `designHeight` is the height of the design space, in which outline widths are given.
  void AddMesh(const Mesh& mesh, const glm::mat4& model, const MeshPaint& paint, const glm::mat4& viewProjection,
               float designHeight);
  // A flat ribbon through the points, turned towards the eye.
  void AddLine(std::span<const glm::vec3> points, const LinePaint& paint, const glm::mat4& viewProjection);

  // Draws what is queued and lays it over `framebuffer` within `viewport` (x, y, width, height in its pixels,
  // bottom-left origin); returns the draw calls spent.
  int Flush(const glm::mat4& viewProjection, uint32_t framebuffer, glm::ivec4 viewport);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint32_t color;
    float lit;
  };
  static_assert(sizeof(Vertex) == 32);

  bool PrepareTarget(glm::ivec2 size);
  void ReleaseTarget();

  MeshLight light_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  uint32_t program_ = 0, compositeProgram_ = 0;
  uint32_t vao_ = 0, emptyVao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  int locViewProjection_ = -1, locTowardsLight_ = -1, locLightColor_ = -1, locSky_ = -1, locGround_ = -1, locEye_ = -1,
      locSpecular_ = -1;
  // Multisampled colour and depth, resolved into a texture for the composite.
  uint32_t drawFbo_ = 0, colorBuffer_ = 0, depthBuffer_ = 0, resolveFbo_ = 0, resolveTexture_ = 0;
  glm::ivec2 targetSize_{0, 0};
  int samples_ = 4;
  bool multisample_ = true;
};

}  // namespace engine
