// The list reward dialog ("0010"): the rewards grouped per item, a claim button, and when asked for a video
// button that doubles them (with or without one extra booster). Its caller grants; claiming grants nothing,
// a completed video grants the list once more. Opened while another "0010" shows, it waits behind it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/reward_dialogs/prize_request.h"

namespace larder {

class AnimatorState;
class ItemSprites;
class UIADButtoBlockAdapter;
class UIButton;
class UIItemTol;
class UITexts;

class PrizeDialogMultiple : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0010";

  // One group of the display.
  struct Tols {
    std::string id;
    std::vector<Tol> ts;
  };

  engine::Ref<engine::Node> layout;
  engine::Ref<UITexts> passText;
  engine::Template itemTolPrefab;
  engine::Ref<UIButton> adButton;
  engine::Ref<UIButton> extraAdButton;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<engine::Node> passObject;
  engine::Ref<engine::Node> offerRow;  // the videos' row, left out when no video is offered
  engine::Ref<AnimatorState> animatorState;
  engine::Ref<UIItemTol> extraTol;
  Tol extra;
  std::vector<Tol> tols;
  bool hasExtraADTol = false;

  static PrizeDialogMultiple* Open(std::vector<Tol> rewards, bool showAdButton, std::function<void()> OnCloseAction);
  static PrizeDialogMultiple* OpenAd(std::vector<Tol> rewards, const std::string& showbutton,
                                     const std::string& eventPage, bool hasExtra, std::function<void()> OnCloseAction);
  static PrizeDialogMultiple* OpenPass(std::vector<Tol> rewards, bool showAdButton, const std::string& eventPage);

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void ShowAdButton();
  void OnRecClick();
  // Closed by another road (a close of everything, the frame's close): the claim runs, so the caller's action
  // always follows the reward.
  void OnDialogClosing() override { OnRecClick(); }
  void OnADClick();
  // The groups of `tols` in order of first appearance.
  std::vector<Tols> Groups() const;
  const PrizeRequest& Request() const { return *request_; }

 private:
  static PrizeDialogMultiple* Show(PrizeRequestPtr request);
  PrizeRequestPtr request_ = std::make_shared<PrizeRequest>();
};

void BuildPrizeDialogMultiple(engine::Node& root);

}  // namespace larder
