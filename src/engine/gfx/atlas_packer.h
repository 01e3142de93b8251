// Places rectangles on one square atlas page with the skyline bottom-left rule. Entries are never freed one by
// one: a page is reset whole. The renderer owns one per page.
#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class AtlasPacker {
 public:
  explicit AtlasPacker(int size);

  // Top-left corner of a free w x h area, or nullopt when the page is full.
  std::optional<glm::ivec2> Insert(int w, int h);
  void Reset();
  int Size() const { return size_; }

 private:
  struct Segment {
    int x;
    int y;
    int width;
  };
  int size_;
  std::vector<Segment> skyline_;
};

}  // namespace engine
