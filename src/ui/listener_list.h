// A list of listeners that scene data would fill: button clicks, switch changes, animation relays. Unlike the
// owner-keyed events, entries stay until removed; a listener may change the list while it runs (the running
// call works on a copy). The component that holds the list owns it.
#pragma once

#include <functional>
#include <vector>

namespace larder {

template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    const auto copy = listeners_;
    for (const auto& l : copy) {
      if (l) l(args...);
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace larder
