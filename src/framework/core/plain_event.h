// The plain event: a list of callbacks that belong to no scene object, added and removed by the handle that
// AddListener returns. Records raise it where their listeners are other records or rules (the time record's
// state changes, unlocks, the level index, daily counters). The holder of the event owns it.
//
// An Invoke calls the callbacks that were registered when it began, in registration order. What a callback does
// to the same event is safe: a callback added meanwhile waits for the next Invoke, one removed meanwhile is not
// called any more, not even later in the running Invoke, and a nested Invoke walks the list as it then stands.
// Nothing is copied: removed entries are only blanked while a walk runs and leave the list when the outermost
// walk ends.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace larder {

template <class... Args>
class PlainEvent {
 public:
  using Action = std::function<void(const Args&...)>;

  // An empty callback is not kept; its handle removes nothing.
  int AddListener(Action action) {
    const int id = nextId_++;
    if (action) entries_.push_back({id, std::make_shared<const Action>(std::move(action))});
    return id;
  }
  void RemoveListener(int id) {
    for (auto& entry : entries_) {
      if (entry.id == id) entry.action.reset();
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : entries_) entry.action.reset();
    Compact();
  }

  void Invoke(const Args&... args) {
    const size_t end = entries_.size();
    const Walk walk(*this);
    for (size_t i = 0; i < end; ++i) {
      // Kept alive while it runs: the callback may remove itself.
      if (const std::shared_ptr<const Action> running = entries_[i].action) (*running)(args...);
    }
  }

  // The callbacks registered and not removed.
  size_t Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.action; }));
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<const Action> action;
  };
  // Counts the running walks, also when a callback fails, so that the list is compacted only outside them.
  struct Walk {
    explicit Walk(PlainEvent& e) : event(e) { ++event.walking_; }
    ~Walk() {
      --event.walking_;
      event.Compact();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    PlainEvent& event;
  };

  void Compact() {
    if (walking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.action; });
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
  int walking_ = 0;
};

// Raises an event that its holder creates on first request, when it has been created.
template <class Event, class... Values>
void Raise(const std::shared_ptr<Event>& event, const Values&... values) {
  if (event) event->Invoke(values...);
}

}  // namespace larder
