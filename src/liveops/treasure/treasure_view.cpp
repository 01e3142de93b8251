// The treasure hunter's looks: a race of cars along sandy tracks to the treasure flag.
#include "engine/canvas/shape.h"
#include "liveops/treasure/race_home.h"
#include "liveops/treasure/treasure_hunter.h"
#include "mainscene/home/home_shell.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

void BuildStartDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<TreasureHunterStartDialog>(root, {.title = "tx2201", .frame = kit::Tone::Orange});
  Node& hero = kit::Spacer(body, {780, 300});
  Node& car = kit::Icon(hero, "race_car", 220);
  car.SetAnchoredPosition({-150, -10});
  Node& flag = kit::Icon(hero, "pirate_flag", 200);
  flag.SetAnchoredPosition({170, 20});
  kit::Caption(body, "tx2202", {780, 150}, 42);
  Node& clock = kit::Countdown(body, "", kit::Tone::Blue, 320);
  logic.time = clock.Find("text")->GetInChildren<UITexts>(true);
  kit::Button(body, "ok", {.label = "tx2203", .onClick = kit::Bind(logic, &TreasureHunterStartDialog::OnClickButton)});
}

// One track: avatar and name at the left, the sand lane with 11 steps and the car, the stars, and for places 1
// to 3 a gift that opens the place's pack above the lane.
TreasureHunterUserProgressUI& Track(Node& parent, int index) {
  Node& row = kit::Panel(parent, "track" + std::to_string(index), {900, 150}, kit::kCreamDeep, 30);
  auto& ui = row.Add<TreasureHunterUserProgressUI>();
  ui.trackWidth = 460;
  Node& who = row.AddUiChild("who");
  who.Place({0, 0.5f}, {16, 0}, {200, 140});
  Node& avatar = kit::Avatar(who, "smiling_face", 84);
  avatar.SetAnchoredPosition({0, 20});
  ui.userAvatar = &avatar;
  Node& name = who.AddUiChild("name");
  name.Place({0.5f, 0}, {0, 4}, {200, 40});
  ui.userName = &kit::Text(name, "", {.size = 30, .color = kit::kInk});
  Node& lane = row.AddUiChild("lane");
  lane.Place({0, 0.5f}, {226, -10}, {520, 64});
  lane.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kWoodLight, 32)).raycastTarget = false;
  for (int i = 0; i < TreasureHunterUserProgressUI::kPositions; ++i) {
    Node& dot = lane.AddUiChild("step" + std::to_string(i));
    dot.Place({0.5f, 0.5f}, {ui.PositionX(i), 0}, {16, 16});
    dot.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCream, 8)).raycastTarget = false;
  }
  Node& goal = kit::Icon(lane, "pirate_flag", 60);
  goal.SetAnchoredPosition({ui.PositionX(10), 44});
  Node& car = kit::Icon(lane, "race_car", 80);
  car.SetAnchoredPosition({ui.PositionX(0), 14});
  ui.car = &car;
  Node& stars = row.AddUiChild("stars");
  stars.Place({1, 0.5f}, {-76, 0}, {70, 110});
  kit::Icon(stars, "star", 48).SetAnchoredPosition({0, 24});
  Node& count = stars.AddUiChild("count");
  count.Place({0.5f, 0}, {0, 4}, {70, 44});
  ui.userRank = &kit::Text(count, "0", {.size = 36, .color = kit::kInk});
  Node& giftSlot = row.AddUiChild("gift");
  giftSlot.Place({1, 0.5f}, {-8, 0}, {70, 70});
  UIButton& gift = kit::IconButton(giftSlot, "gift" + std::to_string(index), "gift", kit::Tone::Orange, 66,
                                   kit::Bind(ui, &TreasureHunterUserProgressUI::ShowItemPanel));
  ui.itemPanelObject = &gift.Host();
  gift.Host().SetActive(false);
  Node& pop = kit::Panel(row, "pack", {520, 120}, kit::kCream, 30);
  pop.SetAnchoredPosition({36, 0});
  UIButton& hide = kit::IconButton(pop, "pack_close" + std::to_string(index), "check_mark", kit::Tone::Green, 60,
                                   kit::Bind(ui, &TreasureHunterUserProgressUI::HideItemPanel));
  hide.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  hide.Host().SetAnchoredPosition({-40, 0});
  Node& cells = pop.AddUiChild("cells");
  cells.Place({0.5f, 0.5f}, {-30, 0}, {440, 100});
  ui.itemPanel = &kit::Row(cells, 6);
  ui.itemPop = &pop;
  pop.SetActive(false);
  Node& mine = row.AddUiChild("mine");
  mine.Place({0, 1}, {8, -8}, {70, 44});
  kit::Badge(mine, "tx2204", kit::Tone::Green);
  ui.mark = &mine;
  mine.SetActive(false);
  Node& hidden = kit::Panel(row, "locked", {900, 150}, kit::kCreamDeep, 30);
  kit::Icon(hidden, "hourglass", 90);
  hidden.SetActive(false);
  ui.hidden = &hidden;
  return ui;
}

void BuildRankDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<TreasureHunterRankDialog>(root, {.title = "tx2201", .size = {980, 0}, .frame = kit::Tone::Orange});
  logic.closeButton = dialog.closeButton;
  Node& top = kit::Row(body, 24);
  Node& clock = kit::Countdown(top, "", kit::Tone::Blue, 300);
  logic.time = clock.Find("text")->GetInChildren<UITexts>(true);
  kit::IconButton(top, "info", "light_bulb", kit::Tone::Blue, 100,
                  kit::Bind(logic, &TreasureHunterRankDialog::OnClickInfoButton));
  Node& tracks = kit::Column(body, 12);
  for (int i = 0; i < 5; ++i) logic.userUIs.emplace_back(&Track(tracks, i));
  logic.startButton =
      &kit::Button(body, "ok",
                   {.label = "tx2205", .onClick = kit::Bind(logic, &TreasureHunterRankDialog::OnClickStartButton)})
           .Host();
  logic.endButton = &kit::Button(body, "claim",
                                 {.label = "tx2206",
                                  .tone = kit::Tone::Orange,
                                  .onClick = kit::Bind(logic, &TreasureHunterRankDialog::OnClickEndButton)})
                         .Host();
}

void BuildInfoDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<TreasureHunterInfoDialog>(root, {.title = "tx2207"});
  const char* lines[][2] = {{"race_car", "tx2208"}, {"star", "tx2209"}, {"trophy", "tx2210"}};
  for (auto& line : lines) {
    Node& row = kit::Row(body, 24);
    kit::Icon(row, line[0], 120);
    kit::Caption(row, line[1], {600, 150}, 40);
  }
  kit::Button(body, "ok", {.label = "tx2211", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

}  // namespace

std::vector<DialogTemplate> TreasureHunterDialogs() {
  return {{"0670 TreasureHunterStartDialog", BuildStartDialog},
          {"0671 TreasureHunterRankDialog", BuildRankDialog},
          {"0679 TreasureHunterInfoDialog", BuildInfoDialog}};
}

void AddTreasureHunterToHome(Node& homeRoot) {
  auto* columns = homeRoot.GetInChildren<ActivityColumns>();
  Node& logicNode = homeRoot.AddUiChild("TreasureHunterLogic");
  auto& logic = logicNode.Add<TreasureHunterLogic>();
  if (!columns) return;
  Node* slot = columns->AddSlot(ActivityColumns::Side::Left, "treasure_slot");
  if (!slot) return;
  Node& iconNode = slot->AddUiChild("treasure_icon");
  iconNode.Stretch();
  auto& icon = iconNode.Add<TreasureHunterIcon>();
  RaceIconLook(iconNode, "treasure", "pirate_flag", "", icon.timeText,
               kit::Bind(icon, &TreasureHunterIcon::OnButtonClick));
  logic.iconObject = &icon;
  iconNode.SetActive(false);
}

void BuildTreasureHunterStrip(Node& area) {
  Node& strip = area.AddUiChild("treasure_strip");
  strip.Stretch();
  auto& manager = strip.Add<TreasureHunterLevelManager>();
  Node& face = kit::Panel(strip, "face", {1000, 250}, kit::kCream, 40);

  // The small start view: the car, the invitation, the clock and the join button.
  Node& start = face.AddUiChild("start");
  start.Stretch();
  auto& small = start.Add<TreasureHunterSmallStartDialog>();
  Node& startRow = kit::Row(start, 24);
  kit::Icon(startRow, "race_car", 150);
  Node& words = kit::Column(startRow, 8);
  kit::Caption(words, "tx2212", {440, 90}, 38);
  Node& clock = kit::Countdown(words, "", kit::Tone::Blue, 260);
  small.time = clock.Find("text")->GetInChildren<UITexts>(true);
  kit::Button(startRow, "treasure_join",
              {.label = "tx2203",
               .size = {260, 130},
               .onClick = kit::Bind(small, &TreasureHunterSmallStartDialog::OnClickButton),
               .pop = false});
  manager.allowToStartGame = &small;

  // The small standings: five racers side by side, the clock above.
  Node& ranks = face.AddUiChild("ranks");
  ranks.Stretch();
  auto& board = ranks.Add<TreasureHunterSmallRankDialog>();
  Node& head = ranks.AddUiChild("head");
  head.Place({0.5f, 1}, {0, -10}, {600, 60});
  Node& headRow = kit::Row(head, 16);
  kit::Caption(headRow, "tx2201", {300, 50}, 36, kit::kInk);
  Node& clock2 = kit::Countdown(headRow, "", kit::Tone::Blue, 240);
  board.time = clock2.Find("text")->GetInChildren<UITexts>(true);
  Node& racers = ranks.AddUiChild("racers");
  racers.Place({0.5f, 0}, {0, 14}, {970, 170});
  Node& racersRow = kit::Row(racers, 8);
  for (int i = 0; i < 5; ++i) {
    Node& cell = kit::Panel(racersRow, "racer" + std::to_string(i), {186, 170}, kit::kCreamDeep, 26);
    TreasureHunterSmallRankDialog::Row row;
    row.root = &cell;
    Node& avatar = kit::Avatar(cell, "smiling_face", 70);
    avatar.SetAnchoredPosition({-40, 38});
    row.avatar = &avatar;
    Node& rank = cell.AddUiChild("rank");
    rank.Place({0.5f, 0.5f}, {46, 40}, {60, 50});
    row.userRank = &kit::Title(rank, "", 40, kit::kInk);
    Node& name = cell.AddUiChild("name");
    name.Place({0.5f, 0.5f}, {0, -20}, {170, 36});
    row.userName = &kit::Text(name, "", {.size = 28, .color = kit::kInk});
    Node& stars = cell.AddUiChild("stars");
    stars.Place({0.5f, 0.5f}, {0, -60}, {120, 40});
    Node& starsRow = kit::Row(stars, 6);
    kit::Icon(starsRow, "star", 36);
    row.userStar = &kit::Text(starsRow, "0", {.size = 32, .color = kit::kInk, .box = {60, 40}});
    Node& locked = cell.AddUiChild("locked");
    locked.Stretch();
    locked.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCreamDeep, 26)).raycastTarget = false;
    kit::Icon(locked, "hourglass", 70);
    locked.SetActive(false);
    row.lockedMark = &locked;
    board.users.push_back(row);
  }
  manager.allowToRankGame = &board;
  start.SetActive(false);
  ranks.SetActive(false);
}

}  // namespace larder
