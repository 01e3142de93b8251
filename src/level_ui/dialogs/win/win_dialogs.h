// The dialogs of a won level. The win animation ("0031") celebrates for a few seconds and hands over to the win
// dialog ("0030"): the stars earned fly in, the player climbs the weekly ranking, the victory chest's bar
// fills, and a lottery sets how many times a video multiplies the stars. Continue and Close then lead, through
// a full chest and the "screen_success" interstitial, home, into the next level or to its level-start dialog.
// The routing state lives in a shared WinFlow, since the video, the chest, the interstitial and the island's
// dialog call back after the win dialog has gone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/records/aux/sign_records.h"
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
class UIIcon;
struct VictoryJson;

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
  int GetMultiple() const { return multiple; }
  int GetFinalStarNum() const { return finalStarCount; }
  int GetExternAddStarNum() const { return finalStarCount - starCount; }
  void SetStarCount(int count) { starCount = count; }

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
  // The bar's fill running from the count before the win to the count after it, in one second.
  struct ProgressEffect {
    float startValue = 0;
    float targetValue = 0;
    float timing = 0;
  };
  engine::Ref<engine::Node> bar;
  engine::Ref<engine::Node> box;
  std::optional<ProgressEffect> progress;

  void UpdateUI(bool updateProgress);
  void PlayeProgressAnimation();
  // The chest's pulse once the wheel is full.
  void PlayeBoxAnimation();

 protected:
  void OnStart() override { UpdateUI(false); }
  void OnUpdate() override;
};

// A second chest bar with its own payout, which no screen of the game sets up.
class SuccessCountPrize : public engine::Component {
 public:
  static SuccessCountPrize* Ins() { return ins_.Get(); }
  engine::Ref<engine::Node> box;
  engine::Ref<engine::Node> progressui;
  engine::Ref<UITexts> progressText;
  const VictoryJson* victoryJson = nullptr;

  void SetUpData();
  void UpdateUI();
  // A full chest pays through the chest dialog and moves the wheel on before `finishAction`; else at once.
  void CheckRecPrize(const std::function<void()>& finishAction);
  // Completes at once.
  void PlayAddAction() {}

 protected:
  void OnCreate() override { ins_ = this; }

 private:
  static inline engine::Ref<SuccessCountPrize> ins_;
};

// A row of a star ranking list, which no screen of the game fills.
class StarPlayerItem : public engine::Component {
 public:
  engine::Ref<engine::Node> root, myyellowbg;
  engine::Ref<UITexts> randidxText, playerNameText;
  engine::Ref<UIIcon> playerIcon;
  engine::Ref<engine::Node> star;
  int rankidx = 0;
  std::string playerid;

  void SetUpData(const StarRankRecords::RankVal& rankval);
  void UpdateUI();
  bool IsMe() const;
  void DOHide() {
    if (root) root->SetActive(false);
  }
};

// The star number of the win dialog.
class SuccessDialogStarSlot : public engine::Component {
 public:
  engine::Ref<UINumbers> starNum;
  void SetStar(int stars);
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
  // Scrolls the strip so that the row stands under the player's row.
  void SetPlayerPos(int row);
  // The player's own row: its rank, name, avatar and stars.
  void ShowPlayer(int rank);
  // The content's y that brings the row under the player's row.
  float ContentY(int row) const;

 private:
  float RowY(int row) const;
};

// The win dialog's effects: the star flights, the ranking row's move and the main button's pulse.
class SuccessDialogEffect : public engine::Component {
 public:
  engine::Ref<engine::Node> effectFolder;      // parent of the flying stars
  engine::Ref<engine::Node> starPos;           // where the stars appear
  engine::Ref<engine::Node> starEndEffectPos;  // where they land
  engine::Ref<engine::Node> button;

  void PlayButtonEffect();
  // One star, shifted at random by up to `offset` on each axis, after `delay` seconds; `OnFinishAction` runs
  // when it lands (at once without the places).
  void PlayStarEffect(glm::vec2 offset, float delay, const std::function<void()>& OnFinishAction);
  // Moves the player's row to that of `rank`, then calls `OnFinishAction` (always).
  void PlayMoveSlotEffect(StarPlayerRank& strip, int rank, const std::function<void()>& OnFinishAction);
};

class SuccessDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0030";
  static constexpr const char* kVideoPlacement = "screen_success";

  engine::Ref<SuccessDialogStarSlot> starSlot;
  engine::Ref<SuccessDialogEffect> effect;
  engine::Ref<UITexts> totalStars;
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
  // Builds the ranking strip again at the current rank.
  void UpdatePlayerScore();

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
