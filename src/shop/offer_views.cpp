// The looks of the starter pack and the remove-ads offer: their dialogs, the home screen's icon and slot, and
// the level HUD's item.
#include "engine/canvas/shape.h"
#include "platform/purchase/shop_json.h"
#include "shop/newbie_pack.h"
#include "shop/no_ad_offer.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// Used for both the grid's cell size and the side of each ItemCell, so the cells fill their slots.
constexpr float kCell = 150;

// Fills the grid with the row's rewards when the dialog starts.
class RowRewards final : public engine::Component {
 public:
  std::string rowId;
  engine::Ref<ItemSprites> sprites;

 protected:
  // The builder assigns rowId and sprites after Add has returned, so the row is read at start and
  // not on creation. An id without a row leaves the grid empty.
  void OnStart() override {
    ShopJson* row = ShopJson::GetShopJson(rowId);
    if (!row) return;
    for (const Tol& tol : row->tol) ItemCell(Host(), sprites.Get(), kCell).UpdateUI(tol);
  }
};

// Puts the icon source on the dialog's root, next to the logic. Each call adds another component,
// so a builder calls it once and passes the reference on.
ItemSprites& Sprites(Node& root) {
  auto& sprites = root.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  return sprites;
}

}  // namespace

void BuildNewbiePackDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<NewbiePackDialog>(root, {.title = "tx1504", .size = {900, 0}, .frame = kit::Tone::Orange});
  ItemSprites& sprites = Sprites(root);
  kit::Icon(body, "gift", kit::Size::Large);
  kit::Caption(body, "tx1518", {780, 60});
  // Four columns of 150 with gaps of 18: a full line takes 4 * 150 + 3 * 18 = 654 of the window's
  // width of 900.
  Node& rewards = kit::Grid(body, 4, {kCell, kCell}, {18, 18});
  rewards.SetName("rewards");
  auto& fill = rewards.Add<RowRewards>();
  // The id is copied while the dialog is built; a later change of the logic's shopJsonId does not
  // reach the grid.
  fill.rowId = logic.shopJsonId;
  fill.sprites = &sprites;
  logic.layout = &rewards;
  Node& ends = kit::Row(body, 16);
  kit::Caption(ends, "tx1519", {330, 60}, 42);
  Node& clock = kit::Countdown(ends, "", kit::Tone::Blue, 260);
  logic.dateTimeWidget = clock.Get<UIDateTimeWidget>();
  UIButton& ok = kit::Button(body, "ok",
                             {.label = "$ 1.99",
                              .tone = kit::Tone::Orange,
                              .size = {480, 150},
                              .onClick = kit::Bind(logic, &NewbiePackDialog::OnClickBuyButton)});
  // The price text is looked up below the button's node, so this has to follow the call that
  // builds the button.
  logic.priceText = ok.Host().GetInChildren<UITexts>();
}

void BuildBuyNoADDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<UIBuyNoADDialog>(root, {.title = "tx1513", .size = {900, 0}, .frame = kit::Tone::Blue});
  // The sku is copied here, so the platform settings must be filled in before the dialog is built.
  logic.sku7D = NoAd7DaySettings::Of(root.GetWorld()).sku;
  kit::Icon(body, "no_entry", kit::Size::Large);
  kit::Text(kit::Spacer(body, {780, 120}), "tx1514", {.size = 44, .bold = false, .color = kit::kInkSoft, .wrap = true});
  auto& states = root.Add<GameObjectState>();
  logic.objectState = &states;

  // The 7-day offer, or while it runs the time left.
  Node& offer = kit::Panel(body, "seven_days", {800, 170}, kit::kTray, 36);
  Node& offerRow = kit::Row(offer, 30);
  Node& offerLabel = kit::Row(offerRow, 10);
  kit::Icon(offerLabel, "shield", 90);
  kit::Caption(offerLabel, "tx1515", {240, 70}, 50, kit::kInk);
  UIButton& buy7d = kit::Button(offerRow, "buy_7d",
                                {.label = "$ 2.99",
                                 .tone = kit::Tone::Orange,
                                 .size = {320, 130},
                                 .onClick = kit::Bind(logic, &UIBuyNoADDialog::On7DayButtonClick)});
  logic.buy7d = &buy7d;
  logic.priceText7D = buy7d.Host().GetInChildren<UITexts>();

  Node& running = kit::Panel(body, "running", {800, 170}, kit::kTray, 36);
  Node& runningRow = kit::Row(running, 24);
  kit::Icon(runningRow, "shield", 90);
  kit::Caption(runningRow, "tx1517", {300, 70}, 46, kit::kInk);
  Node& clock = kit::Countdown(runningRow, "", kit::Tone::Blue, 280);
  logic.timeString = clock.Get<UIDateTimeWidget>();

  // Each state names both panels, one in its first list and the other in its second, so a switch
  // in either direction leaves one of the two showing.
  states.objectMarks.push_back({ObjectState::AD, {&offer}, {&running}});
  states.objectMarks.push_back({ObjectState::NoAD, {&running}, {&offer}});
  // Chosen while building, so that the two panels do not stand in the window together before the
  // logic picks a state.
  states.SetState(ObjectState::AD);

  // This row is in neither state's lists, so the permanent purchase stays in view while a 7-day
  // period runs.
  Node& forever = kit::Row(kit::Spacer(body, {800, 170}), 24);
  kit::Caption(forever, "tx1516", {260, 70}, 50, kit::kInk);
  UIButton& ok = kit::Button(forever, "ok",
                             {.label = "$ 3.99",
                              .tone = kit::Tone::Orange,
                              .size = {420, 150},
                              .onClick = kit::Bind(logic, &UIBuyNoADDialog::OnClickBuyButton)});
  logic.priceText = ok.Host().GetInChildren<UITexts>();
}

DialogTemplate NewbiePackDialogTemplate() { return {"8900 NewbiePackDialog", BuildNewbiePackDialog}; }
// The text before the space is the nickname and has to match UIBuyNoADDialog::kNickName.
DialogTemplate UIBuyNoADDialogTemplate() { return {"9900 UIBuyNoADDialog", BuildBuyNoADDialog}; }

NewbiePackMainSceneLogic& BuildNewbiePackIcon(Node& parent, float size) {
  // The logic stays on the (active) parent; the icon's own node is what shows and hides, so that a column's
  // slot closes up once the offer is over.
  auto& logic = parent.Add<NewbiePackMainSceneLogic>();
  Node& icon = parent.AddUiChild("starter_pack");
  icon.Place({0.5f, 0.5f}, {0, 0}, {size, size});
  auto& iconLogic = icon.Add<NewbiePackMainSceneIcon>();
  kit::ActivityIconParts parts =
      kit::ActivityIcon(icon, "starter", "gift", kit::Bind(iconLogic, &NewbiePackMainSceneIcon::OnButtonClick), size);
  iconLogic.dateTimeWidget = parts.pill->Get<UIDateTimeWidget>();
  logic.iconObject = &iconLogic;
  return logic;
}

// A caller's onClick replaces the default completely, so a caller that adds a condition must also
// open the dialog itself. An empty function falls back to opening it directly.
UIMainSceneNoADSlot& BuildNoADSlot(Node& parent, std::function<void()> onClick, float size) {
  if (!onClick) onClick = [] { UIBuyNoADDialog::Open(); };
  kit::ActivityIconParts parts = kit::ActivityIcon(parent, "no_ads", "no_entry", std::move(onClick), size);
  // An offer that never runs out has no clock.
  parts.pill->SetActive(false);
  // The component goes on the button's node and not on `parent`, so a caller that needs the slot
  // should keep the returned reference.
  return parts.button->Host().Add<UIMainSceneNoADSlot>();
}

// Handles onClick as BuildNoADSlot does, but makes a plain icon button, which has no clock to
// switch off.
UINoADItem& BuildNoADItem(Node& parent, std::function<void()> onClick) {
  if (!onClick) onClick = [] { UIBuyNoADDialog::Open(); };
  UIButton& button = kit::IconButton(parent, "no_ads", "no_entry", kit::Tone::Blue, 120, std::move(onClick));
  return button.Host().Add<UINoADItem>();
}

}  // namespace larder
