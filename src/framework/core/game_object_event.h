// The event on which records, managers and widgets announce changes. Every listener is registered under an
// owner (a scene object, or in the component-keyed form a component), one listener per owner: registering again
// replaces the callback in place. A listener whose owner is destroyed, or whose callback is empty, is dropped
// when a walk next reaches it, so widgets rarely unregister. The holder of the event owns it.
//
// Walks go over the live list by position and re-read its length at every step, so what a callback does to the
// same event takes effect within the running Invoke: an owner added now is called later in this Invoke, and an
// entry removed at or before the walk makes the next entry be skipped this time. Nothing is locked or copied;
// each callback is kept alive while it runs, since it may replace or remove itself.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace larder {

template <class Owner, class... Args>
class OwnerKeyedEvent {
 public:
  using Action = std::function<void(const Args&...)>;

  struct EventPack {
    engine::Ref<Owner> owner;
    std::shared_ptr<const Action> action;
    bool IsInvalid() const { return !owner || !action || !*action; }
  };

  // An absent owner or an empty callback is stored as given and dropped, uncalled, by the next walk.
  void AddListener(engine::Ref<Owner> owner, Action action) {
    auto shared = std::make_shared<const Action>(std::move(action));
    if (EventPack* found = GetEventPack(owner.Get())) {
      found->action = std::move(shared);
    } else {
      list_.push_back({std::move(owner), std::move(shared)});
    }
  }
  // Keyed by the component's scene object: two components of one object share one entry.
  void AddListener(const engine::Component& component, Action action)
    requires std::same_as<Owner, engine::Node>
  {
    AddListener(engine::Ref<engine::Node>(&component.Host()), std::move(action));
  }

  // Removes the owner's entry and every invalid one.
  void RemoveListener(const Owner* owner) {
    for (size_t i = 0; i < list_.size();) {
      if (list_[i].IsInvalid() || list_[i].owner.Get() == owner) {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  void RemoveListener(const Owner& owner) { RemoveListener(&owner); }

  // Afterwards the event holds exactly this one entry.
  void SetListener(engine::Ref<Owner> owner, Action action) {
    Clear();
    AddListener(std::move(owner), std::move(action));
  }
  void Clear() { list_.clear(); }

  void Invoke(const Args&... args) {
    for (size_t i = 0; i < list_.size();) {
      if (list_[i].IsInvalid()) {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const std::shared_ptr<const Action> running = list_[i].action;
      ++i;
      (*running)(args...);
    }
  }

  // Entries including invalid ones that no walk has removed yet.
  size_t Count() const { return list_.size(); }

 protected:
  // Drops invalid entries up to the one found; those behind it stay until a later walk.
  EventPack* GetEventPack(const Owner* owner) {
    for (size_t i = 0; i < list_.size();) {
      if (list_[i].IsInvalid()) {
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (list_[i].owner.Get() == owner) {
        return &list_[i];
      } else {
        ++i;
      }
    }
    return nullptr;
  }

 private:
  std::vector<EventPack> list_;
};

// GameObjectEvent<> takes no argument, GameObjectEvent<T> one.
template <class... Args>
using GameObjectEvent = OwnerKeyedEvent<engine::Node, Args...>;
template <class... Args>
using ComponentEvent = OwnerKeyedEvent<engine::Component, Args...>;

// In a saved record an event member is written as an empty object, and read back without listeners.
template <class Json, class Owner, class... Args>
void to_json(Json& json, const OwnerKeyedEvent<Owner, Args...>& /*event*/) {  // NOLINT(readability-identifier-naming)
  json = Json::object();
}
template <class Json, class Owner, class... Args>
void from_json(const Json& /*json*/, OwnerKeyedEvent<Owner, Args...>& event) {  // NOLINT(readability-identifier-naming)
  event.Clear();
}

}  // namespace larder
