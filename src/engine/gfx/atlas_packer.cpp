/*
 * Tracks the filled part of the page as a skyline: segments sorted by x that together span the
 * whole width, each y being the first free row there. Insert finds the smallest y where the
 * rectangle can rest, then rewrites the segments it covers. Gaps left under a rectangle stay lost
 * until Reset.
 */
#include "engine/gfx/atlas_packer.h"

#include <algorithm>
#include <limits>

namespace engine {

AtlasPacker::AtlasPacker(int size) : size_(size) { Reset(); }

void AtlasPacker::Reset() { skyline_.assign(1, {0, 0, size_}); }

std::optional<glm::ivec2> AtlasPacker::Insert(int w, int h) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return std::nullopt;
  int bestY = std::numeric_limits<int>::max(), bestWidth = std::numeric_limits<int>::max();
  size_t bestIndex = skyline_.size();
  for (size_t i = 0; i < skyline_.size(); ++i) {
    int x = skyline_[i].x;
    // Segments run left to right, so once one start is too far right, all later ones are too.
    if (x + w > size_) break;
    // The rectangle rests on the highest segment it spans.
    int y = 0, remaining = w;
    for (size_t k = i; remaining > 0 && k < skyline_.size(); ++k) {
      y = std::max(y, skyline_[k].y);
      remaining -= skyline_[k].width;
    }
    if (y + h > size_) continue;
    if (y < bestY || (y == bestY && skyline_[i].width < bestWidth)) {
      bestY = y, bestWidth = skyline_[i].width, bestIndex = i;
    }
  }
  if (bestIndex == skyline_.size()) return std::nullopt;
  glm::ivec2 at{skyline_[bestIndex].x, bestY};
  // Replace the covered span with one segment at the new height.
  Segment placed{at.x, at.y + h, w};
  size_t end = bestIndex;
  int right = at.x + w;
  while (end < skyline_.size() && skyline_[end].x + skyline_[end].width <= right) ++end;
  // A segment covered only in part keeps its right end: on a fresh page of 10, a 4 x 3 rectangle
  // leaves {0,3,4} and {4,0,6}.
  if (end < skyline_.size() && skyline_[end].x < right) {
    skyline_[end].width -= right - skyline_[end].x;
    skyline_[end].x = right;
  }
  skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(bestIndex),
                 skyline_.begin() + static_cast<std::ptrdiff_t>(end));
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(bestIndex), placed);
  // Merge neighbours of equal height so the skyline stays short.
  for (size_t i = 0; i + 1 < skyline_.size();) {
    if (skyline_[i].y == skyline_[i + 1].y) {
      skyline_[i].width += skyline_[i + 1].width;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      ++i;
    }
  }
  return at;
}

}  // namespace engine
