// Reusable temporary lists: borrow one, fill and use it, give it back emptied. A list keeps its capacity while
// it waits, so repeated borrowing allocates nothing. Main thread only.
#pragma once

#include <vector>

namespace larder {

template <class T>
class ListPool {
 public:
  static std::vector<T> Get() {
    auto& idle = Idle();
    if (idle.empty()) return {};
    std::vector<T> list = std::move(idle.back());
    idle.pop_back();
    return list;
  }
  static void Release(std::vector<T>& list) {
    list.clear();
    Idle().push_back(std::move(list));
    list = {};
  }

 private:
  static std::vector<std::vector<T>>& Idle() {
    static std::vector<std::vector<T>> idle;
    return idle;
  }
};

}  // namespace larder
