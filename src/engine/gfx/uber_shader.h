// The renderer's GL programs and the vertex layout they read. Every primitive is a quad of these vertices; `mode`
// picks what the fragment stage does with them. One program draws the textured modes, one the shapes; both read
// the same vertices through one vertex array. Owned by the renderer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class DrawMode : uint8_t {
  Texture = 0,     // atlas texel times colour
  Shape = 1,       // SDF rounded box: gradient colour..colour2, outline colour3 of width shape.w
  Stripes = 2,     // the shape with bands of colour3; uv.x runs in periods, uv.y is the duty
  RadialFill = 3,  // atlas texel masked to a sweep: shape = (amount, start angle, direction)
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

  // Compiles and links both programs, or only the textured one or the shapes'; on failure `error` says why.
  bool Build(std::string& error, std::optional<bool> onlyTextured = std::nullopt);
  // Binds the textured program and sets the vertex layout on the currently bound vertex buffer.
  void Use() const;
  // Switches to the program of the textured modes or to that of the shapes; the vertex layout stays.
  void Bind(bool textured) const;
  uint32_t Vao() const { return vao_; }
  // The state every quad is drawn under: premultiplied blending, no depth test, no culling.
  static void SetDrawState();
  static constexpr bool Textured(DrawMode mode) { return mode == DrawMode::Texture || mode == DrawMode::RadialFill; }

 private:
  uint32_t programs_[2] = {0, 0};
  uint32_t vao_ = 0;
};

}  // namespace engine
