// A draw pool in which a value's weight is the number of copies it holds: draws are uniform over the copies,
// with or without taking the drawn copy out. Built, filled and drawn from within one operation by its owner.
#pragma once

#include <vector>

#include "framework/extensions/list_extensions.h"

namespace larder {

template <class T>
class RandomList {
 public:
  // Nothing for a count of 0 or less.
  void Add(const T& value, int count) {
    for (int i = 0; i < count; ++i) list.push_back(value);
  }
  // One draw; the default, and no draw, when the pool is empty.
  template <IntDraw R>
  T Random(R& rng) const {
    return ListExtensions::Random(list, rng);
  }
  template <IntDraw R>
  T RandomAndRemove(R& rng) {
    return ListExtensions::RandomAndRemove(list, rng);
  }
  bool HasDatas() const { return !list.empty(); }
  void Clear() { list.clear(); }

  std::vector<T> list;
};

}  // namespace larder
