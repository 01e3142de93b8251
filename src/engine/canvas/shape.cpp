/*
 * Multiplies a copy of the style's colours by one tint and hands it to the renderer, so the stored
 * style is unchanged and tinting does not build up between draws.
 */
#include "engine/canvas/shape.h"

#include "engine/canvas/draw_context.h"
#include "engine/node.h"

namespace engine {

void Shape::Draw(DrawContext& context) {
  ShapeStyle s = style;
  const Color tint = context.Tint(color);
  s.top = s.top * tint;
  s.bottom = s.bottom * tint;
  s.outlineColor = s.outlineColor * tint;
  s.lip.color = s.lip.color * tint;
  s.shadow.color = s.shadow.color * tint;
  s.highlight.color = s.highlight.color * tint;
  s.stripes.color = s.stripes.color * tint;
  context.GetRenderer().DrawShape(s, Host().WorldMatrix(), Host().LocalRect());
}

}  // namespace engine
