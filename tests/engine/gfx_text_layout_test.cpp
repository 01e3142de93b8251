#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/gfx/text_layout.h"
#include "engine/log.h"
#include "gfx_test_assets.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (test::GfxTestFontsPresent()) fonts_ = new FontLibrary(test::GfxTestAssets());
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  void SetUp() override {
    if (!fonts_) FAIL() << "fonts not found under " << test::GfxTestAssets() << "/fonts (set LARDER_ASSETS)";
  }

  TextLayout Lay(std::string_view text, TextStyle style) { return TextLayouter(*fonts_).Layout(text, style); }

  static std::u32string LineText(const TextLayout& layout, int line) {
    std::u32string out;
    for (const LaidGlyph& g : layout.glyphs) {
      if (g.line == line) out += g.cp;
    }
    return out;
  }

  static float LineRight(const TextLayout& layout, int line) {
    float right = 0.0f;
    for (const LaidGlyph& g : layout.glyphs) {
      if (g.line == line) right = std::max(right, g.pen.x + g.advance);
    }
    return right;
  }

  static inline FontLibrary* fonts_ = nullptr;
};

TEST_F(TextLayoutTest, WordWrapKeepsWordsWhole) {
  TextStyle style{.size = 40, .maxWidth = 300, .hAlign = TextHAlign::Left};
  TextLayout layout = Lay("the quick brown fox jumps over the lazy dog", style);
  ASSERT_GT(layout.lineCount, 2);
  EXPECT_TRUE(layout.fits);
  std::map<int, std::u32string> words;
  for (int line = 0; line < layout.lineCount; ++line) {
    EXPECT_LE(LineRight(layout, line), 300.01f) << "line " << line;
    std::u32string text = LineText(layout, line);
    EXPECT_FALSE(text.empty());
    words[line] = text;
  }
  // Spaces take no glyph, so the lines joined give the letters in order, and no line ends mid-word: every line
  // break in the original falls on a space.
  std::u32string joined;
  for (auto& [line, text] : words) joined += text;
  EXPECT_EQ(joined, U"thequickbrownfoxjumpsoverthelazydog");
  for (int line = 0; line + 1 < layout.lineCount; ++line) {
    auto last = std::find_if(layout.glyphs.rbegin(), layout.glyphs.rend(), [&](auto& g) { return g.line == line; });
    auto next = std::find_if(layout.glyphs.begin(), layout.glyphs.end(), [&](auto& g) { return g.line == line + 1; });
    EXPECT_EQ(next->charIndex, last->charIndex + 2) << "a single space separates line " << line << " from the next";
  }
}

TEST_F(TextLayoutTest, WrapEdgeCases) {
  // A word wider than the box breaks between letters rather than overflowing.
  TextLayout longWord = Lay("Supercalifragilistic", {.size = 40, .maxWidth = 150, .hAlign = TextHAlign::Left});
  EXPECT_GT(longWord.lineCount, 1);
  for (int line = 0; line < longWord.lineCount; ++line) EXPECT_LE(LineRight(longWord, line), 150.01f);
  // Explicit breaks always count, wrapping or not.
  EXPECT_EQ(Lay("one\ntwo\n\nfour", {.size = 40, .wrap = false}).lineCount, 4);
  // Without wrap a long line stays one line and is reported as not fitting.
  TextLayout unwrapped = Lay("a line far too long for the box", {.size = 40, .maxWidth = 100, .wrap = false});
  EXPECT_EQ(unwrapped.lineCount, 1);
  EXPECT_FALSE(unwrapped.fits);
  EXPECT_EQ(Lay("", {.size = 40}).glyphs.size(), 0u);
}

TEST_F(TextLayoutTest, CjkFallsBackAndWrapsPerCharacter) {
  FontId latin = fonts_->Primary(FontWeight::Regular);
  for (std::string_view text : {"中文", "日本語", "한국어"}) {
    TextLayout layout = Lay(text, {.size = 40});
    EXPECT_TRUE(layout.missing.empty()) << text;
    ASSERT_FALSE(layout.glyphs.empty());
    for (const LaidGlyph& g : layout.glyphs) {
      EXPECT_GE(g.font, 0);
      EXPECT_NE(g.font, latin) << text << " should come from the fallback face";
      EXPECT_GT(g.advance, 0.0f);
    }
  }
  // Digits and Latin letters in a CJK string keep the primary face.
  TextLayout mixed = Lay("Lv中", {.size = 40});
  EXPECT_EQ(mixed.glyphs[0].font, latin);
  EXPECT_NE(mixed.glyphs[2].font, latin);

  TextLayout wrapped = Lay("中文日本語한국어中文日本語", {.size = 40, .maxWidth = 130, .hAlign = TextHAlign::Left});
  EXPECT_GE(wrapped.lineCount, 4);
  for (int line = 0; line < wrapped.lineCount; ++line) EXPECT_LE(LineRight(wrapped, line), 130.01f);
  // A closing mark does not start a line: it takes the character before it along.
  TextLayout marks = Lay("中文中文。", {.size = 40, .maxWidth = 165, .hAlign = TextHAlign::Left});
  ASSERT_EQ(marks.lineCount, 2);
  EXPECT_EQ(LineText(marks, 1), U"文。");
}

TEST_F(TextLayoutTest, MissingCodePointIsReportedAndDrawnAsAPlainStandIn) {
  Log::ClearErrors();
  // A name from outside with a character no face has, laid out again and again as a list redraws.
  for (int i = 0; i < 3; ++i) {
    TextLayout layout = Lay("a\U0010FFFDb", {.size = 40});
    ASSERT_EQ(layout.missing.size(), 1u);
    EXPECT_EQ(layout.missing[0], U'\U0010FFFD');
    ASSERT_EQ(layout.glyphs.size(), 3u);  // laid out, not dropped
    EXPECT_EQ(layout.glyphs[1].cp, U'?');
    EXPECT_EQ(layout.glyphs[1].font, layout.glyphs[0].font) << "in the main face";
  }
  EXPECT_EQ(fonts_->FontFor(FontWeight::Regular, U'\U0010FFFD'), -1);
  EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(TextLayoutTest, ShrinkToFit) {
  TextStyle style{.size = 80, .maxWidth = 300, .maxHeight = 60, .shrinkToFit = true, .minSize = 10};
  TextLayout layout = Lay("Select boosters", style);
  EXPECT_TRUE(layout.fits);
  EXPECT_LT(layout.fontSize, 80.0f);
  EXPECT_GE(layout.fontSize, 10.0f);
  EXPECT_LE(layout.measuredSize.x, 300.01f);
  EXPECT_LE(layout.measuredSize.y, 60.01f);
  // It picks the largest size that fits: one more would not.
  TextStyle larger = style;
  larger.size = layout.fontSize + 1;
  larger.shrinkToFit = false;
  EXPECT_FALSE(Lay("Select boosters", larger).fits);

  // Text that fits keeps its size; text that cannot fit stops at the minimum and says so.
  EXPECT_EQ(Lay("Play", {.size = 50, .maxWidth = 400, .maxHeight = 100, .shrinkToFit = true}).fontSize, 50.0f);
  TextLayout hopeless = Lay("far too much text for a tiny box",
                            {.size = 60, .maxWidth = 40, .maxHeight = 20, .shrinkToFit = true, .minSize = 30});
  EXPECT_EQ(hopeless.fontSize, 30.0f);
  EXPECT_FALSE(hopeless.fits);

  // A line at the smallest size needs its size in height, not its face's taller line box; two lines or a box
  // lower than the size still do not fit.
  const TextStyle tight{.size = 30, .maxWidth = 200, .maxHeight = 34, .shrinkToFit = true, .minSize = 30};
  ASSERT_GT(Lay("x120", {.size = 30}).measuredSize.y, 34.0f);
  EXPECT_TRUE(Lay("x120", tight).fits);
  TextStyle lower = tight;
  lower.maxHeight = 28;
  EXPECT_FALSE(Lay("x120", lower).fits);
  TextStyle narrow = tight;
  narrow.maxWidth = 90;
  narrow.maxHeight = 60;
  EXPECT_FALSE(Lay("Win stars today", narrow).fits);
}

// A name too long for its cell, even at the smallest size, ends in three dots and fits; one that fits is left
// whole, and a box too small for anything shows the dots alone.
TEST_F(TextLayoutTest, EllipsisCutsWhatCannotFit) {
  const TextStyle cell{.size = 40,
                       .maxWidth = 180,
                       .maxHeight = 50,
                       .wrap = false,
                       .shrinkToFit = true,
                       .minSize = 30,
                       .ellipsis = true};
  TextLayout cut = Lay("Player_Graytuwood_the_Second", cell);
  EXPECT_TRUE(cut.fits);
  const std::u32string shown = LineText(cut, 0);
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown.substr(shown.size() - 3), U"...");
  EXPECT_EQ(shown.substr(0, 3), U"Pla");
  EXPECT_EQ(LineText(Lay("Maple", cell), 0), U"Maple");
  TextStyle low = cell;
  low.maxHeight = 20;
  EXPECT_EQ(LineText(Lay("Maple", low), 0), U"Maple") << "a box too low for the line cuts nothing";
  TextStyle tiny = cell;
  tiny.maxWidth = 1;
  EXPECT_EQ(LineText(Lay("Maple", tiny), 0), U"...");
}

TEST_F(TextLayoutTest, RichTextTags) {
  TextLayout layout = Lay("<color=#FF0000>R</color><color=#00FF0080>G</color><color=blue>B</color><b>W</b><s>x y</s>z",
                          {.size = 40, .color = Color::Rgb(0x123456)});
  ASSERT_EQ(layout.glyphs.size(), 7u);
  EXPECT_EQ(layout.glyphs[0].color, Color::Rgb(0xFF0000));
  EXPECT_NEAR(layout.glyphs[1].color.g, 1.0f, 1e-6f);
  EXPECT_NEAR(layout.glyphs[1].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(layout.glyphs[2].color, *Color::FromName("blue"));
  EXPECT_EQ(layout.glyphs[3].font, fonts_->Primary(FontWeight::Bold));
  EXPECT_EQ(layout.glyphs[4].font, fonts_->Primary(FontWeight::Regular));
  EXPECT_EQ(layout.glyphs[6].color, Color::Rgb(0x123456));
  ASSERT_EQ(layout.strikes.size(), 1u);
  EXPECT_EQ(layout.strikes[0].firstChar, 4);
  EXPECT_EQ(layout.strikes[0].lastChar, 6);
  EXPECT_NEAR(layout.strikes[0].rect.x, layout.glyphs[4].pen.x, 0.01f);
  EXPECT_NEAR(layout.strikes[0].rect.Right(), layout.glyphs[5].pen.x + layout.glyphs[5].advance, 0.01f);

  // What is not one of our tags is text, as written.
  struct Literal {
    std::string_view text;
    std::u32string shown;
  };
  for (const Literal& c : {Literal{"<u>a</u>", U"<u>a</u>"}, Literal{"</color>a", U"</color>a"},
                           Literal{"<color=nope>a", U"<color=nope>a"}, Literal{"<color=#12>a", U"<color=#12>a"},
                           Literal{"a<b", U"a<b"}, Literal{"x</b>", U"x</b>"}}) {
    EXPECT_EQ(LineText(Lay(c.text, {.size = 40, .wrap = false}), 0), c.shown) << c.text;
  }
  EXPECT_EQ(LineText(Lay("<b>a</b>", {.size = 40, .richText = false}), 0), U"<b>a</b>");
}

TEST_F(TextLayoutTest, AlignmentAndReveal) {
  TextStyle style{
      .size = 40, .maxWidth = 400, .maxHeight = 200, .hAlign = TextHAlign::Right, .vAlign = TextVAlign::Bottom};
  TextLayout right = Lay("Play", style);
  EXPECT_NEAR(LineRight(right, 0), 400.0f, 0.01f);
  EXPECT_NEAR(right.boxSize.y, 200.0f, 0.01f);
  EXPECT_GT(right.glyphs[0].pen.y, 150.0f);  // the baseline sits near the bottom of the box, y down
  style.hAlign = TextHAlign::Center;
  style.vAlign = TextVAlign::Middle;
  TextLayout center = Lay("Play", style);
  EXPECT_NEAR(center.glyphs[0].pen.x, 400.0f - LineRight(center, 0), 0.01f);

  style.visibleCharacters = 2;
  TextLayout reveal = Lay("Play", style);
  ASSERT_EQ(reveal.glyphs.size(), center.glyphs.size());
  for (size_t i = 0; i < reveal.glyphs.size(); ++i) {
    EXPECT_EQ(reveal.glyphs[i].visible, i < 2);
    EXPECT_EQ(reveal.glyphs[i].pen, center.glyphs[i].pen) << "revealing must not move what is shown";
  }
}

TEST_F(TextLayoutTest, InvalidUtf8BecomesReplacementCharacters) {
  TextLayout layout = Lay("a\xC3\x28z\xF0\x9F", {.size = 40});
  std::u32string text = LineText(layout, 0);
  EXPECT_EQ(text, U"a\uFFFD(z\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
