// Sizes a container to the text inside it, plus margins, whenever a text widget that names it as its listener
// measures a new text. Belongs to the container's node.
#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"

namespace larder {

class UITextBase;

class UITextsSizeListener : public engine::Component {
 public:
  bool bindWidth = false;
  bool bindHeight = false;
  int widthMargin = 0;
  int heightMargin = 0;
  glm::vec2 lastSize{0, 0};

  void OnTextSizeChanged(UITextBase& source, glm::vec2 size);
};

}  // namespace larder
