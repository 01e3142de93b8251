// The two event kinds that records and rows raise. OwnerEvent keeps one listener per owner object (adding again
// for the same owner replaces it) and drops listeners whose owner is gone; PlainEvent keeps callbacks that are
// removed by the id Add returned. Both are synchronous and re-entrant: a listener may add, remove or raise.
// The framework's owner-keyed lists will take OwnerEvent's place; its interface is kept to what they offer.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace data {

template <class... Args>
class OwnerEvent {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(const engine::Object& owner, Callback callback) {
    for (auto& entry : entries_) {
      if (entry->key == &owner) {
        entry->callback = std::make_shared<Callback>(std::move(callback));
        return;
      }
    }
    entries_.push_back(
        std::make_shared<Entry>(Entry{&owner, owner.Token(), std::make_shared<Callback>(std::move(callback))}));
  }
  void Remove(const engine::Object& owner) {
    std::erase_if(entries_, [&](const auto& e) {
      if (e->key != &owner) return false;
      e->removed = true;
      return true;
    });
  }
  void Invoke(Args... args) {
    std::erase_if(entries_, [](const auto& e) { return e->token.expired() || !e->token.lock()->alive; });
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->removed) continue;
      auto token = entry->token.lock();
      if (!token || !token->alive) continue;
      auto callback = entry->callback;  // survives a replacement made by the listener itself
      (*callback)(args...);
    }
  }
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    const void* key;
    std::weak_ptr<engine::LifeToken> token;
    std::shared_ptr<Callback> callback;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

template <class... Args>
class PlainEvent {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(callback)}));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(entries_, [&](const auto& e) {
      if (e->id != id) return false;
      e->removed = true;
      return true;
    });
  }
  void RemoveAll() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }
  void Invoke(Args... args) {
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!entry->removed) entry->callback(args...);
    }
  }
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    int id;
    Callback callback;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

// Raises an event held through a pointer only when it has been created.
template <class E, class... A>
void Raise(const std::shared_ptr<E>& event, A&&... args) {
  if (event) event->Invoke(std::forward<A>(args)...);
}

}  // namespace data
