// The renderer's single GL program and the vertex layout it reads. Every primitive is a quad of these vertices;
// `mode` picks what the fragment stage does with them. Owned by the renderer.
#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class DrawMode : uint8_t {
  Texture = 0,     // atlas texel times colour
  Shape = 1,       // SDF rounded box: gradient colour..colour2, outline colour3 of width shape.w
  Stripes = 2,     // the shape with bands of colour3; uv.x runs in periods, uv.y is the duty
  RadialFill = 3,  // atlas texel masked to a sweep: shape = (amount, start angle, direction)
  Offscreen = 4,   // the reduced-scale frame, stretched over the viewport
};

struct Vertex {
  glm::vec4 clip;
  glm::vec2 uv;
  glm::vec2 local;  // shape space, centred on the box
  glm::vec4 shape;  // half width, half height, softness, outline width (per mode, see DrawMode)
  glm::vec4 radii;  // top right, bottom right, top left, bottom left
  uint32_t color;   // premultiplied RGBA8
  uint32_t color2;
  uint32_t color3;
  uint8_t mode;
  uint8_t layer;
  uint8_t pad[2];
};
static_assert(sizeof(Vertex) == 80);

class UberShader {
 public:
  UberShader() = default;
  ~UberShader();
  UberShader(const UberShader&) = delete;
  UberShader& operator=(const UberShader&) = delete;

  // Compiles and links; on failure `error` says why.
  bool Build(std::string& error);
  // Binds the program and sets the vertex layout on the currently bound vertex buffer.
  void Use() const;
  uint32_t Vao() const { return vao_; }

 private:
  uint32_t program_ = 0;
  uint32_t vao_ = 0;
};

}  // namespace engine
