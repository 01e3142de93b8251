// The daily challenge's looks: a sunny task board with the points bar and its three milestone gifts on top.
#include <initializer_list>

#include "data/records/offers/daily/daily_tasks_record.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "offers/ladders/daily_tasks.h"
#include "offers/ladders/ladders_looks.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

// Builds the node trees for the daily challenge: the dialog window, one goal row, and the home
// icon. The builders create widgets and fill in their references; shown texts and states are left
// to the widgets' own methods. BuildDialog lays out one points bar and three task panels in a
// single window, and both goal panels point at that same bar. Goal rows are built separately by
// BuildDailyClipWidget under whichever parent the caller passes. The dialog builder is registered
// through DailyTasksDialogs, while AddDailyTasksToHome adds the logic and a hidden icon to the
// home screen.
constexpr float kPointsBar = 700;

// Scans the sprite table in order and takes the first entry with this id; an id that is not in the
// table gets the "gift" sprite, so an icon always has a name to load.
std::string SpriteOf(const std::string& itemId) {
  for (const auto& pack : GameItemSprites()) {
    if (pack.itemID == itemId) return pack.itemSprite;
  }
  return "gift";
}

UIDateTimeWidget* ClockOf(Node& clock) { return clock.GetInChildren<UIDateTimeWidget>(true); }

// Fills `effects.valueTarget` with the star at the bar's left end, which is why the effects
// component must exist before this call. The star and the bar are built before the record is asked
// for, so they are there even without one.
DailyTaskValueProgressWidget& PointsBar(Node& body, DailyTasksDialogEffects& effects) {
  Node& panel = kit::Panel(body, "points", {900, 290}, kit::kCreamDeep, 30);
  auto& widget = panel.Add<DailyTaskValueProgressWidget>();
  Node& start = kit::Icon(panel, "glowing_star", 90);
  start.SetAnchoredPosition({-390, -80});
  effects.valueTarget = &start;
  Node& mark = kit::Icon(start, "sparkles", 50);
  mark.SetAnchoredPosition({30, 30});
  widget.endMark = &mark;
  Node& barSlot = panel.AddUiChild("bar");
  barSlot.Place({0.5f, 0.5f}, {40, -80}, {kPointsBar, 56});
  widget.progressWidget = &kit::Bar(barSlot, "points_bar", {.size = {kPointsBar, 56}, .tone = kit::Tone::Orange});
  DailyTasksRecord* record = DailyRecord();
  // Without a record the bar comes back with no blocks and no milestone gifts.
  if (!record) return widget;
  const auto& rows = record->GetDailyTaskRewardJsons();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Each milestone gets an equal stretch of the bar, whatever its points. With three rows the
    // blocks end at 1/3, 2/3 and 1, so a gap of 20 points and one of 100 would look equally long.
    const float share = static_cast<float>(i + 1) / static_cast<float>(rows.size());
    // `prevBlock` stays null here. Linking inside this loop would leave dangling pointers, because
    // a later push_back can move the blocks already stored.
    widget.valueBlocks.push_back({rows[i].value, share});
    Node& slot = panel.AddUiChild("milestone" + std::to_string(i + 1));
    // The bar is centred at x = 40, so a block ends at 40 - 350 + 700 * share; the last -40 shifts
    // the gift left of that end. With three rows the gifts stand at about -117, 117 and 350, the
    // last one 40 short of the bar's end at 390.
    slot.Place({0.5f, 0.5f}, {40 - kPointsBar / 2 + kPointsBar * share - 40, 60}, {130, 140});
    auto& reward = slot.Add<DailyTaskRewardWidget>();
    Node& face = kit::Panel(slot, "face", {120, 110}, kit::kCream, 24);
    face.SetAnchoredPosition({0, 14});
    reward.itemIcon = &kit::Icon(face, SpriteOf(rows[i].itemId), 64);
    reward.itemIcon->SetAnchoredPosition({0, 14});
    Node& count = face.AddUiChild("count");
    count.Place({0.5f, 0}, {0, 4}, {110, 36});
    reward.itemCount = &kit::Text(count, "", {.size = 30, .color = kit::kInk});
    // The claimed mark sits in the corner, clear of the amount.
    Node& done = kit::Icon(face, "check_mark", 50);
    done.SetAnchors({1, 1}, {1, 1});
    done.SetAnchoredPosition({-6, -6});
    reward.okLook = &done;
    Node& value = slot.AddUiChild("value");
    value.Place({0.5f, 0}, {0, -26}, {120, 34});
    reward.valueText = &kit::Text(value, "", {.size = 30, .color = kit::kInkSoft});
    // Pushed in the same pass as its block, so `rewardWidgets[i]` and `valueBlocks[i]` both belong
    // to row i of the record.
    widget.rewardWidgets.emplace_back(&reward);
  }
  return widget;
}

Node& PanelNode(Node& body, const std::string& name) {
  Node& panel = kit::Column(body, 16);
  panel.SetName(name);
  return panel;
}

// Order matters here: the effects come before the points bar that fills them, and all three panels
// exist before the closing loop wires them to the dialog.
void BuildDialog(Node& root) {
  auto [window, logic, body] =
      DialogWindow<DailyTasksDialog>(root, {.title = "tx2470", .size = {980, 0}, .frame = kit::Tone::Green});
  Node& top = kit::Row(body, 30);
  logic.taskTitle = &kit::Caption(top, "tx2471", {460, 70}, 42, kit::kInk);
  Node& clock = kit::Countdown(top, "", kit::Tone::Blue, 300);
  UIDateTimeWidget* dateTime = ClockOf(clock);
  auto& effects = root.Add<DailyTasksDialogEffects>();
  DailyTaskValueProgressWidget& points = PointsBar(body, effects);
  logic.valueWidget = &points;

  // Task 1: all its goals in one list.
  Node& one = PanelNode(body, "task1");
  auto& panel1 = one.Add<DailyTasksPanel1>();
  panel1.taskId = 1;
  panel1.taskProgress = &kit::Bar(one, "task_bar", {.size = {800, 56}});
  // The panel keeps the list's inner content node, not its frame, because the goal rows have to go
  // where they scroll.
  panel1.content = &kit::ScrollList(one, "clips", {.size = {900, 860}, .face = kit::kTray, .spacing = 10}).content;

  // Task 2: the active goal, then the later ones locked.
  Node& two = PanelNode(body, "task2");
  auto& panel2 = two.Add<DailyTasksPanel2>();
  panel2.taskId = 2;
  panel2.taskProgress = &kit::Bar(two, "task_bar", {.size = {800, 56}});
  // A place of fixed size, a little larger than the 860 x 170 goal row, so the caption and list
  // below do not move when the active goal leaves and the next one takes over.
  Node& current = kit::Spacer(two, {880, 180});
  panel2.currentTaskClipWidget = &kit::Column(current, 0);
  kit::Caption(two, "tx2476", {860, 60}, 36);
  panel2.content = &kit::ScrollList(two, "clips", {.size = {900, 600}, .face = kit::kTray, .spacing = 10}).content;

  // Task 3: the chain of challenge levels and the pack at its end.
  Node& three = PanelNode(body, "task3");
  auto& panel3 = three.Add<DailyTasksPanel3>();
  panel3.taskId = 3;
  kit::Caption(three, "tx2474", {860, 110}, 38);
  Node& chain = kit::Row(three, 20);
  for (int i = 0; i < 5; ++i) {
    Node& spot = kit::Spacer(chain, {150, 170});
    auto& level = spot.Add<DailyTaskLevelWidget>();
    Node& disc = spot.AddUiChild("disc");
    disc.Place({0.5f, 0.5f}, {0, 10}, {130, 130});
    // The disc is decoration and must not catch touches.
    disc.Add<engine::Shape>(kit::Chunky(kit::Tone::Blue, 65, 8)).raycastTarget = false;
    // Levels are numbered from 1 on screen but from 0 in `levelWidgets`.
    level.indexText = &kit::Title(disc, std::to_string(i + 1), 56, kit::kInk, {110, 90});
    level.lockLook = &kit::Icon(spot, "lock", 60);
    level.lockLook->SetAnchoredPosition({44, -40});
    level.doneLook = &kit::Icon(spot, "check_mark", 70);
    // The same spot as the lock: the two marks would cover each other if both were shown.
    level.doneLook->SetAnchoredPosition({44, -40});
    level.openLook = &kit::Icon(spot, "crown", 60);
    level.openLook->SetAnchoredPosition({0, 78});
    panel3.levelWidgets.emplace_back(&level);
  }
  kit::Caption(three, "tx2477", {860, 60}, 36);
  Node& pack = kit::Panel(three, "pack", {860, 190}, kit::kCreamDeep, 30);
  panel3.itemTolPanel = &kit::Row(pack, 12);
  panel3.playButton =
      &kit::Button(three, "ok", {.label = "tx2475", .onClick = kit::Bind(panel3, &DailyTasksPanel3::OnButtonClick)});

  // The element type is spelled out because the three pointers have different types and would not
  // deduce to a common one. The order puts the panel of task n at index n - 1 of
  // `dailyTasksPanels`.
  for (DailyTasksPanelBase* panel : std::initializer_list<DailyTasksPanelBase*>{&panel1, &panel2, &panel3}) {
    panel->tasksDialog = &logic;
    panel->dateTimeWidget = dateTime;
    // Every panel starts hidden, since they share one window body and only the current task's
    // panel should take up room in it.
    panel->Host().SetActive(false);
    logic.dailyTasksPanels.emplace_back(panel);
  }
  panel1.dailyTaskValueWidget = &points;
  panel2.dailyTaskValueWidget = &points;
  // Added to the root after the window, so that flying marks are drawn over the panels.
  Node& fly = root.AddUiChild("fly");
  fly.Stretch();
  effects.effectFolder = &fly;
}

}  // namespace

// Builds the row with empty texts and with the done, lock and active looks all present; Setup then
// receives the goal and its progress. The node is named after the goal's id, so id 3 gives
// "clip3".
DailyTaskClipWidget& BuildDailyClipWidget(Node& parent, const DailyTasksRecord::DailyTaskClipJson& row,
                                          const DailyTasksRecord::DailyTaskClipRecord& entry) {
  Node& line = kit::Panel(parent, "clip" + std::to_string(row.tid), {860, 170}, kit::kCream, 30);
  auto& widget = line.Add<DailyTaskClipWidget>();
  Node& item = line.AddUiChild("item");
  item.Place({0, 0.5f}, {16, 0}, {130, 150});
  widget.itemIcon = &kit::Icon(item, SpriteOf(row.itemId), 90);
  widget.itemIcon->SetAnchoredPosition({0, 14});
  Node& count = item.AddUiChild("count");
  count.Place({0.5f, 0}, {0, 0}, {130, 40});
  widget.itemCount = &kit::Text(count, "", {.size = 32, .color = kit::kInk});
  Node& words = line.AddUiChild("words");
  words.Place({0.5f, 0.5f}, {-20, 0}, {440, 150});
  Node& lan = words.AddUiChild("lan");
  lan.Place({0.5f, 1}, {0, -10}, {440, 70});
  widget.lanText = &kit::Text(lan, "", {.size = 36, .color = kit::kInk});
  Node& bar = words.AddUiChild("bar");
  bar.Place({0.5f, 0}, {0, 16}, {420, 48});
  widget.progress = &kit::Bar(bar, "clip_bar", {.size = {420, 48}});
  Node& reward = line.AddUiChild("reward");
  reward.Place({1, 0.5f}, {-16, 0}, {220, 150});
  Node& rewardRow = kit::Row(reward, 6);
  Node& gift = kit::Column(rewardRow, 0);
  widget.reItemIcon = &kit::Icon(gift, SpriteOf(row.reItemId), 70);
  widget.reItemCount = &kit::Text(gift, "", {.size = 30, .color = kit::kInk, .box = {100, 36}});
  Node& points = kit::Column(rewardRow, 0);
  kit::Icon(points, "glowing_star", 60);
  widget.valueText = &kit::Text(points, "", {.size = 30, .color = kit::kInk, .box = {90, 36}});
  // The pale cover and its check mark are one subtree, so switching `okLook` shows or hides both.
  // It is added after the texts and the bar in order to lie over them.
  Node& cover = line.AddUiChild("done");
  cover.Stretch();
  cover.Add<engine::Shape>(engine::ShapeStyle::Flat(engine::Color{1, 1, 1, 0.55f}, 30)).raycastTarget = false;
  kit::Icon(cover, "check_mark", 100);
  widget.okLook = &cover;
  Node& lock = kit::Icon(line, "lock", 70);
  lock.SetAnchors({1, 1}, {1, 1});
  lock.SetAnchoredPosition({-30, -30});
  widget.lockLook = &lock;
  Node& on = kit::Icon(line, "sparkles", 70);
  on.SetAnchors({0, 1}, {0, 1});
  on.SetAnchoredPosition({30, -30});
  widget.onLook = &on;
  // Has to stay last: the widget's references to texts, bar and looks are all filled by now.
  widget.Setup(row, entry);
  return widget;
}

// The template's name starts with the same "0720" as DailyTasksDialog::kNickName; keep the two in
// step.
std::vector<DialogTemplate> DailyTasksDialogs() { return {{"0720 DailyTasksDialog", BuildDialog}}; }

void AddDailyTasksToHome(Node& homeRoot) {
  // The logic sits on a node of its own, so hiding the icon does not switch it off. It is added
  // before the slot is looked up and so exists even when there is no icon, with `iconObject` left
  // empty.
  auto& logic = homeRoot.AddUiChild("DailyTaskMainSceneLogic").Add<DailyTaskMainSceneLogic>();
  Node* node = HomeIconNode(homeRoot, true, "daily_slot", "daily_icon");
  if (!node) return;
  Node& iconNode = *node;
  auto& icon = iconNode.Add<DailyTaskIcon>();
  engine::Ref<UITexts> timeText;
  // `timeText` is handed in empty for the look to fill; the clock below is attached only if it
  // came back set.
  RaceIconLook(iconNode, "daily", "direct_hit", "", timeText, kit::Bind(icon, &DailyTaskIcon::OnButtonClick));
  if (timeText) {
    auto& clock = timeText->Host().Add<UIDateTimeWidget>();
    clock.dateTimeText = timeText;
    icon.dateTimeWidget = &clock;
  }
  logic.iconObject = &icon;
  // The icon starts hidden, and the logic holds the reference through which it can be shown.
  iconNode.SetActive(false);
}

}  // namespace larder
