#include "engine/gfx/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/atlas_texture.h"
#include "engine/gfx/font_library.h"
#include "engine/gfx/gfx_log.h"
#include "engine/gfx/letterbox.h"
#include "engine/gfx/mesh_pass.h"
#include "engine/gfx/sprite_files.h"
#include "engine/gfx/uber_shader.h"
#include "engine/gfx/window.h"

namespace engine {

namespace {

constexpr size_t kMaxQuads = 16384;
constexpr float kTexel = 1.0f / static_cast<float>(AtlasTexture::kPageSize);

uint32_t Premultiplied(Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

// Glyphs are rasterised at a few geometric sizes, so an animated scale reuses them instead of filling the atlas.
int GlyphBucket(float pixels) {
  constexpr float kStep = 1.08f;
  if (pixels <= 24.0f) return std::max(4, static_cast<int>(std::ceil(pixels)));
  float steps = std::ceil(std::log(pixels / 24.0f) / std::log(kStep) - 1e-4f);
  return std::min(320, static_cast<int>(std::ceil(24.0f * std::pow(kStep, steps))));
}

// The shader's stand-in for atan (see RadialMask): monotonic in the angle, 0..4 for a turn from +x anticlockwise.
float PseudoAngle(glm::vec2 p) {
  float s = std::abs(p.x) + std::abs(p.y);
  float t = s > 0.0f ? p.y / s : 0.0f;
  return p.x >= 0.0f ? (t < 0.0f ? 4.0f + t : t) : 2.0f - t;
}

struct Scissor {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;  // target pixels, GL's bottom-left origin
  bool operator==(const Scissor&) const = default;
  bool Empty() const { return on && (w <= 0 || h <= 0); }
};

Scissor Intersect(const Scissor& a, const Scissor& b) {
  if (!a.on) return b;
  if (!b.on) return a;
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// One quad as it was drawn, for comparing a frame with the one before.
struct QuadRecord {
  Scissor scissor;
  bool textured = true;
  std::array<Vertex, 4> vertices;
  bool operator==(const QuadRecord& o) const {
    return textured == o.textured && scissor == o.scissor &&
           std::memcmp(vertices.data(), o.vertices.data(), sizeof(vertices)) == 0;
  }
};

// Quads of one program under one clip, drawn in one call. A quad may join an earlier batch than the last when no
// quad of a later batch overlaps it, so the shapes and the sprites of a screen gather into a few calls.
struct Batch {
  Scissor scissor;
  bool textured = true;
  std::vector<Vertex> vertices;
};

// Which batch last drew into each cell of a coarse grid over the target: a quad may move no earlier than the
// latest batch under any cell its bounds touch. Coarse cells only ever keep quads apart, never wrongly together.
class OverlapGrid {
 public:
  static constexpr int kCells = 32;
  OverlapGrid() { Reset(); }
  void Reset() { last_.fill(-1); }
  // Cell bounds of clip-space corners; the whole grid when a corner is behind the eye.
  static std::array<int, 4> Cells(const std::array<glm::vec4, 4>& clip) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec4& c : clip) {
      if (c.w <= 1e-6f) return {0, 0, kCells - 1, kCells - 1};
      const glm::vec2 ndc(c.x / c.w, c.y / c.w);
      lo = glm::min(lo, ndc);
      hi = glm::max(hi, ndc);
    }
    auto cell = [](float v) {
      return std::clamp(static_cast<int>(std::floor((v + 1.0f) * 0.5f * kCells)), 0, kCells - 1);
    };
    return {cell(lo.x), cell(lo.y), cell(hi.x), cell(hi.y)};
  }
  int Latest(const std::array<int, 4>& r) const {
    int latest = -1;
    for (int y = r[1]; y <= r[3]; ++y) {
      for (int x = r[0]; x <= r[2]; ++x) latest = std::max(latest, last_[Index(x, y)]);
    }
    return latest;
  }
  void Mark(const std::array<int, 4>& r, int batch) {
    for (int y = r[1]; y <= r[3]; ++y) {
      for (int x = r[0]; x <= r[2]; ++x) {
        int& v = last_[Index(x, y)];
        v = std::max(v, batch);
      }
    }
  }

 private:
  static size_t Index(int x, int y) { return (static_cast<size_t>(y) * kCells) + static_cast<size_t>(x); }
  std::array<int, static_cast<size_t>(kCells) * kCells> last_{};
};

struct Sprite {
  std::string name;
  glm::ivec2 size{};
  int layer = 0;
  glm::vec2 uvTopLeft{};
  glm::vec2 uvBottomRight{};
  bool placed = true;  // false once its file could not be placed again (RetakeAtlas)
};

struct GlyphEntry {
  bool empty = true;
  int layer = 0;
  glm::vec2 uvTopLeft{};
  glm::vec2 uvBottomRight{};
  int left = 0, top = 0, width = 0, height = 0;
};

// A piece of a sprite: a local rectangle and its texture corners (u left/right, v bottom/top).
struct SpritePiece {
  Rect pos;
  float u0, v0, u1, v1;
};

struct QuadStyle {
  DrawMode mode = DrawMode::Texture;
  int layer = 0;
  glm::vec4 shape{0.0f};
  glm::vec4 radii{0.0f};
  uint32_t color = 0, color2 = 0, color3 = 0;
};

}  // namespace

struct Renderer::Impl {
  Window& window;
  FontLibrary& fonts;
  std::string assetsDir;
  UberShader shader;
  AtlasTexture atlas;
  GLuint vertexBuffer = 0, indexBuffer = 0;

  std::vector<Sprite> sprites;
  std::unordered_map<std::string, int> spriteByName;  // -1 remembers a name that failed
  std::unordered_map<uint64_t, GlyphEntry> glyphs;

  // Batches in drawing order; only the first batchCount are in use, the rest keep their storage for later frames.
  std::vector<Batch> batches;
  size_t batchCount = 0;
  size_t quadCount = 0;
  OverlapGrid overlap;
  std::vector<Vertex> upload;
  std::vector<Scissor> clips;
  glm::mat4 viewProjection{1.0f};
  Letterbox letterbox;
  glm::ivec2 drawable{};
  Color clearColor{};
  int drawCalls = 0, lastDrawCalls = 0;

  // The current render target: its viewport (GL origin) and, for mapping window pixels, its offset and scale.
  Scissor viewport;
  glm::vec2 targetOrigin{};
  float targetScale = 1.0f;
  bool offscreen = false;
  int quality = 1;
  GLuint offscreenFbo = 0, offscreenTexture = 0;
  glm::ivec2 offscreenSize{};

  // The 3D pass and the view its queued meshes were given under.
  std::unique_ptr<MeshPass> meshes;
  glm::mat4 meshViewProjection{1.0f};
  bool meshesTried = false;
  MeshLight meshLight;

  // Retained frames (SetRetained): the frame is kept between frames, and only the part where this frame's quads
  // differ from the last one's is drawn again. It is kept in the window's own buffer when the window keeps that
  // across a swap (inPlace), otherwise in frameFbo, copied whole to the window after each changed frame. A frame with
  // anything the quads do not describe (meshes, the reduced scale, a flush before its end) is drawn whole, and so is
  // the next one.
  bool retained = false;
  bool targetStarted = true;  // the frame's target is cleared and drawn into
  bool wholeNext = true;
  bool frameChanged = true;
  bool frameUnrecorded = false;
  int64_t drawnPixels = 0;
  std::vector<QuadRecord> quads, lastQuads;
  Color lastClear{};
  glm::ivec2 lastDrawable{};
  GLuint frameFbo = 0, frameTexture = 0;
  glm::ivec2 frameSize{};
  bool inPlace = false, keptSaid = false;

  Impl(Window& w, FontLibrary& f, std::string dir) : window(w), fonts(f), assetsDir(std::move(dir)) {}

  ~Impl() {
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    if (offscreenFbo) glDeleteFramebuffers(1, &offscreenFbo);
    if (offscreenTexture) glDeleteTextures(1, &offscreenTexture);
    if (frameFbo) glDeleteFramebuffers(1, &frameFbo);
    if (frameTexture) glDeleteTextures(1, &frameTexture);
  }

  bool Init(std::string& error) {
    if (!shader.Build(error)) return false;
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    std::vector<uint32_t> indices(kMaxQuads * 6);
    for (uint32_t q = 0; q < kMaxQuads; ++q) {
      const uint32_t pattern[6] = {0, 1, 2, 2, 3, 0};
      for (int k = 0; k < 6; ++k) indices[q * 6 + k] = q * 4 + pattern[k];
    }
    glBindVertexArray(shader.Vao());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    shader.Use();
    glBindVertexArray(0);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
      error = fmt::format("GL error 0x{:x} while setting up the renderer", e);
      return false;
    }
    return true;
  }

  // The 3D pass, set up when the first mesh or line is drawn: its programs cost a first start that draws no
  // mesh (every one but the 3D mode's) a compilation on an empty shader cache.
  MeshPass* Meshes() {
    if (!meshesTried) {
      meshesTried = true;
      meshes = std::make_unique<MeshPass>();
      if (std::string meshError; !meshes->Init(meshError)) {
        GfxLogError(meshError + "; meshes are not drawn");
        meshes.reset();
      } else {
        meshes->SetMultisample(quality > 0);
        meshes->SetLight(meshLight);
      }
    }
    return meshes.get();
  }

  // ---- batching ----

  void FlushMeshes() {
    if (!meshes || !meshes->Pending()) return;
    StartTarget();
    frameUnrecorded = true;
    const GLuint target = offscreen ? offscreenFbo : OnscreenFbo();
    drawCalls += meshes->Flush(meshViewProjection, target, {viewport.x, viewport.y, viewport.w, viewport.h});
  }

  bool Pending() const { return quadCount > 0; }

  void DropBatches() {
    for (size_t i = 0; i < batchCount; ++i) batches[i].vertices.clear();
    batchCount = 0;
    quadCount = 0;
    overlap.Reset();
  }

  // Draws what is batched over the whole target or, given areas, inside each area only, the area cleared first.
  void Flush(std::span<const Scissor> areas = {}) {
    FlushMeshes();
    if (!Pending()) return;
    StartTarget();
    upload.clear();
    for (size_t i = 0; i < batchCount; ++i) {
      upload.insert(upload.end(), batches[i].vertices.begin(), batches[i].vertices.end());
    }
    glBindVertexArray(shader.Vao());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload.size() * sizeof(Vertex)), upload.data(),
                 GL_STREAM_DRAW);
    shader.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlas.Texture());
    UberShader::SetDrawState();
    const Scissor whole;
    for (const Scissor& area : areas.empty() ? std::span<const Scissor>(&whole, 1) : areas) {
      if (area.on) ClearArea(area);
      size_t firstQuad = 0;
      for (size_t i = 0; i < batchCount; ++i) {
        const Batch& batch = batches[i];
        const size_t batchQuads = batch.vertices.size() / 4;
        if (batchQuads == 0) continue;
        const Scissor scissor = Intersect(batch.scissor, area);
        if (scissor.Empty()) {
          firstQuad += batchQuads;
          continue;
        }
        shader.Bind(batch.textured);
        if (scissor.on) {
          glEnable(GL_SCISSOR_TEST);
          glScissor(scissor.x, scissor.y, scissor.w, scissor.h);
        } else {
          glDisable(GL_SCISSOR_TEST);
        }
        // GL takes an offset into the bound buffer as a pointer.
        const auto* first = reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
            firstQuad * 6 * sizeof(uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchQuads * 6), GL_UNSIGNED_INT, first);
        firstQuad += batchQuads;
        ++drawCalls;
      }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    DropBatches();
  }

  // The batch a new quad goes to: the first of its program and clip from the latest batch it overlaps on, else a
  // new one at the end.
  Batch& BatchFor(const Scissor& scissor, bool textured, const std::array<int, 4>& cells) {
    const int latest = overlap.Latest(cells);
    for (size_t i = static_cast<size_t>(std::max(latest, 0)); i < batchCount; ++i) {
      Batch& b = batches[i];
      if (b.textured == textured && b.scissor == scissor) {
        overlap.Mark(cells, static_cast<int>(i));
        return b;
      }
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& b = batches[batchCount];
    b.scissor = scissor;
    b.textured = textured;
    b.vertices.clear();
    overlap.Mark(cells, static_cast<int>(batchCount));
    ++batchCount;
    return b;
  }

  Scissor CurrentClip() const { return clips.empty() ? Scissor{} : clips.back(); }

  // Corners bottom-left, bottom-right, top-right, top-left, already in clip space.
  void EmitQuad(const std::array<glm::vec4, 4>& clip, const std::array<glm::vec2, 4>& uv,
                const std::array<glm::vec2, 4>& local, const QuadStyle& style) {
    if (meshes && meshes->Pending()) FlushMeshes();
    if (quadCount >= kMaxQuads) Flush();
    Scissor scissor = CurrentClip();
    if (scissor.Empty()) return;
    const bool textured = UberShader::Textured(style.mode);
    std::vector<Vertex>& vertices = BatchFor(scissor, textured, OverlapGrid::Cells(clip)).vertices;
    ++quadCount;
    std::array<Vertex, 4> quad;
    for (size_t i = 0; i < 4; ++i) {
      quad[i] = {clip[i],
                 uv[i],
                 local[i],
                 style.shape,
                 style.radii,
                 style.color,
                 style.color2,
                 style.color3,
                 static_cast<uint8_t>(style.mode),
                 static_cast<uint8_t>(style.layer),
                 {0, 0}};
    }
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    if (retained) quads.push_back({scissor, textured, quad});
  }

  // ---- retained frames ----

  GLuint OnscreenFbo() const { return retained && !inPlace ? frameFbo : 0; }

  // Clears the frame's target whole, once, before anything is drawn into it: the frame is then drawn whole.
  void StartTarget() {
    if (targetStarted) return;
    targetStarted = true;
    frameUnrecorded = true;
    BindTarget(false);
    ClearTarget();
  }

  // A texture of the drawable's size that holds the last frame; false when the driver refuses one.
  bool PrepareFrameTarget() {
    const bool keeps = window.KeepsBackBuffer();
    if (!keptSaid || keeps != inPlace) {
      keptSaid = true;
      GfxLogInfo(keeps ? "Frames are kept in the window's own buffer; each draws only what changed"
                       : "Frames are kept in a texture and copied to the window; each draws only what changed");
    }
    inPlace = keeps;
    if (inPlace) {
      if (frameSize != drawable) frameSize = drawable, wholeNext = true;
      return true;
    }
    if (frameFbo && frameSize == drawable) return true;
    if (!frameFbo) glGenFramebuffers(1, &frameFbo);
    if (frameTexture) glDeleteTextures(1, &frameTexture);
    glGenTextures(1, &frameTexture);
    glBindTexture(GL_TEXTURE_2D, frameTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, drawable.x, drawable.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      GfxLogError(fmt::format("cannot keep a {}x{} frame; every frame is drawn whole", drawable.x, drawable.y));
      glDeleteFramebuffers(1, &frameFbo);
      glDeleteTextures(1, &frameTexture);
      frameFbo = frameTexture = 0;
      return false;
    }
    frameSize = drawable;
    wholeNext = true;
    return true;
  }

  // Target pixels a recorded quad can touch (a pixel more on each side), inside its clip.
  Scissor Bounds(const QuadRecord& q) const {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const Vertex& v : q.vertices) {
      if (v.clip.w <= 1e-6f) return viewport;
      const glm::vec2 ndc(v.clip.x / v.clip.w, v.clip.y / v.clip.w);
      const glm::vec2 px{static_cast<float>(viewport.x) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(viewport.w),
                         static_cast<float>(viewport.y) + (ndc.y + 1.0f) * 0.5f * static_cast<float>(viewport.h)};
      lo = glm::min(lo, px), hi = glm::max(hi, px);
    }
    const int x0 = static_cast<int>(std::floor(lo.x)) - 1, y0 = static_cast<int>(std::floor(lo.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(hi.x)) + 1, y1 = static_cast<int>(std::ceil(hi.y)) + 1;
    return Intersect({true, x0, y0, x1 - x0, y1 - y0}, q.scissor);
  }

  // Where this frame differs from the last, as a few areas. With as many quads as before, the quads that
  // changed place or look, in either frame; otherwise everything between the longest run of equal quads at the
  // start and the longest at the end. Elsewhere the same quads draw in the same order over the same background,
  // so the kept pixels are the ones a whole frame would give.
  std::vector<Scissor> Damage() const {
    std::vector<Scissor> areas;
    if (quads.size() == lastQuads.size()) {
      for (size_t i = 0; i < quads.size(); ++i) {
        if (quads[i] == lastQuads[i]) continue;
        AddArea(areas, Bounds(quads[i]));
        AddArea(areas, Bounds(lastQuads[i]));
      }
    } else {
      const size_t common = std::min(quads.size(), lastQuads.size());
      size_t head = 0;
      while (head < common && quads[head] == lastQuads[head]) ++head;
      size_t tail = 0;
      while (tail < common - head && quads[quads.size() - 1 - tail] == lastQuads[lastQuads.size() - 1 - tail]) {
        ++tail;
      }
      for (const auto* list : {&quads, &lastQuads}) {
        for (size_t i = head; i + tail < list->size(); ++i) AddArea(areas, Bounds((*list)[i]));
      }
    }
    std::vector<Scissor> inside;
    for (const Scissor& a : areas) {
      if (const Scissor v = Intersect(a, viewport); !v.Empty()) inside.push_back(v);
    }
    return inside;
  }

  // Adds an area, joining every one it touches; past a handful, the two whose join grows least are joined.
  static void AddArea(std::vector<Scissor>& areas, Scissor add) {
    constexpr size_t kMostAreas = 6;
    if (add.Empty()) return;
    auto join = [](const Scissor& a, const Scissor& b) {
      const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
      const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
      return Scissor{true, x0, y0, x1 - x0, y1 - y0};
    };
    auto touch = [](const Scissor& a, const Scissor& b) {
      return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
    };
    for (size_t i = 0; i < areas.size();) {
      if (touch(areas[i], add)) {
        add = join(areas[i], add);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    areas.push_back(add);
    auto size = [](const Scissor& a) { return int64_t{a.w} * a.h; };
    while (areas.size() > kMostAreas) {
      size_t bestA = 0, bestB = 1;
      int64_t bestGrowth = INT64_MAX;
      for (size_t a = 0; a < areas.size(); ++a) {
        for (size_t b = a + 1; b < areas.size(); ++b) {
          const int64_t growth = size(join(areas[a], areas[b])) - size(areas[a]) - size(areas[b]);
          if (growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
        }
      }
      areas[bestA] = join(areas[bestA], areas[bestB]);
      areas.erase(areas.begin() + static_cast<ptrdiff_t>(bestB));
    }
  }

  void ClearArea(const Scissor& area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.w, area.h);
    const float a = std::clamp(clearColor.a, 0.0f, 1.0f);
    glClearColor(clearColor.r * a, clearColor.g * a, clearColor.b * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  // Draws the frame's batches inside each area over the kept frame.
  void DrawDamage(const std::vector<Scissor>& areas) {
    targetStarted = true;
    if (!Pending()) {
      for (const Scissor& area : areas) ClearArea(area);
      return;
    }
    Flush(areas);
  }

  void EmitRect(const glm::mat4& mvp, Rect pos, const std::array<glm::vec2, 4>& uv,
                const std::array<glm::vec2, 4>& local, const QuadStyle& style) {
    std::array<glm::vec4, 4> clip{mvp * glm::vec4(pos.x, pos.y, 0, 1), mvp * glm::vec4(pos.Right(), pos.y, 0, 1),
                                  mvp * glm::vec4(pos.Right(), pos.Top(), 0, 1),
                                  mvp * glm::vec4(pos.x, pos.Top(), 0, 1)};
    EmitQuad(clip, uv, local, style);
  }

  // Target pixels per local unit around `p`, for anti-aliasing margins and glyph sizes.
  float PixelsPerUnit(const glm::mat4& mvp, glm::vec2 p) const {
    auto toPixels = [&](glm::vec2 q) {
      glm::vec4 c = mvp * glm::vec4(q, 0, 1);
      if (std::abs(c.w) < 1e-6f) return glm::vec2(0.0f);
      return glm::vec2(c.x / c.w * 0.5f * static_cast<float>(viewport.w),
                       c.y / c.w * 0.5f * static_cast<float>(viewport.h));
    };
    glm::vec2 o = toPixels(p);
    return std::max(glm::length(toPixels(p + glm::vec2(1, 0)) - o), glm::length(toPixels(p + glm::vec2(0, 1)) - o));
  }

  // ---- render targets ----

  void BindTarget(bool toOffscreen) {
    offscreen = toOffscreen;
    Rect vp = letterbox.Viewport();
    if (toOffscreen) {
      glBindFramebuffer(GL_FRAMEBUFFER, offscreenFbo);
      viewport = {true, 0, 0, offscreenSize.x, offscreenSize.y};
      targetOrigin = {vp.x, vp.y};
      targetScale = static_cast<float>(offscreenSize.x) / std::max(vp.w, 1.0f);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, OnscreenFbo());
      viewport = {true, static_cast<int>(vp.x), drawable.y - static_cast<int>(vp.y + vp.h), static_cast<int>(vp.w),
                  static_cast<int>(vp.h)};
      targetOrigin = {0.0f, 0.0f};
      targetScale = 1.0f;
    }
    glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  }

  void ClearTarget() {
    glDisable(GL_SCISSOR_TEST);
    if (!offscreen) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_SCISSOR_TEST);
      glScissor(viewport.x, viewport.y, viewport.w, viewport.h);
    }
    float a = std::clamp(clearColor.a, 0.0f, 1.0f);
    glClearColor(clearColor.r * a, clearColor.g * a, clearColor.b * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  bool PrepareOffscreen(float scale) {
    Rect vp = letterbox.Viewport();
    glm::ivec2 size{std::max(1, static_cast<int>(std::lround(vp.w * scale))),
                    std::max(1, static_cast<int>(std::lround(vp.h * scale)))};
    if (size == offscreenSize && offscreenFbo) return true;
    if (!offscreenFbo) glGenFramebuffers(1, &offscreenFbo);
    if (offscreenTexture) glDeleteTextures(1, &offscreenTexture);
    glGenTextures(1, &offscreenTexture);
    glBindTexture(GL_TEXTURE_2D, offscreenTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreenTexture, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
      GfxLogError(fmt::format("cannot draw into a {}x{} texture; drawing at full scale", size.x, size.y));
      offscreenSize = {};
      return false;
    }
    offscreenSize = size;
    return true;
  }

  // ---- sprites ----

  // A sprite file's pixels, premultiplied, rows top down; nullopt (logged) when it cannot be read.
  std::optional<RgbaImage> DecodeSprite(const std::string& name) const {
    SDL_Surface* loaded = nullptr;
    std::string tried;
    for (const char* ext : {".webp", ".png"}) {
      std::string path = fmt::format("{}/sprites/{}{}", assetsDir, name, ext);
      loaded = IMG_Load(path.c_str());
      if (loaded) break;
      tried = path;
    }
    if (!loaded) {
      GfxLogError(fmt::format("unknown sprite '{}' (no {} nor .webp)", name, tried));
      return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
      GfxLogError(fmt::format("cannot convert sprite '{}': {}", name, SDL_GetError()));
      return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w, image.height = rgba->h;
    const int w = rgba->w, h = rgba->h;
    image.pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < w * 4; x += 4) {
        uint8_t* out = &image.pixels[static_cast<size_t>(y) * w * 4 + x];
        uint32_t a = row[x + 3];
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((row[x + c] * a + 127) / 255);
        out[3] = static_cast<uint8_t>(a);
      }
    }
    SDL_FreeSurface(rgba);
    return image;
  }

  // Puts a decoded sprite on a sprite page and points `sprite` at it; false (logged) when no page takes it.
  bool PlaceSprite(Sprite& sprite, const RgbaImage& image) {
    auto placed = atlas.Add(AtlasTexture::Use::Sprites, image.width, image.height, image.pixels);
    if (!placed) {
      GfxLogError(fmt::format("sprite '{}' ({}x{}) does not fit the atlas", sprite.name, image.width, image.height));
      return false;
    }
    const glm::vec2 origin(placed->origin);
    sprite.size = {image.width, image.height};
    sprite.layer = placed->layer;
    sprite.uvTopLeft = origin * kTexel;
    sprite.uvBottomRight = (origin + glm::vec2(sprite.size)) * kTexel;
    return true;
  }

  int LoadSprite(const std::string& name) {
    const std::optional<RgbaImage> image = DecodeSprite(name);
    Sprite sprite{.name = name};
    if (!image || !PlaceSprite(sprite, *image)) return -1;
    sprites.push_back(std::move(sprite));
    return static_cast<int>(sprites.size()) - 1;
  }

  // Takes the atlas's storage anew for `pages` pages and places every loaded sprite again, read once more from
  // its file; glyphs are drawn again when next used. A sprite that cannot be placed again draws nothing.
  bool RetakeAtlas(int pages) {
    Flush();
    // The frames drawn so far are finished before their texture goes, and a software driver keeps the texture
    // of its last draw until a later draw names others: a draw of the shapes, which read none, inside an empty
    // scissor lets go of the old storage before the new is taken.
    glFinish();
    atlas.Retake(0);
    const std::array<Vertex, 4> nothing{};
    glBindVertexArray(shader.Vao());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(nothing), nothing.data(), GL_STREAM_DRAW);
    shader.Bind(false);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glFinish();
    const bool taken = atlas.Retake(pages);
    glyphs.clear();
    for (Sprite& sprite : sprites) {
      const std::optional<RgbaImage> image = DecodeSprite(sprite.name);
      sprite.placed =
          image && image->width == sprite.size.x && image->height == sprite.size.y && PlaceSprite(sprite, *image);
    }
    wholeNext = true;
    return taken;
  }

  std::vector<SpritePiece> SlicePieces(const Sprite& s, Rect r, const SpriteOptions& o) const {
    float u0 = s.uvTopLeft.x, u1 = s.uvBottomRight.x, vTop = s.uvTopLeft.y, vBottom = s.uvBottomRight.y;
    if (!o.slice.Any()) return {{r, u0, vBottom, u1, vTop}};
    float l = o.slice.left * o.borderScale, rt = o.slice.right * o.borderScale;
    float b = o.slice.bottom * o.borderScale, t = o.slice.top * o.borderScale;
    // Borders wider than the rectangle shrink together rather than overlap.
    if (l + rt > r.w && l + rt > 0) l *= r.w / (l + rt), rt = r.w - l;
    if (b + t > r.h && b + t > 0) b *= r.h / (b + t), t = r.h - b;
    std::array<float, 4> xs{r.x, r.x + l, r.Right() - rt, r.Right()};
    std::array<float, 4> ys{r.y, r.y + b, r.Top() - t, r.Top()};
    std::array<float, 4> us{u0, u0 + o.slice.left * kTexel, u1 - o.slice.right * kTexel, u1};
    std::array<float, 4> vs{vBottom, vBottom - o.slice.bottom * kTexel, vTop + o.slice.top * kTexel, vTop};
    std::vector<SpritePiece> pieces;
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        Rect pos{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        if (pos.w > 0 && pos.h > 0) pieces.push_back({pos, us[i], vs[j], us[i + 1], vs[j + 1]});
      }
    }
    return pieces;
  }

  static void ClipPieces(std::vector<SpritePiece>& pieces, Rect r, const SpriteOptions& o) {
    float amount = std::clamp(o.fillAmount, 0.0f, 1.0f);
    bool horizontal = o.fill == SpriteFill::Horizontal;
    bool fromMax = horizontal ? o.fillOrigin == FillOrigin::Right : o.fillOrigin == FillOrigin::Top;
    float limit = horizontal ? (fromMax ? r.Right() - amount * r.w : r.x + amount * r.w)
                             : (fromMax ? r.Top() - amount * r.h : r.y + amount * r.h);
    std::vector<SpritePiece> kept;
    for (SpritePiece p : pieces) {
      float lo = horizontal ? p.pos.x : p.pos.y, size = horizontal ? p.pos.w : p.pos.h, hi = lo + size;
      float& t0 = horizontal ? p.u0 : p.v0;
      float& t1 = horizontal ? p.u1 : p.v1;
      float newLo = fromMax ? std::max(lo, limit) : lo, newHi = fromMax ? hi : std::min(hi, limit);
      if (newHi <= newLo) continue;
      float a = t0 + (t1 - t0) * (newLo - lo) / size, b = t0 + (t1 - t0) * (newHi - lo) / size;
      t0 = a, t1 = b;
      (horizontal ? p.pos.x : p.pos.y) = newLo;
      (horizontal ? p.pos.w : p.pos.h) = newHi - newLo;
      kept.push_back(p);
    }
    pieces = std::move(kept);
  }

  // ---- glyphs ----

  const GlyphEntry* Glyph(FontId font, int size, char32_t cp, int outline, int blur) {
    uint64_t key = static_cast<uint64_t>(font & 0xF) | static_cast<uint64_t>(size & 0x1FF) << 4 |
                   static_cast<uint64_t>(outline & 0x3F) << 13 | static_cast<uint64_t>(blur & 0x3F) << 19 |
                   static_cast<uint64_t>(cp) << 25;
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    GlyphEntry entry;
    auto bitmap = fonts.Rasterize(font, size, cp, outline, blur);
    if (bitmap && bitmap->width > 0) {
      std::vector<uint8_t> rgba(bitmap->coverage.size() * 4);
      for (size_t i = 0; i < bitmap->coverage.size(); ++i) std::fill_n(&rgba[i * 4], 4, bitmap->coverage[i]);
      auto placed = atlas.Add(AtlasTexture::Use::Glyphs, bitmap->width, bitmap->height, rgba);
      if (!placed) {
        // Glyph pages are full: draw what refers to them, then start them afresh.
        Flush();
        atlas.ResetGlyphPages();
        glyphs.clear();
        placed = atlas.Add(AtlasTexture::Use::Glyphs, bitmap->width, bitmap->height, rgba);
      }
      if (placed) {
        glm::vec2 origin(placed->origin);
        entry = {
            false,        placed->layer, origin * kTexel, (origin + glm::vec2(bitmap->width, bitmap->height)) * kTexel,
            bitmap->left, bitmap->top,   bitmap->width,   bitmap->height};
      }
    }
    return &glyphs.emplace(key, entry).first->second;
  }

  void DrawStrikes(const TextLayout& layout, const glm::mat4& mvp, glm::vec2 topLeft, float grow, Color tint,
                   std::optional<Color> override, glm::vec2 offset) {
    for (const TextStrike& strike : layout.strikes) {
      float right = strike.rect.x;
      for (const LaidGlyph& g : layout.glyphs) {
        if (g.visible && g.charIndex >= strike.firstChar && g.charIndex <= strike.lastChar) {
          right = std::max(right, g.pen.x + g.advance);
        }
      }
      if (right <= strike.rect.x) continue;
      Rect r{topLeft.x + strike.rect.x - grow + offset.x, topLeft.y - strike.rect.y - strike.rect.h - grow + offset.y,
             right - strike.rect.x + 2 * grow, strike.rect.h + 2 * grow};
      Color c = override ? *override : strike.color;
      ShapeRect(mvp, r, ShapeStyle::Flat(c * tint, r.h * 0.5f), 0.0f);
    }
  }

  // ---- shapes ----

  // One SDF rounded box; `margin` widens the quad (local units) so anti-aliasing and softness are not cut off.
  void ShapeRect(const glm::mat4& mvp, Rect r, const ShapeStyle& s, float softness, DrawMode mode = DrawMode::Shape) {
    if (r.Empty()) return;
    float ppu = PixelsPerUnit(mvp, r.Center());
    float margin = softness * 2.0f + (ppu > 0.0f ? 2.0f / ppu : 2.0f);
    glm::vec2 c = r.Center();
    glm::vec2 half{r.w * 0.5f, r.h * 0.5f};
    float maxRadius = std::min(half.x, half.y);
    auto clampR = [&](float v) { return std::clamp(v, 0.0f, maxRadius); };
    CornerRadii radii = s.radii;
    if (s.kind != ShapeKind::RoundedRect) radii = CornerRadii::All(maxRadius);
    if (s.kind == ShapeKind::Circle) half = glm::vec2(maxRadius);
    Rect quad{c.x - half.x - margin, c.y - half.y - margin, 2 * (half.x + margin), 2 * (half.y + margin)};
    QuadStyle q;
    q.mode = mode;
    q.shape = {half.x, half.y, softness, std::min(s.outlineWidth, maxRadius > 0 ? maxRadius : s.outlineWidth)};
    q.radii = {clampR(radii.topRight), clampR(radii.bottomRight), clampR(radii.topLeft), clampR(radii.bottomLeft)};
    q.color = Premultiplied(s.top);
    q.color2 = Premultiplied(s.bottom);
    q.color3 = Premultiplied(mode == DrawMode::Stripes ? s.stripes.color : s.outlineColor);
    std::array<glm::vec2, 4> local{glm::vec2{quad.x, quad.y} - c, glm::vec2{quad.Right(), quad.y} - c,
                                   glm::vec2{quad.Right(), quad.Top()} - c, glm::vec2{quad.x, quad.Top()} - c};
    std::array<glm::vec2, 4> uv{};
    if (mode == DrawMode::Stripes) {
      float angle = s.stripes.angleDegrees * std::numbers::pi_v<float> / 180.0f;
      glm::vec2 dir{std::cos(angle), std::sin(angle)};
      float period = std::max(s.stripes.period, 1e-3f);
      for (int i = 0; i < 4; ++i) uv[i] = {glm::dot(local[i], dir) / period, std::clamp(s.stripes.duty, 0.0f, 1.0f)};
    }
    EmitRect(mvp, quad, uv, local, q);
  }

  void Shape(const ShapeStyle& s, const glm::mat4& model, Rect r) {
    if (r.Empty()) return;
    glm::mat4 mvp = viewProjection * model;
    if (s.shadow.color.a > 0.0f && quality > 0) {
      ShapeStyle shadow = ShapeStyle::Flat(s.shadow.color);
      shadow.kind = s.kind;
      shadow.radii = s.radii;
      Rect sr{r.x + s.shadow.offset.x - s.shadow.spread, r.y + s.shadow.offset.y - s.shadow.spread,
              r.w + 2 * s.shadow.spread, r.h + 2 * s.shadow.spread};
      ShapeRect(mvp, sr, shadow, std::max(0.0f, s.shadow.softness * 0.5f));
    }
    Rect body = r;
    ShapeStyle bodyStyle = s;
    if (s.lip.height > 0.0f && s.lip.color.a > 0.0f) {
      // The lip is the whole shape in the lip colour and carries the outline; the body sits inside it, raised.
      ShapeStyle lip = ShapeStyle::Flat(s.lip.color);
      lip.kind = s.kind;
      lip.radii = s.radii;
      lip.outlineWidth = s.outlineWidth;
      lip.outlineColor = s.outlineColor;
      ShapeRect(mvp, r, lip, 0.0f);
      float ow = s.outlineWidth;
      body = {r.x + ow, r.y + s.lip.height, r.w - 2 * ow, r.h - s.lip.height - ow};
      bodyStyle.outlineWidth = 0.0f;
      auto shrink = [&](float v) { return std::max(0.0f, v - ow); };
      bodyStyle.radii = {shrink(s.radii.topLeft), shrink(s.radii.topRight), shrink(s.radii.bottomRight),
                         shrink(s.radii.bottomLeft)};
    }
    bool stripes = s.stripes.color.a > 0.0f;
    ShapeRect(mvp, body, bodyStyle, 0.0f, stripes ? DrawMode::Stripes : DrawMode::Shape);
    if (stripes && s.outlineWidth > 0.0f && s.lip.height <= 0.0f) {
      ShapeStyle ring = bodyStyle;
      ring.top = ring.bottom = Color{0, 0, 0, 0};
      ShapeRect(mvp, body, ring, 0.0f);
    }
    if (s.highlight.color.a > 0.0f) {
      float inset = s.highlight.inset + bodyStyle.outlineWidth;
      float h = (body.h - 2 * inset) * std::clamp(s.highlight.heightFraction, 0.0f, 1.0f);
      Rect hr{body.x + inset, body.Top() - inset - h, body.w - 2 * inset, h};
      ShapeStyle gloss = ShapeStyle::Gradient(
          s.highlight.color, s.highlight.color.WithAlpha(s.highlight.color.a * s.highlight.bottomAlpha));
      gloss.kind = s.kind == ShapeKind::Circle ? ShapeKind::Pill : s.kind;
      auto shrink = [&](float v) { return std::max(0.0f, v - inset); };
      gloss.radii = {shrink(bodyStyle.radii.topLeft), shrink(bodyStyle.radii.topRight),
                     std::min(shrink(bodyStyle.radii.bottomRight), h * 0.5f),
                     std::min(shrink(bodyStyle.radii.bottomLeft), h * 0.5f)};
      ShapeRect(mvp, hr, gloss, 0.0f);
    }
  }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::variant<std::unique_ptr<Renderer>, std::string> Renderer::Create(Window& window, FontLibrary& fonts,
                                                                      std::string assetsDir) {
  auto impl = std::make_unique<Impl>(window, fonts, std::move(assetsDir));
  std::string error;
  if (!impl->Init(error)) return "cannot start drawing: " + error;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::BeginFrame(Color clear) {
  Impl& m = *impl_;
  m.drawCalls = 0;
  m.DropBatches();
  m.clips.clear();
  m.clearColor = clear;
  m.drawable = m.window.DrawableSize();
  m.letterbox = m.window.DrawableLetterbox();
  glm::vec2 design = m.letterbox.DesignSize();
  m.viewProjection = glm::ortho(0.0f, design.x, 0.0f, design.y, -1.0f, 1.0f);
  if (m.retained && !m.PrepareFrameTarget()) m.retained = false;
  m.quads.clear();
  m.frameUnrecorded = false;
  m.targetStarted = false;
  m.BindTarget(false);
  if (!m.retained || m.wholeNext || m.clearColor != m.lastClear || m.drawable != m.lastDrawable) {
    m.StartTarget();
    m.frameUnrecorded = false;  // drawn whole as planned, every quad recorded
  }
}

void Renderer::EndFrame() {
  Impl& m = *impl_;
  if (m.offscreen) EndOffscreen();
  if (m.targetStarted) {
    m.Flush();
    m.frameChanged = true;
    m.drawnPixels = int64_t{m.drawable.x} * m.drawable.y;
  } else {
    const std::vector<Scissor> areas = m.Damage();
    m.frameChanged = !areas.empty();
    m.drawnPixels = 0;
    for (const Scissor& a : areas) m.drawnPixels += int64_t{a.w} * a.h;
    if (m.frameChanged) {
      m.DrawDamage(areas);
    } else {
      m.DropBatches();
    }
  }
  if (m.retained) {
    if (m.frameChanged && !m.inPlace) {
      // The kept frame to the window, whole: what the window's own buffer held before is not known.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frameFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, m.frameSize.x, m.frameSize.y, 0, 0, m.frameSize.x, m.frameSize.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, m.frameFbo);
    }
    std::swap(m.quads, m.lastQuads);
    m.lastClear = m.clearColor;
    m.lastDrawable = m.drawable;
    m.wholeNext = m.frameUnrecorded && m.frameChanged;
  }
  // A surface that is never presented (the headless drive's) must still hand each frame to the driver: until
  // then a software driver keeps every frame's vertex buffers, and memory grows by megabytes a second.
  glFlush();
  m.lastDrawCalls = m.drawCalls;
}

void Renderer::SetRetained(bool on) {
  impl_->retained = on;
  impl_->wholeNext = true;
}

void Renderer::Invalidate() { impl_->wholeNext = true; }

bool Renderer::FrameChanged() const { return impl_->frameChanged; }
int64_t Renderer::DrawnPixels() const { return impl_->drawnPixels; }

void Renderer::SetViewProjection(const glm::mat4& viewProjection) {
  Impl& m = *impl_;
  if (m.meshes && m.meshes->Pending() && viewProjection != m.meshViewProjection) m.FlushMeshes();
  m.viewProjection = viewProjection;
}
const glm::mat4& Renderer::ViewProjection() const { return impl_->viewProjection; }
glm::vec2 Renderer::DesignSize() const { return impl_->letterbox.DesignSize(); }
int Renderer::DrawCalls() const { return impl_->lastDrawCalls; }

SpriteId Renderer::FindSprite(std::string_view name) {
  Impl& m = *impl_;
  std::string key(name);
  if (auto it = m.spriteByName.find(key); it != m.spriteByName.end()) return {it->second};
  int index = m.LoadSprite(key);
  m.spriteByName.emplace(std::move(key), index);
  return {index};
}

bool Renderer::ReserveFirstAtlasPages() {
  Impl& m = *impl_;
  return m.atlas.PageCount() > 0 || m.atlas.ReserveSharedPage();
}

bool Renderer::ReserveAtlas() {
  Impl& m = *impl_;
  const std::vector<glm::ivec2> sizes = AllSpriteSizes(m.assetsDir);
  // One glyph page holds the texts of a language of few letters; a second one, when a language needs it, grows.
  const int pages = AtlasTexture::SpritePagesFor(sizes) + std::max(1, m.atlas.GlyphPageCount());
  if (pages <= m.atlas.Capacity()) return true;
  // Growing storage in use copies it into the new: both would stand side by side, the most memory the program
  // ever held. Taken anew, what the pages held is placed again instead.
  if (m.atlas.PageCount() > 0 || m.atlas.Capacity() > 0) return m.RetakeAtlas(pages);
  return m.atlas.Reserve(pages);
}

glm::ivec2 Renderer::SpriteSize(SpriteId id) const {
  if (!id.Valid() || id.index >= static_cast<int>(impl_->sprites.size())) return {0, 0};
  return impl_->sprites[id.index].size;
}

void Renderer::DrawSprite(SpriteId id, const glm::mat4& model, Rect local, Color tint, const SpriteOptions& options) {
  Impl& m = *impl_;
  if (!id.Valid() || id.index >= static_cast<int>(m.sprites.size()) || local.Empty() || tint.a <= 0.0f) return;
  const Sprite& sprite = m.sprites[id.index];
  if (!sprite.placed) return;
  Rect r = local;
  if (options.preserveAspect && sprite.size.x > 0 && sprite.size.y > 0) {
    float aspect = static_cast<float>(sprite.size.x) / static_cast<float>(sprite.size.y);
    float w = std::min(r.w, r.h * aspect), h = w / aspect;
    r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
  }
  std::vector<SpritePiece> pieces = m.SlicePieces(sprite, r, options);
  for (SpritePiece& p : pieces) {
    if (options.flipX) p.pos.x = r.x + r.Right() - p.pos.Right(), std::swap(p.u0, p.u1);
    if (options.flipY) p.pos.y = r.y + r.Top() - p.pos.Top(), std::swap(p.v0, p.v1);
  }
  if (options.fill == SpriteFill::Horizontal || options.fill == SpriteFill::Vertical) {
    Impl::ClipPieces(pieces, r, options);
  }
  QuadStyle q;
  q.layer = sprite.layer;
  q.color = Premultiplied(tint);
  if (options.fill == SpriteFill::Radial360) {
    if (options.fillAmount <= 0.0f) return;
    constexpr float kPi = std::numbers::pi_v<float>;
    float start = options.fillOrigin == FillOrigin::Bottom  ? -kPi * 0.5f
                  : options.fillOrigin == FillOrigin::Right ? 0.0f
                  : options.fillOrigin == FillOrigin::Top   ? kPi * 0.5f
                                                            : kPi;
    float direction = options.fillClockwise ? 1.0f : -1.0f;
    float amount = std::min(options.fillAmount, 1.0f);
    float end = start - amount * 2.0f * kPi * direction;
    float startP = PseudoAngle({std::cos(start), std::sin(start)});
    float endP = PseudoAngle({std::cos(end), std::sin(end)});
    float limit = amount >= 1.0f ? 5.0f : std::fmod((startP - endP) * direction + 8.0f, 4.0f);
    if (amount < 1.0f && limit <= 0.0f) limit = 4.0f;  // a sweep of almost one turn
    q.mode = DrawMode::RadialFill;
    q.shape = {limit, startP, direction, 0.0f};
  }
  glm::mat4 mvp = m.viewProjection * model;
  glm::vec2 c = r.Center();
  for (const SpritePiece& p : pieces) {
    Rect pos = p.pos;
    std::array<glm::vec2, 4> uv{glm::vec2{p.u0, p.v0}, {p.u1, p.v0}, {p.u1, p.v1}, {p.u0, p.v1}};
    std::array<glm::vec2, 4> localPts{glm::vec2{pos.x, pos.y} - c, glm::vec2{pos.Right(), pos.y} - c,
                                      glm::vec2{pos.Right(), pos.Top()} - c, glm::vec2{pos.x, pos.Top()} - c};
    m.EmitRect(mvp, pos, uv, localPts, q);
  }
}

void Renderer::DrawShape(const ShapeStyle& style, const glm::mat4& model, Rect local) {
  impl_->Shape(style, model, local);
}

void Renderer::DrawText(const TextLayout& layout, const glm::mat4& model, Rect box, const TextPaint& paint) {
  Impl& m = *impl_;
  if (layout.glyphs.empty() || layout.fontSize <= 0.0f || paint.tint.a <= 0.0f) return;
  glm::mat4 mvp = m.viewProjection * model;
  glm::vec2 topLeft{box.x, box.Top()};
  float ppu = m.PixelsPerUnit(mvp, topLeft + glm::vec2(layout.boxSize.x, -layout.boxSize.y) * 0.5f);
  int raster = GlyphBucket(layout.fontSize * std::max(ppu, 1e-3f));
  float unitsPerPixel = layout.fontSize / static_cast<float>(raster);
  int outline =
      paint.outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(paint.outlineWidth / unitsPerPixel))) : 0;
  int blur = static_cast<int>(std::lround(paint.shadowSoftness / unitsPerPixel));

  auto pass = [&](int outlinePx, int blurPx, std::optional<Color> color, glm::vec2 offset) {
    for (const LaidGlyph& g : layout.glyphs) {
      if (!g.visible) continue;
      const GlyphEntry* e = m.Glyph(g.font, raster, g.cp, outlinePx, blurPx);
      if (e->empty) continue;
      Color c = (color ? color->WithAlpha(color->a * g.color.a) : g.color) * paint.tint;
      if (c.a <= 0.0f) continue;
      QuadStyle q;
      q.layer = e->layer;
      q.color = Premultiplied(c);
      glm::vec2 pen{topLeft.x + g.pen.x + offset.x, topLeft.y - g.pen.y + offset.y};
      Rect pos{pen.x + static_cast<float>(e->left) * unitsPerPixel,
               pen.y + static_cast<float>(e->top - e->height) * unitsPerPixel,
               static_cast<float>(e->width) * unitsPerPixel, static_cast<float>(e->height) * unitsPerPixel};
      std::array<glm::vec2, 4> uv{glm::vec2{e->uvTopLeft.x, e->uvBottomRight.y}, e->uvBottomRight,
                                  glm::vec2{e->uvBottomRight.x, e->uvTopLeft.y}, e->uvTopLeft};
      m.EmitRect(mvp, pos, uv, {}, q);
    }
  };
  float outlineUnits = static_cast<float>(outline) * unitsPerPixel;
  if (paint.shadowColor.a > 0.0f && m.quality > 0) {
    pass(outline, blur, paint.shadowColor, paint.shadowOffset);
    m.DrawStrikes(layout, mvp, topLeft, outlineUnits, paint.tint, paint.shadowColor, paint.shadowOffset);
  }
  if (outline > 0) {
    pass(outline, 0, paint.outlineColor, {});
    m.DrawStrikes(layout, mvp, topLeft, outlineUnits, paint.tint, paint.outlineColor, {});
  }
  pass(0, 0, std::nullopt, {});
  m.DrawStrikes(layout, mvp, topLeft, 0.0f, paint.tint, std::nullopt, {});
}

void Renderer::PushClip(const glm::mat4& model, Rect local) {
  Impl& m = *impl_;
  glm::mat4 mvp = m.viewProjection * model;
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 p : {glm::vec2{local.x, local.y}, glm::vec2{local.Right(), local.y},
                      glm::vec2{local.Right(), local.Top()}, glm::vec2{local.x, local.Top()}}) {
    glm::vec4 c = mvp * glm::vec4(p, 0, 1);
    glm::vec2 ndc = std::abs(c.w) > 1e-6f ? glm::vec2(c) / c.w : glm::vec2(0.0f);
    glm::vec2 px{static_cast<float>(m.viewport.x) + (ndc.x + 1.0f) * 0.5f * static_cast<float>(m.viewport.w),
                 static_cast<float>(m.viewport.y) + (ndc.y + 1.0f) * 0.5f * static_cast<float>(m.viewport.h)};
    lo = glm::min(lo, px), hi = glm::max(hi, px);
  }
  Scissor s{true, static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(lo.y)), 0, 0};
  s.w = static_cast<int>(std::lround(hi.x)) - s.x;
  s.h = static_cast<int>(std::lround(hi.y)) - s.y;
  if (!m.clips.empty()) {
    const Scissor& p = m.clips.back();
    int x0 = std::max(s.x, p.x), y0 = std::max(s.y, p.y);
    int x1 = std::min(s.x + s.w, p.x + p.w), y1 = std::min(s.y + s.h, p.y + p.h);
    s = {true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  m.clips.push_back(s);
}

void Renderer::PopClip() {
  if (!impl_->clips.empty()) impl_->clips.pop_back();
}

void Renderer::SetQuality(int level) {
  Impl& m = *impl_;
  level = std::clamp(level, 0, 1);
  if (level == m.quality) return;
  m.Flush();
  m.quality = level;
  if (m.meshes) m.meshes->SetMultisample(level > 0);
}

int Renderer::Quality() const { return impl_->quality; }

void Renderer::BeginOffscreen(float scale) {
  Impl& m = *impl_;
  if (m.offscreen) return;
  scale = std::clamp(scale, 0.1f, 1.0f);
  m.Flush();
  m.StartTarget();
  m.frameUnrecorded = true;  // drawn at another scale: the next frame cannot be compared with it
  if (!m.PrepareOffscreen(scale)) return;
  m.clips.clear();
  m.BindTarget(true);
  m.ClearTarget();
}

void Renderer::EndOffscreen() {
  Impl& m = *impl_;
  if (!m.offscreen) return;
  m.Flush();
  m.clips.clear();
  m.BindTarget(false);
  // A filtered blit is the cheapest stretch on the software rasteriser: no shader runs.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.offscreenFbo);
  glBlitFramebuffer(0, 0, m.offscreenSize.x, m.offscreenSize.y, m.viewport.x, m.viewport.y, m.viewport.x + m.viewport.w,
                    m.viewport.y + m.viewport.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, m.OnscreenFbo());
  ++m.drawCalls;
}

void Renderer::DrawMesh(const Mesh& mesh, const glm::mat4& model, const MeshPaint& paint) {
  Impl& m = *impl_;
  if (paint.tint.a <= 0.0f || !m.Meshes()) return;
  if (m.Pending()) m.Flush();
  m.meshViewProjection = m.viewProjection;
  m.meshes->AddMesh(mesh, model, paint, m.viewProjection, m.letterbox.DesignSize().y);
}

void Renderer::DrawLine(std::span<const glm::vec3> points, const LinePaint& paint) {
  Impl& m = *impl_;
  if (!m.Meshes()) return;
  if (m.Pending()) m.Flush();
  m.meshViewProjection = m.viewProjection;
  m.meshes->AddLine(points, paint, m.viewProjection);
}

void Renderer::SetMeshLight(const MeshLight& light) {
  impl_->meshLight = light;
  if (impl_->meshes) impl_->meshes->SetLight(light);
}

void Renderer::Finish() {
  impl_->Flush();
  glFinish();
}

RgbaImage Renderer::ReadPixels() {
  Impl& m = *impl_;
  m.Flush();
  RgbaImage image;
  glm::ivec2 size = m.window.DrawableSize();
  if (size.x <= 0 || size.y <= 0) return image;
  image.width = size.x;
  image.height = size.y;
  image.pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
  std::vector<uint8_t> bottomUp(image.pixels.size());
  glBindFramebuffer(GL_FRAMEBUFFER, m.OnscreenFbo());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  if (m.offscreen) glBindFramebuffer(GL_FRAMEBUFFER, m.offscreenFbo);
  // A window is opaque whatever alpha the blending left behind.
  for (size_t i = 3; i < bottomUp.size(); i += 4) bottomUp[i] = 255;
  size_t row = static_cast<size_t>(size.x) * 4;
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&bottomUp[static_cast<size_t>(size.y - 1 - y) * row], row, &image.pixels[static_cast<size_t>(y) * row]);
  }
  return image;
}

bool Renderer::SavePng(const std::string& path) {
  RgbaImage image = ReadPixels();
  if (image.pixels.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) GfxLogError(fmt::format("cannot write {}: {}", path, IMG_GetError()));
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
