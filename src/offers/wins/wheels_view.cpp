// The wheels' looks: two chunky bars side by side above the level button, the star goal dialog and the list of
// collection goals.
#include "data/config/level/lv_config.h"
#include "data/config/rows/wheel_rows.h"
#include "data/config/tables/table_manager.h"
#include "data/records/offers/wins/collect_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "level_ui/dialogs/flow_common.h"
#include "mainscene/home/main_scene_effects.h"
#include "mainscene/home/main_scene_tasks.h"
#include "offers/wins/wheels.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// Sizes three things that must agree: the tappable tray, each bar's slot, and the width of the row
// that holds both.
constexpr glm::vec2 kBarSize{470, 130};

// One home bar: a tappable tray with the wheel's picture, the bar of count against need and the first reward.
Node& HomeBar(Node& parent, const std::string& name, const std::string& sprite, WheelBarUI& logic,
              std::function<void()> onClick) {
  UIButton& button = kit::Button(
      parent, name, {.tone = kit::Tone::Blue, .size = kBarSize, .onClick = std::move(onClick), .pop = false});
  Node& face = button.Host();
  Node& picture = kit::Icon(face, sprite, 110);
  // The picture hangs on the tray's left edge and the bar on its right. With centred pivots on the
  // 470-wide tray, the picture covers 15 to 125 and the bar 135 to 445, which leaves a gap of 10;
  // changing one size means moving the other part too.
  picture.SetAnchors({0, 0.5f}, {0, 0.5f});
  picture.SetAnchoredPosition({70, 0});
  Node& bar = kit::Bar(face, "progress", {.size = {310, 64}, .tone = kit::Tone::Orange, .text = "0/0"});
  bar.SetAnchors({1, 0.5f}, {1, 0.5f});
  bar.SetAnchoredPosition({-180, 0});
  // Hands the bar to the shared base class, so the star and collection wheels fill it through the
  // same code. The returned picture is what the caller wires up as a flight end point.
  logic.bar = &bar;
  return picture;
}

// Lays out the dialog's nodes and wires them into the logic's fields. No goal data is read here,
// so the texts and the "0/0" are placeholders.
void BuildStarDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<StarDialog>(root, {.title = "tx2350", .frame = kit::Tone::Orange});
  // The goal's chest: a press shows what it holds.
  UIButton& chest = kit::PressTile(body, "chest", {760, 260}, kit::Bind(logic, &StarDialog::OnChestClick));
  Node& hero = *chest.Host().Find(UIButton::kShellName);
  // Depends on the press tile having a shell with a "face" child that carries a Shape; both
  // lookups are used without a check, so those names have to stay in step with the kit.
  hero.Find("face")->Get<engine::Shape>()->raycastTarget = true;
  kit::Icon(hero, "package", 240);
  Node& star = kit::Icon(hero, "glowing_star", 120);
  star.SetAnchoredPosition({190, -70});
  // The sprites live on the chest's own node, beside the panel that is given a pointer to them.
  auto& sprites = chest.Host().Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  // Under the chest, since the title stands right above it.
  logic.chestPanel = &ItemBoxPanel(chest.Host(), &sprites, true);
  logic.bar = &kit::Bar(body, "progress", {.size = {700, 80}, .tone = kit::Tone::Orange, .text = "0/0"});
  Node& lockedHint = kit::Caption(body, "tx2351", {760, 120}, 42).Host();
  Node& claim =
      kit::Button(
          body, "claim",
          {.label = "tx2352", .tone = kit::Tone::Orange, .onClick = kit::Bind(logic, &StarDialog::OnClickGetRewards)})
          .Host();
  // Open: the goal is full and can be claimed; Close: the hint of what is still missing.
  auto& state = root.Add<GameObjectState>();
  // Each node that a state may show is listed here as well as under its state. A node added to one
  // list only would not switch along with the others.
  state.autoHides = {&lockedHint, &claim};
  state.objectMarks = {{ObjectState::Open, {&claim}, {}}, {ObjectState::Close, {&lockedHint}, {}}};
  logic.state = &state;
  // Left out of the state's lists, so it does not depend on whether the goal is full.
  kit::Button(body, "ok", {.label = "tx2353", .onClick = kit::Bind(logic, &StarDialog::OnContinueClick)});
}

// Builds the frame with an empty list; CollectDialog::OnInitUI fills in the goal rows, the count
// and the item's picture.
void BuildCollectDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<CollectDialog>(root, {.title = "tx2354", .size = {940, 0}, .frame = kit::Tone::Blue});
  Node& head = kit::Row(body, 24);
  logic.itemIcon = &kit::Icon(head, kNoCollectItem, 130);
  Node& words = kit::Column(head, 8);
  kit::Caption(words, "tx2355", {560, 110}, 38);
  logic.bar = &kit::Bar(words, "progress", {.size = {560, 64}, .tone = kit::Tone::Orange, .text = "0/0"});
  kit::ScrollParts list = kit::ScrollList(body, "goals", {.size = {860, 1000}, .face = kit::kTray, .spacing = 14});
  logic.content = &list.content;
  // This is the node that carries the ScrollRect, which OnInitUI fetches from it to scroll to the
  // current goal.
  logic.viewport = &list.scroll.Host();
  kit::Button(body, "ok", {.label = "tx2211", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

// One collection goal: its number, the pieces it needs, its first reward and its state mark (taken, current
// with a lighter face, ahead).
UIMainSceneCollectPanel& GoalRow(Node& parent, const CollectionJson& row, ItemSprites* sprites) {
  Node& line = kit::Panel(parent, "goal" + row.GetId(), {800, 170}, kit::kCreamDeep, 30);
  // Laid down before the row of items so that it sits behind them, and switched on for the current
  // goal only.
  Node& lit = kit::Panel(line, "current", {800, 170}, kit::kCream, 30);
  lit.Stretch();
  auto& item = line.Add<UIMainSceneCollectItem>();
  Node& items = kit::Row(line, 30);
  Node& number = kit::Spacer(items, {150, 150});
  item.wheelText = &kit::Title(number, "", 40, kit::kInk, {150, 60});
  Node& need = kit::Row(items, 6);
  kit::Icon(need, "basket", 80);
  kit::Text(kit::Spacer(need, {140, 70}), "x" + std::to_string(row.mu), {.size = 42, .color = kit::kInk});
  item.itemCell = &ItemCell(items, sprites, 140);
  // The three marks share this one cell, since a goal is in one state at a time.
  Node& mark = kit::Spacer(items, {120, 120});
  Node& taken = kit::Icon(mark, "check_mark", 96);
  Node& current = kit::Icon(mark, "glowing_star", 80);
  Node& ahead = kit::Icon(mark, "lock", 80);
  auto& state = line.Add<GameObjectState>();
  state.autoHides = {&lit, &taken, &current, &ahead};
  state.objectMarks = {
      {ObjectState::OK, {&taken}, {}}, {ObjectState::Open, {&lit, &current}, {}}, {ObjectState::Close, {&ahead}, {}}};
  // The panel comes back without a state set; the caller has to run UpdateUI with the row to
  // choose the mark and fill in the reward.
  auto& panel = line.Add<UIMainSceneCollectPanel>();
  panel.state = &state;
  panel.item = &item;
  return panel;
}

}  // namespace

// Fills the header first, then rebuilds the list from the table, then scrolls, because the scroll
// target is one of the new rows. If the records, the table or the content node is absent, the
// placeholders stay.
void CollectDialog::OnInitUI() {
  RecordMgr* records = RecordMgr::Ins();
  auto* rows = MainRows<CollectionJson>();
  if (!records || !rows || !content) return;
  CollectRecords& collect = *records->collectRecords;
  CollectRecords::CollectWheel& wheel = collect.GetCollectWheel();
  const CollectionJson* currentRow = wheel.GetCollectionJson();
  if (bar && currentRow) {
    // The fill is clamped but the label is not: 12 pieces against a need of 10 give a full bar
    // reading "12/10". The floor of 1 keeps a need of 0 from dividing by zero.
    kit::SetBar(*bar, std::clamp(static_cast<float>(collect.colCount) / std::max(1, currentRow->mu), 0.0f, 1.0f),
                std::to_string(collect.colCount) + "/" + std::to_string(currentRow->mu));
  }
  if (itemIcon) {
    const GridItem* item = wheel.GetCollectItem();
    if (auto* image = itemIcon->Get<engine::Image>()) image->SetSprite(item ? item->na : kNoCollectItem);
  }
  // Removes the rows of an earlier opening, which would otherwise be listed twice.
  TransformExtensions::ClearChilds(*content);
  // The sprites are a component of the content node and not one of its children, so they outlast
  // the clearing and are reused instead of being added again.
  auto& sprites = content->Get<ItemSprites>() ? *content->Get<ItemSprites>() : content->Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  collectPanels.clear();
  currentItem = {};
  engine::Ref<CollectDialog> self(this);
  for (const auto& row : *rows) {
    UIMainSceneCollectPanel& panel = GoalRow(*content, *row, &sprites);
    panel.UpdateUI(*row);
    collectPanels.emplace_back(&panel);
    // Matched by goal number, the same test that gives a row its Open state. Without a current
    // goal currentItem stays empty and the list is not scrolled.
    if (currentRow && row->wheel == currentRow->wheel) currentItem = &panel;
    panel.OnStateChangeAction = [self] {
      if (self) self->UpdateUI();
    };
  }
  auto* scroll = viewport ? viewport->Get<engine::ScrollRect>() : nullptr;
  if (scroll && currentItem) {
    // Half the viewport's height goes in as both margins, for example 500 and 500 for a height of
    // 1000.
    const float margin = viewport->SizeDelta().y / 2;
    GameExtensions::SnapTo(*scroll, currentItem->Host(), margin, margin);
  }
}

// Refreshes the existing rows in place; the header and the scroll position are set in OnInitUI
// alone.
void CollectDialog::UpdateUI() {
  for (const auto& panel : collectPanels) {
    if (panel) panel->UpdateUI();
  }
}

void UIMainSceneCollectPanel::UpdateUI(const CollectionJson& row) {
  // Keeps the row's address for later refreshes, so the row has to outlive the panel; the dialog
  // passes rows owned by the config table.
  collectionJson = &row;
  RecordMgr* records = RecordMgr::Ins();
  const CollectionJson* current = records ? records->collectRecords->GetCollectWheel().GetCollectionJson() : nullptr;
  if (state) {
    // Finished is tested first and wins over current. With goals 1 to 3 taken and 4 current, rows
    // 1 to 3 get OK, 4 gets Open and 5 onwards get Close.
    state->SetState(row.IsFinish()                           ? ObjectState::OK
                    : current && current->wheel == row.wheel ? ObjectState::Open
                                                             : ObjectState::Close);
  }
  if (item) item->UpdateUI(row);
}

void UIMainSceneCollectPanel::UpdateUI() {
  if (collectionJson) UpdateUI(*collectionJson);
}

void UIMainSceneCollectItem::UpdateUI(const CollectionJson& row) {
  if (wheelText) wheelText->SetTranslateFormat("tx2356", row.wheel);
  // A goal without a reward leaves the cell as it was built.
  if (const Tol* tol = row.GetTol()) UpdateUI(*tol);
}

void UIMainSceneCollectItem::UpdateUI(const Tol& tool) {
  if (itemCell) itemCell->UpdateUI(tool);
}

std::vector<DialogTemplate> WheelDialogs() {
  // Each template name begins with the kNickName of its dialog class, so the two have to change
  // together.
  return {{"0005 StarDialog", BuildStarDialog}, {"0007 CollectDialog", BuildCollectDialog}};
}

void AddWheelsToHome(Node& homeRoot) {
  auto* manager = homeRoot.GetInChildren<MainSceneLogicManager>();
  Node* panel = homeRoot.FindDeep("level_panel");
  // The logics get their own node and are registered before the level panel is looked at, so they
  // exist even when the bars cannot be built. In that case treasureBox and collectActivity stay
  // empty.
  Node& logicNode = homeRoot.AddChild("WheelLogics");
  auto& winCheck = logicNode.Add<WinCheckLogic>();
  auto& starLogic = logicNode.Add<StarTreasureBoxLogic>();
  auto& collectLogic = logicNode.Add<CollectionProgressLogic>();
  if (manager) {
    manager->logics.emplace_back(&winCheck);
    manager->logics.emplace_back(&starLogic);
    manager->logics.emplace_back(&collectLogic);
  }
  if (!panel || !panel->Parent()) {
    engine::Log::Warning("the home screen has no level panel; the wheels' bars stay off");
    return;
  }
  // The bars stand in a row just above the level button and step aside with it.
  Node& bars = panel->AddUiChild("wheel_bars");
  // The width is two bars and the row's spacing: 2 * 470 + 24 = 964.
  bars.Place({0.5f, 1}, {0, 130}, {2 * kBarSize.x + 24, kBarSize.y});
  Node& row = kit::Row(bars, 24);
  Node& starSlot = kit::Spacer(row, kBarSize);
  // The component sits on the slot, above the button that HomeBar builds, and must exist first
  // because HomeBar stores the bar in it and binds the click to it.
  auto& star = starSlot.Add<StarActivityUI>();
  Node& starPicture = HomeBar(starSlot, "star_wheel", "glowing_star", star, kit::Bind(star, &StarActivityUI::OnClick));
  Node& collectSlot = kit::Spacer(row, kBarSize);
  auto& collect = collectSlot.Add<CollectActivityUI>();
  Node& collectPicture =
      HomeBar(collectSlot, "collect_wheel", kNoCollectItem, collect, kit::Bind(collect, &CollectActivityUI::OnClick));
  collect.collectImage = &collectPicture;
  starLogic.treasureBox = &star;
  collectLogic.collectActivity = &collect;
  // Both bars start hidden. Switching the slot off takes its picture, progress bar and button
  // along, as they are all below it.
  starSlot.SetActive(false);
  collectSlot.SetActive(false);

  // The catch-up flights land on the bars.
  if (UIMainSceneEffectManager* flights = homeRoot.GetInChildren<UIMainSceneEffectManager>()) {
    flights->starEndEffectPos = &starPicture;
    flights->collectEndEffectPos = &collectPicture;
    // The collection picture is both where the pieces land and where the item's flight starts;
    // that second flight ends at the coins if the home screen has them.
    flights->collectItemStart = &collectPicture;
    if (Node* coins = homeRoot.FindDeep("coins")) flights->collectItemEnd = coins;
    // The callback is kept by the flight manager, so it holds a checked reference in case the
    // picture is gone by the time a star lands.
    engine::Ref<Node> picture(&starPicture);
    flights->starJumpEffect = [picture] {
      // Two yoyo loops make one pulse: up to 1.2 in 0.12, then back in another 0.12.
      if (picture) engine::TweenScale(*picture, 1.2f, 0.12f).SetLoops(2, engine::LoopType::Yoyo);
    };
    // Looks the item up at each call, so a change of collect item needs no new wiring.
    flights->collectSprite = [] {
      RecordMgr* records = RecordMgr::Ins();
      const GridItem* item = records ? records->collectRecords->GetCollectWheel().GetCollectItem() : nullptr;
      return item ? item->na : std::string();
    };
  }
}

}  // namespace larder
