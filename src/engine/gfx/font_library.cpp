/*
 * Reads the font files into memory once and opens SDL_ttf fonts from those bytes on demand, one
 * for each face, size and outline asked for. A caller picks a face for a character with FontFor,
 * then passes that id to Glyph, Kerning and Rasterize. Everything goes through Impl::Get, which
 * caches the open fonts, so measuring and drawing at the same size share one font. A face that did
 * not load is skipped in the chains and yields no metrics. The caches change on lookup and have no
 * lock.
 */
#include "engine/gfx/font_library.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/gfx/gfx_log.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr int kMaxOutline = 32;

struct FaceFile {
  const char* file;
  const char* name;
};
constexpr std::array<FaceFile, 3> kFaces{{
    {"fredoka_semibold.ttf", "Fredoka SemiBold"},
    {"fredoka_bold.ttf", "Fredoka Bold"},
    {"wqy_microhei.ttc", "WenQuanYi Micro Hei"},
}};
// Rows are indexed by FontWeight and hold indices into kFaces in order of preference. Face 2 is
// the fallback for both weights.
constexpr std::array<std::array<FontId, 2>, 2> kChains{{{0, 2}, {1, 2}}};

// A running box sum along one row or column: `count` samples `stride` apart.
void BoxLine(const uint8_t* in, uint8_t* out, int count, std::ptrdiff_t stride, int radius) {
  // Samples beyond the ends count as zero, since the sum is divided by the full window even there.
  // With radius 1, the samples 0, 90, 0 become 30, 30, 30. `in` and `out` must be different
  // buffers, because samples already passed are read again when they leave the window.
  int window = radius * 2 + 1, sum = 0;
  for (int k = 0; k <= radius && k < count; ++k) sum += in[k * stride];
  for (int k = 0; k < count; ++k) {
    out[k * stride] = static_cast<uint8_t>(sum / window);
    if (k - radius >= 0) sum -= in[(k - radius) * stride];
    if (k + radius + 1 < count) sum += in[(k + radius + 1) * stride];
  }
}

// Two box passes each way approximate a Gaussian closely enough for a text shadow.
void BoxBlur(std::vector<uint8_t>& pixels, int w, int h, int radius) {
  // Rows go into tmp and columns come back into pixels, so each pass ends in the caller's buffer.
  // Each pass spreads ink by `radius`, two passes by twice that.
  std::vector<uint8_t> tmp(pixels.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y)
      BoxLine(&pixels[static_cast<size_t>(y) * w], &tmp[static_cast<size_t>(y) * w], w, 1, radius);
    for (int x = 0; x < w; ++x) BoxLine(&tmp[x], &pixels[x], h, w, radius);
  }
}

}  // namespace

// Fonts read from the bytes in `data` for as long as they are open, so a loaded vector must not be
// resized or replaced while `fonts` holds a font made from it.
struct FontLibrary::Impl {
  std::array<std::vector<char>, kFaces.size()> data;
  std::unordered_map<uint64_t, TTF_Font*> fonts;
  std::unordered_map<uint64_t, FontId> fallback;
  std::unordered_set<char32_t> reportedMissing;
  bool ttfReady = false;

  ~Impl() {
    // Fonts close first, while their bytes and the font engine still exist.
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (ttfReady) TTF_Quit();
  }

  bool Loaded(FontId id) const { return id >= 0 && id < static_cast<int>(data.size()) && !data[id].empty(); }

  // One TTF_Font per face, size and outline, opened from the file bytes read once.
  TTF_Font* Get(FontId id, int pixelSize, int outline) {
    if (!ttfReady || !Loaded(id)) return nullptr;
    // Clamped before the key is built, so out-of-range requests share the font of the nearest
    // limit and the fields of the key cannot overlap. The face takes the low 8 bits, the size
    // starts at bit 8 and the outline at bit 20.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    uint64_t key =
        static_cast<uint64_t>(id) | static_cast<uint64_t>(pixelSize) << 8 | static_cast<uint64_t>(outline) << 20;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    // The stream points at the bytes without copying them. The 1 passed to TTF_OpenFontRW hands
    // the stream over to be closed by SDL_ttf.
    SDL_RWops* rw = SDL_RWFromConstMem(data[id].data(), static_cast<int>(data[id].size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
      GfxLogError(fmt::format("cannot open font {} at {} px: {}", kFaces[id].name, pixelSize, TTF_GetError()));
      return nullptr;
    }
    // Light hinting keeps shapes true when a glyph is drawn at a different size than it was measured at.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts.emplace(key, font);
    return font;
  }
};

FontLibrary::FontLibrary(const std::string& assetsDir) : impl_(std::make_unique<Impl>()) {
  // On failure nothing is loaded: Complete is false, FontFor gives -1 and the metrics calls give
  // nullopt.
  if (TTF_Init() != 0) {
    GfxLogError(fmt::format("cannot start the font engine: {}", TTF_GetError()));
    return;
  }
  impl_->ttfReady = true;
  for (size_t i = 0; i < kFaces.size(); ++i) {
    std::string path = fmt::format("{}/fonts/{}", assetsDir, kFaces[i].file);
    // In one read: the fallback face is megabytes, too many to take a character at a time at start-up.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
      // Opening at the end makes tellg the file size; a failed tellg gives -1, which counts as 0.
      impl_->data[i].resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
      in.seekg(0);
      // A partial read is dropped, so Loaded holds only for a whole file.
      if (!in.read(impl_->data[i].data(), static_cast<std::streamsize>(impl_->data[i].size()))) impl_->data[i].clear();
    }
    if (impl_->data[i].empty()) GfxLogError(fmt::format("missing font {}", path));
  }
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Complete() const { return impl_->Loaded(kChains[0][0]) && impl_->Loaded(kChains[1][0]); }

// Falls back to the next face when the first is absent, so a missing bold file still gives lines a
// height.
FontId FontLibrary::Primary(FontWeight weight) const {
  for (FontId id : kChains[static_cast<int>(weight)]) {
    if (impl_->Loaded(id)) return id;
  }
  return -1;
}

FontId FontLibrary::FontFor(FontWeight weight, char32_t cp) {
  // The weight sits in the lowest bit: 'A' (65) in Bold has key 131.
  uint64_t key = static_cast<uint64_t>(cp) << 1 | static_cast<uint64_t>(weight);
  if (auto it = impl_->fallback.find(key); it != impl_->fallback.end()) return it->second;
  FontId found = -1;
  for (FontId id : kChains[static_cast<int>(weight)]) {
    // Whether a face has a character does not depend on its size, so one fixed size serves for the
    // lookup.
    TTF_Font* font = impl_->Get(id, 32, 0);
    if (font && TTF_GlyphIsProvided32(font, cp)) {
      found = id;
      break;
    }
  }
  // The cache is kept per weight but this set per character, so one missing in both weights is
  // reported once.
  if (found < 0 && impl_->reportedMissing.insert(cp).second) {
    // Once per character, and no error: the text shows a stand-in (text from outside may hold anything).
    GfxLogWarning(fmt::format("no font has U+{:04X}; a stand-in is drawn", static_cast<uint32_t>(cp)));
  }
  // A miss is cached as -1 too, so the chain is not searched again.
  impl_->fallback.emplace(key, found);
  return found;
}

std::optional<FontLibrary::LineMetrics> FontLibrary::Line(FontId id, int pixelSize) {
  TTF_Font* font = impl_->Get(id, pixelSize, 0);
  if (!font) return std::nullopt;
  return LineMetrics{TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

std::optional<FontLibrary::GlyphMetrics> FontLibrary::Glyph(FontId id, int pixelSize, char32_t cp) {
  TTF_Font* font = impl_->Get(id, pixelSize, 0);
  GlyphMetrics m;
  if (!font || TTF_GlyphMetrics32(font, cp, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) return std::nullopt;
  return m;
}

int FontLibrary::Kerning(FontId id, int pixelSize, char32_t previous, char32_t cp) {
  TTF_Font* font = impl_->Get(id, pixelSize, 0);
  if (!font) return 0;
  // Kerning may pull a pair together by at most the pixel size: -40 at 32 px becomes -32.
  return std::max(TTF_GetFontKerningSizeGlyphs32(font, previous, cp), -pixelSize);
}

// Renders the glyph in white, trims it to its inked box and keeps only the alpha. Returns nullopt
// on failure, but an empty bitmap when there is nothing to draw, so callers must tell the two
// apart. Blur is limited by the same maximum as the outline.
std::optional<FontLibrary::GlyphBitmap> FontLibrary::Rasterize(FontId id, int pixelSize, char32_t cp, int outline,
                                                               int blur) {
  outline = std::clamp(outline, 0, kMaxOutline);
  blur = std::clamp(blur, 0, kMaxOutline);
  // The plain face supplies the ascent and metrics, the outlined one the pixels. With no outline
  // both are the same cached font.
  TTF_Font* plain = impl_->Get(id, pixelSize, 0);
  TTF_Font* font = impl_->Get(id, pixelSize, outline);
  auto metrics = Glyph(id, pixelSize, cp);
  if (!plain || !font || !metrics) return std::nullopt;
  GlyphBitmap bitmap;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (!rendered) return bitmap;  // nothing to draw, as for a space
  // This format has alpha in the top 8 bits of each 32-bit pixel, which alphaAt relies on.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return std::nullopt;
  // The surface starts at the pen (or at the glyph's left edge when it hangs left of the pen), widened by the
  // outline, and its top is the plain face's ascent, raised by the outline.
  int originLeft = std::min(0, metrics->minX) - outline;
  int originTop = TTF_FontAscent(plain) + outline;
  // The box starts inside out, so x1 stays below x0 when no pixel has ink and the bitmap keeps its
  // zero size.
  int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
  auto alphaAt = [&](int x, int y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch);
    return static_cast<uint8_t>(row[x] >> 24);
  };
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 >= x0) {
    // Room for both blur passes: a blur of 3 adds 6 on every side, so 10 inked columns become 22.
    int pad = blur * 2;
    bitmap.width = x1 - x0 + 1 + pad * 2;
    bitmap.height = y1 - y0 + 1 + pad * 2;
    bitmap.left = originLeft + x0 - pad;
    // Surface rows count down while top counts up, so empty rows above the ink lower it: an origin
    // of 30 with 4 empty rows gives 26.
    bitmap.top = originTop - y0 + pad;
    bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        bitmap.coverage[(y - y0 + pad) * bitmap.width + (x - x0 + pad)] = alphaAt(x, y);
      }
    }
    if (blur > 0) BoxBlur(bitmap.coverage, bitmap.width, bitmap.height, blur);
  }
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace engine
