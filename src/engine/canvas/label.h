// Text in its node's rectangle: wrapped, aligned, shrunk to fit, with colour tags and an outline. The layout is
// measured without drawing, so sizes and preferred sizes are the same whether or not a frame is drawn.
#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_style.h"
#include "engine/world.h"

namespace engine {

// The world's text measurer; the application adds it with its font library.
class TextSystem final : public FrameSystem {
 public:
  explicit TextSystem(FontLibrary& fonts) : fonts_(fonts), layouter_(fonts) {}
  static TextSystem* Of(World& world) { return world.GetSystem<TextSystem>(); }
  TextLayout Layout(std::string_view text, const TextStyle& style) { return layouter_.Layout(text, style); }
  FontLibrary& Fonts() { return fonts_; }
  void Update(World&) override {}

 private:
  FontLibrary& fonts_;
  TextLayouter layouter_;
};

class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  TextStyle& Style() {
    dirty_ = true;
    return style_;
  }
  const TextStyle& GetStyle() const { return style_; }
  TextPaint paint;
  // Grow the rectangle's height to the text (wrapping at the current width) rather than shrink the text.
  bool fitHeight = false;

  void Draw(DrawContext& context) override;
  glm::vec2 PreferredSize() const override;
  // The layout for the node's current size (measured on demand).
  const TextLayout& CurrentLayout() const;

 private:
  std::string text_;
  TextStyle style_;
  mutable TextLayout layout_;
  mutable glm::vec2 layoutFor_{-1, -1};
  mutable bool dirty_ = true;
};

}  // namespace engine
