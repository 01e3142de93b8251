/*
 * Holds one GLSL source that is compiled twice, once for textured quads and once for shapes, and
 * sets up the vertex state both builds share. Build fills the program slots and then makes the
 * vertex array, so it has to succeed before Use. Use records the vertex layout in that array, and
 * Bind then swaps programs without touching it, since both link the same vertex stage with fixed
 * attribute locations. The GL objects are freed in the destructor, which needs their context
 * current.
 */
#include "engine/gfx/uber_shader.h"

#include <cstddef>
#include <string>

#include <GLES3/gl3.h>

#include "engine/gfx/gl_program.h"

namespace engine {

namespace {

// Positions arrive already in clip space, so no matrix is applied. The locations must match the
// indices in Use. The mode byte is read as a float, and adding 0.5 before truncation rounds it
// back to its integer.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec4 a_clip;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_radii;
layout(location = 5) in vec4 a_color;
layout(location = 6) in vec4 a_color2;
layout(location = 7) in vec4 a_color3;
layout(location = 8) in vec2 a_misc;
out vec2 v_uv;
out vec2 v_local;
flat out vec4 v_shape;
flat out vec4 v_radii;
flat out vec4 v_color;
flat out vec4 v_color2;
flat out vec4 v_color3;
flat out int v_mode;
flat out float v_layer;
void main() {
  gl_Position = a_clip;
  v_uv = a_uv;
  v_local = a_local;
  v_shape = a_shape;
  v_radii = a_radii;
  v_color = a_color;
  v_color2 = a_color2;
  v_color3 = a_color3;
  v_mode = int(a_misc.x + 0.5);
  v_layer = a_misc.y;
}
)";

// RoundBox gives a signed distance, negative inside, so coverage is 0.5 on the edge itself. The
// gradient runs from color2 at the bottom (t = 0) to color at the top (t = 1). For stripes with a
// duty of 0.5, the band shows where tri exceeds 0.5, which is half of each period, centred on
// whole uv.x. In RadialMask, start 1 is straight up; with direction 1 a pixel on +x has swept 1, a
// quarter turn clockwise. The cap of 0.05 on w stops the jump from 4 to 0 at the start angle from
// blurring the seam.
constexpr const char* kFragmentBody = R"(
precision highp float;
precision mediump sampler2DArray;
uniform sampler2DArray u_atlas;
in vec2 v_uv;
in vec2 v_local;
flat in vec4 v_shape;
flat in vec4 v_radii;
flat in vec4 v_color;
flat in vec4 v_color2;
flat in vec4 v_color3;
flat in int v_mode;
flat in float v_layer;
out vec4 o_color;

float RoundBox(vec2 p, vec2 b, vec4 r) {
  r.xy = p.x > 0.0 ? r.xy : r.zw;
  r.x = p.y > 0.0 ? r.x : r.y;
  vec2 q = abs(p) - b + r.x;
  return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r.x;
}

vec4 ShapeColor() {
  float d = RoundBox(v_local, v_shape.xy, v_radii);
  float aa = max(fwidth(d), 1e-4);
  float ramp = max(aa, v_shape.z * 2.0);
  float coverage = clamp(0.5 - d / ramp, 0.0, 1.0);
  if (v_shape.z > 0.0) coverage = smoothstep(0.0, 1.0, coverage);
  float t = clamp(v_local.y / (2.0 * v_shape.y) + 0.5, 0.0, 1.0);
  vec4 fill = mix(v_color2, v_color, t);
  if (v_mode == 2) {
    float w = max(fwidth(v_uv.x), 1e-4);
    float tri = abs(fract(v_uv.x) - 0.5) * 2.0;
    float band = clamp((tri - (1.0 - v_uv.y)) / (2.0 * w) + 0.5, 0.0, 1.0);
    fill = mix(fill, v_color3 + fill * (1.0 - v_color3.a), band);
  } else if (v_shape.w > 0.0) {
    fill = mix(fill, v_color3, clamp(0.5 + (d + v_shape.w) / aa, 0.0, 1.0));
  }
  return fill * coverage;
}

// A cheap stand-in for atan: increases monotonically with the angle, 0..4 for one turn from +x anticlockwise.
float PseudoAngle(vec2 p) {
  float s = abs(p.x) + abs(p.y);
  float t = s > 0.0 ? p.y / s : 0.0;
  return p.x >= 0.0 ? (t < 0.0 ? 4.0 + t : t) : 2.0 - t;
}

// shape = (sweep limit, start, direction) in pseudo-angle units, so no trigonometry runs per pixel.
float RadialMask() {
  float swept = mod((v_shape.y - PseudoAngle(v_local)) * v_shape.z, 4.0);
  float w = clamp(fwidth(swept), 1e-4, 0.05);
  return clamp((v_shape.x - swept) / w + 0.5, 0.0, 1.0);
}

// The software rasteriser runs both sides of a branch for every pixel, so the textured and the shape modes are
// two builds of this source: each pixel pays only for its own kind.
void main() {
#if TEXTURED
  vec4 c = texture(u_atlas, vec3(v_uv, v_layer)) * v_color;
  if (v_mode == 3) c *= RadialMask();
  o_color = c;
#else
  o_color = ShapeColor();
#endif
}
)";

}  // namespace

UberShader::~UberShader() {
  for (uint32_t program : programs_) {
    // A slot stays 0 when its program was not built.
    if (program) glDeleteProgram(program);
  }
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UberShader::Build(std::string& error, std::optional<bool> onlyTextured) {
  for (int textured = 0; textured < 2; ++textured) {
    if (onlyTextured && *onlyTextured != (textured == 1)) continue;
    // GLSL wants #version on the first line, so the define follows it; the newline that opens the
    // body ends the define.
    const std::string fragment =
        std::string("#version 300 es\n#define TEXTURED ") + (textured ? "1" : "0") + kFragmentBody;
    const uint32_t program = LinkGlProgram(kVertexSource, fragment.c_str(), textured ? "sprite" : "shape", error);
    // Programs linked before the failure stay in their slots for the destructor to free.
    if (!program) return false;
    programs_[textured] = program;
    glUseProgram(program);
    // Sets a uniform of the program in use, hence the call before it. The shape build has no
    // active u_atlas, and GL ignores the resulting location of -1.
    glUniform1i(glGetUniformLocation(program, "u_atlas"), 0);
  }
  glGenVertexArrays(1, &vao_);
  return true;
}

void UberShader::SetDrawState() {
  glEnable(GL_BLEND);
  // The source factor is one because the colours already carry their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void UberShader::Bind(bool textured) const { glUseProgram(programs_[textured ? 1 : 0]); }

// The caller's buffer must be bound to GL_ARRAY_BUFFER first, as each attribute pointer captures
// that binding.
void UberShader::Use() const {
  glUseProgram(programs_[1]);
  glBindVertexArray(vao_);
  auto attrib = [](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes an offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(index, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attrib(0, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, clip));
  attrib(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
  attrib(2, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
  attrib(3, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, shape));
  attrib(4, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, radii));
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  attrib(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
  attrib(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color2));
  attrib(7, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color3));
  // Reads mode and the layer byte right after it as one pair, not normalised, so layer 3 arrives
  // as 3.0.
  attrib(8, 2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, mode));
}

}  // namespace engine
