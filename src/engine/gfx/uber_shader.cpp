#include "engine/gfx/uber_shader.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace engine {

namespace {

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

constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
uniform sampler2DArray u_atlas;
uniform sampler2D u_offscreen;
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
const float kTau = 6.28318530718;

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

void main() {
  if (v_mode == 0) {
    o_color = texture(u_atlas, vec3(v_uv, v_layer)) * v_color;
  } else if (v_mode == 3) {
    float angle = atan(v_local.y, v_local.x);
    float swept = mod((v_shape.y - angle) * v_shape.z, kTau);
    float w = clamp(fwidth(swept), 1e-4, 0.2);
    float mask = v_shape.x >= 1.0 ? 1.0 : clamp((v_shape.x * kTau - swept) / w + 0.5, 0.0, 1.0);
    o_color = texture(u_atlas, vec3(v_uv, v_layer)) * v_color * mask;
  } else if (v_mode == 4) {
    o_color = texture(u_offscreen, v_uv);
  } else {
    o_color = ShapeColor();
  }
}
)";

GLuint Compile(GLenum type, const char* source, std::string& error) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

UberShader::~UberShader() {
  if (program_) glDeleteProgram(program_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UberShader::Build(std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
    error = std::string("shader link: ") + log;
    return false;
  }
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "u_atlas"), 0);
  glUniform1i(glGetUniformLocation(program_, "u_offscreen"), 1);
  glGenVertexArrays(1, &vao_);
  return true;
}

void UberShader::Use() const {
  glUseProgram(program_);
  glBindVertexArray(vao_);
  auto attrib = [](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attrib(0, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, clip));
  attrib(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
  attrib(2, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
  attrib(3, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, shape));
  attrib(4, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, radii));
  attrib(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
  attrib(6, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color2));
  attrib(7, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color3));
  attrib(8, 2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, mode));
}

}  // namespace engine
