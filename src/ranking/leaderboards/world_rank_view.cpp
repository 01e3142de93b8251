/*
 * Builds the node tree of the leaderboard dialog and hands the parts that change to
 * WorldRankWidgets, which becomes the view of the dialog logic. The logic then pushes loading
 * states and rows into the widgets, and a tab click goes the other way, into the logic's update
 * calls. Rows are not updated in place: a new list or own row replaces the old nodes. The line for
 * an empty list depends on both the loading flag and the last rows, so SetLoading and ShowRows
 * both end in ShowEmpty.
 */
#include "ranking/leaderboards/world_rank_view.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/world.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/settings/avatar_set.h"

namespace larder::ranking {
namespace {

using engine::Node;

constexpr float kRowWidth = 820;
constexpr glm::vec2 kListSize{880, 880};

// Turns its node while it is shown: the list is on its way.
class Spinner final : public engine::Component {
 protected:
  void OnUpdate() override {
    // Scaled by the frame's time, so the speed is the same at any frame rate: half a second adds
    // up to -90.
    angle_ -= 180 * GetWorld().Time().DeltaTime();
    Host().SetLocalEuler({0, 0, angle_});
  }

 private:
  float angle_ = 0;
};

kit::RankRowOptions OptionsOf(const UIPlayerWorldRankSlot& row) {
  // userIndx counts from 0 and the shown rank from 1, so index 0 reads as rank 1.
  return {.rank = row.userIndx + 1,
          .avatar = WorldRankWidgets::AvatarPicture(row.userIcon),
          .name = row.userName,
          .score = row.userScore,
          .mine = row.own,
          .place = row.rankNum,
          .scoreIcon = row.levelList ? "flag" : "star"};
}

}  // namespace

std::string WorldRankWidgets::AvatarPicture(const std::string& avatarName) {
  const auto& set = AvatarSprites();
  // The default avatar's name stands for the first picture of the set; front() on an empty set
  // would be undefined, hence the test.
  if (avatarName == LeaderboardLinks::kDefaultAvatar) return set.empty() ? std::string() : set.front();
  return std::ranges::find(set, avatarName) != set.end() ? avatarName : std::string();
}

void WorldRankWidgets::SetLoading(bool on) {
  loading_ = on;
  if (loadingObject) loadingObject->SetActive(on);
  ShowEmpty();
}

void WorldRankWidgets::ShowOwnRow(const UIPlayerWorldRankSlot& row) {
  Node* slot = myRankSlot.Get();
  if (!slot) return;
  for (const auto& child : slot->Children()) GetWorld().Destroy(*child);
  kit::RankRow(*slot, OptionsOf(row), kRowWidth).SetName("own_row");
  // Tab 0 is the level list and tab 1 the star list, the same order as in
  // BuildPlayerWorldRankDialog.
  if (tabs) kit::SelectTab(*tabs.Get(), row.levelList ? 0 : 1);
}

void WorldRankWidgets::ShowRows(const std::vector<UIPlayerWorldRankSlot>& rows) {
  Node* content = list.Get();
  if (!content) return;
  for (const auto& child : content->Children()) GetWorld().Destroy(*child);
  for (const UIPlayerWorldRankSlot& row : rows) kit::RankRow(*content, OptionsOf(row), kRowWidth);
  hasRows_ = !rows.empty();
  if (auto* scroll = content->Parent() ? content->Parent()->Get<engine::ScrollRect>() : nullptr) {
    // Stops the scrolling before going back to the top; otherwise the momentum of the old list
    // could carry the new one away from its first row.
    scroll->StopMovement();
    content->SetAnchoredPosition({0, 0});
  }
  ShowEmpty();
}

void WorldRankWidgets::ShowEmpty() {
  // hasRows_ starts as false, so SetLoading(false) before any ShowRows also brings the line up.
  if (empty) empty->SetActive(!loading_ && !hasRows_);
}

void BuildPlayerWorldRankDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<UIPlayerWorldRankDialog>(root, {.title = "tx1800", .size = {960, 0}});
  auto& widgets = root.Add<WorldRankWidgets>();
  logic.view = widgets;

  engine::Ref<UIPlayerWorldRankDialog> self(&logic);
  Node& tabsHolder = kit::Spacer(body, {440, 170});
  Node& tabs = kit::Tabs(
      tabsHolder, {"levels", "stars"}, {"tx1801", "tx1802"}, {"flag", "star"},
      [self](int tab) {
        if (!self) return;
        if (tab == 0) {
          self->UpdateLevelRank();
        } else {
          self->UpdateStarRank();
        }
      },
      0, kit::TabLabels::All);
  tabs.Stretch(0, 0, 0, 0);
  widgets.tabs = &tabs;

  // Taller screens show more rows.
  const float extra = std::max(0.0f, engine::Camera::ScreenSize().y - 1920) * 0.8f;
  // Only height above 1920 counts: a screen 2400 high gives (2400 - 1920) * 0.8 = 384 more, a list
  // 1264 high, while 1920 or less keeps 880.
  Node& content = kit::ScrollList(body, "list", kListSize + glm::vec2(0, extra), 14);
  widgets.list = &content;
  // The empty line and the hourglass hang on the view, not on the content, because ShowRows
  // destroys every child of the content.
  Node& view = *content.Parent();
  Node& empty = view.AddUiChild("empty");
  empty.Place({0.5f, 0.5f}, {0, 0}, {760, 200});
  kit::Caption(empty, "tx1803", {760, 200}, 46);
  empty.SetActive(false);
  widgets.empty = &empty;
  Node& loading = view.AddUiChild("loading");
  loading.Place({0.5f, 0.5f}, {0, 0}, {160, 160});
  kit::Icon(loading, "hourglass", 140);
  loading.Add<Spinner>();
  loading.SetActive(false);
  widgets.loadingObject = &loading;

  Node& own = kit::Spacer(body, {kRowWidth, 120});
  own.SetName("own");
  widgets.myRankSlot = &own;
}

DialogTemplate PlayerWorldRankDialogTemplate() {
  return {std::string(UIPlayerWorldRankDialog::kNickName) + " PlayerWorldRankDialog", BuildPlayerWorldRankDialog};
}

UIButton* AddLeaderboardButton(Node& parent, float size) {
  // Checked once, when the button would be built: a manager that starts running later does not
  // bring it up.
  const PlayerRankManager* manager = parent.GetWorld().FindObjectOfType<PlayerRankManager>();
  if (!manager || !manager->isRun) return nullptr;
  return &kit::IconButton(parent, "leaderboard", "trophy", kit::Tone::Blue, size,
                          [] { UIPlayerWorldRankDialog::Open(); });
}

}  // namespace larder::ranking
