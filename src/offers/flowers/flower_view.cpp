// The flower house's looks: flowers in terracotta pots on cream tiles, a watering can and a bottle of plant food,
// water drops for the pass, and the tutorial's dark bubble with a pointing hand.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/config/rows/tol.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "offers/flowers/flower_dialogs.h"
#include "offers/flowers/flower_house.h"
#include "offers/flowers/flower_shop_item_pack.h"
#include "offers/flowers/flower_shop_json.h"
#include "offers/flowers/flower_widgets.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

constexpr engine::Color kPotTop = engine::Color::Rgb(0xE0845A);
constexpr engine::Color kPotBottom = engine::Color::Rgb(0xB9552F);
constexpr engine::Color kSoil = engine::Color::Rgb(0x6B3F24);

// A cream tile that presses like a button; the caller fills the returned content.
Node& Tile(Node& parent, const std::string& name, glm::vec2 size, std::function<void()> onClick,
           UIButton** button = nullptr) {
  // The button is made with the kit's blue look and repainted below, so it keeps the kit's
  // behaviour under a cream face.
  UIButton& b =
      kit::Button(parent, name, {.tone = kit::Tone::Blue, .size = size, .onClick = std::move(onClick), .pop = false});
  engine::ShapeStyle face = engine::ShapeStyle::Flat(kit::kCreamDeep, 36);
  face.outlineWidth = 5;
  face.outlineColor = kit::kWoodLight;
  // Both the stored okStyle and the face already built get the new look; changing one alone would
  // leave them out of step.
  if (auto* style = b.Host().Get<UIButtonBlockStyle>()) {
    style->okStyle = face;
    if (style->face) style->face->style = face;
  }
  if (button) *button = &b;
  Node* shell = b.Host().Find(UIButton::kShellName);
  return shell ? *shell : b.Host();
}

// Cells under one parent share a single ItemSprites, which the first cell adds and later ones find
// again.
UIItemTol& Cell(Node& parent, const Tol& tol, float size) {
  auto* sprites = parent.Get<ItemSprites>();
  if (!sprites) {
    sprites = &parent.Add<ItemSprites>();
    sprites->itemSprites = GameItemSprites();
  }
  UIItemTol& cell = ItemCell(parent, sprites, size);
  cell.UpdateUI(tol);
  return cell;
}

// `at` is the offset from the anchor, so with an anchor on the top or right edge negative values
// move the child inwards.
Node& Placed(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place(anchor, at, size);
  return n;
}

// Gives a dialog its tutorial parts and writes them into the dialog's own refs. The builders call
// it as their final step, so the guide layer joins the root after everything else they put there.
FlowerGuideEvents& Guide(Node& root, engine::Ref<FlowerGuideEvents>& events, engine::Ref<FlowerGuideLayer>& layer) {
  auto& guide = root.Add<FlowerGuideEvents>();
  events = &guide;
  layer = &BuildGuideLayer(root);
  return guide;
}

// Builds the house window and gives the logic refs to the parts it refreshes later. The slots are
// collected in the order of HouseFlowers.
void BuildHouseDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<FlowerHouseDialog>(root, {.title = "tx2550", .size = {960, 0}, .frame = kit::Tone::Green});
  Node& clock = kit::Countdown(body, "", kit::Tone::Blue, 320);
  logic.dateTimeWidget = clock.Get<UIDateTimeWidget>();
  Node& garden = kit::Grid(body, 2, {420, 400}, {28, 28});
  for (const std::string& id : HouseFlowers()) {
    Node& holder = kit::Spacer(garden, {420, 400});
    UIButton* button = nullptr;
    // The tile gets no action here because its slot is added just after; the button comes back
    // through `button` so that the tap can be bound to the slot's OnClick.
    Node& tile = Tile(holder, "flower_" + id, {420, 400}, {}, &button);
    auto& slot = holder.Add<FlowerSlot>();
    slot.flowerId = id;
    if (button) button->OnClickEvent.AddListener(kit::Bind(slot, &FlowerSlot::OnClick));
    Node& artBox = Placed(tile, "art", {0.5f, 1}, {0, -24}, {270, 270});
    slot.art = &FlowerArt(artBox, "flower", id, 270, true);
    Node& name = Placed(tile, "name", {0.5f, 0}, {0, 36}, {380, 56});
    kit::Text(name, FlowerName(id), {.size = 42, .color = kit::kInk});
    Node& marker = Placed(tile, "order", {1, 1}, {-18, -18}, {84, 84});
    auto& billboard = marker.Add<FlowerBillboard>();
    billboard.flowerId = id;
    Node& need = marker.AddUiChild("need");
    need.Stretch();
    kit::Icon(need, "scroll", 80);
    billboard.needMark = &need;
    Node& done = marker.AddUiChild("done");
    done.Stretch();
    kit::Icon(done, "check_mark", 76);
    billboard.doneMark = &done;
    // Both marks fill the same corner box, so they start hidden; showing both would lay one over
    // the other.
    need.SetActive(false);
    done.SetActive(false);
    slot.billboard = &billboard;
    logic.flowers.emplace_back(&slot);
  }
  Node& buttons = kit::Row(body, 24);
  UIButton& pass = kit::Button(buttons, "pass",
                               {.label = "tx2559",
                                .tone = kit::Tone::Blue,
                                .size = {280, 130},
                                .icon = "droplet",
                                .onClick = kit::Bind(logic, &FlowerHouseDialog::OnClickFlowerPass)});
  logic.passRedPoint = &kit::Badge(pass.Host(), "!");
  kit::Button(buttons, "shop",
              {.label = "tx2560",
               .tone = kit::Tone::Orange,
               .size = {280, 130},
               .icon = "cart",
               .onClick = kit::Bind(logic, &FlowerHouseDialog::OnClickFlowerShop)});
  UIButton& order = kit::Button(buttons, "order",
                                {.label = "tx2553",
                                 .tone = kit::Tone::Green,
                                 .size = {280, 130},
                                 .icon = "scroll",
                                 .onClick = kit::Bind(logic, &FlowerHouseDialog::OnClickFlowerBill)});
  logic.billRedPoint = &kit::Badge(order.Host(), "!");
  Guide(root, logic.guide, logic.guideLayer);
}

// Builds the order window. The order's lines are not made here: the layout gets an empty column as
// its itemFolder to put them in.
void BuildBookingDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<FlowerHouseBookingDialog>(root, {.title = "tx2553", .size = {900, 0}, .frame = kit::Tone::Green});
  Node& clock = kit::Countdown(body, "", kit::Tone::Blue, 320);
  logic.dateTimeWidget = clock.Get<UIDateTimeWidget>();
  auto& layout = body.Add<FlowerBillLayout>();
  layout.itemFolder = &kit::Column(body, 16);
  logic.flowerBiilLayout = &layout;
  kit::Caption(body, "tx2591", {760, 60}, 40);
  logic.rewardsLayout = &kit::Row(body, 16);
  // The two state lines stretch over one spacer, so they share a place and must be shown one at a
  // time.
  Node& state = kit::Spacer(body, {760, 70});
  logic.unfinished = &state.AddUiChild("unfinished");
  logic.unfinished->Stretch();
  kit::Text(*logic.unfinished, "tx2596", {.size = 38, .color = kit::kInkSoft});
  logic.finished = &state.AddUiChild("finished");
  logic.finished->Stretch();
  kit::Text(*logic.finished, "tx2597", {.size = 38, .color = kit::ColorsOf(kit::Tone::Green).lip});
  logic.okButton = &kit::Button(
      body, "ok", {.label = "tx2561", .onClick = kit::Bind(logic, &FlowerHouseBookingDialog::OnClickOKButton)});
  Guide(root, logic.guide, logic.guideLayer);
}

void BuildInstructionsDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<FlowerInstructionsDialog>(root, {.title = "tx2554", .size = {900, 0}, .frame = kit::Tone::Green});
  const char* lines[][2] = {{"droplet", "tx2570"}, {"water_bucket", "tx2571"}, {"tulip", "tx2572"}};
  for (auto& line : lines) {
    Node& row = kit::Row(body, 24);
    kit::Icon(row, line[0], 130);
    kit::Caption(row, line[1], {620, 170}, 40);
  }
  kit::Button(body, "ok", {.label = "tx2573", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

// Builds the pass window around an empty scroll list; the tier rows are made separately by
// BuildFlowerPassRow.
void BuildPassDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<FlowerPassDialog>(root, {.title = "tx2551", .size = {980, 0}, .frame = kit::Tone::Blue});
  Node& top = kit::Row(body, 24);
  Node& clock = kit::Countdown(top, "", kit::Tone::Blue, 300);
  logic.dateTimeWidget = clock.Get<UIDateTimeWidget>();
  Node& tier = kit::Panel(top, "tier", {250, 70}, kit::kCreamDeep, 35);
  Node& tierRow = kit::Row(tier, 12);
  kit::Caption(tierRow, "tx2567", {120, 56}, 36, kit::kInk);
  logic.passStepText = &kit::Text(tierRow, "1", {.size = 44, .color = kit::kInk, .box = {80, 56}});
  Node& barRow = kit::Row(body, 12);
  kit::Icon(barRow, "droplet", 80);
  logic.progressWidget = &kit::Bar(barRow, "progress", {.size = {700, 60}, .tone = kit::Tone::Blue});
  Node& gold = kit::Panel(body, "gold", {900, 130}, kit::kCreamDeep, 36);
  Node& goldRow = kit::Row(gold, 24);
  kit::Icon(goldRow, "crown", 90);
  kit::Caption(goldRow, "tx2563", {420, 100}, 38, kit::kInk);
  // The spacer holds the buy button and the owned tick in one spot, so the row keeps its width
  // whichever is shown.
  Node& buy = kit::Spacer(goldRow, {260, 110});
  logic.purchaseButton = &kit::Button(buy, "gold",
                                      {.label = "$ 2.99",
                                       .tone = kit::Tone::Orange,
                                       .size = {260, 110},
                                       .onClick = kit::Bind(logic, &FlowerPassDialog::OnClickPurchaseButton)})
                              .Host();
  // The text is looked up inside the finished button, so this must follow the button's creation;
  // the dialog can then change the label without rebuilding it.
  logic.purchaseText = logic.purchaseButton->GetInChildren<UITexts>();
  Node& owned = buy.AddUiChild("owned");
  owned.Stretch();
  kit::Icon(owned, "check_mark", 90);
  logic.goldOwned = &owned;
  owned.SetActive(false);
  kit::ScrollParts list = kit::ScrollList(body, "tiers", {.size = {900, 980}, .face = kit::kTray, .spacing = 16});
  logic.scrollView = &list.scroll;
  logic.scrollContent = &list.content;
  Node& debug = kit::Spacer(body, {300, 40});
  kit::Text(debug, "0", {.size = 30, .color = kit::kInkSoft});
  logic.debugText = &debug;
  Guide(root, logic.guide, logic.guideLayer);
}

void BuildShopDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<FlowerShopDialog>(root, {.title = "tx2552", .size = {960, 0}, .frame = kit::Tone::Orange});
  Node& grid = kit::Grid(body, 2, {430, 500}, {24, 24});
  for (const char* id : {"101", "102", "103", "104"}) {
    FlowerShopJson* pack = FlowerShopJson::Get(id);
    // A pack missing from the table gets no tile, and nothing is added to the grid in its place.
    if (!pack) continue;
    Node& tile = kit::Panel(grid, std::string("pack_") + id, {430, 500}, kit::kCreamDeep, 36);
    auto& item = tile.Add<FlowerShopItemPack>();
    // Must be set before the item starts, since its OnStart runs UpdateUI, which looks the row up
    // by this id.
    item.shopJsonId = id;
    Node& content = kit::Column(tile, 14);
    Node& goldRow = kit::Row(content, 10);
    item.goldIcon = &kit::Icon(goldRow, "coin", 80);
    item.giftIcon = &kit::Icon(goldRow, "gift", 80);
    item.tol_01 = &kit::Text(goldRow, "0", {.size = 56, .color = kit::kInk, .box = {200, 80}});
    item.itemLayout = &kit::Grid(content, 3, {120, 140}, {8, 8});
    // A video tile leaves item.price unset, so UpdateUI has no text to overwrite. A paid tile
    // hands over its button's label, which UpdateUI sets again from the row.
    if (pack->type == ShopJson::Video) {
      kit::VideoButton(content, "video",
                       {.label = "tx2593",
                        .placement = std::string(ShopJson::kVideoPlacement),
                        .onClick = kit::Bind(item, &FlowerShopItemPack::OnBuyClick),
                        .size = {360, 120}});
    } else {
      UIButton& buy = kit::Button(content, std::string("buy_") + id,
                                  {.label = pack->GetPrice(),
                                   .tone = kit::Tone::Orange,
                                   .size = {360, 120},
                                   .onClick = kit::Bind(item, &FlowerShopItemPack::OnBuyClick)});
      item.price = buy.Host().GetInChildren<UITexts>(true);
    }
    logic.shopItemPacks.emplace_back(&item);
  }
}

// Builds the window for the flower named by the static flowerInfoId, so that id must be set
// beforehand. The parts below use the copy taken here, and a later change of the static does not
// reach them.
void BuildInfoDialog(Node& root) {
  const std::string id = FlowerInfoDialog::flowerInfoId;
  auto [dialog, logic, body] =
      DialogWindow<FlowerInfoDialog>(root, {.title = FlowerName(id), .size = {980, 0}, .frame = kit::Tone::Green});
  Node& top = kit::Row(body, 24);
  Node& stock = kit::Panel(top, "stock", {240, 90}, kit::kCreamDeep, 45);
  auto& stockCount = stock.Add<FlowerCount>();
  Node& stockRow = kit::Row(stock, 10);
  stockCount.image = &kit::Icon(stockRow, FlowerSprite(id), 70);
  stockCount.numText = &kit::Text(stockRow, "0", {.size = 44, .color = kit::kInk, .box = {110, 70}});
  logic.flowerCount = &stockCount;
  // The effect component sits on the root and is filled in piece by piece below: two effect
  // pictures, the tools' hint glows, then the flight layer and its target.
  auto& effect = root.Add<FlowerInfoEffect>();
  logic.flowerInfoEffect = &effect;
  Node& marks = kit::Spacer(top, {90, 90});
  auto& billboard = marks.Add<FlowerBillboard>();
  billboard.flowerId = id;
  billboard.needMark = &marks.AddUiChild("need");
  billboard.needMark->Stretch();
  kit::Icon(*billboard.needMark, "scroll", 80);
  billboard.doneMark = &marks.AddUiChild("done");
  billboard.doneMark->Stretch();
  kit::Icon(*billboard.doneMark, "check_mark", 80);
  logic.billboard = &billboard;
  Node& lv = kit::Spacer(top, {180, 60});
  logic.flowerLv = &kit::Text(lv, "", {.size = 30, .color = kit::kInkSoft});
  kit::IconButton(top, "help", "light_bulb", kit::Tone::Blue, 100,
                  kit::Bind(logic, &FlowerInfoDialog::OnClickQuestionMark));

  Node& stage = kit::Spacer(body, {900, 560});
  Node& centre = Placed(stage, "centre", {0.5f, 0.5f}, {0, 0}, {340, 340});
  logic.flowerCenter = &FlowerArt(centre, "flower", id, 340, true);
  Node& drops = Placed(stage, "watering", {0.5f, 0.5f}, {0, 150}, {160, 160});
  kit::Icon(drops, "droplet", 150);
  effect.bottleEffect = &drops;
  drops.SetActive(false);
  Node& food = Placed(stage, "feeding", {0.5f, 0.5f}, {0, 150}, {160, 160});
  kit::Icon(food, "sparkles", 150);
  effect.fertilizerEffect = &food;
  food.SetActive(false);
  for (int slot = 1; slot <= FlowerInfoDialog::kSlots; ++slot) {
    // Spreads the slots along an arc above the flower, from left to right. Slot 1 gives 0.9 pi
    // (162 degrees), about x -345 and y 82; slot 3 gives half pi, straight up at x 0 and y 220;
    // slot 5 would mirror slot 1 at 18 degrees.
    const float angle = std::numbers::pi_v<float> * (1.1f - 0.2f * static_cast<float>(slot));
    Node& at = Placed(stage, "slot" + std::to_string(slot), {0.5f, 0.5f},
                      {330 * std::cos(angle) * 1.1f, 200 * std::sin(angle) + 20}, {150, 150});
    auto& icon = at.Add<FlowerIcon>();
    icon.rewardLv = slot;
    engine::Ref<FlowerInfoDialog> self(&logic);
    // Hands the tapped icon itself to the dialog. The dialog is held by a Ref and tested first, so
    // a tap with no dialog left does nothing.
    icon.SetOnClickAction([self](FlowerIcon& tapped) {
      if (self) self->OnClickFlowerIcon(tapped);
    });
    Node& tile =
        Tile(at, "harvest_" + std::to_string(slot), {140, 140}, kit::Bind(icon, &FlowerIcon::OnClickFlowerIcon));
    icon.currentFlower = &kit::Icon(tile, FlowerSprite(id), 84);
    icon.currentFlower->SetAnchoredPosition({0, 20});
    // The count sits on a dark tag at the tile's foot, clear of the stems.
    Node& num = Placed(tile, "num", {0.5f, 0}, {0, 6}, {96, 46});
    // The tag lies over the tile, so it takes no raycasts and a tap on it can still reach the
    // tile.
    num.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.88f), 23)).raycastTarget = false;
    icon.numText = &kit::Text(num, "0", {.size = 34, .color = kit::kWhite});
    logic.flowerIcons.emplace_back(&icon);
    at.SetActive(false);
  }

  logic.progress = &kit::Bar(body, "progress", {.size = {760, 60}, .tone = kit::Tone::Green, .text = " "});
  logic.stateText = &kit::Caption(body, "tx2564", {860, 60}, 38);
  Node& steps = kit::Row(body, 14);
  // One step for each level from 1 to 5; the empty pot and level 0 have none. The step number
  // doubles as the reward level.
  for (int level = 1; level <= 5; ++level) {
    Node& holder = kit::Spacer(steps, {150, 150});
    auto& stepIcon = holder.Add<FlowerStepIcon>();
    stepIcon.step = level;
    stepIcon.rewardLv = level;
    engine::Ref<FlowerInfoDialog> self(&logic);
    stepIcon.SetOnClickAction([self](FlowerStepIcon& tapped) {
      if (self) self->OnFlowerSetpIconClick(tapped);
    });
    Node& tile = Tile(holder, "step_" + std::to_string(level), {150, 150},
                      kit::Bind(stepIcon, &FlowerStepIcon::OnIconClickAction));
    Node& art = Placed(tile, "art", {0.5f, 0.5f}, {0, 6}, {120, 120});
    stepIcon.art = &FlowerArt(art, "flower", id, 120, false);
    // The order matters here: the flower is set once the art is in place, and both marks are
    // handed over before ShowUnFinish runs.
    stepIcon.SetFlower(id);
    Node& got = Placed(tile, "received", {1, 1}, {-30, -30}, {56, 56});
    kit::Icon(got, "check_mark", 52);
    Node& done = Placed(tile, "finished", {1, 1}, {-30, -30}, {56, 56});
    kit::Icon(done, "glowing_star", 52);
    stepIcon.receivedMark = &got;
    stepIcon.finishedMark = &done;
    stepIcon.ShowUnFinish();
    logic.flowerStepIcons.emplace_back(&stepIcon);
  }
  // The spacer keeps the panel's room in the column, so showing or hiding the panel inside it does
  // not shift the tools below.
  Node& panelSlot = kit::Spacer(body, {860, 160});
  Node& panel = kit::Panel(panelSlot, "reward", {860, 160}, kit::kCreamDeep, 36);
  Node& panelRow = kit::Row(panel, 16);
  logic.itemCells = &kit::Row(panelRow, 10);
  logic.itemClaim = &kit::Button(panelRow, "claim",
                                 {.label = "tx2562",
                                  .size = {240, 110},
                                  .onClick = kit::Bind(logic, &FlowerInfoDialog::OnClickItemPanel),
                                  .pop = false})
                         .Host();
  logic.iItemPanel = &panel;
  panel.SetActive(false);

  Node& tools = kit::Row(body, 60);
  // Builds one tool with its count tag and hint glow and returns the button's host. The refs to
  // fill come in by reference, because the counts belong to the logic and the hints to the effect.
  auto tool = [&](const std::string& name, const std::string& sprite, std::function<void()> onClick,
                  engine::Ref<FlowerCount>& count, engine::Ref<Node>& hint) -> Node& {
    Node& holder = kit::Spacer(tools, {220, 200});
    UIButton& b = kit::IconButton(holder, name, sprite, kit::Tone::Blue, 170, std::move(onClick));
    Node& num = Placed(b.Host(), "count", {1, 0}, {-10, 10}, {90, 56});
    num.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk, 28)).raycastTarget = false;
    auto& counter = num.Add<FlowerCount>();
    counter.numText = &kit::Text(num, "0", {.size = 36, .color = kit::kWhite});
    count = &counter;
    Node& glow = Placed(holder, "hint", {0.5f, 1}, {0, -10}, {70, 70});
    kit::Icon(glow, "sparkles", 64);
    glow.SetActive(false);
    hint = &glow;
    return b.Host();
  };
  logic.fertilizer = &tool("fertilizer", "test_tube", kit::Bind(logic, &FlowerInfoDialog::OnClickFertilizer),
                           logic.fertilizerCount, effect.fertilizerHintEffect);
  logic.water = &tool("water", "water_bucket", kit::Bind(logic, &FlowerInfoDialog::OnClickWaterBottle),
                      logic.bottleCount, effect.bottleHintEffect);
  // Flying flowers get a layer that fills the root, outside the body's column, so adding or moving
  // one does not push other controls about.
  Node& flights = root.AddUiChild("flights");
  flights.Stretch();
  effect.flowerIconLayout = &flights;
  // Flights aim at the picture in the stock panel, asked for only after stockCount.image has been
  // set above.
  effect.flowerIconTarget = &stockCount.GetFlowerImageRectTransform();
  Guide(root, logic.guide, logic.guideLayer);
}

}  // namespace

// Builds the pot and plant as shares of `size`, so one drawing serves large and small places. At
// size 270 the pot is about 124 by 73 and the plant's full box 140 square, its offset 124 up from
// the foot.
FlowerID& FlowerArt(Node& parent, const std::string& name, const std::string& flowerId, float size,
                    bool withLevelText) {
  Node& box = parent.AddUiChild(name);
  box.Place({0.5f, 0.5f}, {0, 0}, {size, size});
  auto& art = box.Add<FlowerID>();
  art.size = size;
  art.flowerId = flowerId;
  Node& pot = Placed(box, "pot", {0.5f, 0}, {0, size * 0.17f}, {size * 0.46f, size * 0.27f});
  // The shapes and images of the art take no raycasts, so art placed on a button does not catch
  // its taps.
  pot.Add<engine::Shape>(engine::ShapeStyle::Gradient(kPotTop, kPotBottom, size * 0.08f)).raycastTarget = false;
  Node& rim = Placed(box, "rim", {0.5f, 0}, {0, size * 0.4f}, {size * 0.56f, size * 0.08f});
  engine::ShapeStyle rimStyle = engine::ShapeStyle::Flat(kPotTop, size * 0.045f);
  rimStyle.outlineWidth = 3;
  rimStyle.outlineColor = kPotBottom;
  rim.Add<engine::Shape>(rimStyle).raycastTarget = false;
  Node& soil = Placed(box, "soil", {0.5f, 0}, {0, size * 0.45f}, {size * 0.44f, size * 0.03f});
  soil.Add<engine::Shape>(engine::ShapeStyle::Flat(kSoil, size * 0.02f)).raycastTarget = false;
  Node& plant = Placed(box, "plant", {0.5f, 0}, {0, size * 0.46f}, {size * 0.52f, size * 0.52f});
  plant.Add<engine::Image>("seedling").raycastTarget = false;
  art.plant = &plant;
  Node& sparkle = Placed(box, "sparkle", {1, 1}, {-size * 0.06f, -size * 0.02f}, {size * 0.26f, size * 0.26f});
  sparkle.Add<engine::Image>("sparkles").raycastTarget = false;
  auto& grown = sparkle.Add<FlowerLevelMark>();
  grown.flowerId = flowerId;
  // SetLevel compares this number with the plant's level, which ties the sparkle to the top level
  // alone.
  grown.level = FlowerHouseRecord::kMaxLevel;
  art.levelMarks.emplace_back(&grown);
  if (withLevelText) {
    // The tag is never narrower than 110: size 270 would give 97 and gets 110, while size 340
    // gives 122.
    Node& tag = Placed(box, "level", {0.5f, 0}, {0, 0}, {std::max(110.0f, size * 0.36f), 44});
    tag.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.85f), 22)).raycastTarget = false;
    art.levelText = &kit::Text(tag, "0/5", {.size = 32, .color = kit::kWhite});
  }
  // Comes last, when plant, mark and text are all hooked up. The art starts as an empty pot: plant
  // and sparkle hidden, the text at "0/5".
  art.SetLevel(-1);
  return art;
}

// The picture depends on the flower as well as the level, so the current level is applied again to
// redraw the plant.
void FlowerID::SetFlower(const std::string& id) {
  flowerId = id;
  SetLevel(level);
}

// Redraws the parts that depend on the level. `level` keeps the value as given, while the scale,
// marks and text clamp their own copy, so -1 and levels above the top are accepted.
void FlowerID::SetLevel(int lv) {
  level = lv;
  if (plant) {
    plant->SetActive(lv >= 0);
    // The flower's own picture appears from level 3; before that, plants of different flowers look
    // alike.
    std::string sprite = lv <= 1 ? "seedling" : lv == 2 ? "herb" : FlowerSprite(flowerId);
    if (auto* image = plant->Get<engine::Image>()) image->SetSprite(sprite);
    // Sizes grow within one picture, not across the whole row: from level 2 to 3 the factor drops
    // from 0.9 to 0.7 as the herb gives way to the flower. At size 270 that is about 126, then 98,
    // and 140 at level 5.
    const float scale[] = {0.55f, 0.8f, 0.9f, 0.7f, 0.85f, 1.0f};
    // Keeps the index inside the six entries. An empty pot takes the first, unseen because the
    // plant is hidden, and a level of 7 takes the last.
    const float s = scale[std::clamp(lv, 0, 5)];
    plant->SetSizeDelta({size * 0.52f * s, size * 0.52f * s});
  }
  for (const auto& mark : levelMarks) {
    // The lower bound is -1, not 0, so an empty pot does not light a mark meant for level 0. A
    // level above the top counts as full grown and keeps its sparkle.
    if (mark) mark->Host().SetActive(mark->level == std::clamp(lv, -1, FlowerHouseRecord::kMaxLevel));
  }
  if (levelText) levelText->SetText(std::to_string(std::clamp(lv, 0, 5)) + "/5");
}

// Only builds the flower and its number tag, at the centre of the layer; moving and removing the
// returned node is left to the caller. Picture and tag take no raycasts, so they do not block taps
// on what lies beneath.
Node& BuildFlyingFlower(Node& layer, const std::string& flowerId, const std::string& number) {
  Node& fly = layer.AddUiChild("flying_flower");
  fly.Place({0.5f, 0.5f}, {0, 0}, {110, 110});
  fly.Add<engine::Image>(FlowerSprite(flowerId)).raycastTarget = false;
  Node& tag = Placed(fly, "num", {0.5f, 0}, {0, -16}, {80, 40});
  tag.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.88f), 20)).raycastTarget = false;
  kit::Text(tag, number, {.size = 30, .color = kit::kWhite});
  return fly;
}

// The line starts at "0 / 0" with its tick not hidden, so the caller must follow up with SetCount
// and SetFinishMark.
FlowerBill& BuildOrderLine(Node& lines, const std::string& flowerId) {
  Node& line = kit::Panel(lines, "line_" + flowerId, {760, 130}, kit::kCreamDeep, 30);
  auto& bill = line.Add<FlowerBill>();
  Node& row = kit::Row(line, 24);
  bill.flower = &kit::Icon(row, FlowerSprite(flowerId), 100);
  bill.nameText = &kit::Text(row, FlowerName(flowerId), {.size = 42, .color = kit::kInk, .box = {300, 80}});
  bill.numText = &kit::Text(row, "0 / 0", {.size = 44, .color = kit::kInk, .box = {160, 80}});
  // The tick sits in a spacer of fixed size, so hiding it does not shift the rest of the row.
  Node& mark = kit::Spacer(row, {80, 80});
  bill.finishMark = &kit::Icon(mark, "check_mark", 76);
  return bill;
}

void FlowerBill::SetFlower(const std::string& id) {
  if (auto* image = flower ? flower->Get<engine::Image>() : nullptr) image->SetSprite(FlowerSprite(id));
  if (nameText) nameText->SetText(FlowerName(id));
}

// Reads `held`, so that field must be set first: held 2 and count 3 show "2 / 3". The figure is
// not capped, and a surplus shows as "5 / 3".
void FlowerBill::SetCount(int count) {
  if (numText) numText->SetText(std::to_string(held) + " / " + std::to_string(count));
}

void FlowerBill::SetFinishMark(bool finished) {
  if (finishMark) finishMark->SetActive(finished);
}

// Builds the bubble and the hand under a node that fills the root. Both lead to the layer's OnTap,
// and both start hidden, so nothing shows until one is switched on.
FlowerGuideLayer& BuildGuideLayer(Node& root) {
  Node& node = root.AddUiChild("guide_layer");
  node.Stretch();
  auto& layer = node.Add<FlowerGuideLayer>();
  UIButton& bubble = kit::Button(node, "guide", {.tone = kit::Tone::Blue, .size = {900, 190}, .pop = false});
  engine::ShapeStyle tip = engine::ShapeStyle::Flat(kit::kTipFill, 60);
  tip.outlineWidth = 4;
  tip.outlineColor = kit::kWhite.WithAlpha(0.8f);
  if (auto* style = bubble.Host().Get<UIButtonBlockStyle>()) {
    style->okStyle = tip;
    if (style->face) style->face->style = tip;
  }
  // Anchored to the bottom centre, so the bubble stays 220 from the layer's foot whatever the
  // layer's height.
  bubble.Host().SetAnchors({0.5f, 0}, {0.5f, 0});
  bubble.Host().SetAnchoredPosition({0, 220});
  engine::Ref<FlowerGuideLayer> self(&layer);
  bubble.OnClickEvent.AddListener([self] {
    // While the hand points at something, only the hand moves the tutorial on.
    if (self && !(self->pointer && self->pointer->ActiveSelf())) self->OnTap();
  });
  Node* shell = bubble.Host().Find(UIButton::kShellName);
  Node& words = (shell ? *shell : bubble.Host()).AddUiChild("words");
  words.Stretch(40, 16, 40, 16);
  layer.text = &kit::Text(words, "", {.size = 42, .color = kit::kWhite, .wrap = true});
  layer.bubble = &bubble.Host();
  UIButton& hand =
      kit::IconButton(node, "guide", "hand_point", kit::Tone::Blue, 150, kit::Bind(layer, &FlowerGuideLayer::OnTap));
  // The hand's face is mostly see-through, so the control it points at stays visible underneath.
  engine::ShapeStyle clear = engine::ShapeStyle::Flat(kit::kWhite.WithAlpha(0.25f), 75);
  if (auto* style = hand.Host().Get<UIButtonBlockStyle>()) {
    style->okStyle = clear;
    if (style->face) style->face->style = clear;
  }
  layer.pointer = &hand.Host();
  bubble.Host().SetActive(false);
  hand.Host().SetActive(false);
  return layer;
}

// Nothing here looks at the player's progress: the claim button, tick and locks are all made, and
// the item gets refs to show or hide them.
FlowerPassSlotGroupItem& BuildFlowerPassRow(Node& content, const FlowerPassJson& tier) {
  Node& row = kit::Panel(content, "tier" + tier.id, {860, 200}, kit::kCream, 32);
  auto& item = row.Add<FlowerPassSlotGroupItem>();
  // The row's main parts sit 14 above its middle, which leaves room for the thin bar along the
  // foot.
  Node& badge = Placed(row, "id", {0, 0.5f}, {28, 14}, {100, 100});
  badge.Add<engine::Shape>(kit::Chunky(kit::Tone::Blue, 50, 6)).raycastTarget = false;
  item.badge = &badge;
  item.idText = &kit::Title(badge, tier.id, 50, kit::ColorsOf(kit::Tone::Blue).lip);
  Node& free = Placed(row, "free", {0, 0.5f}, {170, 14}, {140, 150});
  // A tier without a free reward gives null, and its box stays in place but empty; the gold reward
  // below is treated the same way.
  if (const Tol* t = tier.GetTol()) Cell(free, *t, 130);
  item.freeCell = &free;
  Node& gold = Placed(row, "goldcell", {0, 0.5f}, {350, 14}, {150, 150});
  gold.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kGold.WithAlpha(0.45f), 28)).raycastTarget = false;
  if (const Tol* t = tier.GetExternTol()) Cell(gold, *t, 130);
  Node& goldLock = Placed(gold, "lock", {1, 1}, {6, 6}, {56, 56});
  kit::Icon(goldLock, "lock", 52);
  item.goldLock = &goldLock;
  item.goldCell = &gold;
  // Button, tick and lock share this box, so only one should be visible at a time, and swapping
  // them leaves the row's layout alone.
  Node& action = Placed(row, "action", {1, 0.5f}, {-28, 14}, {240, 130});
  item.claim = &kit::Button(action, "claim_" + tier.id,
                            {.label = "tx2562",
                             .size = {230, 110},
                             .onClick = kit::Bind(item, &FlowerPassSlotGroupItem::OnClickClaim),
                             .pop = false})
                    .Host();
  Node& taken = action.AddUiChild("taken");
  taken.Stretch();
  kit::Icon(taken, "check_mark", 90);
  item.taken = &taken;
  Node& locked = action.AddUiChild("locked");
  locked.Stretch();
  kit::Icon(locked, "lock", 80);
  item.locked = &locked;
  Node& barSlot = Placed(row, "bar", {0.5f, 0}, {0, 18}, {780, 20});
  item.bar = &kit::Bar(barSlot, "fill", {.size = {780, 20}, .tone = kit::Tone::Blue});
  return item;
}

// The number that opens each name matches the kNickName of its dialog class, so a change to one
// needs the same change in the other.
std::vector<DialogTemplate> FlowerHouseDialogs() {
  return {{"0750 FlowerHouseDialog", BuildHouseDialog},
          {"0752 FlowerInstructionsDialog", BuildInstructionsDialog},
          {"0753 FlowerHouseBookingDialog", BuildBookingDialog}};
}

std::vector<DialogTemplate> FlowerScreenDialogs() {
  return {{"0751 FlowerInfoDialog", BuildInfoDialog},
          {"0755 FlowerShopDialog", BuildShopDialog},
          {"0756 FlowerPassDialog", BuildPassDialog}};
}

void AddFlowerHouseToHome(Node& homeRoot) {
  // The logic gets its own node before the icon is placed, so it exists even when no icon could be
  // made; iconObject then stays null.
  auto& logic = homeRoot.AddUiChild("TheFlowerHouseMainSceneLogic").Add<TheFlowerHouseMainSceneLogic>();
  auto placed =
      PlaceRaceIcon<TheFlowerHouseIcon>(homeRoot, ActivityColumns::Side::Right, "flowers", "flowers", "tulip");
  if (!placed.icon) return;
  placed.icon->timeText = placed.time;
  placed.icon->dot = &kit::Badge(placed.button->Host(), "!");
  logic.iconObject = placed.icon;
  // Starts hidden, so the icon does not appear before its state has been worked out.
  placed.icon->Host().SetActive(false);
}

}  // namespace larder
