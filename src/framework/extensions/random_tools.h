// A weighted table of values drawn through consecutive ranges: an entry of weight w covers w + 1 draw values, so
// weight 0 still has one chance and weights 30 and 70 draw 31 and 71 times in 102. Ranges are recomputed at the
// first draw after a change. Built and drawn from within one operation by its owner.
#pragma once

#include <vector>

#include "framework/extensions/list_extensions.h"

namespace larder {

template <class T>
struct RandomPack {
  int start = 0;
  int end = 0;  // inclusive
  T value{};
  int count = 0;
  bool Contains(int v) const { return start <= v && v <= end; }
};

template <class T>
class RandomTools {
 public:
  // Any weight is taken; a negative one covers no draw value and makes later entries overlap earlier ones.
  void Add(const T& value, int count) {
    list.push_back({0, 0, value, count});
    needUpdate = true;
  }
  // The weight is percent x 100 in single precision, cut toward zero (0.999 gives 99); a negative percent adds
  // nothing.
  void Add(const T& value, float percent) {
    if (percent < 0) return;
    const float scaled = percent * 100.0f;
    Add(value, static_cast<int>(scaled));
  }
  // `max` keeps its value until the next range computation.
  void Clear() {
    list.clear();
    needUpdate = true;
  }
  void UpdatePacks() {
    int sum = 0;
    for (auto& pack : list) {
      pack.start = sum;
      pack.end = sum + pack.count;
      sum = pack.end + 1;
      max = sum;
    }
  }
  // One draw in [0, max); the default, and no draw, when the table is empty.
  template <IntDraw R>
  T Random(R& rng) {
    if (needUpdate) {
      needUpdate = false;
      UpdatePacks();
    }
    if (list.empty()) return {};
    const int r = rng.Range(0, max);
    for (const auto& pack : list) {
      if (pack.Contains(r)) return pack.value;
    }
    return {};
  }
  bool HasDatas() const { return !list.empty(); }

  std::vector<RandomPack<T>> list;
  bool needUpdate = false;
  int max = 0;
};

}  // namespace larder
