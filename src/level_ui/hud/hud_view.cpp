// The looks of the level HUD: the top bar (stars, the level's card with its clock, pause), the combo bar, the
// collect slot, the no-ads tile, the booster tray at the bottom, the booster hint and the layer of flights.
#include "data/config/rows/tool_json.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "framework/ports.h"
#include "gameplay/board/board_area.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/hud/hud_controls.h"
#include "level_ui/hud/hud_logics.h"
#include "level_ui/hud/level_hud.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Keeps the booster tray's buttons above the banner while the banner shows.
class BannerClearance : public engine::Component {
 protected:
  // Checked every frame because the banner's height can change at any time, but the position is
  // written only when it differs. Without a banner port the tray rests at 0.
  void OnUpdate() override {
    const BannerPort* banner = FrameworkPorts::Of(GetWorld()).Banner();
    const float y = banner ? BoardArea::TrayLift(banner->CoveredHeight()) : 0.0f;
    if (Host().AnchoredPosition().y != y) Host().SetAnchoredPosition({0, y});
  }
};

using engine::Node;

// These ids become the keys of LevelHud::buttons, and the buttons join the row in this order.
constexpr const char* kHudBoosters[] = {"tol_06", "tol_07", "tol_08", "tol_09"};

// hud.manager must be set before this runs, because the pause button's handler is bound to it.
void TopBar(Node& canvas, LevelHud& hud, UILogicManager& logics) {
  Node& stars = kit::Pill(canvas, "stars", {.icon = "star", .text = "0", .width = 250});
  stars.SetAnchors({0, 1}, {0, 1});
  // Anchor and pivot share the top left corner, so the position below is that corner's offset: 24
  // to the right and 40 down, whatever the pill's size.
  stars.SetPivot({0, 1});
  stars.SetAnchoredPosition({24, -40});
  hud.starPill = &stars;
  auto& starsLogic = stars.Add<UIGameStarsLogic>();
  starsLogic.starCount = &NumbersInPlaceOf(*stars.GetInChildren<UITexts>());
  logics.logics.emplace_back(&starsLogic);
  Node& badge = stars.AddUiChild("x2");
  badge.Place({1, 1}, {-10, 6}, {76, 56});
  kit::Badge(badge, "x2", kit::Tone::Purple);
  // Stays hidden until LevelHud::ShowStarBadge.
  badge.SetActive(false);
  hud.x2Badge = &badge;

  Node& card = canvas.AddUiChild("clock");
  card.Place({0.5f, 1}, {-10, -105}, {300, 150});
  engine::ShapeStyle cream = kit::Chunky(kit::Tone::Orange, 34, 8);
  cream.top = kit::kCream;
  cream.bottom = kit::kCreamDeep;
  cream.outlineWidth = 6;
  cream.outlineColor = kit::ColorsOf(kit::Tone::Orange).bottom;
  card.Add<engine::Shape>(cream).raycastTarget = false;
  // The alarm: the card's rim turns red for the last seconds.
  Node& glow = card.AddUiChild("alarm");
  glow.Stretch();
  // The fill is fully transparent and only the outline has a colour, so the glow does not cover
  // the card's face.
  engine::ShapeStyle red = engine::ShapeStyle::Flat(engine::Color{0, 0, 0, 0}, 34);
  red.outlineWidth = 10;
  red.outlineColor = kit::ColorsOf(kit::Tone::Red).top;
  glow.Add<engine::Shape>(red).raycastTarget = false;
  glow.SetActive(false);
  Node& levelText = card.AddUiChild("level");
  levelText.Place({0.5f, 1}, {0, -32}, {260, 46});
  auto& levelLogic = card.Add<UIGameLevelLogic>();
  // This text stands until UIGameLevelLogic's first Refresh replaces it.
  levelLogic.levelName = &kit::Text(levelText, "tx0470 1", {.size = 38, .color = kit::kInkSoft});
  logics.logics.emplace_back(&levelLogic);
  Node& clockIcon = kit::Icon(card, "alarm_clock", 58);
  clockIcon.SetAnchoredPosition({-96, -20});
  Node& timeText = card.AddUiChild("time");
  timeText.Place({0.5f, 0.5f}, {34, -20}, {180, 70});
  UITexts& time = kit::Text(timeText, "00:00", {.size = 62, .color = kit::kInk});
  auto& counter = timeText.Add<UITimeCounter>();
  // The counter writes into the label that kit::Text made, so the clock keeps the size and colour
  // given there.
  counter.textMesh = time.Mesh();
  auto& timeLogic = card.Add<UIGameTimeLogic>();
  timeLogic.timeCounter = &counter;
  // The alarm shake and the added-time swell act on the whole card, so the level number, icon and
  // clock move with it.
  timeLogic.card = &card;
  timeLogic.alarmGlow = &glow;
  logics.logics.emplace_back(&timeLogic);
  hud.timeLogic = &timeLogic;
  hud.clockCard = &card;

  UIGameManager& manager = *hud.manager;
  UIButton& pause = kit::IconButton(canvas, "pause", "pause", kit::Tone::Blue, 120,
                                    kit::Bind(manager, &UIGameManager::OnClickSetDialogButton));
  pause.Host().SetAnchors({1, 1}, {1, 1});
  pause.Host().SetPivot({1, 1});
  pause.Host().SetAnchoredPosition({-30, -36});

  // Within the band the board keeps free at the top, hanging from the level's card: never over a shelf's frame.
  Node& combo = kit::Bar(canvas, "combo", {.size = {440, 48}, .tone = kit::Tone::Orange, .value = 1, .text = ""});
  combo.SetAnchors({0.5f, 1}, {0.5f, 1});
  // Measured from the top edge: down by the height of the reserved band, then 26 back up from its
  // lower edge.
  combo.SetAnchoredPosition({-10, -BoardArea::kTopReserve + 26});
  combo.SetActive(false);
  // The combo components sit on the canvas and not on the bar's own node, which
  // UIGameStarHitLogic::Refresh switches on and off.
  auto& comboBar = canvas.Add<UIGameComboBar>();
  comboBar.bar = &combo;
  auto& hit = canvas.Add<UIGameStarHitLogic>();
  hit.comboBar = &comboBar;
  logics.logics.emplace_back(&hit);
}

void CollectSlot(Node& canvas, LevelHud& hud, UILogicManager& logics) {
  Node& collect = canvas.AddUiChild("collect");
  collect.Place({0, 1}, {120, -150}, {200, 90});
  collect.Add<engine::Shape>(engine::ShapeStyle::Flat(engine::Color{0.2f, 0.35f, 0.4f, 0.45f}, 40)).raycastTarget =
      false;
  Node& icon = kit::Icon(collect, "strawberry", 80);
  icon.SetAnchoredPosition({-50, 0});
  Node& countText = collect.AddUiChild("count");
  countText.Place({0.5f, 0.5f}, {36, 0}, {100, 70});
  auto& slot = collect.Add<UIGameCollectSlot>();
  slot.collectIcon = icon.GetInChildren<engine::Image>();
  slot.collectCount = &kit::Text(countText, "0", {.size = 52, .color = kit::kWhite, .outline = 5});
  // While the slot is hidden, LevelHud::CollectTarget sends collected goods to the star pill
  // instead.
  collect.SetActive(false);
  hud.collectSlot = &slot;

  auto& item = canvas.Add<UIGameCollectItemLogic>();
  logics.logics.emplace_back(&item);
}

void NoAdTile(Node& canvas, LevelHud& hud, UILogicManager& logics) {
  UIGameManager& manager = *hud.manager;
  UINoADItem& tile = BuildNoADItem(canvas, kit::Bind(manager, &UIGameManager::OnClickNoAdButton));
  tile.Host().SetAnchors({1, 1}, {1, 1});
  tile.Host().SetPivot({1, 1});
  // Lines up with the pause button's right edge and hangs below it: that button starts 36 down and
  // is 120 high, so it ends at 156 and leaves a gap of 22.
  tile.Host().SetAnchoredPosition({-30, -178});
  auto& logic = canvas.Add<UINoAdLogic>();
  logic.noADItem = &tile;
  logics.logics.emplace_back(&logic);
  hud.noAdLogic = &logic;
}

void BoosterButton(Node& row, LevelHud& hud, const std::string& id) {
  // The handler is left empty here because the pack it calls can only be added once the button's
  // node exists; it is attached just below.
  UIButton& b = kit::IconButton(row, id, BoosterSprite(id), kit::Tone::Purple, 190, {});
  auto& pack = b.Host().Add<UIGameItemButtonPack>();
  Node& holder = b.Host();
  b.OnClickEvent.AddListener(kit::Bind(pack, &UIGameItemButtonPack::OnButtonClick));
  pack.itemKey = id;
  // The hint pulse moves the whole button, lock and badges included.
  pack.body = &b.Host();
  // Looked up before the lock's icon is added below, so only the booster's own picture can be
  // found.
  Node* icon = b.Host().FindDeep("icon");

  Node& locked = b.Host().AddUiChild("locked");
  locked.Stretch();
  engine::ShapeStyle grey = kit::Chunky(kit::Tone::Grey, 40, 0);
  locked.Add<engine::Shape>(grey).raycastTarget = false;
  Node& lockIcon = kit::Icon(locked, "lock", 90);
  lockIcon.SetAnchoredPosition({0, 16});
  Node& lv = locked.AddUiChild("lv");
  lv.Place({0.5f, 0}, {0, 40}, {170, 46});
  pack.unlockLevel = &kit::Text(lv, "tx0472 1", {.size = 36, .color = kit::kWhite, .outline = 4});

  Node& count = b.Host().AddUiChild("count");
  count.Stretch();
  kit::Badge(count, "0", kit::Tone::Red);
  pack.toolsNumber = &NumbersInPlaceOf(*count.GetInChildren<UITexts>());
  Node& plus = b.Host().AddUiChild("plus");
  plus.Stretch();
  kit::Badge(plus, "+", kit::Tone::Green);
  // The faces lie over the button, so none of their graphics may catch the press meant for it.
  for (Node* n : {&locked, &count, &plus}) {
    for (auto* g : n->GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  }

  auto& state = holder.Add<GameObjectState>();
  std::vector<engine::Ref<Node>> face;
  if (icon) face.emplace_back(icon);
  // Each mark names a state, the nodes it shows and the nodes it hides. Locked and UnLocked decide
  // between lock and picture, Base and Extra between count and plus. UnLocked leaves both badges
  // as they were: after Locked they are still hidden, and Base or Extra has to follow to bring one
  // back.
  state.objectMarks.push_back({ObjectState::Locked, {&locked}, {&count, &plus}});
  if (icon) state.objectMarks.back().hideObjects.emplace_back(icon);
  state.objectMarks.push_back({ObjectState::UnLocked, face, {&locked}});
  state.objectMarks.push_back({ObjectState::Base, {&count}, {&plus}});
  state.objectMarks.push_back({ObjectState::Extra, {&plus}, {&count}});
  pack.state = &state;
  hud.buttons[id] = &pack;
}

void Tray(Node& canvas, LevelHud& hud) {
  Node& tray = canvas.AddUiChild("tray");
  // The anchors span the bottom edge, so a width delta of 0 means full width, and the bottom pivot
  // lets BannerClearance lift the tray by its y alone.
  tray.SetAnchors({0, 0}, {1, 0});
  tray.SetPivot({0.5f, 0});
  tray.SetSizeDelta({0, 270});
  tray.Add<BannerClearance>();
  engine::ShapeStyle trayStyle =
      engine::ShapeStyle::Gradient(engine::Color::Rgb(0x3E8E9C), engine::Color::Rgb(0x2C6E7A));
  trayStyle.radii = {60, 60, 0, 0};
  tray.Add<engine::Shape>(trayStyle).raycastTarget = false;
  Node& row = kit::Row(tray, 44);
  row.SetAnchoredPosition({0, 10});
  for (const char* id : kHudBoosters) BoosterButton(row, hud, id);

  Node& hint = canvas.AddUiChild("hint");
  // The same box LevelHud::PlaceBoosterHint uses when no shelf reaches below 300 + 100 = 400. That
  // method places the panel again before each hint, so a change here must be made there too.
  hint.Place({0.5f, 0}, {0, 300}, {900, 100});
  hint.Add<engine::Shape>(kit::Chunky(kit::Tone::Orange, 50, 6)).raycastTarget = false;
  hud.hintText = &kit::Text(hint, "", {.size = 38, .color = kit::kWhite, .outline = 4, .box = {860, 80}});
  hint.SetActive(false);
  hud.hintPanel = &hint;
}

}  // namespace

// The order matters: the manager exists before the buttons that bind to it, and the tray fills
// hud.buttons before the flight targets are read from it.
LevelHud& BuildLevelHud(Node& root) {
  Node& canvasNode = root.AddChild("HUD");
  // Above the scene's own canvas, below every dialog (the first takes order 10).
  canvasNode.Add<engine::Canvas>().sortOrder = 5;
  auto& hud = canvasNode.Add<LevelHud>();
  // The node owns the component, so the handle's deleter does nothing; holding a copy of the
  // handle does not keep the HUD alive.
  hud.portHandle = std::shared_ptr<LevelHud>(&hud, [](LevelHud*) {});
  hud.canvas = &canvasNode;
  hud.manager = &canvasNode.Add<UIGameManager>();
  // Its OnStart walks the list once, so each logic has to be appended before the first frame, in
  // the order it should start.
  auto& logics = canvasNode.Add<UILogicManager>();

  TopBar(canvasNode, hud, logics);
  CollectSlot(canvasNode, hud, logics);
  NoAdTile(canvasNode, hud, logics);
  Tray(canvasNode, hud);

  auto& tasks = canvasNode.Add<UIGameTaskCollectLogic>();
  logics.logics.emplace_back(&tasks);
  // The level's collect tasks (an activity's pieces or drops): one cell each under the stars, counting this level's.
  Node& taskPanel = canvasNode.AddUiChild("collect_tasks");
  taskPanel.Place({0, 1}, {20, -150}, {420, 130});
  auto& sprites = taskPanel.Add<ItemSprites>();
  sprites.itemSprites = GameItemSprites();
  auto& panel = taskPanel.Add<UIItemPanel>();
  panel.itemFolder = &kit::Row(taskPanel, 12);
  engine::Ref<ItemSprites> spritesRef(&sprites);
  // The panel keeps this function and runs it later for each cell, so it captures a Ref to the
  // sprites and not the local reference.
  panel.itemTol = [spritesRef](Node& cell) {
    cell.EnableRect();
    cell.SetSizeDelta({116, 116});
    ItemCell(cell, spritesRef.Get(), 116);
  };
  tasks.itemPanel = &panel;
  // UIGameTaskCollectLogic::OnLogicStart shows the panel if the level has collect tasks.
  taskPanel.SetActive(false);

  Node& flights = canvasNode.AddUiChild("flights");
  flights.Stretch();
  auto& effects = flights.Add<UIGameEffectManager>();
  effects.folder = &flights;
  effects.flightStart = {0, 120};
  // From the top, under the combo bar even after its rise, at every height.
  effects.comboPos = {0, -480};
  for (auto& [id, button] : hud.buttons) effects.addItemTargets[id] = &button->Host();
  engine::Ref<UIGameTaskCollectLogic> tasksRef(&tasks);
  // The cell is looked up when a flight asks for it, because the cells are made only once the
  // logics start. No cell gives null.
  effects.taskTarget = [tasksRef](const std::string& id) { return tasksRef ? tasksRef->GetTaskPos(id) : nullptr; };
  effects.onTaskLanded = [tasksRef](const std::string& id) {
    if (!tasksRef) return;
    // The count is updated before the pulse, so the cell swells with its new number.
    tasksRef->UpdateTaskCollects(id);
    tasksRef->PlayAnimation(id);
  };
  hud.effects = &effects;
  return hud;
}

}  // namespace larder
