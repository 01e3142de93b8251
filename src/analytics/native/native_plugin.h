// The native side as the bridges meet it. A bridge creates one object of a named native class and calls its
// methods; the plugin answers by calling a method, by name and with one text, of the scene object at a path.
// NativePlugin is the per-World registry of the classes the running platform offers (the local stand-ins on
// this machine): a class that is not registered, or any class while running as the editor, cannot be created,
// and the bridge then carries on without its object. The World owns the registry; app/ fills it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"

namespace larder {

// Base of every object of a native class.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
};

class NativePlugin {
 public:
  using Factory = std::function<std::shared_ptr<NativeObject>()>;

  static NativePlugin& Of(engine::World& world);

  // Authoring mode: no native object is made, and the tools answer that debug mode is on.
  bool inEditor = false;

  void Register(std::string className, Factory factory) { classes_[std::move(className)] = std::move(factory); }
  void Clear() { classes_.clear(); }

  // A new object of the class, or null with the reason in `error`.
  std::shared_ptr<NativeObject> Create(std::string_view className, std::string& error) const;
  template <class T>
  std::shared_ptr<T> Create(std::string_view className, std::string& error) const {
    auto made = Create(className, error);
    if (!made) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(made);
    if (!typed) error = "class " + std::string(className) + " is not the expected kind";
    return typed;
  }

 private:
  std::map<std::string, Factory, std::less<>> classes_;
};

// The bridge `bridge` makes its one object of `className`, logging the attempt and its outcome with the
// bridge's path; null when the class cannot be created, and the bridge then goes on without it.
template <class T>
std::shared_ptr<T> MakeNativeObject(engine::Component& bridge, std::string_view className) {
  const std::string path = bridge.Host().Path();
  engine::Log::Info("{} : creating {}", path, className);
  std::string error;
  auto made = NativePlugin::Of(bridge.GetWorld()).Create<T>(className, error);
  if (made) {
    engine::Log::Info("{} : {} is ready", path, className);
  } else {
    engine::Log::Warning("{} : no {} ({})", path, className, error);
  }
  return made;
}

// A scene component that the plugin can call back.
class NativeReceiver {
 public:
  virtual ~NativeReceiver() = default;
  // False when the receiver has no method of that name.
  virtual bool OnNativeCallback(std::string_view method, const std::string& arg) = 0;
};

// Calls `method` on the receivers of the scene object at `path` (scene first, then the persistent objects), as
// the plugin does; false, logged, when nothing there answers it.
bool DeliverNativeCallback(engine::World& world, std::string_view path, std::string_view method,
                           const std::string& arg);

}  // namespace larder
