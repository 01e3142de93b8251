// The level templates, "Levels/<level id>": each builds a level object (LevelConfig, LevelData and the layouts a
// board needs) under the node it is given. Registered by the folder that authors the levels.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace larder {

class LevelTemplates {
 public:
  static void Register(std::string name, engine::Template build) { All()[std::move(name)] = std::move(build); }
  static const engine::Template* Find(std::string_view name) {
    auto it = All().find(std::string(name));
    return it == All().end() ? nullptr : &it->second;
  }
  static std::map<std::string, engine::Template>& All() {
    static std::map<std::string, engine::Template> templates;
    return templates;
  }
};

}  // namespace larder
