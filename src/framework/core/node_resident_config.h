// Once-per-key persistence for a single scene object: with keepExist, the first object of a key survives scene
// changes and later ones destroy themselves; without it the object is an ordinary scene object.
#pragma once

#include <string>

#include "engine/component.h"

namespace larder {

class NodeResidentConfig : public engine::Component {
 public:
  bool keepExist = false;
  std::string key;

 protected:
  void OnCreate() override;
};

}  // namespace larder
