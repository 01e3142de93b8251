// The looks of the world leaderboard dialog: its window with the two tabs, the scrolling list of rows, the
// player's own row pinned below the list, a turning hourglass while a list loads and a line for an empty one.
// WorldRankWidgets draws what UIPlayerWorldRankDialog hands it. AddLeaderboardButton is the home screen's entry:
// the trophy button that opens the dialog, there only while the world leaderboards are on.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "ranking/leaderboards/ui_player_world_rank_dialog.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder::ranking {

class WorldRankWidgets final : public engine::Component, public WorldRankView {
 public:
  engine::Ref<engine::Node> list;        // the scroll content
  engine::Ref<engine::Node> myRankSlot;  // holds the own row
  engine::Ref<engine::Node> loadingObject;
  engine::Ref<engine::Node> empty;
  engine::Ref<engine::Node> tabs;

  void SetLoading(bool on) override;
  void ShowOwnRow(const UIPlayerWorldRankSlot& row) override;
  void ShowRows(const std::vector<UIPlayerWorldRankSlot>& rows) override;

  // The avatar picture a row shows for a stored avatar name: one of the avatar set, the default avatar's
  // picture for "UserAvatar", else none.
  static std::string AvatarPicture(const std::string& avatarName);

 private:
  void ShowEmpty();
  bool loading_ = false;
  bool hasRows_ = false;
};

void BuildPlayerWorldRankDialog(engine::Node& root);
DialogTemplate PlayerWorldRankDialogTemplate();

// Adds the trophy button "leaderboard" under `parent`; with the leaderboards off (no service address) it adds
// nothing and answers null.
UIButton* AddLeaderboardButton(engine::Node& parent, float size = 150);

}  // namespace larder::ranking
