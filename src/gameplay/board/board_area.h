// Where a board may stand on the screen: the rules every layout is placed and checked by. The level HUD holds the
// top of the screen (level, clock, pause, combo bar) and the bottom (the booster tray, with the banner strip inside
// it); the board keeps to the band between them at every screen height from 1920 to 2340, and zooms out no further
// than a goods stays large enough to grab. While a banner shows, the tray stands on top of it and the band's bottom
// rises with it: a lens fitted with that lift keeps the whole board above the raised tray. Plain values and
// functions, owned by nobody.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

namespace larder {

struct BoardArea {
  static constexpr float kWidth = 1080;
  static constexpr std::array<float, 2> kHeights{1920, 2340};
  // Design units kept free above and below the board; the same at both ends, so one camera height serves every
  // screen height.
  static constexpr float kTopReserve = 290;
  static constexpr float kBottomReserve = 290;
  static constexpr float kSideMargin = 16;
  // A goods' slot, as drawn, is at least a touch target wide.
  static constexpr float kMinGoods = 96;
  // The tray's foot under its buttons, which the banner may cover: the tray rises by the banner's height less
  // this, and the board's band with it, so the tallest boards keep a little more room.
  static constexpr float kBannerTuck = 40;
  // How far the banner of `covered` design units raises the tray and the band's bottom.
  static float TrayLift(float covered) { return covered > kBannerTuck ? covered - kBannerTuck : 0.0f; }

  struct Box {
    float left = 0, right = 0, bottom = 0, top = 0;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
  };
  // The level object's camera: the board's centre, the half heights it sees at 1920 and 2340, and the design units
  // added to the bottom reserve (the board's centre then stands half that above the screen's centre).
  struct Lens {
    glm::vec3 camPos{0, 0, -500};
    float oSize1920 = 960;
    float oSize2340 = 1170;
    float lift = 0;
  };

  // The lens that fits `board` (world units; conveyors counted by their height alone) into the free band, its
  // bottom raised by `lift` design units.
  static Lens LensFor(const Box& board, float lift = 0);
  // Where the camera stands at screen height `h`: the lens's position, lowered for its lift.
  static glm::vec3 CameraAt(const Lens& lens, float h);
  // World units per design unit at screen height `h`, as the camera placement interpolates the lens.
  static float Zoom(const Lens& lens, float h);
  // The camera's half height in world units at screen height `h`.
  static float HalfHeight(const Lens& lens, float h) { return Zoom(lens, h) * h / 2; }
  // The part of the world seen clear of the HUD at screen height `h`.
  static Box FreeArea(const Lens& lens, float h);
  // Empty when `board` with goods slots `slotWidth` wide fits at every screen height; else what is wrong.
  static std::string Problem(const Lens& lens, const Box& board, float slotWidth);
};

}  // namespace larder
