/*
 * Measures and draws text through one cached layout, which is redone when the text, the style or
 * the node's size has changed. PreferredSize measures afresh with its own limits and leaves that
 * cache alone.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

const TextLayout& Label::CurrentLayout() const {
  const glm::vec2 size = Host().Size();
  if (dirty_ || size != layoutFor_) {
    layoutFor_ = size;
    dirty_ = false;
    layout_ = {};
    if (TextSystem* text = TextSystem::Of(GetWorld())) {
      TextStyle s = style_;
      s.maxWidth = size.x > 0 ? size.x : 0;
      // Zero stands for no limit, so with fitHeight the text is not held to the present height.
      s.maxHeight = fitHeight ? 0 : (size.y > 0 ? size.y : 0);
      layout_ = text->Layout(text_, s);
    }
  }
  return layout_;
}

glm::vec2 Label::PreferredSize() const {
  TextSystem* text = TextSystem::Of(GetWorld());
  if (!text) return {-1, -1};
  TextStyle s = style_;
  s.shrinkToFit = false;
  s.maxHeight = 0;
  // With a width set by a group the text wraps in it; otherwise it runs on one line.
  s.maxWidth = fitHeight ? Host().Size().x : 0;
  const TextLayout layout = text->Layout(text_, s);
  // With fitHeight the width is an input to the wrapping, so no wish is given for it.
  return fitHeight ? glm::vec2(-1, layout.measuredSize.y) : layout.measuredSize;
}

void Label::Draw(DrawContext& context) {
  if (text_.empty()) return;
  const TextLayout& layout = CurrentLayout();
  TextPaint p = paint;
  p.tint = p.tint * context.Tint(color);
  // Outline and shadow have their own colours and take just the inherited fade; the tint above
  // already holds it through Tint.
  p.outlineColor.a *= context.Alpha();
  p.shadowColor.a *= context.Alpha();
  context.GetRenderer().DrawText(layout, Host().WorldMatrix(), Host().LocalRect(), p);
}

}  // namespace engine
