/*
 * Queues meshes and lines as world-space triangles and draws the whole queue at once. AddMesh and
 * AddLine only append to vertices_ and indices_; Flush uploads both, draws them into drawFbo_,
 * resolves that into resolveTexture_, blends the texture over the caller's framebuffer and empties
 * the queue. Init must have succeeded before a flush. The adders work out outline widths and
 * ribbon directions from the view-projection they are given, so Flush needs the same one. The
 * light is read at the flush, so one light holds for everything queued.
 */
#include "engine/gfx/mesh_pass.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/gfx/gfx_log.h"
#include "engine/gfx/gl_program.h"

namespace engine {
namespace {

// A sun with a hemisphere fill, a soft highlight and a faint rim: enough to read shapes as solid toys. The light is
// worked out at the vertices and blended across each triangle: the objects stand a few dozen pixels tall, where that
// reads the same as lighting every pixel, and a software rasteriser then shades a pixel by blending alone.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_lit;
uniform mat4 u_viewProjection;
uniform vec3 u_towardsLight;
uniform vec3 u_lightColor;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_eye;
uniform float u_specular;
out vec4 v_color;
void main() {
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
  vec3 base = a_color.rgb;
  if (a_lit < 0.5) {
    v_color = vec4(base, 1.0);
    return;
  }
  vec3 n = normalize(a_normal);
  vec3 v = normalize(u_eye - a_position);
  float diffuse = max(dot(n, u_towardsLight), 0.0);
  vec3 fill = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
  vec3 h = normalize(u_towardsLight + v);
  float spec = pow(max(dot(n, h), 0.0), 24.0) * u_specular;
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.18;
  vec3 c = base * (fill + u_lightColor * diffuse) + u_lightColor * spec + vec3(rim);
  v_color = vec4(min(c, vec3(1.0)), 1.0);
}
)";

constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// One oversized triangle made from the vertex number alone, so no vertex buffer is needed.
// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3)
// and cover the whole viewport with v_uv running from 0 to 1 inside it.
constexpr const char* kCompositeVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kCompositeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_image;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_image, v_uv); }
)";

// Packs red into the lowest byte, so that on a little-endian machine the bytes lie in memory as r,
// g, b, a, the order attribute 2 reads. Channels are clamped first: (1, 0.5, 0, 1) becomes
// 0xFF0080FF.
uint32_t Pack(Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Design units on screen per world unit at `point`, measured along the view's up direction.
float DesignUnitsPerWorldUnit(const glm::mat4& vp, glm::vec3 point, float designHeight) {
  // The second row of the matrix is the world direction in which clip-space y grows. Clip y spans
  // 2 over the screen height, hence the half below: a step of 0.1 at a design height of 1920 is 96
  // units.
  const glm::vec3 up = glm::normalize(glm::vec3(vp[0][1], vp[1][1], vp[2][1]));
  const glm::vec4 a = vp * glm::vec4(point, 1), b = vp * glm::vec4(point + up, 1);
  // At or behind the eye the division by w has no meaning; the 0 tells AddMesh to leave the
  // outline out.
  if (a.w <= 1e-6f || b.w <= 1e-6f) return 0;
  return std::abs(b.y / b.w - a.y / a.w) * 0.5f * designHeight;
}

// Where the eye is, from the view-projection alone: the point that the projection sends to infinity. For an
// orthographic view that is a direction, returned with w = 0.
glm::vec4 EyeOf(const glm::mat4& vp) { return glm::inverse(vp) * glm::vec4(0, 0, 1, 0); }

}  // namespace

// Names still at 0 were never created and are skipped, so this also cleans up after an Init that
// stopped halfway. The GL context has to be current.
MeshPass::~MeshPass() {
  ReleaseTarget();
  if (program_) glDeleteProgram(program_);
  if (compositeProgram_) glDeleteProgram(compositeProgram_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool MeshPass::Init(std::string& error) {
  program_ = LinkGlProgram(kMeshVertex, kMeshFragment, "mesh", error);
  if (!program_) return false;
  compositeProgram_ = LinkGlProgram(kCompositeVertex, kCompositeFragment, "mesh composite", error);
  if (!compositeProgram_) return false;
  locViewProjection_ = glGetUniformLocation(program_, "u_viewProjection");
  locTowardsLight_ = glGetUniformLocation(program_, "u_towardsLight");
  locLightColor_ = glGetUniformLocation(program_, "u_lightColor");
  locSky_ = glGetUniformLocation(program_, "u_sky");
  locGround_ = glGetUniformLocation(program_, "u_ground");
  locEye_ = glGetUniformLocation(program_, "u_eye");
  locSpecular_ = glGetUniformLocation(program_, "u_specular");
  glUseProgram(compositeProgram_);
  // Texture unit 0, the one Flush binds the resolved image to.
  glUniform1i(glGetUniformLocation(compositeProgram_, "u_image"), 0);

  glGenVertexArrays(1, &vao_);
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array records the index buffer binding and, through each attribute pointer, the
  // vertex buffer bound at that moment. Both must therefore be bound before the attributes are set
  // up.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  auto attrib = [](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes an offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(index, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
  attrib(1, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
  // Normalised, so the packed bytes reach the shader as 0..1.
  attrib(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
  attrib(3, 1, GL_FLOAT, GL_FALSE, offsetof(Vertex, lit));
  glBindVertexArray(0);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::min(samples_, static_cast<int>(maxSamples));
  // A rasteriser on the processor pays for every sample as for a pixel: there the edges stay plain, and a heap of
  // objects keeps the frame rate.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString may return null; the empty name matches none of the entries and keeps the sample
  // count.
  const std::string_view name = renderer ? renderer : "";
  for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software"}) {
    if (name.find(software) != std::string_view::npos) samples_ = 0;
  }
  if (GLenum e = glGetError(); e != GL_NO_ERROR) {
    error = fmt::format("GL error 0x{:x} while setting up the mesh pass", e);
    return false;
  }
  return true;
}

// Appends the mesh once as it is and, with an outline, once more before that as a pushed-out hull
// in a flat colour. Both copies go into the same depth-tested draw, where the mesh covers the
// middle of the hull. Colours or normals whose count differs from the positions are ignored as a
// whole.
void MeshPass::AddMesh(const Mesh& mesh, const glm::mat4& model, const MeshPaint& paint,
                       const glm::mat4& viewProjection, float designHeight) {
  if (mesh.positions.empty() || mesh.indices.empty()) return;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  const float lit = paint.lit ? 1.0f : 0.0f;
  const bool hasColors = mesh.colors.size() == mesh.positions.size();
  const bool hasNormals = mesh.normals.size() == mesh.positions.size();
  auto emit = [&](float push, bool flip, const Color* flat) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    // Without Finish there are no outline normals, and the plain ones serve instead; the hull then
    // splits open along hard edges, where vertices at one position are pushed different ways.
    const std::vector<glm::vec3>& pushDirs = mesh.OutlineNormals().empty() ? mesh.normals : mesh.OutlineNormals();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      glm::vec3 p = glm::vec3(model * glm::vec4(mesh.positions[i], 1));
      const glm::vec3 n = hasNormals ? glm::normalize(normalMatrix * mesh.normals[i]) : glm::vec3(0, 1, 0);
      if (push > 0 && i < pushDirs.size()) p += glm::normalize(normalMatrix * pushDirs[i]) * push;
      const Color c = flat ? *flat : (hasColors ? mesh.colors[i] : Color{}) * paint.tint;
      // A flat colour is drawn unlit, so the outline keeps its exact shade whatever the light.
      vertices_.push_back({p, n, Pack(c), flat ? 0.0f : lit});
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      indices_.push_back(base + mesh.indices[t]);
      indices_.push_back(base + mesh.indices[t + (flip ? 2 : 1)]);
      indices_.push_back(base + mesh.indices[t + (flip ? 1 : 2)]);
    }
  };
  if (paint.outline && paint.outlineWidth > 0) {
    // The inverted hull: the mesh pushed out along its normals with its triangles turned inside out, so that
    // back-face culling leaves only the rim that shows around the object.
    const float perUnit = DesignUnitsPerWorldUnit(viewProjection, glm::vec3(model[3]), designHeight);
    // The width becomes a world distance, measured once at the model's origin: 6 design units
    // where one world unit covers 96 give a push of 0.0625. The outline thus keeps its screen
    // width as the object moves away.
    if (perUnit > 0) emit(paint.outlineWidth / perUnit, true, &paint.outlineColor);
  }
  emit(0, false, nullptr);
}

// Places two vertices at each point, half a width to either side, along a direction square to both
// the line and the view towards the eye. Width and colour are blended by distance travelled, and
// the alpha is fixed at 1.
void MeshPass::AddLine(std::span<const glm::vec3> points, const LinePaint& paint, const glm::mat4& viewProjection) {
  if (points.size() < 2) return;
  const glm::vec4 eye = EyeOf(viewProjection);
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
  // Points that all coincide have no direction, and t would divide by zero.
  if (total <= 0) return;
  float along = 0;
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) along += glm::distance(points[i - 1], points[i]);
    // By length and not by index: points at 0, 1 and 4 along a straight line get t = 0, 0.25 and
    // 1.
    const float t = along / total;
    // The direction at a point runs from its previous to its next neighbour, which mitres the
    // bends; the ends use their single segment. The tiny offset keeps normalize from dividing by
    // zero when the two neighbours coincide.
    const glm::vec3 dir =
        glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1] + glm::vec3(1e-7f));
    const glm::vec3 toEye = std::abs(eye.w) > 1e-6f ? glm::vec3(eye) / eye.w - points[i] : glm::vec3(eye);
    glm::vec3 side = glm::cross(dir, toEye);
    // A line running straight at the eye has no sideways direction of its own, so any fixed one
    // will do.
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : glm::vec3(1, 0, 0);
    const float half = 0.5f * (paint.startWidth + (paint.endWidth - paint.startWidth) * t);
    const Color c{paint.startColor.r + (paint.endColor.r - paint.startColor.r) * t,
                  paint.startColor.g + (paint.endColor.g - paint.startColor.g) * t,
                  paint.startColor.b + (paint.endColor.b - paint.startColor.b) * t, 1};
    const glm::vec3 n = glm::length(toEye) > 0 ? glm::normalize(toEye) : glm::vec3(0, 0, -1);
    vertices_.push_back({points[i] - side * half, n, Pack(c), 0});
    vertices_.push_back({points[i] + side * half, n, Pack(c), 0});
  }
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    // Vertices a and a + 1 sit at point i, a + 2 and a + 3 at the next one. Three points make 6
    // vertices and 24 indices.
    const uint32_t a = base + i * 2;
    // Both windings, so the ribbon shows from either side under back-face culling.
    indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2, a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

// Only drops the target; PrepareTarget checks the size and not the sample count, so a kept target
// would go on with the old setting.
void MeshPass::SetMultisample(bool on) {
  if (on == multisample_) return;
  multisample_ = on;
  ReleaseTarget();
}

// Makes sure that drawFbo_ and resolveFbo_ exist at `size`, reusing them while it stays the same.
// On failure everything is released, so the next flush tries again.
bool MeshPass::PrepareTarget(glm::ivec2 size) {
  if (size == targetSize_ && drawFbo_) return true;
  ReleaseTarget();
  // Tries the wanted sample count first and then 0, plain single-sampled storage. ReleaseTarget
  // zeroes the names after each failed try, so a drawFbo_ of 0 after the loop means that both
  // failed.
  for (int samples : {multisample_ ? samples_ : 0, 0}) {
    glGenFramebuffers(1, &drawFbo_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
    ReleaseTarget();
  }
  if (!drawFbo_) {
    GfxLogError(fmt::format("cannot draw meshes into a {}x{} target", size.x, size.y));
    return false;
  }
  glGenTextures(1, &resolveTexture_);
  glBindTexture(GL_TEXTURE_2D, resolveTexture_);
  // The same format as the colour buffer, because GL ES refuses to resolve multisampled colour
  // into a different one.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has no mipmaps, and the default minifying filter would leave it incomplete. The
  // composite maps texels to pixels one to one, so nearest is enough.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    GfxLogError(fmt::format("cannot resolve meshes into a {}x{} texture", size.x, size.y));
    ReleaseTarget();
    return false;
  }
  targetSize_ = size;
  return true;
}

void MeshPass::ReleaseTarget() {
  if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  if (resolveTexture_) glDeleteTextures(1, &resolveTexture_);
  // Zeroed names make a second release harmless and force PrepareTarget to build anew.
  drawFbo_ = colorBuffer_ = depthBuffer_ = resolveFbo_ = resolveTexture_ = 0;
  targetSize_ = {0, 0};
}

// With nothing queued it returns before touching any GL state. After a draw the caller's
// framebuffer and viewport are bound, blending is on for premultiplied colour, and the scissor,
// depth and culling tests are off.
int MeshPass::Flush(const glm::mat4& viewProjection, uint32_t framebuffer, glm::ivec4 viewport) {
  if (indices_.empty()) return 0;
  const glm::ivec2 size{std::max(viewport.z, 1), std::max(viewport.w, 1)};
  int calls = 0;
  if (PrepareTarget(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor rectangle and the depth mask, so both are set before glClear; a
    // leftover scissor would keep old pixels in the target.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our views look along +z: a mirroring view-projection shows outward triangles clockwise.
    glFrontFace(glm::determinant(glm::mat3(viewProjection)) < 0 ? GL_CCW : GL_CW);

    glUseProgram(program_);
    glUniformMatrix4fv(locViewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    const glm::vec3 towards = glm::normalize(light_.towardsLight);
    glUniform3f(locTowardsLight_, towards.x, towards.y, towards.z);
    glUniform3f(locLightColor_, light_.color.r, light_.color.g, light_.color.b);
    glUniform3f(locSky_, light_.sky.r, light_.sky.g, light_.sky.b);
    glUniform3f(locGround_, light_.ground.r, light_.ground.g, light_.ground.b);
    glUniform1f(locSpecular_, light_.specular);
    const glm::vec4 eye = EyeOf(viewProjection);
    const glm::vec3 eyePoint = std::abs(eye.w) > 1e-6f ? glm::vec3(eye) / eye.w : glm::vec3(eye) * 1e5f;
    glUniform3f(locEye_, eyePoint.x, eyePoint.y, eyePoint.z);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++calls;
    glBindVertexArray(0);
    // The composite and the flat drawing after it want neither depth nor culling, and the front
    // face goes back to GL's default.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // Averages the samples of each pixel. A multisampled source demands equal rectangles on both
    // sides, so no scaling can happen here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_BLEND);
    // The target was cleared to transparent black and everything in it is drawn with alpha 1, so
    // the resolve leaves premultiplied colour. A pixel with 2 of 4 samples in red holds (0.5, 0,
    // 0, 0.5) and lets half of the frame through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(compositeProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resolveTexture_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++calls;
  }
  // Emptied even when no target could be made, so that the queue cannot grow from frame to frame.
  vertices_.clear();
  indices_.clear();
  return calls;
}

}  // namespace engine
