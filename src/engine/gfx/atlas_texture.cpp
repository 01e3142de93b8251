/*
 * Keeps a list of pages, one per layer of a GL array texture, each with its own packer. Add looks
 * for room on the pages of its use, opens a new page when none has any, and uploads the padded
 * pixels. Storage may be deeper than the page list, since Reserve and Retake take layers ahead of
 * use. Adding, growing and destroying make GL calls, so they need the context current.
 */
#include "engine/gfx/atlas_texture.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/gfx/gfx_log.h"

namespace engine {

namespace {

constexpr int kMaxLayers = 16;
constexpr int kMaxGlyphPages = 2;

}  // namespace

AtlasTexture::~AtlasTexture() {
  if (texture_) glDeleteTextures(1, &texture_);
}

// A shared page is listed under sprites, so it does not count towards the glyph limit.
int AtlasTexture::GlyphPageCount() const {
  return static_cast<int>(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.use == Use::Glyphs; }));
}

void AtlasTexture::ResetGlyphPages() {
  for (Page& page : pages_) {
    if (page.use == Use::Glyphs) page.packer.Reset();
  }
}

bool AtlasTexture::ReserveSharedPage() {
  // Allowed only before the first page exists, because Add takes the shared page to be layer 0.
  if (!pages_.empty() || !Reserve(1)) return false;
  shared_ = true;
  // Counted as a sprite page: recycling the glyph pages leaves it alone.
  pages_.push_back({Use::Sprites, AtlasPacker(kPageSize)});
  return true;
}

// Immutable storage cannot grow, so a full array is copied into one a page deeper, layer by layer. The software
// renderer clears and keeps every layer of its storage, used or not, so growing a page at a time (a copy at each of
// a run's few growths) holds 16 MB less than doubling wherever an odd number of pages is in use.
bool AtlasTexture::AddLayer() {
  int layers = static_cast<int>(pages_.size()) + 1;
  if (layers > kMaxLayers) return false;
  // Layers reserved earlier are used up before the storage grows.
  if (layers <= capacity_) return true;
  return Grow(layers);
}

bool AtlasTexture::Reserve(int pages) {
  pages = std::min(pages, kMaxLayers);
  if (pages <= capacity_) return true;
  return Grow(pages);
}

// Placements handed out before this call no longer point at their content. With texture_ at 0,
// Grow has nothing to copy.
bool AtlasTexture::Retake(int pages) {
  pages_.clear();
  shared_ = false;
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  capacity_ = 0;
  return pages <= 0 || Grow(std::min(pages, kMaxLayers));
}

// A dry run with packers alone and no GL calls. Sizes that Add would refuse are skipped, and each
// other size goes to the first page with room, in Add's order. The count is not held to
// kMaxLayers.
int AtlasTexture::SpritePagesFor(std::span<const glm::ivec2> sizes) {
  std::vector<AtlasPacker> pages;
  for (glm::ivec2 size : sizes) {
    const int pw = size.x + 2 * kPadding, ph = size.y + 2 * kPadding;
    if (size.x <= 0 || size.y <= 0 || pw > kPageSize || ph > kPageSize) continue;
    bool placed = false;
    for (AtlasPacker& page : pages) {
      if (page.Insert(pw, ph)) {
        placed = true;
        break;
      }
    }
    if (!placed) {
      pages.emplace_back(kPageSize);
      pages.back().Insert(pw, ph);
    }
  }
  return static_cast<int>(pages.size());
}

void AtlasTexture::TakeStorage(int size, int layers) {
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size, size, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Builds the new storage completely before the old is dropped, so a failed allocation leaves
// texture_, capacity_ and the pages as they were. On success the texture name changes, so a name
// taken from Texture() earlier is stale.
bool AtlasTexture::Grow(int capacity) {
  GLuint next = 0;
  glGenTextures(1, &next);
  glBindTexture(GL_TEXTURE_2D_ARRAY, next);
  TakeStorage(kPageSize, capacity);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &next);
    GfxLogError(fmt::format("cannot allocate {} atlas pages of {}x{}", capacity, kPageSize, kPageSize));
    return false;
  }
  if (texture_) {
    // The old layers are copied through a temporary read framebuffer, without passing through main
    // memory. The caller's read binding is put back afterwards.
    GLint previousRead = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    for (int layer = 0; layer < capacity_; ++layer) {
      // Each layer keeps its index, so existing placements remain valid after growth.
      glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture_, 0, layer);
      glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, kPageSize, kPageSize);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &texture_);
  }
  texture_ = next;
  capacity_ = capacity;
  return true;
}

std::optional<AtlasTexture::Placement> AtlasTexture::Add(Use use, int w, int h, std::span<const uint8_t> rgba) {
  int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  // The padded size must fit a page, so content may be at most 2046 texels a side. A 10 x 10 image
  // needs 400 bytes.
  if (w <= 0 || h <= 0 || pw > kPageSize || ph > kPageSize || rgba.size() < static_cast<size_t>(w) * h * 4) {
    return std::nullopt;
  }
  std::optional<glm::ivec2> at;
  int layer = 0;
  for (; layer < static_cast<int>(pages_.size()) && !at; ++layer) {
    // The shared first page takes either use; other pages take only their own.
    if (pages_[layer].use == use || (shared_ && layer == 0)) at = pages_[layer].packer.Insert(pw, ph);
  }
  if (at) {
    // The loop steps layer once more after a hit before it sees `at`: a hit on layer 0 leaves it
    // at 1.
    --layer;
  } else {
    // Glyphs are held to kMaxGlyphPages; past that the caller gets nullopt and can recycle with
    // ResetGlyphPages. Sprites are limited only by the layers.
    bool mayGrow = use == Use::Sprites || GlyphPageCount() < kMaxGlyphPages;
    if (!mayGrow || !AddLayer()) return std::nullopt;
    pages_.push_back({use, AtlasPacker(kPageSize)});
    layer = static_cast<int>(pages_.size()) - 1;
    at = pages_.back().packer.Insert(pw, ph);
    if (!at) return std::nullopt;
  }
  // The border keeps linear filtering from reading a neighbour's texels.
  std::vector<uint8_t> padded(static_cast<size_t>(pw) * ph * 4, 0);
  for (int y = 0; y < ph; ++y) {
    // Clamping maps border rows to the nearest content row: with h = 3, rows 0 to 4 read source
    // rows 0, 0, 1, 2, 2.
    int sy = std::clamp(y - kPadding, 0, h - 1);
    bool rowInside = y >= kPadding && y < h + kPadding;
    for (int x = 0; x < pw; ++x) {
      int sx = std::clamp(x - kPadding, 0, w - 1);
      bool inside = rowInside && x >= kPadding && x < w + kPadding;
      // Skipped border texels keep the zero they were filled with, so a glyph's edge fades to
      // clear.
      if (!inside && use == Use::Glyphs) continue;
      std::copy_n(&rgba[(static_cast<size_t>(sy) * w + sx) * 4], 4, &padded[(static_cast<size_t>(y) * pw + x) * 4]);
    }
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, at->x, at->y, layer, pw, ph, 1, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
  // The origin skips the border: a rectangle packed at (0, 0) has its content at (1, 1).
  return Placement{layer, {at->x + kPadding, at->y + kPadding}};
}

}  // namespace engine
