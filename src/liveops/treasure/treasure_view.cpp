// The treasure hunter's looks: a race of cars along sandy tracks to the treasure flag.
#include "engine/canvas/shape.h"
#include "liveops/race_home.h"
#include "liveops/treasure/treasure_hunter.h"
#include "mainscene/home/home_shell.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

// Only builds the nodes and hands the logic the parts it must reach later. Nothing here depends on
// the state of a run, so every changing value has to go through a reference kept on the logic.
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
  // The clock is built with an empty text, and the dialog's logic writes the time through this
  // reference. The countdown must hold a child named "text", as the lookup is dereferenced at
  // once.
  logic.time = clock.Find("text")->GetInChildren<UITexts>(true);
  kit::Button(body, "ok", {.label = "tx2203", .onClick = kit::Bind(logic, &TreasureHunterStartDialog::OnClickButton)});
}

// One track: avatar and name at the left, the sand lane with 11 steps and the car, the stars, and for places 1
// to 3 a gift that opens the place's pack above the lane.
TreasureHunterUserProgressUI& Track(Node& parent, int index) {
  Node& row = kit::Panel(parent, "track" + std::to_string(index), {900, 150}, kit::kCreamDeep, 30);
  auto& ui = row.Add<TreasureHunterUserProgressUI>();
  // Replaces the default of 560, which is wider than the 520 lane below. With 460 the lane keeps
  // 60 units to spare, 30 at each end when centred. Set it before the first PositionX call, so
  // that steps, flag and car are all placed with the same width.
  ui.trackWidth = 460;
  Node& who = row.AddUiChild("who");
  who.Place({0, 0.5f}, {16, 0}, {200, 140});
  Node& avatar = kit::Avatar(who, "smiling_face", 84);
  avatar.SetAnchoredPosition({0, 20});
  ui.userAvatar = &avatar;
  Node& name = who.AddUiChild("name");
  name.Place({0.5f, 0}, {0, 4}, {200, 40});
  // A racer's name can be of any length, so it is cut with dots inside its 200 units instead of
  // running into the lane.
  ui.userName = &kit::Text(name, "", {.size = 30, .color = kit::kInk, .ellipsis = true, .literal = true});
  Node& lane = row.AddUiChild("lane");
  lane.Place({0, 0.5f}, {226, -10}, {520, 64});
  lane.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kWoodLight, 32)).raycastTarget = false;
  // The steps have indices 0 to 10. The car starts at 0 and the flag stands at 10, the last index,
  // so a change of kPositions must also move the flag.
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
  // Despite its name, itemPanelObject is the gift button that opens the pack. The pack itself is
  // itemPop, and itemPanel is the row inside it that takes the prize cells. The button stays
  // hidden until the racer's place earns a pack.
  ui.itemPanelObject = &gift.Host();
  gift.Host().SetActive(false);
  Node& pop = kit::Panel(row, "pack", {520, 120}, kit::kCream, 30);
  // Centres the pack on the lane: the lane starts 226 from the left of a 900 row and is 520 wide,
  // so its middle is 226 + 260 - 450 = 36. The two widths are equal, so the name and the gift stay
  // uncovered.
  pop.SetAnchoredPosition({36, 0});
  UIButton& hide = kit::IconButton(pop, "pack_close" + std::to_string(index), "check_mark", kit::Tone::Green, 60,
                                   kit::Bind(ui, &TreasureHunterUserProgressUI::HideItemPanel));
  hide.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  hide.Host().SetAnchoredPosition({-40, 0});
  Node& cells = pop.AddUiChild("cells");
  // Moved 30 to the left to make room for the close button. The cells run from -250 to 190 around
  // the pack's middle, and the button, 60 wide and centred at 220, takes 190 to 250.
  cells.Place({0.5f, 0.5f}, {-30, 0}, {440, 100});
  ui.itemPanel = &kit::Row(cells, 6);
  ui.itemPop = &pop;
  pop.SetActive(false);
  Node& mine = row.AddUiChild("mine");
  mine.Place({0, 1}, {8, -8}, {70, 44});
  kit::Badge(mine, "tx2204", kit::Tone::Green);
  ui.mark = &mine;
  mine.SetActive(false);
  // A cover with the row's own size and colour. It is added last so that it lies over everything
  // else in the track; keep it the last child.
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
  // Five tracks for the player and four rivals. The index only tells the node names apart; which
  // racer a track shows is decided when UpdateUI is given one.
  for (int i = 0; i < 5; ++i) logic.userUIs.emplace_back(&Track(tracks, i));
  // Both buttons are built and neither is switched off here. The logic keeps the two nodes so that
  // it can choose between them by the state of the race.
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
  // Closing needs no handler of its own, so the button is bound straight to the base class.
  kit::Button(body, "ok", {.label = "tx2211", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

}  // namespace

std::vector<DialogTemplate> TreasureHunterDialogs() {
  // Each template name begins with the kNickName of its dialog, such as "0670"; keep the two in
  // step.
  return {{"0670 TreasureHunterStartDialog", BuildStartDialog},
          {"0671 TreasureHunterRankDialog", BuildRankDialog},
          {"0679 TreasureHunterInfoDialog", BuildInfoDialog}};
}

void AddTreasureHunterToHome(Node& homeRoot) {
  Node& logicNode = homeRoot.AddUiChild("TreasureHunterLogic");
  auto& logic = logicNode.Add<TreasureHunterLogic>();
  auto placed =
      PlaceRaceIcon<TreasureHunterIcon>(homeRoot, ActivityColumns::Side::Left, "treasure", "treasure", "pirate_flag");
  // The logic is already on the home screen at this point. Without an icon it stays there with an
  // empty iconObject, so its code must allow for that.
  if (!placed.icon) return;
  placed.icon->timeText = placed.time;
  logic.iconObject = placed.icon;
  // Hidden only after the icon and the logic have their references. Showing it later runs
  // OnEnable, which starts the refresh of the time.
  placed.icon->Host().SetActive(false);
}

void BuildTreasureHunterStrip(Node& area) {
  Node& strip = area.AddUiChild("treasure_strip");
  strip.Stretch();
  auto& manager = strip.Add<TreasureHunterLevelManager>();
  Node& face = kit::Panel(strip, "face", {1000, 250}, kit::kCream, 40);

  // The small start view: the car, the invitation, the clock and the join button.
  auto& small = StripJoinView<TreasureHunterSmallStartDialog>(face, "race_car", "tx2212", "treasure_join",
                                                              &TreasureHunterSmallStartDialog::OnClickButton);
  manager.allowToStartGame = &small;
  Node& start = small.Host();

  // The small standings: five racers side by side, the clock above.
  Node& ranks = face.AddUiChild("ranks");
  ranks.Stretch();
  auto& board = ranks.Add<TreasureHunterSmallRankDialog>();
  std::vector<StripRacerCell> cells;
  board.time = BuildStripStandings(ranks, "tx2201", cells);
  // BuildStripStandings fills the cells and returns the clock's text. Each cell is copied into a
  // user entry in the same order, so users[0] is the first cell.
  for (StripRacerCell& cell : cells) board.users.push_back({cell});
  manager.allowToRankGame = &board;
  // Both views start hidden, so neither shows before the manager has picked the one it wants.
  start.SetActive(false);
  ranks.SetActive(false);
}

}  // namespace larder
