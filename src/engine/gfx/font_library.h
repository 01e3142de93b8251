// The game's fonts (Fredoka SemiBold and Bold, then WenQuanYi Micro Hei for Chinese, Japanese and Korean) with
// per-code-point fallback, metrics and glyph rasterisation to coverage bitmaps. It needs no GL context, so text is
// measured and wrapped the same whether or not anything is drawn. The application owns one and lends it out.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class FontWeight : uint8_t { Regular, Bold };

// Index of a face in the library; -1 is none.
using FontId = int;

class FontLibrary {
 public:
  // Reads <assetsDir>/fonts/fredoka_semibold.ttf, fredoka_bold.ttf and wqy_microhei.ttc. A missing file is logged
  // and left out of the chains.
  explicit FontLibrary(const std::string& assetsDir);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // True when the primary face of each weight is loaded.
  bool Complete() const;

  struct LineMetrics {
    int ascent = 0;   // above the baseline, positive
    int descent = 0;  // below the baseline, negative
    int lineSkip = 0;
  };
  struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;  // y up from the baseline
    int advance = 0;
  };
  // A coverage bitmap, rows top down; (left, top) is its top-left corner from the pen on the baseline, y up.
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
  };

  // The first face of the weight's chain that has `cp`, or -1 (logged once per code point).
  FontId FontFor(FontWeight weight, char32_t cp);
  // The chain's first face, whose line metrics set the lines of a layout.
  FontId Primary(FontWeight weight) const;
  std::optional<LineMetrics> Line(FontId id, int pixelSize);
  std::optional<GlyphMetrics> Glyph(FontId id, int pixelSize, char32_t cp);
  int Kerning(FontId id, int pixelSize, char32_t previous, char32_t cp);
  // `outline` widens the glyph by that many pixels; `blur` softens the result (for shadows).
  std::optional<GlyphBitmap> Rasterize(FontId id, int pixelSize, char32_t cp, int outline, int blur);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
