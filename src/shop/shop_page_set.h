// The second shop page set as scenes take it: a page of ShopItem tiles in sections (the pass, remove ads, the
// seven gift packs, the gold packs), the tab pager above it and the section scroller, every tile buying through
// its "shop" row. Build it inside a scene template (or World::Batch).
//
//   ShopPageSet set = BuildShopPageSet(screen);
//   set.page.JumpTo(ShopTypeEnum::金币礼包);
#pragma once

#include "engine/node.h"

namespace larder {

class ActivityPageCtrl;
class MainSceneShopUI;
class ScrollTabCtrl;

struct ShopPageSet {
  MainSceneShopUI& page;
  ActivityPageCtrl& tiles;
  ScrollTabCtrl& tabs;
};

ShopPageSet BuildShopPageSet(engine::Node& parent);

}  // namespace larder
