// The colours and sizes of the look: cream panels, brown ink, wood, and the five button tones with their
// darker lips. Everything the kit draws takes its colour from here.
#pragma once

#include "engine/gfx/color.h"

namespace larder::kit {

using engine::Color;

inline constexpr Color kCream = Color::Rgb(0xFFF6E3);
inline constexpr Color kCreamDeep = Color::Rgb(0xFCEFD6);
inline constexpr Color kTray = Color::Rgb(0xF2DDBA);
inline constexpr Color kInk = Color::Rgb(0x4A2A17);
inline constexpr Color kInkSoft = Color::Rgb(0x7A4320);
inline constexpr Color kWoodLight = Color::Rgb(0xF2B872);
inline constexpr Color kWoodDark = Color::Rgb(0xD98E45);
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
inline constexpr Color kDim{0.16f, 0.08f, 0.18f, 0.55f};
// Behind chest and prize dialogs, which stage their reward in the dark.
inline constexpr Color kDimDark{0.07f, 0.03f, 0.1f, 0.82f};
inline constexpr Color kTipFill{0.22f, 0.12f, 0.06f, 0.88f};
// The band along a board's lower edge that holds its tools.
inline constexpr Color kBoardTray = Color::Rgb(0x24687A);
// The sea of the island race's map.
inline constexpr Color kSea = Color::Rgb(0x5CC8FF);

// What a control does decides its colour: green goes on, blue frames, orange costs, purple plays a video, red
// closes; grey is locked or unavailable.
enum class Tone { Green, Blue, Orange, Purple, Red, Grey };

struct ToneColors {
  Color top, bottom, lip;
};

constexpr ToneColors ColorsOf(Tone tone) {
  switch (tone) {
    case Tone::Green:
      return {Color::Rgb(0x8BE04A), Color::Rgb(0x4DB528), Color::Rgb(0x2F7F17)};
    case Tone::Blue:
      return {Color::Rgb(0x5CC8FF), Color::Rgb(0x2A92EE), Color::Rgb(0x1A62B0)};
    case Tone::Orange:
      return {Color::Rgb(0xFFC93C), Color::Rgb(0xFF9416), Color::Rgb(0xC46200)};
    case Tone::Purple:
      return {Color::Rgb(0xB58CFF), Color::Rgb(0x8455E8), Color::Rgb(0x5632A8)};
    case Tone::Red:
      return {Color::Rgb(0xFF7A6B), Color::Rgb(0xE8423A), Color::Rgb(0xA82420)};
    case Tone::Grey:
      return {Color::Rgb(0xE2DEDA), Color::Rgb(0xB9B3AE), Color::Rgb(0x8C8580)};
  }
  return {kWhite, kWhite, kInk};
}

// Text is at least 30 units high; a touch target at least 96.
inline constexpr float kMinText = 30;
inline constexpr float kMinTouch = 96;

enum class Size { Small, Medium, Large, Hero };

constexpr float PixelsOf(Size size) {
  switch (size) {
    case Size::Small:
      return 64;
    case Size::Medium:
      return 110;
    case Size::Large:
      return 170;
    case Size::Hero:
      return 280;
  }
  return 110;
}

// The home scene's stage: dim behind a tutorial hole, the pale build spot, the speech bubble, the sky, grass.
inline constexpr Color kGuideDim{0.1f, 0.05f, 0.12f, 0.62f};
inline constexpr Color kBuildSpot{1, 1, 1, 0.28f};
inline constexpr Color kBubble = kWhite;
inline constexpr Color kSkyTop = Color::Rgb(0x9EDBFF);
inline constexpr Color kSkyBottom = Color::Rgb(0xE4F6FF);
inline constexpr Color kGrassTop = Color::Rgb(0x9BDD6A);
inline constexpr Color kGrassBottom = Color::Rgb(0x5FB543);
inline constexpr Color kPlainBase = Color::Rgb(0xC9B8A6);
inline constexpr Color kGold = Color::Rgb(0xFFD45C);
// Rug colours.
inline constexpr Color kRugRed = Color::Rgb(0xE8574A);
inline constexpr Color kRugBlue = Color::Rgb(0x5A8FE0);
inline constexpr Color kRugGreen = Color::Rgb(0x7CC46A);
inline constexpr Color kRugPurple = Color::Rgb(0xA77BE0);

}  // namespace larder::kit
