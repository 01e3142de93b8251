// The looks of the shop: the sections in order, each a ribbon over its tiles, and the tiles with their parts.
#include <array>

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "platform/purchase/shop_json.h"
#include "shop/shop_dialog.h"
#include "shop/shop_item_parts.h"
#include "shop/shop_looks.h"
#include "shop/shop_page.h"
#include "shop/ui_shop_item_bar.h"
#include "shop/ui_shop_item_pack.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/rewards/item_sprites.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

constexpr float kCell = 120;

// Coins is for the gold rows: a larger amount, no coin icon beside it and no reward cells. Pack
// has all three parts in the smaller size.
enum class Look { Pack, Coins };
// RowLimit counts to the limit in the tile's own row, Window to the end of the time-limited pack's
// window. Each brings its own countdown part and colour.
enum class Clock { None, RowLimit, Window };

// A tile's row is the bare id here, such as "10"; the video placement puts "ShopJson" in front of
// it.
struct TileSpec {
  const char* row;
  const char* art;
  Look look = Look::Pack;
  Clock clock = Clock::None;
  bool autoHide = false;
};

struct SectionSpec {
  ShopTypeEnum type;
  const char* title;
  std::vector<TileSpec> tiles;
  int randomShown = 0;  // above 0: a random bar that shows this many of the tiles
};

// The shop's scene data: every section with its tiles, in display order.
const std::vector<SectionSpec>& Sections() {
  static const std::vector<SectionSpec> sections{
      {ShopTypeEnum::冬日通行证, "tx1501", {{"1", "crown"}}},
      {ShopTypeEnum::NOADS, "tx1502", {{"2", "no_entry", Look::Pack, Clock::None, true}}},
      {ShopTypeEnum::限时礼包, "tx1503", {{"8", "hourglass", Look::Pack, Clock::Window}}},
      {ShopTypeEnum::入门礼包, "tx1504", {{"3", "gift", Look::Pack, Clock::RowLimit, true}}},
      {ShopTypeEnum::实惠大礼包, "tx1505", {{"11", "package"}}},
      {ShopTypeEnum::温馨大礼包, "tx1506", {{"12", "basket"}}},
      {ShopTypeEnum::缤纷大礼包, "tx1507", {{"13", "balloon"}}},
      {ShopTypeEnum::精致大礼包, "tx1508", {{"14", "ribbon"}, {"15", "ribbon"}, {"16", "ribbon"}, {"7", "gift"}}, 3},
      {ShopTypeEnum::超级大礼包, "tx1509", {{"17", "gem"}}},
      {ShopTypeEnum::金币礼包,
       "tx1510",
       {{"10", "coin", Look::Coins},
        {"4", "coin", Look::Coins},
        {"5", "money_bag", Look::Coins},
        {"6", "money_bag", Look::Coins},
        {"18", "shopping_bags", Look::Coins}}},
  };
  return sections;
}

// Hides a section's ribbon once none of its tiles shows.
class ShopSection final : public engine::Component {
 public:
  engine::Ref<Node> ribbon;
  std::vector<engine::Ref<Node>> tiles;

 protected:
  // Sits on the section and not on the ribbon, so it keeps running while the ribbon is off and can
  // bring it back. It runs late in the frame to see what the tiles' updates have switched.
  // ActiveSelf asks about the tile's own switch, so a hidden parent page does not count as a
  // hidden tile. A section without a living tile loses its ribbon.
  void OnLateUpdate() override {
    bool any = false;
    for (const auto& t : tiles) any |= t && t->ActiveSelf();
    // Touches the node only on a change, not on every frame.
    if (ribbon && ribbon->ActiveSelf() != any) ribbon->SetActive(any);
  }
};

// The right end of a tile: the price button, the video button and the sold-out plate, one shown at a time.
UIShopPurchaseButton& PurchaseArea(Node& tile, const TileSpec& spec, bool video) {
  Node& area = kit::Spacer(tile, {250, 150});
  area.SetName("purchase");
  auto& button = area.Add<UIShopPurchaseButton>();
  auto& states = area.Add<GameObjectState>();
  button.states = &states;

  UIButton& buy = kit::Button(area, std::string("buy_") + spec.row,
                              {.label = "$ 0",
                               .tone = kit::Tone::Orange,
                               .size = {240, 120},
                               .onClick = kit::Bind(button, &UIShopPurchaseButton::OnClickBuyButton),
                               .pop = false});
  // The price is written into the buy button's own label.
  button.priceText = buy.Host().GetInChildren<UITexts>();
  // Stays empty for a row without a video, and the marks below then carry an empty Ref. The AD
  // state would leave such a row with nothing to press, since it hides both other looks.
  engine::Ref<Node> videoNode;
  if (video) {
    UIButton& ad = kit::VideoButton(area, "video",
                                    {.label = "tx1512",
                                     .placement = std::string("ShopJson") + spec.row,
                                     .onClick = kit::Bind(button, &UIShopPurchaseButton::OnClickADButton),
                                     .size = {240, 120}});
    button.adButton = &ad;
    videoNode = &ad.Host();
  }
  Node& soldOut = kit::Panel(area, "soldout", {240, 110}, kit::ColorsOf(kit::Tone::Grey).bottom, 55);
  button.closeText = &kit::Text(soldOut, UIShopPurchaseButton::kSoldOutText,
                                {.size = 40, .color = kit::kWhite, .wrap = true, .box = {220, 90}});

  auto mark = [&](ObjectState state, std::vector<engine::Ref<Node>> show, std::vector<engine::Ref<Node>> hide) {
    states.objectMarks.push_back({state, std::move(show), std::move(hide)});
  };
  // Each state names the node it shows and both nodes it hides, so the result does not depend on
  // the state before. A further look has to be added to all three marks, or it would stay visible
  // beside the others.
  mark(ObjectState::Open, {&buy.Host()}, {&soldOut, videoNode});
  mark(ObjectState::AD, {videoNode}, {&buy.Host(), &soldOut});
  mark(ObjectState::Close, {&soldOut}, {&buy.Host(), videoNode});
  // Start in the Open look, with the buy button alone, until a state is applied.
  soldOut.SetActive(false);
  if (videoNode) videoNode->SetActive(false);
  return button;
}

// Builds one card and registers its pack with the shop. The pack drives the tile through its
// adapters, so a part that is built but not added there is not reached by the pack. videoCoins is
// set only by the tile that has a video button and is otherwise left as it was.
UIShopItemPack& Tile(Node& parent, ShopDialog& shop, ShopTypeEnum section, const TileSpec& spec, ItemSprites& sprites,
                     UIShopPurchaseButton*& videoCoins) {
  Node& tile = ShopCard(parent, std::string("tile_") + spec.row);

  auto& pack = tile.Add<UIShopItemPack>();
  pack.shopJsonId = spec.row;
  pack.shopType = section;
  pack.autoHide = spec.autoHide;

  Node& art = kit::Spacer(tile, {180, 180});
  kit::Icon(art, spec.art, spec.look == Look::Coins ? 150 : 170);

  Node& middle = kit::Column(tile, 12);
  middle.SetName("details");
  auto& group = middle.AddUiChild("rewards_part").Add<UISIPRewardGroup>();
  // The part's node only carries the component; without this the column would reserve a slot and a
  // gap of 12 for it.
  group.Host().Add<engine::LayoutElement>().ignoreLayout = true;
  Node& gold = kit::Row(middle, 10);
  gold.SetName("gold");
  if (spec.look == Look::Pack) kit::Icon(gold, "coin", 56);
  group.goldText = &kit::Text(kit::Spacer(gold, {220, spec.look == Look::Coins ? 86.0f : 60.0f}), "0",
                              {.size = spec.look == Look::Coins ? 70.0f : 48.0f,
                               .color = kit::ColorsOf(kit::Tone::Orange).lip,
                               .align = engine::TextHAlign::Left});
  if (spec.look == Look::Pack) {
    Node& cells = kit::Grid(middle, 3, {kCell, kCell}, {10, 10});
    cells.SetName("cells");
    group.layout = &cells;
    engine::Ref<ItemSprites> spritesRef(&sprites);
    // Called later, once for each reward cell, when the locals here are gone; that is why it
    // captures a Ref to the sprites and not the parameter. It relies on RewardCell naming its
    // children "icon" and "amount", as neither look-up is checked.
    group.shopItemTemplate = [spritesRef](Node& cell) {
      cell.SetSize({kCell, kCell});
      Node& look = kit::RewardCell(cell, "", "", kCell);
      look.Stretch();
      auto& item = cell.Add<UIShopItemTol>();
      item.itemIcon = look.Find("icon")->Get<engine::Image>();
      item.itemText = look.Find("amount")->GetInChildren<UITexts>();
      item.itemSprites = spritesRef;
    };
  }

  // Clocks are built here, inside the details column, but join the adapters after the button and
  // the rewards, so they wait in this list.
  std::vector<engine::Ref<UIShopItemPackAdapter>> parts;
  if (spec.clock == Clock::RowLimit) {
    Node& countdown = kit::Countdown(middle, "", kit::Tone::Blue, 300);
    auto& part = countdown.AddUiChild("clock_part").Add<UITimeLimitPack>();
    // This clock hands its time to the countdown's own widget, while the Window clock below writes
    // its own wording into the text.
    part.timeText = countdown.Get<UIDateTimeWidget>();
    parts.emplace_back(&part);
  } else if (spec.clock == Clock::Window) {
    Node& countdown = kit::Countdown(middle, "", kit::Tone::Red, 300);
    auto& part = countdown.AddUiChild("clock_part").Add<UITimeLimitPackLogic>();
    part.timeText = countdown.Find("text")->GetInChildren<UITexts>();
    parts.emplace_back(&part);
  }

  UIShopPurchaseButton& button = PurchaseArea(tile, spec, spec.look == Look::Coins && std::string(spec.row) == "10");
  if (button.adButton) videoCoins = &button;
  pack.adapters.emplace_back(&button);
  pack.adapters.emplace_back(&group);
  for (auto& part : parts) pack.adapters.push_back(part);
  shop.shopItemPacks.emplace_back(&pack);
  return pack;
}

// The gold label and the reward cells show only when the row has them.
class TileDetails final : public engine::Component {
 public:
  engine::Ref<UIShopItemPack> pack;

 protected:
  // Runs once, so later changes to the row are not followed. It needs `pack`, which BuildList
  // assigns just after adding the component. Without a pack or a row the details stay as built. A
  // Coins tile has no "cells" node, hence the test on each look-up.
  void OnStart() override {
    ShopJson* row = pack ? pack->GetShopJson() : nullptr;
    if (!row) return;
    if (Node* gold = Host().Find("gold")) gold->SetActive(row->GetGoldTol() != nullptr);
    if (Node* cells = Host().Find("cells")) cells->SetActive(!row->GetTolWithOutGold().empty());
  }
};

// Fills the host with the whole list, for both the embedded page and the dialog. The sprites and
// the scroll area come first because the tiles refer to them, and the arrow comes last because it
// listens to the list and to the video button found on the way.
ShopPage BuildList(Node& host, ShopDialog& shop) {
  auto& sprites = host.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  kit::ScrollParts list = kit::ScrollList(host, "list", {.spacing = 26, .padding = 30});
  shop.scrollRect = &list.scroll;
  UIShopPurchaseButton* videoCoins = nullptr;
  for (const SectionSpec& spec : Sections()) {
    Node& section = kit::Column(list.content, 20);
    // The enum value makes the name, so the gold coin section is "section_10".
    section.SetName(std::string("section_") + std::to_string(static_cast<int>(spec.type)));
    auto& watch = section.Add<ShopSection>();
    watch.ribbon = &ShopRibbon(section, spec.title);
    std::vector<engine::Ref<UIShopItemPack>> tiles;
    for (const TileSpec& tile : spec.tiles) {
      UIShopItemPack& pack = Tile(section, shop, spec.type, tile, sprites, videoCoins);
      pack.Host().Find("details")->Add<TileDetails>().pack = &pack;
      tiles.emplace_back(&pack);
      watch.tiles.emplace_back(&pack.Host());
    }
    // The bar goes in after its tiles and gets all of them to choose from: the section with four
    // tiles shows 3. The tiles it leaves out count as hidden for the ribbon, which stays as long
    // as one shows.
    if (spec.randomShown > 0) {
      auto& bar = section.Add<UIShopItemBar>();
      bar.showItem = spec.randomShown;
      bar.itemPacks = tiles;
    }
  }

  // A hint at the top of the list that there is more below, shown once per visit.
  Node& hint = host.AddUiChild("arrow_hint");
  // Anchored to the bottom right corner of the host, 90 in from both edges. It is a child of the
  // host and not of the list content, so it stays put while the list scrolls.
  hint.Place({1, 0}, {-90, 90}, {120, 120});
  hint.Add<engine::LayoutElement>().ignoreLayout = true;
  auto& arrow = hint.Add<ShopArrow>();
  arrow.scrollRect = &list.scroll;
  // The picture is a child of its own, so it can be switched off while ShopArrow on the parent
  // stays active and receives scroll events.
  Node& pointer = kit::Icon(hint, "down_arrow", 110);
  pointer.SetName("arrow");
  pointer.SetActive(false);
  arrow.arrow = &pointer;
  engine::Ref<ShopArrow> arrowRef(&arrow);
  // Only the vertical position matters to the arrow. This callback and the two listeners below
  // test their Ref, so an event that comes after the arrow is gone is dropped.
  list.scroll.onValueChanged = [arrowRef](glm::vec2 position) {
    if (arrowRef) arrowRef->OnScrollChanged(position.y);
  };
  // While free coins can be watched, the tab's red point speaks for them and the arrow keeps quiet.
  if (videoCoins) {
    videoCoins->OnIsBuyEnabledEvent.AddListener([arrowRef] {
      if (arrowRef) arrowRef->SetADGoldRedPoint(true);
    });
    videoCoins->OnIsPurchasedEvent.AddListener([arrowRef] {
      if (arrowRef) arrowRef->SetADGoldRedPoint(false);
    });
  }
  return {shop, arrow, videoCoins};
}

void BuildShopDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<ShopDialog>(root, {.title = "tx1500", .size = {1000, 1660}});
  // The close button is a sibling of the body, so it is looked up from the window above it.
  logic.closeButton = body.Parent()->Find("close");
  // The window grows with taller screens, so that they show more of the list.
  Node& window = *body.Parent();
  // With the vertical anchors at 0 and 1 the height is the parent's less 260: a parent 1920 high
  // gives 1660, the size asked for above, and a taller one gives more. The horizontal anchors
  // coincide, so the width stays 1000.
  window.SetAnchors({0.5f, 0}, {0.5f, 1});
  window.SetSizeDelta({1000, -260});
  Node& holder = body.AddUiChild("page");
  // Takes the holder out of the body's layout, which could otherwise override the stretch on the
  // next line.
  holder.Add<engine::LayoutElement>().ignoreLayout = true;
  holder.Stretch(0, 8, 0, 8);
  BuildList(holder, logic);
}

}  // namespace

// The embedded page uses the same ShopDialog logic without a window around it, so no close button
// is assigned.
ShopPage BuildShopPage(Node& parent) {
  Node& page = parent.AddUiChild("ShopPage");
  page.Stretch();
  auto& shop = page.Add<ShopDialog>();
  return BuildList(page, shop);
}

DialogTemplate ShopDialogTemplate() { return {"0001 ShopDialog", BuildShopDialog}; }

}  // namespace larder
