// The logic of the world leaderboard dialog: two tabs (levels and stars), a list of up to 100 rows and the
// player's own row pinned apart. It fetches through the PlayerRankManager, builds the rows and hands them to its
// view, which only draws them and forwards the tab taps here. The dialog "0800", opened by the home screen's
// trophy button; its logic sits on the dialog's node beside its view. Answers that arrive after the dialog has
// gone, or after another tab was chosen, are dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ports.h"
#include "ranking/client/ranking_results.h"
#include "ranking/leaderboards/rank_rows.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder::ranking {

// What the dialog's looks implement.
class WorldRankView {
 public:
  virtual ~WorldRankView() = default;
  virtual void SetLoading(bool loading) = 0;
  virtual void ShowOwnRow(const UIPlayerWorldRankSlot& row) = 0;
  // Replaces every row of the list.
  virtual void ShowRows(const std::vector<UIPlayerWorldRankSlot>& rows) = 0;
};

class UIPlayerWorldRankDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0800";
  static constexpr int kRowsInDebug = 100;

  // A lone number; declared beside the dialog and not used by it.
  struct IntVal {
    int val = 0;
  };

  // Opens the dialog through the scene's dialog manager; null when the scene has none.
  static UIPlayerWorldRankDialog* Open();

  WidgetPort<WorldRankView> view;

  // The two tabs.
  void UpdateLevelRank() { Update(true); }
  void UpdateStarRank() { Update(false); }

  bool Loading() const { return loading_; }
  bool ShowingLevelList() const { return levelList_; }
  const std::vector<UIPlayerWorldRankSlot>& Rows() const { return rows_; }
  const UIPlayerWorldRankSlot& OwnRow() const { return ownRow_; }

 protected:
  void OnDialogStart() override;

 private:
  void Update(bool levelList);
  // The list has come: the own row, then the list.
  void OnList(bool levelList, const std::vector<QvRankingInfo>& list);
  // Rebuilds the rows from the list (filled up to 100 in debug builds) and tells the analytics of a shown one.
  void UpdateList(bool isLevelList, const std::vector<QvRankingInfo>& list);
  LocalProfile Self() const;
  void SetLoading(bool loading);

  bool loading_ = false;
  bool levelList_ = true;
  uint64_t fetch_ = 0;  // the fetch whose answer is awaited; earlier ones are superseded
  std::vector<UIPlayerWorldRankSlot> rows_;
  UIPlayerWorldRankSlot ownRow_;
};

}  // namespace larder::ranking
