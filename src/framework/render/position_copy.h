// A widget that follows another object's position (per axis, with an offset) and another rectangle's size (per
// side, with an offset), every frame. Placed with the scene; it belongs to its object.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class PositionCopy : public engine::Component {
 public:
  engine::Ref<engine::Node> posTarget;
  bool copyX = false;
  bool copyY = false;
  glm::vec2 offsetPos{0};
  engine::Ref<engine::Node> sizeTarget;
  bool copyWidth = false;
  bool copyHeight = false;
  glm::vec2 offsetSize{0};

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::Node> rtf_;
};

}  // namespace larder
