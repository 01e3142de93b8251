// The looks of the second shop page set: the tab pager, then the sections in order, each a ribbon over its
// tiles, and the tiles with their buy states (buy, sold out, and for the free coins a video).
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "shop/shop_item.h"
#include "shop/shop_looks.h"
#include "shop/shop_page_controls.h"
#include "shop/shop_page_set.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/node_state_config.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

constexpr float kPrizeCell = 110;

// Picks the component a tile gets in Tile. The gift kinds share one layout and differ only in the
// ShopGiftPackItem class that AddGift adds.
enum class Kind { Gift1, Gift2, Gift3, Gift4, Gift5, Gift6, Gift7, Pass, Vip, Gold };

struct TileSpec {
  const char* row;
  const char* art;
  Kind kind;
};

struct SectionSpec {
  ShopTypeEnum type;
  const char* title;
  std::vector<TileSpec> tiles;
};

// The page's scene data: every section with its tiles, in display order. A tile names its row by the id the
// global look-up knows it by.
const std::vector<SectionSpec>& Sections() {
  // Built on the first call and kept, so the returned reference stays valid. The order here is the
  // display order, not the enum order: the section with value 4 stands before the one with value
  // 3. Jumps still work, because a section is found by its type and not by its position.
  static const std::vector<SectionSpec> sections{
      {ShopTypeEnum::冬日通行证, "tx1501", {{"ShopJson1", "crown", Kind::Pass}}},
      {ShopTypeEnum::NOADS, "tx1502", {{"ShopJson2", "no_entry", Kind::Vip}}},
      {ShopTypeEnum::入门礼包, "tx1504", {{"ShopJson3", "gift", Kind::Gift1}}},
      {ShopTypeEnum::限时礼包, "tx1503", {{"ShopJson8", "hourglass", Kind::Gift2}}},
      {ShopTypeEnum::实惠大礼包, "tx1505", {{"ShopJson11", "package", Kind::Gift3}}},
      {ShopTypeEnum::温馨大礼包, "tx1506", {{"ShopJson12", "basket", Kind::Gift4}}},
      {ShopTypeEnum::缤纷大礼包, "tx1507", {{"ShopJson13", "balloon", Kind::Gift5}}},
      {ShopTypeEnum::精致大礼包, "tx1508", {{"ShopJson14", "ribbon", Kind::Gift6}}},
      {ShopTypeEnum::超级大礼包, "tx1509", {{"ShopJson17", "gem", Kind::Gift7}}},
      {ShopTypeEnum::金币礼包,
       "tx1510",
       {{"ShopJson10", "coin", Kind::Gold},
        {"ShopJson4", "coin", Kind::Gold},
        {"ShopJson5", "money_bag", Kind::Gold},
        {"ShopJson6", "money_bag", Kind::Gold},
        {"ShopJson18", "shopping_bags", Kind::Gold}}},
  };
  return sections;
}

ShopGiftPackItem& AddGift(Node& tile, Kind kind) {
  switch (kind) {
    case Kind::Gift1:
      return tile.Add<ShopGiftPackItem1>();
    case Kind::Gift2:
      return tile.Add<ShopGiftPackItem2>();
    case Kind::Gift3:
      return tile.Add<ShopGiftPackItem3>();
    case Kind::Gift4:
      return tile.Add<ShopGiftPackItem4>();
    case Kind::Gift5:
      return tile.Add<ShopGiftPackItem5>();
    case Kind::Gift6:
      return tile.Add<ShopGiftPackItem6>();
    // Gift7 lands here. Pass, Vip and Gold would too, but Tile handles those before it calls this,
    // so a new gift kind needs its own case or it silently becomes a ShopGiftPackItem7.
    default:
      return tile.Add<ShopGiftPackItem7>();
  }
}

// What Tile wires into an item: the switch between the buy looks, and the text inside the buy
// button that serves as the price. The pass tile takes only the state and keeps its fixed label.
struct BuyArea {
  NodeStateSingleConfig& state;
  UITexts* cost = nullptr;
};

// The right end of a tile: the buy button (state 0), the sold-out plate (1) and, for a video row, the video
// button (2); one shows at a time.
BuyArea BuyStates(Node& tile, const std::string& row, ShopItem& item, const std::string& label, bool video) {
  Node& area = kit::Spacer(tile, {250, 150});
  area.SetName("buy_state");
  auto& state = area.Add<NodeStateSingleConfig>();
  UIButton& buy = kit::Button(area, "buy_" + row,
                              {.label = label,
                               .tone = kit::Tone::Orange,
                               .size = {240, 120},
                               .onClick = kit::Bind(item, &ShopItem::OnBuyClick),
                               .pop = false});
  Node& soldOut = kit::Panel(area, "soldout", {240, 110}, kit::ColorsOf(kit::Tone::Grey).bottom, 55);
  kit::Text(soldOut, "tx1511", {.size = 40, .color = kit::kWhite, .box = {220, 90}});
  // The position in this list is the state number, so the order of these calls must hold: buy is
  // 0, sold out 1, video 2. Without a video the list ends at 1, and state 2 must not be asked for.
  state.states.push_back({&buy.Host(), "buy"});
  state.states.push_back({&soldOut, "soldout"});
  if (video) {
    UIButton& ad =
        kit::VideoButton(area, "video_" + row,
                         {.label = "tx1512", .onClick = kit::Bind(item, &ShopItem::OnBuyClick), .size = {240, 120}});
    state.states.push_back({&ad.Host(), "video"});
  }
  // Leaves only the buy button showing until the item picks a state from its row.
  state.SetState(0);
  return {state, buy.Host().GetInChildren<UITexts>()};
}

// Builds one card from left to right: art, details, buy area. The card's row layout places
// children in the order they are added, so BuyStates has to come after the details column. Each
// branch sets shopItemId, which must be in place before ActivityPageCtrl calls SetUpData on start.
ShopItem& Tile(Node& parent, const TileSpec& spec, ItemSprites& sprites) {
  Node& tile = ShopCard(parent, std::string("item_") + spec.row);
  Node& art = kit::Spacer(tile, {170, 170});
  kit::Icon(art, spec.art, spec.kind == Kind::Gold ? 140 : 160);
  Node& middle = kit::Column(tile, 10);
  middle.SetName("details");

  switch (spec.kind) {
    case Kind::Pass: {
      auto& item = tile.Add<ShopPassItem>();
      item.shopItemId = spec.row;
      kit::Caption(middle, "tx2559", {330, 70}, 50, kit::kInk);
      item.buyState = &BuyStates(tile, spec.row, item, "tx1524", false).state;
      return item;
    }
    case Kind::Vip: {
      auto& item = tile.Add<ShopVipItem>();
      item.shopItemId = spec.row;
      kit::Caption(middle, "tx1516", {330, 60}, 46, kit::kInk);
      Node& prize = kit::Row(middle, 8);
      kit::Icon(prize, "no_entry", 56);
      item.prizeText =
          &kit::Text(kit::Spacer(prize, {120, 60}), "1",
                     {.size = 48, .color = kit::ColorsOf(kit::Tone::Orange).lip, .align = engine::TextHAlign::Left});
      BuyArea area = BuyStates(tile, spec.row, item, "$ 0", false);
      item.buyState = &area.state;
      item.costText = area.cost;
      return item;
    }
    case Kind::Gold: {
      auto& item = tile.Add<ShopGoldPackItem>();
      item.shopItemId = spec.row;
      item.prizeText =
          &kit::Text(kit::Spacer(middle, {330, 90}), "X0",
                     {.size = 70, .color = kit::ColorsOf(kit::Tone::Orange).lip, .align = engine::TextHAlign::Left});
      // Only the row "ShopJson10" gets the third, video state; the other gold rows have two
      // states.
      BuyArea area = BuyStates(tile, spec.row, item, "$ 0", std::string(spec.row) == "ShopJson10");
      item.buyState = &area.state;
      item.costText = area.cost;
      return item;
    }
    default: {
      ShopGiftPackItem& item = AddGift(tile, spec.kind);
      item.shopItemId = spec.row;
      item.sprites = &sprites;
      Node& gold = kit::Row(middle, 10);
      kit::Icon(gold, "coin", 56);
      item.goldText =
          &kit::Text(kit::Spacer(gold, {220, 60}), "0",
                     {.size = 48, .color = kit::ColorsOf(kit::Tone::Orange).lip, .align = engine::TextHAlign::Left});
      // Three cells of 110 with two gaps of 10 need 350. With 170 for the art and 250 for the buy
      // area that makes 770, within the 796 the card leaves: 880 less 52 of padding and 32 of
      // spacing.
      Node& cells = kit::Grid(middle, 3, {kPrizeCell, kPrizeCell}, {10, 10});
      cells.SetName("prizes");
      item.prizeParent = &cells;
      BuyArea area = BuyStates(tile, spec.row, item, "$ 0", false);
      item.buyState = &area.state;
      item.costText = area.cost;
      return item;
    }
  }
}

}  // namespace

ShopPageSet BuildShopPageSet(Node& parent) {
  Node& root = parent.AddUiChild("ShopPageSet");
  root.Stretch();
  // One sprite set on the root serves all gift tiles, which keep a reference to it, so it has to
  // be made before the first tile.
  auto& sprites = root.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  auto& tiles = root.Add<ActivityPageCtrl>();
  auto& page = root.Add<MainSceneShopUI>();
  auto& pager = root.Add<ScrollTabCtrl>();

  Node& listHolder = root.AddUiChild("page");
  // The inset of 180 keeps the list clear of the 170 high pager bar, with a gap of 10.
  listHolder.Stretch(0, 0, 0, 180);
  kit::ScrollParts list = kit::ScrollList(listHolder, "list", {.spacing = 26, .padding = 30});
  page.scrollRect = &list.scroll;
  pager.m_ScrollRect = &list.scroll;
  for (const SectionSpec& spec : Sections()) {
    Node& section = kit::Column(list.content, 20);
    // The enum value makes the name, so the gold coin section, value 10, is "panel_10".
    section.SetName(std::string("panel_") + std::to_string(static_cast<int>(spec.type)));
    auto& panel = section.Add<ShopPanel>();
    panel.shopType = spec.type;
    page.shopPanels.emplace_back(&panel);
    ShopRibbon(section, spec.title);
    for (const TileSpec& tile : spec.tiles) {
      ShopItem& item = Tile(section, tile, sprites);
      tiles.shopItems.emplace_back(&item);
      // Each tile goes into both lists. Missing from shopItems, it would not be set up; missing
      // from showshopItems, it would be hidden at the first refresh.
      tiles.showshopItems.emplace_back(&item);
    }
  }

  // The pager: the pass tab jumps to the pass section, the shop tab brings back what the shop moved aside.
  Node& bar = root.AddUiChild("pager");
  // Anchored along the whole top edge with its pivot there, so a width delta of 0 means the full
  // parent width and the bar hangs 170 down.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetSizeDelta({0, 170});
  bar.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCreamDeep)).raycastTarget = true;
  // The callback holds a Ref and tests it, so a tab press after the pager is gone does nothing.
  engine::Ref<ScrollTabCtrl> pagerRef(&pager);
  Node& tabs = kit::Tabs(
      bar, {"tab_pass", "tab_shop"}, {"tx2559", "tx2560"}, {"crown", "cart"},
      [pagerRef](int index) {
        // The tab strip counts from 0 and the pager from 1: index 0 becomes tab 1, the pass, and
        // index 1 becomes tab 2, the shop.
        if (pagerRef) pagerRef->OnButtonClick(index + 1);
      },
      1, kit::TabLabels::All);
  tabs.Stretch(60, 10, 60, 10);
  pager.m_Scrollbar = &bar;
  pager.tabCount = 2;
  return {page, tiles, pager};
}

}  // namespace larder
