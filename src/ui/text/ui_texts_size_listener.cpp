/*
 * Gives each bound axis the text's size plus its margin on both sides, so a width of 100 with a
 * margin of 10 becomes 120; an unbound axis keeps its size.
 */
#include "ui/text/ui_texts_size_listener.h"

#include "engine/node.h"

namespace larder {

void UITextsSizeListener::OnTextSizeChanged(UITextBase&, glm::vec2 size) {
  lastSize = size;
  engine::Node& node = Host();
  glm::vec2 mine = node.Size();
  if (bindWidth) mine.x = size.x + 2.0f * static_cast<float>(widthMargin);
  if (bindHeight) mine.y = size.y + 2.0f * static_cast<float>(heightMargin);
  node.SetSize(mine);
}

}  // namespace larder
