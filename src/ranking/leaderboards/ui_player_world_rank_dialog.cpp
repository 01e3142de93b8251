/*
 * Runs the leaderboard dialog from tab choice to drawn rows. Update marks the dialog as loading,
 * numbers the fetch and asks the manager for the list; OnList accepts the answer, places the
 * player and shows the pinned row, then UpdateList builds the other rows and ends the loading
 * state. The view is optional at each step, so the rows and flags are kept here whether or not one
 * is attached.
 */
#include "ranking/leaderboards/ui_player_world_rank_dialog.h"

#include <algorithm>

#include "engine/ref.h"
#include "engine/world.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder::ranking {

UIPlayerWorldRankDialog* UIPlayerWorldRankDialog::Open() {
  return UIDialogMgr::Open<UIPlayerWorldRankDialog>(kNickName);
}

void UIPlayerWorldRankDialog::OnDialogStart() {
  // The view is handed an empty list first, so it holds no earlier rows while the first fetch
  // runs.
  rows_.clear();
  if (WorldRankView* v = view.Get()) v->ShowRows(rows_);
  const LeaderboardLinks& links = LeaderboardLinks::Of(GetWorld());
  if (links.onProfileChanged) {
    // The action can fire long after this call, so it holds a checked reference instead of a bare
    // pointer.
    engine::Ref<UIPlayerWorldRankDialog> self(this);
    links.onProfileChanged(*this, [self] {
      if (self) self->UpdateLevelRank();
    });
  }
  UpdateLevelRank();
}

void UIPlayerWorldRankDialog::SetLoading(bool loading) {
  loading_ = loading;
  if (WorldRankView* v = view.Get()) v->SetLoading(loading);
}

void UIPlayerWorldRankDialog::Update(bool levelList) {
  PlayerRankManager* manager = PlayerRankManager::Ins();
  // Leaves before the loading state is set, since without a manager no answer would come to clear
  // it.
  if (!manager) return;
  // Loading and the fetch number must be set before the request: with the service off the manager
  // answers inside the call, and setting loading afterwards would leave it on for good.
  SetLoading(true);
  // If levels is fetch 1 and stars is then chosen as fetch 2, answer 1 no longer matches fetch_
  // and is dropped, and loading stays on until answer 2.
  const uint64_t fetch = ++fetch_;
  engine::Ref<UIPlayerWorldRankDialog> self(this);
  manager->UpdateList(levelList ? PlayerRankManager::KEY_LEVEL_LIST : PlayerRankManager::KEY_STAR_LIST,
                      [self, fetch, levelList](const std::vector<QvRankingInfo>& list) {
                        // A tab chosen since, or the dialog closed: this answer is for nobody.
                        if (!self || self->fetch_ != fetch) return;
                        self->OnList(levelList, list);
                      });
}

void UIPlayerWorldRankDialog::OnList(bool levelList, const std::vector<QvRankingInfo>& list) {
  const LeaderboardLinks& links = LeaderboardLinks::Of(GetWorld());
  const LocalProfile self = Self();
  levelList_ = levelList;

  int ownIndex = UIPlayerWorldRankSlot::kAbsent;
  // With no device id the index stays kAbsent, so an entry with an empty user_id is not taken for
  // the player.
  if (!self.deviceId.empty()) {
    auto it = std::ranges::find_if(list, [&](const QvRankingInfo& info) { return info.user_id == self.deviceId; });
    if (it != list.end()) ownIndex = static_cast<int>(it - list.begin());
  }
  // Must be assigned before UpdateList runs, which reports this row's index to analytics.
  ownRow_ = RankRows::UpdateMyUI(ownIndex, self, levelList, links.CurrentLevelName(), links.TotalStars());
  if (WorldRankView* v = view.Get()) v->ShowOwnRow(ownRow_);
  UpdateList(levelList, list);
}

void UIPlayerWorldRankDialog::UpdateList(bool isLevelList, const std::vector<QvRankingInfo>& list) {
  const LeaderboardLinks& links = LeaderboardLinks::Of(GetWorld());
  const LocalProfile self = Self();
  rows_.clear();
  if (!list.empty()) {
    const auto setUp = [isLevelList](UIPlayerWorldRankSlot& row) {
      if (isLevelList) {
        row.SetupLevelRank();
      } else {
        row.SetupStarRank();
      }
    };
    // No more rows than the places the dialog asks for, whatever the list holds.
    const size_t shown = std::min(list.size(), static_cast<size_t>(kRowsInDebug));
    for (size_t i = 0; i < shown; ++i) {
      setUp(rows_.emplace_back(RankRows::UpdateUI(static_cast<int>(i), list[i], self)));
    }
    if (links.IsDebug()) {
      // Filler rows continue the numbering: after 7 real entries they take indexes 7 to 99. An
      // empty list gets none, as this sits inside the non-empty branch.
      for (int i = static_cast<int>(shown); i < kRowsInDebug; ++i) {
        const auto [name, avatar] = links.randomUser ? links.randomUser() : std::pair<std::string, std::string>();
        setUp(rows_.emplace_back(RankRows::RandomUI(i, name, avatar)));
      }
    }
    // The reported rank is 0-based, so first place is 0, and it is 111 when the player is not in
    // the list.
    if (links.rankingListShown) links.rankingListShown(isLevelList ? "leve" : "score", ownRow_.userIndx);
  }
  if (WorldRankView* v = view.Get()) v->ShowRows(rows_);
  SetLoading(false);
}

LocalProfile UIPlayerWorldRankDialog::Self() const {
  const LeaderboardLinks& links = LeaderboardLinks::Of(GetWorld());
  const PlayerRankManager* manager = PlayerRankManager::Ins();
  // Without a manager the id is empty, which both OnList and RankRows::UpdateUI treat as matching
  // no entry.
  return {.deviceId = manager ? manager->deviceId : std::string(),
          .name = links.UserName(),
          .avatar = links.UserAvatarName()};
}

}  // namespace larder::ranking
