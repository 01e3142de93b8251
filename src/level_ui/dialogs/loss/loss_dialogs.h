// The dialogs of a lost level. The revive offer ("0025") sells the one booster that rescues the board, for
// coins or a video, and play goes on; declined, it leads to the loss pages or the failure dialog. The loss
// pages ("0021" items, "0022" streak) show what leaving would cost and may offer the booster again; leaving
// the last one spends one life, ends the streak and records the loss. The failure dialog ("0026") offers a
// retry, the way home and a video retry, with the pre-level slots for the retry.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/board/board_types.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class UITexts;
class UIButton;
class UIADButtoBlockAdapter;
class LvPropSelItem;
class NodeStateSingleConfig;

// The revive price of one booster, for coins or a video: it spends or plays, then hands over to its owner's
// complete action; its cancel action declines.
class RevivePanel : public engine::Component {
 public:
  std::string customToolId;
  engine::Ref<UITexts> itemPriceText;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<UITexts> todayBuyTimes;
  std::vector<engine::Ref<UIButton>> buttons;
  std::function<void()> OnBuyItemCompleteAction;
  std::function<void()> OnBuyItemCancelAction;

  void UpdateUI();
  void OnBuyItem();
  void OnAdClick();
  void OnClickCancel();

 protected:
  void OnStart() override { UpdateUI(); }

 private:
  bool busy_ = false;
};

class FailTipDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0025";

  // With the offered booster locked the offer never shows: the failure dialog opens instead (no life spent).
  static FailTipDialog* Open(FailReason reason);
  static bool HasUnlockTool();

  // What the offer of each failure says and sells.
  struct Offer {
    std::string toolId;
    std::string placement;
    std::string title;
    std::string line;
  };
  static Offer OfferFor(FailReason reason);

  engine::Ref<RevivePanel> currentPanel;
  engine::Ref<UITexts> offerTitle, offerLine;
  engine::Ref<engine::Node> offerIcon;
  FailReason failreson = FailReason::TimeOver;

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitPopButton() override;
  void OnInitUI() override;
  void OnUseItem();
  void OnClickCloseDialog();
  // For a binding: closes the offer and nothing more (the offer's own buttons are the panel's).
  void ResuceGame() { CloseDialog(); }
};

// A line on the failure: the extra seconds the time booster would add, or the "no move left" text.
class FailReasonItem : public engine::Component {
 public:
  engine::Ref<NodeStateSingleConfig> propState;
  engine::Ref<UITexts> desText;
  FailReason failreason = FailReason::TimeOver;

  // The reason is the item's own setting.
  void SetUpData(FailReason /*reason*/) {}
  void UpdateUI();
  void PlayMoveInAction();
  void PlayMoveOutAction();
};

// Markers of the offer's two panels.
class UISubNoSearchDialog : public engine::Component {};
class UISubTimeUpDialog : public engine::Component {};

class FailDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0026";
  static constexpr const char* kVideoPlacement = "free_gift_2";

  engine::Ref<engine::Node> adBtn;
  std::vector<engine::Ref<LvPropSelItem>> slots;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<UITexts> todayBuyTimes;

  // Reports the loss and opens, after the "screen_failed" interstitial when one is due.
  static void Open();
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void OnRetryClick();
  void OnQuitClick();
  void OnAdClick();
};

// What both loss pages share: the booster offered again (none for a quit from the pause), its price and video,
// and their five buttons.
class LostPageBase : public UIDialogAdapter {
 public:
  engine::Ref<engine::Node> buyItemPanel;  // shown when a booster is offered again
  engine::Ref<engine::Node> exitPanel;     // shown when none is
  engine::Ref<UITexts> toolPrice;
  engine::Ref<engine::Node> toolIcon;
  engine::Ref<UIADButtoBlockAdapter> adapter;
  engine::Ref<UITexts> todayBuyTimes;
  std::vector<engine::Ref<UIButton>> buyItemButtons, exitButtons;

  void OnInitParam(const UiParams& uiParams) override;
  void OnInitPopButton() override;
  void OnInitUI() override;
  bool IsBuyItem() const { return !toolID_.empty(); }
  const std::string& ToolId() const { return toolID_; }

  void OnClickBuyItem();
  void OnClickAdButton();
  void OnClickCancel();
  void OnClickQuit();
  void OnClickContinue() { CloseDialog(); }
  virtual void ShowNextPage() = 0;

 protected:
  virtual void UpdateUI() = 0;
  // The page's end: spend one life, end the streak, tell the races, then the failure dialog or home.
  void LeaveLevel(bool trackResult);

 private:
  void Revive(std::string_view source);
  std::string toolID_;
  bool busy_ = false;
};

// The two button sets of a loss page under `body`: with a booster offered again, and without.
void BuildLossButtons(engine::Node& body, LostPageBase& logic);

class UILostItemDialog : public LostPageBase {
 public:
  static constexpr const char* kNickName = "0021";
  static UILostItemDialog* Open(const std::string& toolId = {});

  struct Line {
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Node> icon;
    engine::Ref<UITexts> text;
  };
  Line lifeSlot, collectSlot, starSlot;

  void ShowNextPage() override;

 protected:
  void UpdateUI() override;
};

class UILostWinRecordDialog : public LostPageBase {
 public:
  static constexpr const char* kNickName = "0022";
  static UILostWinRecordDialog* Open(const std::string& toolId = {});

  std::vector<engine::Ref<engine::Node>> progress;  // the streak's bars, drained while the page is up
  std::vector<engine::Ref<engine::Node>> steps;     // the wins counted
  float progressSpeed = 1;
  float timming = 0;
  bool isRunning = false;

  void ShowNextPage() override;

 protected:
  void UpdateUI() override;
  void OnUpdate() override;
};

// Where the loss chain begins for a player who declines the revive (`toolId` the booster offered) or quits from
// the pause (no booster); false when nothing is at stake and no page opened.
bool OpenFirstLossPage(engine::World& world, const std::string& toolId);

void BuildFailTipDialog(engine::Node& root);
void BuildFailDialog(engine::Node& root);
void BuildLostItemDialog(engine::Node& root);
void BuildLostWinRecordDialog(engine::Node& root);

}  // namespace larder
