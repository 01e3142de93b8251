// The flower house on screen: the home logic that brings the run up to date and queues its four pop-ups, the
// home icon, the house itself ("0750") with a slot per flower, the order dialog ("0753"), the instructions
// ("0752") and the one-time tutorial's reactions in each of them. Every tap calls one record step, which pays,
// marks and grants together; the dialogs then only show what changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/offers/flowers/flower_guide_record.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "engine/component.h"
#include "engine/node.h"
#include "offers/logic_testable.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class UIButton;
class UIDateTimeWidget;
class FlowerBillboard;
class TheFlowerHouseIcon;
class FlowerBillLayout;

// The flowers of the house, in slot order.
const std::vector<std::string>& HouseFlowers();
// A flower's picture when full grown and its name's text id.
std::string FlowerSprite(std::string_view flowerId);
std::string FlowerName(std::string_view flowerId);
// Nothing of the flower house works without the records of a running game.
FlowerHouseRecord* HouseRecord();

// A mark on a flower's picture that shows at one level only (the full-grown sparkle).
class FlowerLevelMark : public engine::Component {
 public:
  std::string flowerId;
  int level = -1;
};

// One flower in its pot at a level: -1 an empty pot, 0 to 2 sprouting, 3 and 4 in bud and bloom, 5 full grown.
class FlowerID : public engine::Component {
 public:
  std::string flowerId = "ZH0";
  int level = -1;
  float size = 200;
  engine::Ref<engine::Node> plant;
  std::vector<engine::Ref<FlowerLevelMark>> levelMarks;
  engine::Ref<UITexts> levelText;

  void SetFlower(const std::string& id);
  void SetLevel(int lv);
};
FlowerID& FlowerArt(engine::Node& parent, const std::string& name, const std::string& flowerId, float size,
                    bool withLevelText);

// The tutorial's part in one dialog: the actions for the steps this dialog knows, run when the record's step
// changes to one of them (and on the first frame with `autoStart`).
class FlowerGuideEvents : public engine::Component {
 public:
  struct GuideEvent {
    FlowerGuideStep step = FlowerGuideStep::None;
    std::function<void()> orvoEvent;
  };
  bool autoStart = false;
  FlowerGuideRecord* flowerGuideRecord = nullptr;
  FlowerGuideStep currentStep = FlowerGuideStep::None;
  std::function<void()> OnBeforeNewStepEvent;
  std::vector<GuideEvent> guideEvents;

  // After the dialog's own start, which fills the actions.
  int ExecutionOrder() const override { return 200; }
  void UpdateStep();
  void GoNext();
  void SetStep(FlowerGuideStep step);
  // A step given as a number; false (and nothing changed) when the number names no step.
  bool SetStep(int step);

 protected:
  void OnStart() override;
};

// What the tutorial shows: a bubble with its text, or a pointing hand over the control it guides to. Both are
// named "guide" and run the step's action when tapped.
class FlowerGuideLayer : public engine::Component {
 public:
  engine::Ref<engine::Node> bubble, pointer;
  engine::Ref<UITexts> text;
  engine::Ref<engine::Node> target;
  std::function<void()> onTap;

  void ShowText(const std::string& textId, std::function<void()> action);
  void ShowPointer(engine::Node* on, const std::string& textId, std::function<void()> action);
  void Hide();
  void OnTap();

 protected:
  void OnLateUpdate() override;
};
FlowerGuideLayer& BuildGuideLayer(engine::Node& root);

class TheFlowerHouseMainSceneLogic : public engine::Component, public ILogicTestable {
 public:
  engine::Ref<TheFlowerHouseIcon> iconObject;
  FlowerHouseRecord* flowerHouseRecord = nullptr;

  int ExecutionOrder() const override { return 21; }
  void UpdateIconState(bool addTask);
  void OnClose() override;

 protected:
  void OnStart() override;
};

class TheFlowerHouseIcon : public MainSceneActivityIcon {
 public:
  engine::Ref<UITexts> timeText;
  engine::Ref<engine::Node> dot;
  engine::LocalTime endTime;
  FlowerHouseRecord* flowerHouseRecord = nullptr;

  int ExecutionOrder() const override { return 121; }
  void OnIconStart() override;
  void OnUpdateIconState() override;
  void OnButtonClick() override;
  void RefreshTime();
};

// A flower's slot in the house: the flower at its level and the order's marker beside it.
class FlowerSlot : public engine::Component {
 public:
  std::string flowerId;
  engine::Ref<FlowerID> art;
  engine::Ref<FlowerBillboard> billboard;
  bool isMarkGuilde = false;

  void UpdateBillState();
  void OnClick();
};

class FlowerHouseDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0750";
  static inline std::function<void()> OnCloseAction;
  // The first opening's instructions and gift are on their way: the tutorial waits for the gift to close.
  static inline bool firstOpeningPending = false;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  std::vector<engine::Ref<FlowerSlot>> flowers;
  engine::Ref<engine::Node> billRedPoint, passRedPoint;
  engine::Ref<FlowerGuideEvents> guide;
  engine::Ref<FlowerGuideLayer> guideLayer;
  bool isMarkGuilde = false;
  FlowerHouseRecord* flowerHouseRecord = nullptr;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnMoveToFirstDialog() override { UpdateUI(); }
  void OnDialogClosing() override;

  void UpdateUI();
  void UpdateFlowers();
  void UpdateBillRedPoint();
  void UpdatePassRedPoint();
  void OnClickFlowerPass();
  void OnClickFlowerShop();
  void OnClickFlowerBill();
  // A flower's tap is its slot's own; the house adds nothing to it.
  void OnClickFlower(FlowerID&) {}

  void MarkGuilde();
  void ClearGuilde();
  void OpenGuildPassDialog();
  void OpenGuildFlowerInfo();
  void OpenGuildBillDialog();
  FlowerSlot* SlotOf(std::string_view flowerId) const;
};

class FlowerHouseBookingDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0753";
  static inline std::function<void()> OnCloseAction;
  engine::Ref<UIDateTimeWidget> dateTimeWidget;
  engine::Ref<FlowerBillLayout> flowerBiilLayout;
  engine::Ref<engine::Node> rewardsLayout, finished, unfinished;
  engine::Ref<UIButton> okButton;
  engine::Ref<FlowerGuideEvents> guide;
  engine::Ref<FlowerGuideLayer> guideLayer;
  bool isMarkGuild = false;
  bool delivering = false;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnDialogClosing() override;
  void UpdateUI();
  void OnClickOKButton();
  void Deliver(const std::function<void()>& after);
  void MarkGuild() { isMarkGuild = true; }
  void OnClickGuideButton();
};

class FlowerInstructionsDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0752";
  static inline std::function<void()> OnCloseAction;

  static void Open(std::function<void()> onClose = {});
  void OnDialogClosing() override;
};

// One line of an order: the flower, how many are held of how many needed, and a tick once enough are held.
class FlowerBill : public engine::Component {
 public:
  engine::Ref<engine::Node> flower;
  engine::Ref<UITexts> nameText, numText;
  engine::Ref<engine::Node> finishMark;
  // How many the player holds, shown beside the count needed.
  int held = 0;

  void SetFlower(const std::string& id);
  void SetCount(int count);
  void SetFinishMark(bool finished);
};

// The order's lines, one per flower it asks for, under `itemFolder`.
class FlowerBillLayout : public engine::Component {
 public:
  engine::Ref<engine::Node> itemFolder;

  void UpdateUI(const FlowerHouseRecord& record, const FlowerHouseRecord::FlowerBillRecord& order);
};
FlowerBill& BuildOrderLine(engine::Node& lines, const std::string& flowerId);

// Sets the tutorial's step, saves it and lets the open dialogs react.
void SetGuideStep(FlowerGuideStep step);

// Places the logic and the icon on the home screen (the icon in the right column).
void AddFlowerHouseToHome(engine::Node& homeRoot);
std::vector<DialogTemplate> FlowerHouseDialogs();

}  // namespace larder
