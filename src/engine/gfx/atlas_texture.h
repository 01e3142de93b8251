// The renderer's one texture: an array of square RGBA pages, premultiplied, that grows by whole pages. Sprites and
// glyphs live on separate pages so glyph pages can be recycled without touching sprites. Owned by the renderer.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gfx/atlas_packer.h"

namespace engine {

class AtlasTexture {
 public:
  enum class Use : uint8_t { Sprites, Glyphs };
  struct Placement {
    int layer = 0;
    glm::ivec2 origin{};  // top-left texel of the content, inside its padding
  };

  static constexpr int kPageSize = 2048;
  static constexpr int kPadding = 1;

  AtlasTexture() = default;
  ~AtlasTexture();
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;

  // Copies `rgba` (w x h, rows top down, premultiplied) onto a page of that use, with a one-texel border that
  // repeats the edge (sprites) or stays clear (glyphs). nullopt when no page of that use may take it.
  std::optional<Placement> Add(Use use, int w, int h, std::span<const uint8_t> rgba);
  // Forgets every glyph page's contents; the caller has drawn everything that referred to them.
  void ResetGlyphPages();
  int GlyphPageCount() const;
  // Pages in use, and pages the storage holds (used or not).
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int Capacity() const { return capacity_; }
  // Makes room for `pages` pages at once, so later pages cost no growth (and no copy). The pages already in use
  // keep their place; false when the storage cannot be had.
  bool Reserve(int pages);
  // One page for sprites and glyphs alike until the next Retake, for a first frame that fills little: its glyphs
  // are then never forgotten (they share the page with sprites), and more room grows as usual.
  bool ReserveSharedPage();
  // Gives up the storage and every page, then takes room for `pages` pages; the caller places again what it
  // needs. The old storage goes before the new is taken, so the two never stand side by side. False when the new
  // storage cannot be had (pages then grow one at a time, as at the start). With no pages, only gives up.
  bool Retake(int pages);
  // Sprite pages that `sizes` (in that order) fill, with the padding each gets, as Add would place them.
  static int SpritePagesFor(std::span<const glm::ivec2> sizes);
  // Gives the bound 2D array texture the atlas's format and sampling, `layers` square pages of `size` texels.
  static void TakeStorage(int size, int layers);
  // Texture name for binding; 0 before the first page.
  uint32_t Texture() const { return texture_; }

 private:
  struct Page {
    Use use;
    AtlasPacker packer;
  };
  bool AddLayer();
  bool Grow(int capacity);

  uint32_t texture_ = 0;
  int capacity_ = 0;
  bool shared_ = false;
  std::vector<Page> pages_;
};

}  // namespace engine
