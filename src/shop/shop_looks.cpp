/*
 * Builds the two nodes a shop section is made of. A ribbon comes back with its title, a card comes
 * back empty for the caller to fill. Neither shape is a raycast target, so touches on them are
 * left to what lies behind.
 */
#include "shop/shop_looks.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace larder {

using engine::Node;

Node& ShopRibbon(Node& parent, const std::string& title) {
  Node& ribbon = kit::Spacer(parent, {kTileWidth, 96});
  ribbon.SetName("ribbon");
  engine::ShapeStyle wood = kit::Chunky(kit::Tone::Orange, 30, 10);
  wood.top = kit::kWoodLight;
  wood.bottom = kit::kWoodDark;
  ribbon.Add<engine::Shape>(wood).raycastTarget = false;
  Node& text = ribbon.AddUiChild("title");
  text.Stretch(30, 12, 30, 4);
  kit::Title(text, title, 54, kit::ColorsOf(kit::Tone::Orange).lip);
  return ribbon;
}

Node& ShopCard(Node& parent, const std::string& name) {
  Node& tile = parent.AddUiChild(name);
  tile.Place({0.5f, 0.5f}, {0, 0}, {kTileWidth, 200});
  engine::ShapeStyle card = engine::ShapeStyle::Gradient(kit::kWhite, kit::kCreamDeep, 40);
  card.outlineWidth = 5;
  card.outlineColor = kit::kWoodLight;
  card.lip = {10, kit::kWoodDark};
  tile.Add<engine::Shape>(card).raycastTarget = false;
  auto& row = tile.Add<engine::HorizontalLayout>();
  row.paddingLeft = row.paddingRight = 26;
  row.paddingTop = 26;
  row.paddingBottom = 34;
  row.spacing = 16;
  row.childAlignment = engine::Alignment::MiddleCenter;
  // Parts keep the sizes they were made with; the card alone adapts, in height, while its width
  // stays kTileWidth.
  row.controlChildWidth = row.controlChildHeight = false;
  auto& fit = tile.Add<engine::ContentSizeFitter>();
  fit.fitWidth = false;
  fit.fitHeight = true;
  return tile;
}

}  // namespace larder
