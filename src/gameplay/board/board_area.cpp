/*
 * Fits a board into the band the HUD leaves free and checks the result. LensFor works out the
 * camera's half heights for the two reference screens; Zoom turns them into a scale for a given
 * height, and the camera position, the free area and the final check all rest on that scale.
 */
#include "gameplay/board/board_area.h"

#include <algorithm>

#include <fmt/format.h>

namespace larder {

BoardArea::Lens BoardArea::LensFor(const Box& board, float lift) {
  Lens lens;
  lens.camPos = {(board.left + board.right) / 2, (board.bottom + board.top) / 2, -500};
  lens.lift = lift;
  auto zoomAt = [&](float h) {
    const float band = h - kTopReserve - kBottomReserve - lift;
    // The floor of 1 keeps small boards from being magnified. At height 1920 without lift the band
    // is 1340, so a board 2010 high needs a zoom of 1.5.
    return std::max({1.0f, board.Height() / band, board.Width() / (kWidth - 2 * kSideMargin)});
  };
  lens.oSize1920 = kHeights[0] / 2 * zoomAt(kHeights[0]);
  lens.oSize2340 = kHeights[1] / 2 * zoomAt(kHeights[1]);
  return lens;
}

float BoardArea::Zoom(const Lens& lens, float h) {
  const float t = std::clamp((h - kHeights[0]) / (kHeights[1] - kHeights[0]), 0.0f, 1.0f);
  const float size = h < kHeights[0] ? lens.oSize2340 : lens.oSize1920 + (lens.oSize2340 - lens.oSize1920) * t;
  return size / (h / 2);
}

glm::vec3 BoardArea::CameraAt(const Lens& lens, float h) {
  // Lowering the camera raises the board on screen: a lift of 100 at zoom 1.5 moves it by 75 world
  // units, which centres the board in the raised band.
  return lens.camPos - glm::vec3(0, Zoom(lens, h) * lens.lift / 2, 0);
}

BoardArea::Box BoardArea::FreeArea(const Lens& lens, float h) {
  const float k = Zoom(lens, h);
  const float y = CameraAt(lens, h).y;
  return {lens.camPos.x - k * (kWidth / 2 - kSideMargin), lens.camPos.x + k * (kWidth / 2 - kSideMargin),
          y + k * (-h / 2 + kBottomReserve + lens.lift), y + k * (h / 2 - kTopReserve)};
}

std::string BoardArea::Problem(const Lens& lens, const Box& board, float slotWidth) {
  constexpr float kSlack = 0.5f;
  for (float h : kHeights) {
    const Box free = FreeArea(lens, h);
    if (board.left < free.left - kSlack || board.right > free.right + kSlack || board.bottom < free.bottom - kSlack ||
        board.top > free.top + kSlack) {
      return fmt::format("at 1080x{} the board ({:.0f}..{:.0f} high) leaves the free band ({:.0f}..{:.0f})", h,
                         board.bottom, board.top, free.bottom, free.top);
    }
    // A slot 120 wide at zoom 1.5 is drawn 80 wide and fails.
    if (const float drawn = slotWidth / Zoom(lens, h); drawn < kMinGoods) {
      return fmt::format("at 1080x{} a goods is {:.0f} units wide, below {:.0f}", h, drawn, kMinGoods);
    }
  }
  return "";
}

}  // namespace larder
