// Template members of Node; included at the end of node.h.
#pragma once

#include "engine/component.h"

namespace engine {

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add takes a component type");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  // The reference is taken before ownership moves on, since owned is empty after the attach call.
  T& ref = *owned;
  const std::type_info* tracked = nullptr;
  // A type that declares TrackedAs is attached under that alias's type id; one without it passes
  // null.
  if constexpr (requires { typename T::TrackedAs; }) tracked = &typeid(typename T::TrackedAs);
  AttachComponent(std::move(owned), tracked);
  return ref;
}

template <class T>
T* Node::Get() const {
  for (const auto& c : components_) {
    // A component being destroyed can still sit in the list; skipping it lets a later one of the
    // same type be found.
    if (c->IsDestroying()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* Node::GetInParents() const {
  // The walk starts at this node, so its own component wins over an ancestor's.
  for (const Node* n = this; n; n = n->parent_) {
    if (auto* t = n->Get<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
  // An inactive node ends the search of its whole branch, even when a component below would match.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (const auto& child : children_) {
    if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const Node&)> walk = [&](const Node& n) {
    if (!includeInactive && !n.activeInHierarchy_) return;
    for (const auto& c : n.components_) {
      if (c->IsDestroying()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : n.children_) walk(*child);
  };
  walk(*this);
  return out;
}

}  // namespace engine
