// A template with the name its instance gets: the persistent roots create their managers from a list of these,
// and the template manager finds reward icons by name.
#pragma once

#include <string>

#include "engine/world.h"

namespace larder {

struct NamedTemplate {
  std::string name;
  // An empty function stands for a missing entry, which is skipped.
  engine::Template build;
};

}  // namespace larder
