// What the kit's pieces share among themselves: fixed-size nodes and the button skeleton (node, animation shell,
// face). Not for views.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/shape.h"
#include "engine/node.h"
#include "ui/buttons/ui_button.h"

namespace larder::kit {

struct ButtonParts {
  UIButton* button;
  engine::Node* shell;
  engine::Shape* face;
};

engine::Node& Sized(engine::Node& parent, const std::string& name, glm::vec2 size);
// `pop`: inside a dialog, the button pops in with the others when the dialog opens.
ButtonParts MakeButton(engine::Node& parent, const std::string& name, glm::vec2 size, const engine::ShapeStyle& face,
                       std::function<void()> onClick, bool pop);

}  // namespace larder::kit
