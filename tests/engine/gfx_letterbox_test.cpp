/*
 * Checks the mapping between window pixels, y down, and a design space 1080 units wide, y up. A
 * table of window sizes runs through one parameterised test, which compares design height and
 * viewport, then maps two opposite corners. Separate tests cover the way back from pixels, points
 * in the bars and a window of zero size.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/gfx/letterbox.h"

namespace engine {
namespace {

struct FitCase {
  glm::ivec2 window;
  // 1080 times window height over width, held between 1920 and 2340: 600x1200 gives 2160, but
  // 1000x1000 gets 1920 and bars.
  float designHeight;
  Rect viewport;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, DesignHeightAndBars) {
  const FitCase& c = GetParam();
  Letterbox box = Letterbox::Fit(c.window);
  EXPECT_FLOAT_EQ(box.DesignSize().x, 1080.0f);
  EXPECT_NEAR(box.DesignSize().y, c.designHeight, 0.01f);
  EXPECT_EQ(box.Viewport(), c.viewport);
  // The corners of the design space land on the viewport's corners.
  glm::vec2 topLeft = box.DesignToPixels({0.0f, box.DesignSize().y});
  glm::vec2 bottomRight = box.DesignToPixels({box.DesignSize().x, 0.0f});
  EXPECT_NEAR(topLeft.x, c.viewport.x, 0.01f);
  EXPECT_NEAR(topLeft.y, c.viewport.y, 0.01f);
  EXPECT_NEAR(bottomRight.x, c.viewport.Right(), 0.01f);
  EXPECT_NEAR(bottomRight.y, c.viewport.Top(), 0.01f);
}

// Viewports are whole pixels: at 1000x1000 the width is 1080 * 1000 / 1920 = 562.5, expected as
// 563, which leaves bars of 218 and 219.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         testing::Values(FitCase{{540, 960}, 1920.0f, {0, 0, 540, 960}},        // exactly 9:16
                                         FitCase{{1080, 2340}, 2340.0f, {0, 0, 1080, 2340}},    // tallest
                                         FitCase{{600, 1200}, 2160.0f, {0, 0, 600, 1200}},      // in between
                                         FitCase{{1000, 1000}, 1920.0f, {218, 0, 563, 1000}},   // bars left, right
                                         FitCase{{500, 2000}, 2340.0f, {0, 458, 500, 1083}},    // bars top, bottom
                                         FitCase{{1920, 1080}, 1920.0f, {656, 0, 608, 1080}}),  // landscape
                         [](const testing::TestParamInfo<FitCase>& info) {
                           // Names must be unique in the suite, so two cases cannot share a window
                           // size.
                           return fmt::format("{}x{}", info.param.window.x, info.param.window.y);
                         });

TEST(Letterbox, PixelsAndDesignRoundTripWithYUp) {
  Letterbox box = Letterbox::Fit({1000, 1000});
  for (glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{540, 960}, glm::vec2{1080, 1920}, glm::vec2{17.5f, 1333}}) {
    glm::vec2 back = box.PixelsToDesign(box.DesignToPixels(p));
    EXPECT_NEAR(back.x, p.x, 0.01f);
    EXPECT_NEAR(back.y, p.y, 0.01f);
  }
  // Up on screen is up in design units, and a point in a bar is outside the design space.
  EXPECT_GT(box.PixelsToDesign({500, 100}).y, box.PixelsToDesign({500, 900}).y);
  // The viewport spans x from 218 to 781 here.
  EXPECT_LT(box.PixelsToDesign({100, 500}).x, 0.0f);
  EXPECT_GT(box.PixelsToDesign({900, 500}).x, 1080.0f);
}

TEST(Letterbox, EmptyWindowMapsNothing) {
  Letterbox box = Letterbox::Fit({0, 0});
  EXPECT_EQ(box.Scale(), 0.0f);
  // Dividing by the zero scale would give infinity or NaN instead.
  EXPECT_EQ(box.PixelsToDesign({10, 10}), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
