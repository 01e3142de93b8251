// The island race's looks: a sea map of eight islands from the harbour to the treasure.
#include "engine/canvas/shape.h"
#include "liveops/island/island_activity.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

// The label is looked up through the child named "text" and both results are used unchecked, so
// this only works on a node that kit::Countdown has built.
UITexts& ClockText(Node& clock) { return *clock.Find("text")->GetInChildren<UITexts>(true); }

// A coin and the pool.
UITexts& PoolLine(Node& parent) {
  // Only the number is returned, since it is the one part that changes: the caller keeps it as its
  // rewardText, and "0" stands there until the dialog writes the pool.
  Node& row = kit::Row(parent, 12);
  kit::Caption(row, "tx2241", {330, 64}, 40);
  kit::Icon(row, "coin", 70);
  return kit::Title(row, "0", 56, kit::kInk, {220, 70});
}

// Where the islands of levels 0 to 7 lie on the map, harbour at the bottom, treasure at the top.
constexpr glm::vec2 kIslands[] = {{-250, -420}, {180, -330}, {-120, -190}, {270, -60},
                                  {-260, 60},   {110, 170},  {-200, 300},  {220, 400}};

// Each builder works alike: DialogWindow yields the dialog's logic and the body to fill, and the
// builder hands the logic the texts and nodes it will change later. What is not stored in the
// logic stays as laid out here.
void BuildStartDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<IslandActivityStartDialog>(root, {.title = "tx2240"});
  // The spacer reserves a fixed 780 by 280 in the body, so the two icons can be placed freely by
  // offset: the island spans x from -215 to 35, the boat from 115 to 265.
  Node& hero = kit::Spacer(body, {780, 280});
  kit::Icon(hero, "desert_island", 250).SetAnchoredPosition({-90, 0});
  kit::Icon(hero, "sailboat", 150).SetAnchoredPosition({190, -40});
  kit::Caption(body, "tx2242", {780, 150}, 40);
  logic.rewardText = &PoolLine(body);
  logic.time = &ClockText(kit::Countdown(body, "", kit::Tone::Blue, 320));
  kit::Button(body, "ok", {.label = "tx2203", .onClick = kit::Bind(logic, &IslandActivityStartDialog::OnClickButton)});
}

// Builds the counters above the map, then the map with its markers, then the button below it. The
// racers' avatars are not made here; the dialog places them at run time by the markers collected
// in sucPos and failPos.
void BuildLevelDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<IslandActivityLevelDialog>(root, {.title = "tx2240", .size = {980, 0}}, false);
  // The three 230 wide panels and the 96 wide button take 786 of the map's 900, which leaves 114
  // for the gaps between them. Widen one and the row may outgrow the map.
  Node& top = kit::Row(body, 20);
  Node& racers = kit::Panel(top, "racers", {230, 90}, kit::kTray, 30);
  Node& racersRow = kit::Row(racers, 8);
  kit::Icon(racersRow, "smiling_face", 60);
  logic.npcs = &kit::Title(racersRow, "0", 48, kit::kInk, {150, 70});
  Node& wins = kit::Panel(top, "wins", {230, 90}, kit::kTray, 30);
  Node& winsRow = kit::Row(wins, 8);
  kit::Icon(winsRow, "flag", 60);
  logic.levels = &kit::Title(winsRow, "0", 48, kit::kInk, {70, 70});
  // The total is fixed text and has to agree with kIslands: its eight islands are levels 0 to 7,
  // and level 0 is the start, so seven wins reach the last one.
  kit::Title(winsRow, "/7", 40, kit::kInk, {70, 70});
  Node& pool = kit::Panel(top, "pool", {230, 90}, kit::kTray, 30);
  Node& poolRow = kit::Row(pool, 8);
  kit::Icon(poolRow, "coin", 60);
  logic.rewardText = &kit::Title(poolRow, "0", 44, kit::kInk, {160, 70});
  kit::IconButton(top, "info", "light_bulb", kit::Tone::Blue, 96,
                  kit::Bind(logic, &IslandActivityLevelDialog::ShowInfo));

  // The sea with its islands; each island is also where the avatars of its level stand.
  Node& map = kit::Panel(body, "map", {900, 1040}, kit::kSea, 40);
  logic.map = &map;
  // Level 0 gets an island but no sea, as nobody can drop out before the first level. So sucPos
  // holds eight markers with index equal to level, while failPos holds seven, with level 1 at
  // index 0. Look markers up by their level, as IslandPosOf does, not by index.
  for (int level = 0; level < 8; ++level) {
    const glm::vec2 at = kIslands[level];
    if (level > 0) {
      Node& sea = map.AddUiChild("sea" + std::to_string(level));
      // The sea lies on the side of the island facing the middle of the map. Island 3 at x 270
      // gets its sea at x 80; on the outer side it would be at 460, past the map's edge at 450.
      // The offset of 190, less the half widths 115 and 60, leaves 15 between the two rectangles,
      // so sinking avatars are clear of the island.
      sea.Place({0.5f, 0.5f}, at + glm::vec2{at.x < 0 ? 190.0f : -190.0f, -30}, {120, 80});
      kit::Icon(sea, "water_wave", 80);
      auto& sink = sea.Add<IslandActivityPos>();
      sink.level = level;
      logic.failPos.emplace_back(&sink);
    }
    Node& island = map.AddUiChild("island" + std::to_string(level));
    // This 230 by 130 rectangle, not the larger 190 icon drawn in it, is the island's size for
    // placing avatars, so changing it changes where the crowd stands.
    island.Place({0.5f, 0.5f}, at, {230, 130});
    kit::Icon(island, level == 7 ? "pirate_flag" : "desert_island", 190).SetAnchoredPosition({0, 10});
    Node& number = island.AddUiChild("number");
    // The badge hangs on the middle of the island's bottom edge, in the lower half that CrowdSpot
    // keeps free of rivals. Its shape takes no raycasts, so it does not catch taps.
    number.Place({0.5f, 0}, {0, -6}, {60, 60});
    number.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCream, 30)).raycastTarget = false;
    kit::Title(number, std::to_string(level), 40, kit::kInk);
    auto& marker = island.Add<IslandActivityPos>();
    marker.level = level;
    logic.sucPos.emplace_back(&marker);
  }
  Node& win = kit::Panel(map, "wining", {600, 140}, kit::kCream, 40);
  win.SetAnchoredPosition({0, 0});
  Node& winRow = kit::Row(win, 12);
  kit::Icon(winRow, "trophy", 110);
  kit::Caption(winRow, "tx2243", {420, 100}, 44, kit::kInk);
  logic.wining = &win;
  // The logic keeps the button's node rather than the button itself, so the dialog can switch the
  // whole thing on or off. The matching and reward dialogs do the same with theirs.
  logic.clickToNext =
      &kit::Button(
           body, "ok",
           {.label = "tx2211", .onClick = kit::Bind(logic, &IslandActivityLevelDialog::OnClickNext), .pop = false})
           .Host();
}

void BuildCDDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<IslandActivityCDDialog>(root, {.title = "tx2240"});
  Node& hero = kit::Spacer(body, {780, 240});
  kit::Icon(hero, "desert_island", 210).SetAnchoredPosition({-80, 0});
  kit::Icon(hero, "hourglass", 130).SetAnchoredPosition({170, -40});
  kit::Caption(body, "tx2244", {780, 120}, 42);
  logic.time = &ClockText(kit::Countdown(body, "", kit::Tone::Blue, 320));
  logic.rewardText = &PoolLine(body);
  // This page has nothing to do on leaving, so the button is bound straight to the adapter's
  // CloseDialog instead of a handler of its own.
  kit::Button(body, "ok", {.label = "tx2211", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

void BuildMatchingDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<IslandActivityMatchingDialog>(root, {.title = "tx2245"}, false);
  logic.rewardText = &PoolLine(body);
  Node& count = kit::Spacer(body, {700, 110});
  logic.progressText = &kit::Title(count, "0%", 90, kit::kInk);
  Node& rect = kit::Panel(body, "racers", {800, 560}, kit::kSea, 40);
  Node& avatars = rect.AddUiChild("avatars");
  // The avatars go into an inner node 50 smaller on each side than the 800 by 560 panel, so an
  // avatar up to 100 wide still stays on the sea when its centre falls on the inner edge.
  avatars.Place({0.5f, 0.5f}, {0, 0}, {700, 460});
  logic.userRect = &avatars;
  logic.clickStart =
      &kit::Button(
           body, "ok",
           {.label = "tx2205", .onClick = kit::Bind(logic, &IslandActivityMatchingDialog::OnClickClose), .pop = false})
           .Host();
}

void BuildInfoDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<IslandActivityInfoDialog>(root, {.title = "tx2207"});
  // Each pair is an icon and the text key beside it; a further rule needs only another pair.
  const char* lines[][2] = {{"desert_island", "tx2246"}, {"water_wave", "tx2247"}, {"coin", "tx2248"}};
  for (auto& line : lines) {
    Node& row = kit::Row(body, 24);
    kit::Icon(row, line[0], 120);
    kit::Caption(row, line[1], {600, 150}, 40);
  }
  logic.rewardText = &PoolLine(body);
  kit::Button(body, "ok", {.label = "tx2211", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

void BuildRewardDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<IslandActivityRewardDialog>(root, {.title = "tx2243", .frame = kit::Tone::Orange}, false);
  Node& me = kit::Spacer(body, {300, 200});
  kit::Icon(me, "pirate_flag", 120).SetAnchoredPosition({110, 50});
  // This node stays empty here and is handed to the dialog as the place for the player's own
  // avatar. It ends at x 40, and the flag beside it begins at 50.
  Node& avatar = me.AddUiChild("me");
  avatar.Place({0.5f, 0.5f}, {-20, -10}, {120, 120});
  logic.user = &avatar;
  Node& gold = kit::Row(body, 12);
  kit::Icon(gold, "coin", 100);
  logic.goldText = &kit::Title(gold, "0", 90, kit::kInk, {320, 110});
  Node& shared = kit::Row(body, 10);
  kit::Caption(shared, "tx2249", {420, 60}, 38);
  logic.userCountText = &kit::Title(shared, "0", 48, kit::kInk, {120, 60});
  // The share, the number of sharers and the pool are placeholders until UpdateNumbers writes
  // them. That method also pays the share, so it must not be called merely to fill in the texts.
  logic.rewardText = &PoolLine(body);
  Node& rect = kit::Panel(body, "racers", {760, 220}, kit::kSea, 40);
  Node& avatars = rect.AddUiChild("avatars");
  avatars.Place({0.5f, 0.5f}, {0, 0}, {660, 140});
  logic.userRect = &avatars;
  logic.clickCloseObject = &kit::Button(body, "ok",
                                        {.label = "tx2206",
                                         .tone = kit::Tone::Orange,
                                         .onClick = kit::Bind(logic, &IslandActivityRewardDialog::OnClickClose),
                                         .pop = false})
                                .Host();
}

void BuildExitDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<IslandActivityExitDialog>(root, {.title = "tx2250", .frame = kit::Tone::Orange}, false);
  Node& hero = kit::Spacer(body, {780, 220});
  kit::Icon(hero, "desert_island", 200).SetAnchoredPosition({-80, 0});
  kit::Icon(hero, "water_wave", 120).SetAnchoredPosition({150, -50});
  Node& wins = kit::Row(body, 12);
  kit::Caption(wins, "tx2251", {460, 70}, 42);
  logic.stepText = &kit::Title(wins, "0", 64, kit::kInk, {100, 80});
  kit::Caption(body, "tx2252", {780, 120}, 38);
  // The logic is a LostPageBase, so its buttons come from the builder for loss pages, added last
  // to stand below the texts.
  BuildLossButtons(body, logic);
}

}  // namespace

// Each name begins with its dialog's kNickName; IslandHomeDialogs relies on that prefix to pick
// out the exit page.
std::vector<DialogTemplate> IslandLevelDialogs() {
  return {{"0651 IslandActivityLevelDialog", BuildLevelDialog},
          {"0654 IslandActivityMatchingDialog", BuildMatchingDialog},
          {"0655 IslandActivityInfoDialog", BuildInfoDialog},
          {"0656 IslandActivityExitDialog", BuildExitDialog},
          {"0657 IslandActivityRewardDialog", BuildRewardDialog}};
}

std::vector<DialogTemplate> IslandHomeDialogs() {
  std::vector<DialogTemplate> list{{"0650 IslandActivityStartDialog", BuildStartDialog},
                                   {"0652 IslandActivityCDDialog", BuildCDDialog}};
  // The returned list is a temporary that lives until the loop ends, so its templates can be moved
  // out. Of the five, 0656 is skipped because it belongs to a lost level; with the two above, home
  // gets six.
  for (DialogTemplate& t : IslandLevelDialogs()) {
    if (!t.name.starts_with("0656")) list.push_back(std::move(t));
  }
  return list;
}

void AddIslandToHome(Node& homeRoot) {
  Node& logicNode = homeRoot.AddUiChild("IslandActivityLogic");
  auto& logic = logicNode.Add<IslandActivityLogic>();
  auto placed =
      PlaceRaceIcon<IslandActivityIcon>(homeRoot, ActivityColumns::Side::Left, "island", "island", "desert_island");
  // The logic component is already in place by now, so without an icon it still runs, with
  // iconObject left null.
  if (!placed.icon) return;
  placed.icon->timeText = placed.time;
  logic.iconObject = placed.icon;
}

}  // namespace larder
