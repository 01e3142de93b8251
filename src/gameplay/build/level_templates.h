// The level templates, "Levels/<level id>": each builds a level object (LevelConfig, LevelData and the layouts a
// board needs) under the node it is given. A name registered by hand wins; any other goes to the resolver, which
// the folder that authors the levels sets (it draws the level from its layout row).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace larder {

class LevelTemplates {
 public:
  using Resolver = std::function<const engine::Template*(std::string_view name)>;

  static void Register(std::string name, engine::Template build) { All()[std::move(name)] = std::move(build); }
  static void SetResolver(Resolver resolver) { ResolverSlot() = std::move(resolver); }
  static const engine::Template* Find(std::string_view name) {
    auto it = All().find(std::string(name));
    if (it != All().end()) return &it->second;
    return ResolverSlot() ? ResolverSlot()(name) : nullptr;
  }
  static std::map<std::string, engine::Template>& All() {
    static std::map<std::string, engine::Template> templates;
    return templates;
  }

 private:
  static Resolver& ResolverSlot() {
    static Resolver resolver;
    return resolver;
  }
};

}  // namespace larder
