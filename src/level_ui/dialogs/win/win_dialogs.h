// The dialogs of a won level. The win animation ("0031") celebrates for a few seconds and hands over to the win
// dialog ("0030"): the stars earned fly in, the player climbs the weekly ranking, the victory chest's bar
// fills, and a lottery sets how many times a video multiplies the stars. Continue and Close then lead, through
// a full chest and the "screen_success" interstitial, home, into the next level or to its level-start dialog.
// The routing state lives in a shared WinFlow, since the video, the chest, the interstitial and the island's
// dialog call back after the win dialog has gone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "level_ui/dialogs/flow_rules.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UITexts;
class UINumbers;
class UITimeString;
class UIButton;
class UIADButtoBlockAdapter;

class SuccessEffectDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0031";
  float autoClose = 3;
  engine::Ref<engine::Node> stage;  // what the celebration animates

  static SuccessEffectDialog* Open();
  void OnInitUI() override;
};

// The multiplier the video would apply: it sweeps over its values until the player asks for the video, which
// freezes it.
class SuccessLottery : public engine::Component {
 public:
  engine::Ref<UITexts> multipleText;
  engine::Ref<UITexts> starnumText;
  std::vector<engine::Ref<engine::Node>> cells;  // one per value of the sweep, lit in turn
  std::vector<int> values{2, 3, 5, 3, 2};
  float stepSeconds = 0.18f;
  int starCount = 0;
  int finalStarCount = 0;
  int multiple = 5;

  void SetMultiple(int val);
  void PlayStartAction();
  void PlayPauseAction() { running_ = false; }
  void UpdateUI();
  int GetExternAddStarNum() const { return finalStarCount - starCount; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool running_ = false;
  float timing_ = 0;
  int index_ = 2;
  int direction_ = 1;
};

// The bar of the victory chest, before and after this win.
class UIVictoryProgress : public engine::Component {
 public:
  engine::Ref<engine::Node> bar;
  engine::Ref<engine::Node> box;

  void UpdateUI(bool updateProgress);
  void PlayeProgressAnimation();

 protected:
  void OnStart() override { UpdateUI(false); }
  void OnUpdate() override;

 private:
  float from_ = 0, to_ = 0, timing_ = -1;
};

// The weekly ranking strip: rows around the player's rank and the player's own row, which moves to the new rank.
// A row shows a place, a face and a name: the ranking orders players by place alone, so no row carries stars.
class StarPlayerRank : public engine::Component {
 public:
  engine::Ref<engine::Node> content;  // the rows, in a clipped viewport
  engine::Ref<engine::Node> playerSlot;
  std::vector<int> rowRanks;
  std::vector<engine::Ref<engine::Node>> rows;
  float rowHeight = 130;
  float rowWidth = 760;
  float viewHeight = 330;

  void InitPlayerRank(int rank);
  // The row of the current rank, or the nearest one; -1 without rows.
  int GetMyRankSlot(int rank) const { return NearestRankRow(rowRanks, rank); }
  // Moves the player's row to that of `rank`, then calls `done` (always).
  void MoveTo(int rank, const std::function<void()>& done);
  void PlaceAt(int row);
  // The player's own row: its rank, name, avatar and stars.
  void ShowPlayer(int rank);

 private:
  float RowY(int row) const;
  float ContentY(int row) const;
};

class SuccessDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0030";
  static constexpr const char* kVideoPlacement = "screen_success";

  engine::Ref<UINumbers> starSlot;
  engine::Ref<engine::Node> starPos;           // where the stars appear
  engine::Ref<engine::Node> starEndEffectPos;  // where they land
  engine::Ref<UITexts> totalStars;
  engine::Ref<engine::Node> effectFolder;
  engine::Ref<StarPlayerRank> starPlayerRank;
  engine::Ref<engine::Node> rankPanel;
  engine::Ref<UITimeString> timeString;
  engine::Ref<UIVictoryProgress> victoryProgress;
  engine::Ref<SuccessLottery> successLottery;
  engine::Ref<engine::Node> closeButton;
  engine::Ref<UIButton> okButton;
  engine::Ref<UIButton> adButton;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<engine::Node> piggyBankIcon;

  int starCount = 0;
  std::shared_ptr<WinFlow> flow = std::make_shared<WinFlow>();

  static SuccessDialog* Open();
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void UpdateUI();
  void OnAnimatorSceneInComplete();
  void OnAdClick();
  void OnContinueClick() { OnContinueClick(false); }
  void OnContinueClick(bool force);
  void OnClickClose();
  // Flies up to ten stars to the total, then moves the ranking row; `finish` runs when both are done.
  void PlayStarEffect(int count, const std::function<void()>& finish);

  // The step after the dialog, run on shared state.
  static void DoNextButtonStep(engine::World& world, const std::shared_ptr<WinFlow>& flow);
  static bool HasMainMission(engine::World& world, WinFlow& flow);
  // A lightning run has ended and its settlement waits at home.
  static bool IsLightningChallengeEnd(engine::World& world);
  static bool HasGuide(engine::World& world);
  static bool HasUnlockTool();
  static bool TryShowVictoryDialog(engine::World& world, std::function<void()> next);

 private:
  int shownTotal_ = 0;
};

void BuildSuccessEffectDialog(engine::Node& root);
void BuildSuccessDialog(engine::Node& root);

}  // namespace larder
