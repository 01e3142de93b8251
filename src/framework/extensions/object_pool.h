// A pool of reusable objects of one type, for short-lived values that would otherwise allocate afresh: Get hands
// out the object given back last (or a new one), Release takes one back unless the pool already holds its most.
// Objects are values: one given back moves into the pool with its buffers, which are what is reused, and the
// caller is left with an empty object, so an object cannot sit in the pool twice. The pool owns its idle
// objects. Main thread only.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace larder {

template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(size_t initialCapacity = 10, size_t maxSize = 10000) : maxSize_(maxSize) {
    idle_.reserve(initialCapacity);
  }

  T Get() {
    if (idle_.empty()) return T{};
    T object = std::move(idle_.back());
    idle_.pop_back();
    return object;
  }
  // Beyond the most, the object is simply dropped.
  void Release(T& object) {
    if (idle_.size() < maxSize_) idle_.push_back(std::move(object));
    object = T{};
  }
  size_t CountInactive() const { return idle_.size(); }

 private:
  size_t maxSize_;
  std::vector<T> idle_;
};

}  // namespace larder
