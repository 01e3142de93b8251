// A stable sort without the standard library's temporary buffer (deprecated in the library we build against):
// equal elements keep their order, which drawing and execution order rely on.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T, class Less>
void StableSort(std::vector<T>& items, Less less) {
  std::vector<std::pair<T, size_t>> keyed;
  keyed.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keyed.emplace_back(std::move(items[i]), i);
  std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    if (less(a.first, b.first)) return true;
    if (less(b.first, a.first)) return false;
    return a.second < b.second;
  });
  for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].first);
}

}  // namespace engine
