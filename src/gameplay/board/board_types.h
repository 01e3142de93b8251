// The small shared vocabulary of the board: shelf types, why a level failed, and the drawing and ray-cast layers
// that shelves, slots, goods and locks use. Plain values, owned by nobody.
#pragma once

#include <cstdint>

namespace larder {

// The stored values are not consecutive; they are the level data's.
enum class GridType { Empty = 0, Normal = 1, Single = 2, Hori = 3, Vert_1 = 4, Vert_3 = 5, Solid = 9 };

// Time over and none share one value: the continue offer reads a time-over failure as reason 0.
enum class FailReason { None = 0, TimeOver = 0, NoSearch = 1, NoDestroyItem = 2 };

// Ray-cast layers of the board's colliders.
inline constexpr int kGridLayer = 8;
inline constexpr int kMoveLayer = 9;
inline constexpr int kAdLayer = 10;
constexpr uint32_t LayerBit(int layer) { return 1u << static_cast<uint32_t>(layer); }

// Drawing order of the world-space pieces of a level, back to front.
struct BoardOrder {
  static constexpr int kBackdrop = -100;
  static constexpr int kShelf = 0;
  static constexpr int kShelfInside = 1;
  static constexpr int kGoodsHidden = 5;
  static constexpr int kGoodsBack = 10;
  static constexpr int kGoodsFront = 20;
  static constexpr int kShelfFront = 30;
  static constexpr int kLock = 40;
  static constexpr int kDragged = 100;
  static constexpr int kEffects = 200;
};

}  // namespace larder
