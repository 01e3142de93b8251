// Child lists and components of scene objects: clearing, finding or making a child, walking children.
#pragma once

#include <functional>
#include <string_view>

#include "engine/node.h"
#include "engine/world.h"

namespace larder {

class TransformExtensions {
 public:
  TransformExtensions() = delete;

  // Destroys every child; they leave at the end of the frame, so until then they are still counted.
  static void ClearChilds(engine::Node& node);

  // The child of that name (or path), made when missing with the given components; an existing child gets the
  // components it lacks. Either way the child is moved to its parent's local origin.
  template <class... Components>
  static engine::Node& FindOrGreateChild(engine::Node& node, std::string_view name) {
    engine::Node* child = node.Find(name);
    engine::World& world = node.GetWorld();
    world.Batch([&] {
      if (!child) {
        child = &MakeChild(node, name);
        (child->Add<Components>(), ...);
      } else {
        (AddMissing<Components>(*child), ...);
      }
    });
    child->SetLocalPosition(glm::vec3(0));
    return *child;
  }

  template <class T>
  static T& GetOrCreateComponent(engine::Node& node) {
    if (T* found = node.Get<T>()) return *found;
    return node.Add<T>();
  }
  template <class T>
  static T& GetOrCreateComponent(const engine::Component& component) {
    return GetOrCreateComponent<T>(component.Host());
  }

  static bool IsLeft(const engine::Component& a, const engine::Component& b) {
    return a.Host().WorldPosition().x < b.Host().WorldPosition().x;
  }
  static bool IsRight(const engine::Component& a, const engine::Component& b) {
    return a.Host().WorldPosition().x > b.Host().WorldPosition().x;
  }

  // The count is read again before every call, so the callback may add or remove children.
  static void ForeachChild(engine::Node& node, const std::function<void(engine::Node&)>& callback);

 private:
  // A new child at the world origin with no turn or scale in the world, as an object made apart and attached.
  static engine::Node& MakeChild(engine::Node& parent, std::string_view name);
  template <class T>
  static void AddMissing(engine::Node& node) {
    if (!node.Get<T>()) node.Add<T>();
  }
};

}  // namespace larder
