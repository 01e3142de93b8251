// The star challenge's looks: a night-sky race of stars with a podium for the best ten.
#include "engine/canvas/shape.h"
#include "liveops/race_home.h"
#include "liveops/star/star_rich_list.h"
#include "mainscene/home/home_shell.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

using engine::Node;

constexpr float kBoxSlot = 120;

// The countdown node must have a child named "text" with a UITexts in or below it. A change to
// that layout in the kit has to be matched here.
UITexts& ClockText(Node& clock) { return *clock.Find("text")->GetInChildren<UITexts>(true); }

void BuildStartDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<StarRichListDialog>(root, {.title = "tx2220", .frame = kit::Tone::Purple});
  Node& hero = kit::Spacer(body, {780, 280});
  kit::Icon(hero, "glowing_star", 240);
  Node& medal = kit::Icon(hero, "first_place_medal", 130);
  medal.SetAnchoredPosition({210, -60});
  kit::Caption(body, "tx2221", {780, 150}, 42);
  // The countdown is built empty; the dialog's repeating action writes the time into it.
  logic.time = &ClockText(kit::Countdown(body, "", kit::Tone::Blue, 320));
  kit::Button(body, "ok", {.label = "tx2203", .onClick = kit::Bind(logic, &StarRichListDialog::OnClickButton)});
}

void BuildRankDialog(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<StarRichListRankDialog>(root, {.title = "tx2220", .size = {960, 0}, .frame = kit::Tone::Purple});
  logic.time = &ClockText(kit::Countdown(body, "", kit::Tone::Blue, 320));
  kit::Caption(body, "tx2222", {840, 70}, 38);
  kit::ScrollParts list = kit::ScrollList(body, "list", {.size = {880, 1100}, .face = kit::kTray, .spacing = 12});
  // The list starts empty. UpdateRankList adds the rows under this node when the dialog opens.
  logic.content = &list.content;
  kit::Button(body, "ok", {.label = "tx2211", .onClick = kit::Bind(logic, &UIDialogAdapter::CloseDialog)});
}

// Builds the settlement with its paid and unpaid parts together: podium, prize row, no-prize line
// and both buttons. UpdateRankList then shows the parts that fit the player's place.
void BuildRewardDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<StarRichListRewardDialog>(
      root, {.title = "tx2223", .size = {960, 0}, .frame = kit::Tone::Purple}, false);
  Node& head = kit::Row(body, 24);
  Node& podium = kit::Spacer(head, {160, 160});
  kit::Icon(podium, "trophy", 150);
  logic.podium = &podium;
  Node& words = kit::Column(head, 6);
  kit::Caption(words, "tx2224", {400, 60}, 40);
  Node& place = kit::Spacer(words, {400, 90});
  logic.rank = &kit::Title(place, "", 80, kit::kInk);
  Node& prize = kit::Row(body, 12);
  // The prize row serves as tolPanel and boxItems at once, so opening the box of a ranking row
  // hides the player's own prize cells.
  logic.tolPanel = &prize;
  logic.boxItems = &prize;
  logic.noPrize = &kit::Caption(body, "tx2225", {800, 70}, 40).Host();
  kit::ScrollParts list = kit::ScrollList(body, "list", {.size = {880, 760}, .face = kit::kTray, .spacing = 12});
  logic.content = &list.content;
  logic.okButton = &kit::Button(body, "ok",
                                {.label = "tx2206",
                                 .tone = kit::Tone::Orange,
                                 .onClick = kit::Bind(logic, &StarRichListRewardDialog::OnClickButton)})
                        .Host();
  // Bound to the same handler as the ok button, so leaving without a prize also settles the run in
  // the record.
  logic.closeButton = &kit::Button(body, "close",
                                   {.label = "tx2211",
                                    .tone = kit::Tone::Blue,
                                    .onClick = kit::Bind(logic, &StarRichListRewardDialog::OnClickButton)})
                           .Host();
}

}  // namespace

// Lays out a line as a face slot and a box slot with a gap of 10. A width of 820 leaves 820 - 120
// - 10 = 690 for the face. The returned reference belongs to the new node under parent.
UIStarRichListUser& StarRankRow(Node& parent, float width) {
  Node& line = kit::Row(parent, 10);
  auto& user = line.Add<UIStarRichListUser>();
  user.width = width - kBoxSlot - 10;
  Node& slot = kit::Spacer(line, {user.width, 120});
  Node& face = slot.AddUiChild("face");
  face.Stretch();
  user.face = &face;
  // Shares the slot with the face, so the cover takes the same space and swapping the two does not
  // move the line.
  Node& locked = kit::Panel(slot, "locked", {user.width, 120}, kit::kCreamDeep, 28);
  kit::Icon(locked, "hourglass", 80);
  locked.SetActive(false);
  user.locked = &locked;
  Node& boxSlot = kit::Spacer(line, {kBoxSlot, 120});
  UIButton& box =
      kit::IconButton(boxSlot, "box", "gift", kit::Tone::Orange, 104, kit::Bind(user, &UIStarRichListUser::OnClickBox));
  // Hidden until ShowBox, so a line without a pack keeps an empty slot and its face stays aligned
  // with the others.
  box.Host().SetActive(false);
  user.box = &box.Host();
  Node& items = kit::Panel(boxSlot, "items", {500, 150}, kit::kCream, 30);
  // Shifted left so the pop-out opens over the line instead of on top of its box.
  items.SetAnchoredPosition({-300, 0});
  user.tolItems = &items;
  UIButton& hide = kit::IconButton(items, "items_close", "check_mark", kit::Tone::Green, 96,
                                   kit::Bind(user, &UIStarRichListUser::CloseItems));
  hide.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  hide.Host().SetAnchoredPosition({-58, 0});
  Node& cells = items.AddUiChild("cells");
  // The panel is 500 wide, so it reaches from -250 to 250. The cells, 380 wide around -50, end at
  // 140, just short of the closing button, which is centred at 192 and begins at 144.
  cells.Place({0.5f, 0.5f}, {-50, 0}, {380, 130});
  user.tolPanel = &kit::Row(cells, 8);
  items.SetActive(false);
  return user;
}

// The names begin with the same codes as the kNickName constants that the Open calls pass, so a
// code has to be changed in both places.
std::vector<DialogTemplate> StarRichListDialogs() {
  return {{"0630 StarRichListDialog", BuildStartDialog},
          {"0631 StarRichListRewardDialog", BuildRewardDialog},
          {"0632 StarRichListRankDialog", BuildRankDialog}};
}

void AddStarRichListToHome(Node& homeRoot) {
  // The logic sits on its own node, not on the icon, because it switches the icon off and must
  // keep listening to bring it back.
  Node& logicNode = homeRoot.AddUiChild("StarRichListLogic");
  auto& logic = logicNode.Add<StarRichListLogic>();
  auto placed =
      PlaceRaceIcon<StarRichListIcon>(homeRoot, ActivityColumns::Side::Right, "star", "star_race", "glowing_star");
  // Without an icon the logic still runs its unlock and end checks; it just has nothing to show.
  if (!placed.icon) return;
  placed.icon->timeText = placed.time;
  logic.iconObject = placed.icon;
}

void BuildStarRichListStrip(Node& area) {
  Node& strip = area.AddUiChild("star_strip");
  strip.Stretch();
  // The manager sits on the strip above both panels, so hiding a panel does not switch the manager
  // off.
  auto& manager = strip.Add<StarRichListLevelManager>();
  Node& face = kit::Panel(strip, "face", {1000, 250}, kit::kCream, 40);

  auto& small = StripJoinView<StarRichListLevelStartDialog>(face, "glowing_star", "tx2226", "star_join",
                                                            &StarRichListLevelStartDialog::OnClickButton);
  manager.allowToStartGame = &small;
  Node& start = small.Host();

  Node& ranks = face.AddUiChild("ranks");
  ranks.Stretch();
  auto& board = ranks.Add<StarRichListLevelRankDialog>();
  // The top five side by side, the clock above; the ranking dialog shows the rest.
  board.time = BuildStripStandings(ranks, "tx2220", board.users);
  manager.allowToRankGame = &board;
  // Both panels start hidden; which one appears follows from the manager's Wanted().
  start.SetActive(false);
  ranks.SetActive(false);
}

}  // namespace larder
