// The lightning challenge's looks: a yellow bolt on a blue entry with its clock, and three windows with the
// standings as the kit's rank rows.
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "liveops/lightning/lightning_challenge.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

UIDateTimeWidget* ClockWidget(Node& clock) { return clock.GetInChildren<UIDateTimeWidget>(); }

void BuildStart(Node& root) {
  auto [dialog, logic, body] = DialogWindow<LightningChallengeDialog>(root, {.title = "tx2000", .size = {880, 0}});
  kit::Icon(body, "lightning", 240);
  kit::Caption(body, "tx2001", {780, 150}, 40);
  logic.time = ClockWidget(kit::Countdown(body, "00:00", kit::Tone::Blue, 300));
  kit::Button(body, "ok", {.label = "tx2002", .onClick = kit::Bind(logic, &LightningChallengeDialog::OnClickButton)});
}

void BuildRank(Node& root) {
  auto [dialog, logic, body] = DialogWindow<LightningChallengeRankDialog>(root, {.title = "tx2000", .size = {880, 0}});
  logic.time = ClockWidget(kit::Countdown(body, "00:00", kit::Tone::Blue, 300));
  kit::Caption(body, "tx2003", {780, 90}, 38);
  // The column starts without lines; LightningUsers fills it with as many as the standings need.
  logic.list = &kit::Column(body, 12);
  // This button only closes the window, whereas the one in the settlement window goes through the
  // dialog's own OnClickButton.
  kit::Button(body, "ok", {.label = "tx2029", .onClick = kit::Bind(logic, &LightningChallengeRankDialog::CloseDialog)});
}

void BuildReward(Node& root) {
  auto [dialog, logic, body] =
      DialogWindow<LightningChallengeRewardDialog>(root, {.title = "tx2005", .size = {880, 0}}, false);
  Node& chest = kit::Spacer(body, {300, 220});
  // Both pictures are put into the same box, so the dialog has to show one and hide the other.
  logic.openChest = &kit::Icon(chest, "gift", 210);
  logic.closedChest = &kit::Icon(chest, "package", 210);
  Node& placeRow = kit::Row(body, 16);
  kit::Caption(placeRow, "tx2006", {300, 70}, 42);
  logic.rank = &kit::Caption(placeRow, "1", {120, 70}, 52, kit::kInk);
  logic.list = &kit::Column(body, 12);
  kit::Button(body, "ok",
              {.label = "tx2007", .onClick = kit::Bind(logic, &LightningChallengeRewardDialog::OnClickButton)});
}

}  // namespace

namespace {

// Shared by the finished row, the waiting panel and the empty line that holds them, so a line
// keeps its width when its look changes.
constexpr float kLineWidth = 760;

}  // namespace

// The line is emptied first, since it may still hold the waiting panel or an earlier row, and the
// new row would otherwise be added beside it. The place shown is `npc.rank` as it stands; nothing
// is sorted here.
void UILightningChallengeUser::UpdateUI(const Npc& npc, bool star0) {
  GetWorld().DestroyChildren(Host());
  RecordMgr* records = RecordMgr::Ins();
  // The player's own picture comes from the profile and a rival's is looked up by its icon.
  // Without records both cases end in an empty sprite name.
  std::string avatar =
      npc.isUser && records ? records->GetUserAvatarSprite() : (records ? records->GetAvatarSprite(npc.userIcon) : "");
  kit::RankRow(Host(),
               {.rank = npc.rank,
                .avatar = avatar,
                .name = npc.userName,
                .score = std::to_string(star0 ? 0 : npc.userStar),
                .mine = npc.isUser},
               kLineWidth);
}

// Takes the place of whatever the line showed, just as UpdateUI later replaces this panel. The
// height of 120 matches the empty line from LightningUsers.
void UILightningChallengeUser::ShowProgressing() {
  GetWorld().DestroyChildren(Host());
  Node& waiting = kit::Panel(Host(), "waiting", {kLineWidth, 120}, kit::kCreamDeep, 28);
  kit::Icon(waiting, "hourglass", 80);
}

// The old lines are destroyed, so references from an earlier call must not be used afterwards.
// With a count of 0 the list is left empty and so is the result.
std::vector<engine::Ref<UILightningChallengeUser>> LightningUsers(Node& list, size_t count) {
  list.GetWorld().DestroyChildren(list);
  std::vector<engine::Ref<UILightningChallengeUser>> users;
  for (size_t i = 0; i < count; ++i) {
    Node& line = kit::Spacer(list, {kLineWidth, 120});
    // Names count from 0 while places count from 1: "line0" shows the racer in first place once
    // the standings are filled in.
    line.SetName("line" + std::to_string(i));
    users.emplace_back(&line.Add<UILightningChallengeUser>());
  }
  return users;
}

void ShowLightningStandings(const std::vector<engine::Ref<UILightningChallengeUser>>& users,
                            LightningChallengeRecords& record, bool star0) {
  const NpcList ranked = record.GetRankList();
  // Stops at the shorter of the two lists. With five lines and four racers the fifth line keeps
  // the look it had, and surplus racers are not shown.
  for (size_t i = 0; i < users.size() && i < ranked.size(); ++i) {
    if (users[i]) users[i]->UpdateUI(*ranked[i], star0);
  }
}

// Each name begins with the nickname its dialog is opened by, so the number here and the dialog's
// kNickName must change together.
std::vector<DialogTemplate> LightningDialogTemplates() {
  return {{"0601 LightningChallengeDialog", BuildStart},
          {"0602 LightningChallengeRankDialog", BuildRank},
          {"0603 LightningChallengeRewardDialog", BuildReward}};
}

// Does nothing when the home scene has no "MainSceneLogic" node. The logic is added before the
// icon, so it exists even if the column has no room for the entry.
void AddLightningToHome(Node& root) {
  Node* logicNode = root.Find("MainSceneLogic");
  if (!logicNode) return;
  auto& logic = logicNode->Add<LightningChallengeLogic>();
  auto placed = PlaceRaceIcon<UILightningChallengeInterface>(root, ActivityColumns::Side::Left, "lightning",
                                                             "lightning", "lightning");
  // A full or missing column gives no icon. The logic then stays with an empty `iconObject`, which
  // its users have to allow for.
  if (!placed.icon) return;
  placed.icon->activityTimeText = placed.time;
  logic.iconObject = placed.icon;
}

}  // namespace larder
