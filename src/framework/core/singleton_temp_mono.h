// Base of the managers that are found or made on demand: Ins() returns the live instance, else the first active
// one in the loaded scenes, else a new object "<Class><Singleton>" in the current scene (which dies with it).
// The instance belongs to its scene object like any component.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/node.h"
#include "engine/world.h"

namespace larder {

// The unqualified class name of a type, for object names.
std::string ShortTypeName(const std::type_info& type);

template <class T>
class SingletonTempMono : public engine::Component {
 public:
  static T& Ins(engine::World& world) {
    if (T* live = ins_.Get()) return *live;
    if (T* found = world.FindObjectOfType<T>()) {
      ins_ = found;
      return *found;
    }
    engine::Node& made = world.SceneRoot().AddChild(ShortTypeName(typeid(T)) + "<Singleton>");
    T& added = made.Add<T>();
    ins_ = &added;
    return added;
  }

 protected:
  void OnCreate() override { Init(); }
  // Runs once, in the creation step of every instance, however it was made.
  virtual void Init() {}

  bool isInitialized = false;

 private:
  // Only T itself derives from its base.
  SingletonTempMono() = default;
  friend T;

  static inline engine::Ref<T> ins_;
};

}  // namespace larder
