/*
 * Text is parsed into styled characters, shaped with font metrics, broken into lines and placed,
 * with y growing downwards from the top of the box. An Attempt shapes and breaks at one size on
 * construction, so it can be asked whether it fits before any glyph is placed. Layout tries the
 * wanted size, then bisects over smaller sizes if shrinking is allowed, and may finally cut the
 * text and add dots. Each trial is a fresh Attempt, so nothing carries over from one size to the
 * next.
 */
#include "engine/gfx/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/rich_text.h"

namespace engine {

namespace {

// Scripts that may break between any two characters without a space; the range from 0xAC00 puts
// Korean syllables among them.
bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// These characters allow a break after them, are dropped at a line's end and produce no glyph.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Closing marks may not start a line and opening marks may not end one.
bool NoBreakBefore(char32_t cp) {
  constexpr std::u32string_view kClosing = U"、。，．！？：；）」』】〉》ー…!?,.:;)]}%";
  return kClosing.find(cp) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t cp) {
  constexpr std::u32string_view kOpening = U"「『（【〈《([{";
  return kOpening.find(cp) != std::u32string_view::npos;
}

// One per parsed character, newlines included, so an index into the items is also the character
// index reported in glyphs and strikes.
struct Item {
  RichChar ch;
  FontId font = -1;
  FontLibrary::GlyphMetrics metrics{};
  float kern = 0.0f;  // towards the previous character, dropped at the start of a line
};

struct Line {
  size_t begin = 0;
  size_t end = 0;  // exclusive, trailing spaces dropped
  float width = 0.0f;
};

// Keeps references to the fonts and the style, so both must outlive it. Shaping has to come before
// breaking, which reads the advances and kerning.
class Attempt {
 public:
  Attempt(FontLibrary& fonts, const std::vector<RichChar>& chars, const TextStyle& style, int size)
      : fonts_(fonts), style_(style), size_(size) {
    Shape(chars);
    BreakLines();
  }

  // A limit of zero or less means unbounded, and the 0.01 absorbs rounding in the summed widths.
  // `measured` receives the full line box even where the height test is relaxed.
  bool Fits(glm::vec2* measured) const {
    glm::vec2 m = Measured();
    if (measured) *measured = m;
    // One line at the smallest size needs only its size in height: its ink lies within that, and the face's
    // line box above and below it (a fifth more) may spill over a box that tight without touching anything.
    const bool oneSmallLine = lines_.size() == 1 && static_cast<float>(size_) <= std::round(style_.minSize);
    // At a smallest size of 10 with a line box 12 high, a box 10 high still counts as fitting.
    const float height = oneSmallLine ? std::min(m.y, static_cast<float>(size_)) : m.y;
    return (style_.maxWidth <= 0.0f || m.x <= style_.maxWidth + 0.01f) &&
           (style_.maxHeight <= 0.0f || height <= style_.maxHeight + 0.01f);
  }

  TextLayout Place() const {
    TextLayout out;
    out.fontSize = static_cast<float>(size_);
    out.lineCount = static_cast<int>(lines_.size());
    out.characterCount = static_cast<int>(items_.size());
    out.fits = Fits(&out.measuredSize);
    out.missing = missing_;
    // An unbounded axis takes the measured size, which leaves no slack in height to align within.
    out.boxSize = {style_.maxWidth > 0.0f ? style_.maxWidth : out.measuredSize.x,
                   style_.maxHeight > 0.0f ? style_.maxHeight : out.measuredSize.y};
    float vAlign = style_.vAlign == TextVAlign::Top ? 0.0f : style_.vAlign == TextVAlign::Middle ? 0.5f : 1.0f;
    float hAlign = style_.hAlign == TextHAlign::Left ? 0.0f : style_.hAlign == TextHAlign::Center ? 0.5f : 1.0f;
    // Text 40 high in a box of 100 starts at 0, 30 or 60. Text taller than its box gives a
    // negative offset, so Middle spills equally above and below.
    float top = (out.boxSize.y - out.measuredSize.y) * vAlign;
    float strikeLift = static_cast<float>(line_.ascent) * 0.3f;
    float strikeHeight = std::max(1.0f, static_cast<float>(size_) * 0.07f);
    for (size_t l = 0; l < lines_.size(); ++l) {
      const Line& line = lines_[l];
      float baseline = top + static_cast<float>(line_.ascent) + static_cast<float>(l) * LineHeight();
      float x = (out.boxSize.x - line.width) * hAlign;
      std::optional<TextStrike> strike;
      for (size_t i = line.begin; i < line.end; ++i) {
        const Item& item = items_[i];
        // Mirrors Advance, so the pen ends exactly at the width that the alignment was computed
        // from.
        if (i > line.begin) x += item.kern;
        float advance = static_cast<float>(item.metrics.advance);
        int charIndex = static_cast<int>(i);
        if (!IsSpace(item.ch.cp)) {
          const auto& m = item.metrics;
          out.glyphs.push_back({
              .pen = {x, baseline},
              .bounds = {x + static_cast<float>(m.minX), baseline - static_cast<float>(m.maxY),
                         static_cast<float>(m.maxX - m.minX), static_cast<float>(m.maxY - m.minY)},
              .advance = advance,
              .cp = item.ch.cp,
              .font = item.font,
              .color = item.ch.color,
              .charIndex = charIndex,
              .line = static_cast<int>(l),
              .visible = style_.visibleCharacters < 0 || charIndex < style_.visibleCharacters,
          });
        }
        // The first struck character fixes the colour of the whole run, even if the text colour
        // changes within it.
        if (item.ch.strike && !strike) {
          strike = TextStrike{{x, baseline - strikeLift - strikeHeight * 0.5f, 0.0f, strikeHeight},
                              item.ch.color,
                              charIndex,
                              charIndex};
        }
        // Only visible characters extend the run, so spaces at its end are not struck, and a run
        // of spaces alone keeps zero width and is dropped below.
        if (item.ch.strike && !IsSpace(item.ch.cp)) {
          strike->rect.w = x + advance - strike->rect.x;
          strike->lastChar = charIndex;
        }
        // Ending the run with the line gives struck text that wraps one rectangle per line.
        if (strike && (!item.ch.strike || i + 1 == line.end)) {
          if (strike->rect.w > 0.0f) out.strikes.push_back(*strike);
          strike.reset();
        }
        x += advance;
      }
    }
    return out;
  }

 private:
  float LineHeight() const { return static_cast<float>(line_.lineSkip) * style_.lineSpacing; }

  glm::vec2 Measured() const {
    float width = 0.0f;
    for (const Line& line : lines_) width = std::max(width, line.width);
    // There is always at least one line, so the subtraction cannot wrap. Spacing counts only
    // between lines: with ascent 16, descent -4 and a line height of 24, one line is 20 high and
    // two are 44.
    float height =
        static_cast<float>(lines_.size() - 1) * LineHeight() + static_cast<float>(line_.ascent - line_.descent);
    return {width, height};
  }

  void Shape(const std::vector<RichChar>& chars) {
    FontId primary = fonts_.Primary(style_.weight);
    auto line = fonts_.Line(primary, size_);
    line_ = line ? *line : FontLibrary::LineMetrics{size_ * 4 / 5, -size_ / 5, size_ * 6 / 5};
    items_.reserve(chars.size());
    for (const RichChar& ch : chars) {
      Item item{.ch = ch};
      // A newline keeps its place in the list without a font, which preserves character indices.
      if (ch.cp != '\n') {
        FontWeight weight = ch.bold ? FontWeight::Bold : style_.weight;
        // A tab is measured as a space but stays a tab in the item, and IsSpace accepts both.
        char32_t cp = ch.cp == '\t' ? U' ' : ch.cp;
        item.font = fonts_.FontFor(weight, cp);
        if (item.font < 0) {
          // Each missing code point is recorded once, as it stood in the text, before the question
          // mark replaces it.
          if (std::find(missing_.begin(), missing_.end(), ch.cp) == missing_.end()) missing_.push_back(ch.cp);
          // A plain question mark of the main face stands in (an emoji in a name someone else chose, say).
          item.font = fonts_.Primary(weight);
          cp = U'?';
          item.ch.cp = cp;
        }
        if (auto m = fonts_.Glyph(item.font, size_, cp)) item.metrics = *m;
        // Kerning needs both glyphs from the same font, and never reaches across a newline.
        if (!items_.empty() && items_.back().font == item.font && items_.back().ch.cp != '\n') {
          item.kern = static_cast<float>(fonts_.Kerning(item.font, size_, items_.back().ch.cp, cp));
        }
      }
      items_.push_back(item);
    }
  }

  // After a space a break is always allowed. Otherwise one side must be CJK and the marks must
  // agree: "日本。" may break before 本 but not before 。.
  bool CanBreakBefore(size_t i, size_t lineStart) const {
    if (i <= lineStart) return false;
    char32_t prev = items_[i - 1].ch.cp, cur = items_[i].ch.cp;
    if (IsSpace(prev)) return true;
    return (IsCjk(cur) || IsCjk(prev)) && !NoBreakBefore(cur) && !NoBreakAfter(prev);
  }

  float Advance(size_t i, size_t lineStart) const {
    return static_cast<float>(items_[i].metrics.advance) + (i > lineStart ? items_[i].kern : 0.0f);
  }

  // Trailing spaces go before the width is summed, so they do not shift centred or right-aligned
  // lines. A line of spaces alone becomes empty but still counts in the height.
  void EndLine(size_t begin, size_t end) {
    while (end > begin && IsSpace(items_[end - 1].ch.cp)) --end;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += Advance(i, begin);
    lines_.push_back({begin, end, width});
  }

  void BreakLines() {
    bool wrap = style_.wrap && style_.maxWidth > 0.0f;
    // lastBreak equal to lineStart means that no place to break has been found on this line yet.
    size_t lineStart = 0, lastBreak = 0;
    float x = 0.0f;
    for (size_t i = 0; i < items_.size(); ++i) {
      char32_t cp = items_[i].ch.cp;
      if (cp == '\n') {
        EndLine(lineStart, i);
        lineStart = lastBreak = i + 1;
        x = 0.0f;
        continue;
      }
      if (CanBreakBefore(i, lineStart)) lastBreak = i;
      // Spaces never overflow; they hang over the edge and are trimmed. Requiring i > lineStart
      // gives every wrapped line at least one character, even one wider than the box.
      bool overflow = wrap && !IsSpace(cp) && i > lineStart && x + Advance(i, lineStart) > style_.maxWidth + 0.01f;
      if (overflow) {
        // Without a break place the word itself is cut at i. With unit advances and width 5, "ab
        // cdef" overflows at 'e', breaks at 'c' and carries "cd" over.
        size_t next = lastBreak > lineStart ? lastBreak : i;
        EndLine(lineStart, next);
        lineStart = lastBreak = next;
        while (lineStart < i && IsSpace(items_[lineStart].ch.cp)) ++lineStart;
        x = 0.0f;
        // The carried characters are summed anew because the one now first on the line loses its
        // kerning.
        for (size_t k = lineStart; k < i; ++k) x += Advance(k, lineStart);
      }
      x += Advance(i, lineStart);
    }
    // Runs even for empty text, or text ending in a newline, which yields an empty last line.
    EndLine(lineStart, items_.size());
  }

  FontLibrary& fonts_;
  const TextStyle& style_;
  int size_;
  FontLibrary::LineMetrics line_{};
  std::vector<Item> items_;
  std::vector<Line> lines_;
  std::vector<char32_t> missing_;
};

}  // namespace

TextLayout TextLayouter::Layout(std::string_view text, const TextStyle& style) {
  std::vector<RichChar> chars = ParseRichText(text, style.color, style.richText);
  int size = std::clamp(static_cast<int>(std::lround(style.size)), 1, 512);
  Attempt full(fonts_, chars, style, size);
  if (full.Fits(nullptr)) return full.Place();
  if (!style.shrinkToFit) return style.ellipsis ? Ellipsize(chars, style, size) : full.Place();
  // Capped at the wanted size, so a larger minimum leaves the search range empty instead of
  // growing the text.
  int minSize = std::clamp(static_cast<int>(std::lround(style.minSize)), 1, size);
  // Fitting is monotonic in the size for all practical text, so the largest fitting size is a bisection away.
  int lo = minSize, hi = size - 1, best = -1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (Attempt(fonts_, chars, style, mid).Fits(nullptr)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (best > 0) return Attempt(fonts_, chars, style, best).Place();
  // Nothing fitted: the text is cut at the smallest size, or placed there overflowing with `fits`
  // false.
  return style.ellipsis ? Ellipsize(chars, style, minSize) : Attempt(fonts_, chars, style, minSize).Place();
}

TextLayout TextLayouter::Ellipsize(const std::vector<RichChar>& chars, const TextStyle& style, int size) {
  // Only the width is cut for: a line a little taller than its box still reads whole.
  TextStyle wide = style;
  // Lifts the height limit for the trials only; the final placement uses the caller's style, so
  // alignment and `fits` still respect the real height.
  wide.maxHeight = 0;
  if (Attempt(fonts_, chars, wide, size).Fits(nullptr)) return Attempt(fonts_, chars, style, size).Place();
  // The longest head of the text that fits with three dots after it; the dots alone when none does.
  auto cut = [&](size_t keep) {
    std::vector<RichChar> head(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(keep));
    while (!head.empty() && head.back().cp == ' ') head.pop_back();
    // The dots take colour, bold and strike from the last character kept, or from the first when
    // none is; empty text gives them the default style.
    RichChar dot = chars.empty() ? RichChar{} : chars[keep > 0 ? keep - 1 : 0];
    dot.cp = '.';
    head.insert(head.end(), 3, dot);
    return head;
  };
  size_t lo = 0, hi = chars.size(), best = 0;
  while (lo <= hi) {
    const size_t mid = (lo + hi) / 2;
    if (Attempt(fonts_, cut(mid), wide, size).Fits(nullptr)) {
      best = mid;
      lo = mid + 1;
    } else {
      // The indices are unsigned, so mid - 1 at zero would wrap to a huge value and keep the loop
      // running.
      if (mid == 0) break;
      hi = mid - 1;
    }
  }
  return Attempt(fonts_, cut(best), style, size).Place();
}

}  // namespace engine
