// Draws a small frame with SDL's offscreen driver and checks pixels at known spots. The software rasteriser is
// slow, so the frames are tiny and few.

#include <filesystem>
#include <variant>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/gfx/atlas_texture.h"
#include "engine/gfx/font_library.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_files.h"
#include "engine/gfx/window.h"
#include "gfx_test_assets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// 16x16: a 4-pixel green ring around a red left half and a blue right half, so slicing, flips and fills each
// show where they took their texels from.
void WriteSprite(const fs::path& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < 16; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < 16; ++x) {
      bool ring = x < 4 || x >= 12 || y < 4 || y >= 12;
      row[x] = ring ? 0xFF00FF00u : x < 8 ? 0xFF0000FFu : 0xFFFF0000u;  // memory order R, G, B, A
    }
  }
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!test::GfxTestFontsPresent()) FAIL() << "fonts not found under " << test::GfxTestAssets() << "/fonts";
    dir_ = fs::temp_directory_path() / fmt::format("larder-gfx-render-{}", ::getpid());
    fs::create_directories(dir_ / "sprites");
    WriteSprite(dir_ / "sprites" / "ringed.png");
    // 270x480 is 9:16, so the design space is 1080x1920 at a quarter scale.
    auto window = Window::Create({.size = {270, 480}, .vsync = false});
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Window>>(window)) << std::get<std::string>(window);
    window_ = std::move(std::get<0>(window));
    fonts_ = std::make_unique<FontLibrary>(test::GfxTestAssets());
    auto renderer = Renderer::Create(*window_, *fonts_, dir_.string());
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Renderer>>(renderer)) << std::get<std::string>(renderer);
    renderer_ = std::move(std::get<0>(renderer));
  }
  void TearDown() override {
    renderer_.reset();
    window_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Pixel at design coordinates (y up) in the last frame.
  Rgb At(const RgbaImage& image, glm::vec2 design) const {
    glm::vec2 px = window_->DrawableLetterbox().DesignToPixels(design);
    int x = std::clamp(static_cast<int>(px.x), 0, image.width - 1),
        y = std::clamp(static_cast<int>(px.y), 0, image.height - 1);
    const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
  }

  static void ExpectNear(Rgb got, Rgb want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
  }

  fs::path dir_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<Renderer> renderer_;
};

constexpr Rgb kBackground{20, 40, 60};
const glm::mat4 kIdentity(1.0f);

TEST_F(RenderTest, ShapesSpritesClipAndTextInOneBatch) {
  Renderer& r = *renderer_;
  SpriteId sprite = r.FindSprite("ringed");
  ASSERT_TRUE(sprite.Valid());
  EXPECT_EQ(r.SpriteSize(sprite), glm::ivec2(16, 16));
  EXPECT_FALSE(r.FindSprite("no-such-sprite").Valid());
  EXPECT_EQ(SpriteFileSize(dir_.string(), "ringed"), glm::ivec2(16, 16));  // without drawing
  EXPECT_EQ(SpriteFileSize(dir_.string(), "no-such-sprite"), std::nullopt);

  r.BeginFrame(Color::Rgb(0x14283C));
  // A rounded button with a lip: the body is a flat red, the lip a dark green band along the bottom.
  ShapeStyle button = ShapeStyle::Flat(Color::Rgb(0xFF0000), 80.0f);
  button.lip = {60.0f, Color::Rgb(0x006000)};
  r.DrawShape(button, kIdentity, {100, 1500, 400, 300});
  // A vertical gradient, white at the top and black at the bottom, in a circle.
  ShapeStyle circle = ShapeStyle::Gradient(Color::Rgb(0xFFFFFF), Color::Rgb(0x000000));
  circle.kind = ShapeKind::Circle;
  r.DrawShape(circle, kIdentity, {600, 1500, 400, 300});
  // The sprite mirrored, then a radial quarter from the top, clockwise.
  r.DrawSprite(sprite, kIdentity, {100, 1000, 400, 400}, Color{}, {.flipX = true});
  r.DrawSprite(sprite, kIdentity, {600, 1000, 400, 400}, Color{},
               {.fill = SpriteFill::Radial360, .fillAmount = 0.25f, .fillOrigin = FillOrigin::Top});
  // Nine-slice keeps the 4-texel ring 40 units wide; a horizontal fill shows the left half only.
  r.DrawSprite(sprite, kIdentity, {100, 600, 400, 150}, Color{}, {.slice = {4, 4, 4, 4}, .borderScale = 10.0f});
  r.DrawSprite(sprite, kIdentity, {600, 600, 400, 150}, Color{}, {.fill = SpriteFill::Horizontal, .fillAmount = 0.5f});
  // A green bar clipped to its left half.
  r.PushClip(kIdentity, {100, 800, 400, 100});
  r.DrawShape(ShapeStyle::Flat(Color::Rgb(0x00FF00)), kIdentity, {100, 800, 800, 100});
  r.PopClip();
  // Outlined white text.
  TextLayout text = TextLayouter(*fonts_).Layout("HH", {.weight = FontWeight::Bold, .size = 200});
  r.DrawText(text, kIdentity, {100, 300, text.boxSize.x, text.boxSize.y},
             {.outlineWidth = 12.0f, .outlineColor = Color::Rgb(0x000000)});
  r.EndFrame();
  RgbaImage image = r.ReadPixels();
  ASSERT_EQ(image.width, 270);
  ASSERT_EQ(image.height, 480);

  ExpectNear(At(image, {300, 1700}), {255, 0, 0}, 2, "button body");
  ExpectNear(At(image, {300, 1520}), {0, 96, 0}, 2, "button lip");
  ExpectNear(At(image, {104, 1796}), kBackground, 2, "outside the rounded corner");
  Rgb top = At(image, {800, 1760}), bottom = At(image, {800, 1540});
  EXPECT_GT(top.r, 200) << "the gradient is light at the top";
  EXPECT_LT(bottom.r, 60) << "and dark at the bottom";
  ExpectNear(At(image, {604, 1504}), kBackground, 2, "outside the circle");

  ExpectNear(At(image, {240, 1200}), {0, 0, 255}, 3, "flipped: blue on the left");
  ExpectNear(At(image, {360, 1200}), {255, 0, 0}, 3, "flipped: red on the right");
  ExpectNear(At(image, {880, 1280}), {0, 0, 255}, 3, "radial quarter: top right shown");
  ExpectNear(At(image, {700, 1300}), kBackground, 2, "radial quarter: top left hidden");
  ExpectNear(At(image, {700, 1100}), kBackground, 2, "radial quarter: bottom left hidden");

  ExpectNear(At(image, {120, 675}), {0, 255, 0}, 3, "nine-slice: left border");
  ExpectNear(At(image, {180, 675}), {255, 0, 0}, 3, "nine-slice: centre starts right after the border");
  ExpectNear(At(image, {420, 675}), {0, 0, 255}, 3, "nine-slice: centre ends right before the border");
  ExpectNear(At(image, {480, 675}), {0, 255, 0}, 3, "nine-slice: right border");
  ExpectNear(At(image, {740, 675}), {255, 0, 0}, 3, "fill: the left half is shown");
  ExpectNear(At(image, {900, 675}), kBackground, 2, "fill: the right half is not");

  ExpectNear(At(image, {300, 850}), {0, 255, 0}, 2, "inside the clip");
  ExpectNear(At(image, {700, 850}), kBackground, 2, "outside the clip");

  // The text box holds white fill and dark outline, and the outline rings the fill (no white touches the bars).
  int white = 0, dark = 0;
  for (float x = 100; x < 100 + text.boxSize.x; x += 4) {
    for (float y = 300; y < 300 + text.boxSize.y; y += 4) {
      Rgb p = At(image, {x, y});
      white += p.r > 230 && p.g > 230 && p.b > 230;
      dark += p.r < 12 && p.g < 12 && p.b < 12;
    }
  }
  EXPECT_GT(white, 40);
  EXPECT_GT(dark, 40);
  // Everything shares one atlas texture: the shapes draw in one call, the sprites and the text (which overlap
  // nothing drawn between them) in another, and the clip adds its own.
  EXPECT_EQ(r.DrawCalls(), 3);

  fs::path png = dir_ / "frame.png";
  EXPECT_TRUE(r.SavePng(png.string()));
  EXPECT_GT(fs::file_size(png), 100u);
}

TEST_F(RenderTest, ShapesAndSpritesKeepTheirOrderWhereTheyOverlap) {
  Renderer& r = *renderer_;
  SpriteId sprite = r.FindSprite("ringed");
  ASSERT_TRUE(sprite.Valid());
  const Color slate = Color::Rgb(0x3050A0);
  r.BeginFrame(Color::Rgb(0x14283C));
  // Four cards apart from one another, each a panel, a sprite on it and a white square on the sprite.
  for (float x : {100.0f, 350.0f, 600.0f, 850.0f}) {
    r.DrawShape(ShapeStyle::Flat(slate), kIdentity, {x, 800, 200, 200});
    r.DrawSprite(sprite, kIdentity, {x + 50, 850, 100, 100});
    r.DrawShape(ShapeStyle::Flat(Color::Rgb(0xFFFFFF)), kIdentity, {x + 104, 880, 16, 40});
  }
  r.EndFrame();
  RgbaImage image = r.ReadPixels();
  for (float x : {100.0f, 350.0f, 600.0f, 850.0f}) {
    ExpectNear(At(image, {x + 20, 820}), {0x30, 0x50, 0xA0}, 2, "the panel");
    ExpectNear(At(image, {x + 88, 900}), {255, 0, 0}, 3, "the sprite over the panel");
    ExpectNear(At(image, {x + 112, 900}), {255, 255, 255}, 2, "the square over the sprite");
  }
  // Panels, sprites and squares each gather into one call across the cards, not three calls a card.
  EXPECT_EQ(r.DrawCalls(), 3);
}

// Reserving the atlas after a sprite is drawn changes nothing drawn: the frame before and after is the same to
// the pixel, and a sprite first drawn afterwards still shows. The first frame has the two pages a game's first
// frame takes, and a page-sized sprite in the folder makes the whole atlas larger, so its storage is taken anew
// and the drawn sprite and glyphs are placed again.
TEST_F(RenderTest, ReservedAtlasKeepsWhatIsDrawn) {
  Renderer& r = *renderer_;
  ASSERT_TRUE(r.ReserveFirstAtlasPages());
  auto frame = [&](bool second) {
    r.BeginFrame(Color::Rgb(0x14283C));
    r.DrawSprite(r.FindSprite("ringed"), kIdentity, {100, 1000, 400, 400});
    if (second) {
      // Loaded first after the storage is taken anew, it would take the drawn sprite's old place.
      r.DrawSprite(r.FindSprite("whole_page"), kIdentity, {600, 200, 300, 300});
      r.DrawSprite(r.FindSprite("later"), kIdentity, {600, 1000, 400, 400});
    }
    r.DrawText(TextLayouter(*fonts_).Layout("Hg", {.size = 120}), kIdentity, {100, 400, 600, 200});
    r.EndFrame();
    return r.ReadPixels();
  };
  const RgbaImage before = frame(false);
  WriteSprite(dir_ / "sprites" / "later.png");
  {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 2040, 2040, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(page, nullptr);
    SDL_FillRect(page, nullptr, 0xFF808080u);
    ASSERT_EQ(IMG_SavePNG(page, (dir_ / "sprites" / "whole_page.png").c_str()), 0);
    SDL_FreeSurface(page);
  }
  ASSERT_TRUE(r.ReserveAtlas());
  const RgbaImage after = frame(true);
  ASSERT_EQ(before.pixels.size(), after.pixels.size());
  size_t differing = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width / 2; ++x) {
      const size_t at = (static_cast<size_t>(y) * before.width + x) * 4;
      differing += !std::equal(&before.pixels[at], &before.pixels[at] + 4, &after.pixels[at]);
    }
  }
  EXPECT_EQ(differing, 0U);
  ExpectNear(At(after, {750, 1200}), {255, 0, 0}, 2, "the sprite loaded after reserving, red half");
  ExpectNear(At(after, {850, 1200}), {0, 0, 255}, 2, "the sprite loaded after reserving, blue half");
}

// The header's size is the decoded size for every sprite the game ships, and the atlas plan packs them as Add does.
TEST(SpriteFiles, HeaderSizesMatchTheDecodedImagesAndPlanThePages) {
  const std::string assets = test::GfxTestAssets();
  const std::vector<glm::ivec2> sizes = AllSpriteSizes(assets);
  ASSERT_FALSE(sizes.empty());
  size_t checked = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(assets) / "sprites")) {
    if (entry.path().extension() != ".webp" || checked >= 40) continue;
    const auto decoded = SpriteFileSize(assets, entry.path().stem().string());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(ImageHeaderSize(entry.path().string()), decoded) << entry.path();
    ++checked;
  }
  EXPECT_GT(checked, 0U);
  EXPECT_EQ(ImageHeaderSize(assets + "/score.json"), std::nullopt);

  // 256-pixel sprites with their border: seven by seven on a 2048 page.
  struct Case {
    int count;
    glm::ivec2 size;
    int pages;
  };
  for (const Case& c : {Case{0, {256, 256}, 0}, Case{49, {256, 256}, 1}, Case{50, {256, 256}, 2},
                        Case{3, {4000, 10}, 0}, Case{2, {2046, 1000}, 1}, Case{3, {2046, 1000}, 2}}) {
    const std::vector<glm::ivec2> list(static_cast<size_t>(c.count), c.size);
    EXPECT_EQ(AtlasTexture::SpritePagesFor(list), c.pages) << c.count << " of " << c.size.x << "x" << c.size.y;
  }
}

TEST_F(RenderTest, TextStillDrawsAfterGlyphPagesFill) {
  Renderer& r = *renderer_;
  // Two hundred distinct CJK characters rasterised at the largest size overflow the glyph pages, which must then
  // be recycled so that a glyph of that size drawn after them still shows.
  std::string many;
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 200; ++cp) {
    many += static_cast<char>(0xE0 | (cp >> 12));
    many += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (cp & 0x3F));
  }
  TextLayouter layouter(*fonts_);
  TextLayout big = layouter.Layout(many, {.size = 320, .wrap = false});
  TextLayout check = layouter.Layout("H", {.weight = FontWeight::Bold, .size = 320});
  // Four times the design scale makes one layout unit one pixel of this 270x480 window.
  glm::mat4 huge = glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 4.0f, 1.0f));
  Rect box{10, 20, check.boxSize.x, check.boxSize.y};
  for (int frame = 0; frame < 2; ++frame) {
    r.BeginFrame(Color::Rgb(0x14283C));
    r.DrawText(big, huge, {0, 0, big.boxSize.x, big.boxSize.y});
    r.DrawShape(ShapeStyle::Flat(Color::Rgb(0x14283C)), kIdentity, {0, 0, 1080, 1920});
    r.DrawText(check, huge, box, {.outlineWidth = 12.0f, .outlineColor = Color::Rgb(0x000000)});
    r.EndFrame();
    RgbaImage image = r.ReadPixels();
    int white = 0, dark = 0;
    for (float x = box.x; x < box.Right(); x += 2) {
      for (float y = box.y; y < box.Top(); y += 2) {
        Rgb p = At(image, {x * 4, y * 4});
        white += p.r > 230 && p.g > 230 && p.b > 230;
        dark += p.r < 12 && p.g < 12 && p.b < 12;
      }
    }
    EXPECT_GT(white, 400) << "frame " << frame;
    EXPECT_GT(dark, 100) << "frame " << frame;
  }
}

// A first frame's page holds sprites and glyphs alike: glyphs that overflow it go to pages of their own, and their
// recycling never writes over the sprites that share the first page.
TEST_F(RenderTest, TheFirstFramesSharedPageKeepsItsSpritesWhenGlyphsOverflow) {
  Renderer& r = *renderer_;
  ASSERT_TRUE(r.ReserveFirstAtlasPages());
  const Rect place{100, 1000, 400, 400};
  auto sprite = [&] {
    r.BeginFrame(Color::Rgb(0x14283C));
    r.DrawSprite(r.FindSprite("ringed"), kIdentity, place);
    r.EndFrame();
    return r.ReadPixels();
  };
  const RgbaImage before = sprite();
  std::string many;
  for (char32_t cp = 0x4E00; cp < 0x4E00 + 200; ++cp) {
    many += static_cast<char>(0xE0 | (cp >> 12));
    many += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    many += static_cast<char>(0x80 | (cp & 0x3F));
  }
  TextLayout big = TextLayouter(*fonts_).Layout(many, {.size = 320, .wrap = false});
  for (int frame = 0; frame < 3; ++frame) {
    r.BeginFrame(Color::Rgb(0x14283C));
    r.DrawText(big, glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 4.0f, 1.0f)), {0, 0, big.boxSize.x, big.boxSize.y});
    r.EndFrame();
  }
  const RgbaImage after = sprite();
  ASSERT_EQ(before.pixels.size(), after.pixels.size());
  EXPECT_TRUE(before.pixels == after.pixels) << "the sprite on the shared page was written over";
}

TEST_F(RenderTest, ReducedScaleFrameFillsTheViewport) {
  Renderer& r = *renderer_;
  r.BeginFrame(Color::Rgb(0x14283C));
  r.BeginOffscreen(0.5f);
  r.DrawShape(ShapeStyle::Flat(Color::Rgb(0xFFFF00)), kIdentity, {0, 0, 540, 1920});
  r.EndOffscreen();
  r.EndFrame();
  RgbaImage image = r.ReadPixels();
  ExpectNear(At(image, {270, 960}), {255, 255, 0}, 2, "left half drawn at half scale");
  ExpectNear(At(image, {810, 960}), kBackground, 2, "right half keeps the clear colour");
  EXPECT_EQ(r.DrawCalls(), 2);  // the frame, then the stretch
}

// A retained frame draws again only where its quads differ from the last frame's, and gives the same pixels as
// a whole frame: a moved dot half under a clip, a shape gone from the middle of the order and back, a dim over
// everything. A frame like the last draws nothing, until the window asks for a whole one.
TEST_F(RenderTest, RetainedFramesDrawOnlyWhatChangedAndMatchWholeFrames) {
  Renderer& r = *renderer_;
  const SpriteId sprite = r.FindSprite("ringed");
  ASSERT_TRUE(sprite.Valid());
  const TextLayout text = TextLayouter(*fonts_).Layout("Larder", {.weight = FontWeight::Bold, .size = 120});
  struct Scene {
    const char* what;
    float dotX;
    bool banner;
    bool dim;
  };
  auto draw = [&](const Scene& s) {
    r.BeginFrame(Color::Rgb(0x14283C));
    r.DrawShape(ShapeStyle::Flat(Color::Rgb(0x3050A0), 30), kIdentity, {100, 300, 880, 1300});
    r.DrawSprite(sprite, kIdentity, {200, 1200, 300, 300});
    if (s.banner) r.DrawShape(ShapeStyle::Flat(Color::Rgb(0xFFC93C), 40), kIdentity, {150, 900, 780, 160});
    r.DrawText(text, kIdentity, {220, 760, text.boxSize.x, text.boxSize.y}, {.outlineWidth = 6});
    r.PushClip(kIdentity, {100, 300, 880, 300});
    r.DrawShape(ShapeStyle::Flat(Color::Rgb(0xFFFFFF), 50), kIdentity, {s.dotX, 250, 100, 100});
    r.PopClip();
    if (s.dim) r.DrawShape(ShapeStyle::Flat(Color{0, 0, 0, 0.5f}), kIdentity, {0, 0, 1080, 1920});
    r.EndFrame();
    return r.ReadPixels();
  };
  const std::vector<Scene> scenes = {
      {"first", 300, true, false},           {"the same", 300, true, false},
      {"the dot moved", 520, true, false},   {"the banner gone", 520, false, false},
      {"the banner back", 520, true, false}, {"a dim over all", 520, true, true},
      {"the dim gone", 400, true, false},
  };
  // Drawn straight into the window, and each drawn whole into the kept frame: the two targets' blending may
  // round an edge pixel a level apart, nothing more.
  std::vector<RgbaImage> direct, whole;
  for (const Scene& s : scenes) direct.push_back(draw(s));
  r.SetRetained(true);
  for (const Scene& s : scenes) {
    r.Invalidate();
    whole.push_back(draw(s));
  }
  for (size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(scenes[i].what);
    ASSERT_EQ(direct[i].pixels.size(), whole[i].pixels.size());
    int most = 0;
    for (size_t k = 0; k < direct[i].pixels.size(); ++k)
      most = std::max(most, std::abs(direct[i].pixels[k] - whole[i].pixels[k]));
    EXPECT_LE(most, 1);
  }
  // Frame after frame, each drawn only where it changed: the same pixels as drawn whole.
  std::vector<bool> changed;
  const int64_t all = int64_t{whole[0].width} * whole[0].height;
  for (size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(scenes[i].what);
    const RgbaImage kept = draw(scenes[i]);
    changed.push_back(r.FrameChanged());
    // The moved dot costs its own small band, not the screen.
    if (i == 2) EXPECT_LT(r.DrawnPixels(), all / 10);
    EXPECT_TRUE(kept.pixels == whole[i].pixels);
  }
  EXPECT_EQ(changed, (std::vector<bool>{true, false, true, true, true, true, true}));
  draw(scenes.back());
  EXPECT_FALSE(r.FrameChanged());
  r.Invalidate();
  EXPECT_TRUE(draw(scenes.back()).pixels == whole.back().pixels);
  EXPECT_TRUE(r.FrameChanged());
}

TEST_F(RenderTest, LowQualityLeavesOutTheDropShadows) {
  Renderer& r = *renderer_;
  // A white card with a hard black shadow 100 units down, and text with a black shadow as far down.
  ShapeStyle card = ShapeStyle::Flat(Color::Rgb(0xFFFFFF));
  card.shadow = {.color = Color::Rgb(0x000000), .offset = {0, -100}, .softness = 0};
  TextLayout text = TextLayouter(*fonts_).Layout("HH", {.weight = FontWeight::Bold, .size = 200});
  const Rect textBox{100, 300, text.boxSize.x, text.boxSize.y};
  auto frame = [&] {
    r.BeginFrame(Color::Rgb(0x14283C));
    r.DrawShape(card, kIdentity, {100, 1400, 400, 300});
    r.DrawText(text, kIdentity, textBox, {.shadowColor = Color::Rgb(0x000000), .shadowOffset = {0, -150}});
    r.EndFrame();
    return r.ReadPixels();
  };
  auto darkBelowText = [&](const RgbaImage& image) {
    int dark = 0;
    for (float x = textBox.x; x < textBox.Right(); x += 4) {
      for (float y = textBox.y - 150; y < textBox.y; y += 4) {
        const Rgb p = At(image, {x, y});
        dark += p.r < 12 && p.g < 12 && p.b < 12;
      }
    }
    return dark;
  };
  EXPECT_EQ(r.Quality(), 1);
  RgbaImage normal = frame();
  ExpectNear(At(normal, {300, 1350}), {0, 0, 0}, 2, "normal: the card's shadow below it");
  EXPECT_GT(darkBelowText(normal), 40) << "normal: the text's shadow";
  r.SetQuality(0);
  RgbaImage low = frame();
  ExpectNear(At(low, {300, 1550}), {255, 255, 255}, 2, "low: the card itself");
  ExpectNear(At(low, {300, 1350}), kBackground, 2, "low: no shadow");
  EXPECT_EQ(darkBelowText(low), 0) << "low: no text shadow";
  r.SetQuality(7);
  EXPECT_EQ(r.Quality(), 1) << "levels above 1 are normal";
}

}  // namespace
}  // namespace engine
