// The small widgets that show flowers by id in the flower house's dialogs: the order's marker beside a flower,
// a grown-flower slot waiting for its harvest, a step icon of a flower's levels and a stock counter. They only
// show the records; the dialogs that own them forward their taps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class FlowerID;
class UITexts;

// Whether the current order needs this flower: `needMark` while the stock is short of it, `doneMark` once
// enough are held, neither when the order does not ask for it.
class FlowerBillboard : public engine::Component {
 public:
  std::string flowerId;
  engine::Ref<engine::Node> needMark, doneMark;

  void SetFlower(const std::string& id) { flowerId = id; }
  void UpdateBillState();
};

// A slot of grown flowers around the flower in its dialog (`rewardLv` 1 to 5): the flower and how many it
// holds. A tap is handed to the dialog through `OnClickAction`.
class FlowerIcon : public engine::Component {
 public:
  int rewardLv = 0;
  engine::Ref<engine::Node> currentFlower;
  engine::Ref<UITexts> numText;
  std::function<void(FlowerIcon&)> OnClickAction;

  virtual void SetFlower(const std::string& id);
  const std::string& GetCurrentFlower() const { return flowerId_; }
  void SetNum(int num);
  int GetNum() const { return _num; }
  void SetOnClickAction(std::function<void(FlowerIcon&)> action) { OnClickAction = std::move(action); }
  void OnClickFlowerIcon();
  // The slot's appearance: it pops up with its sound.
  void PlayStart();
  // At rest: a slow sway.
  void PlayIdle();

 private:
  std::string flowerId_;
  int _num = 0;
};

// One of a flower's level steps under it: the flower at that level, with its start reward's state (not yet
// reached, reached, reward taken).
class FlowerStepIcon : public FlowerIcon {
 public:
  int step = 0;
  engine::Ref<FlowerID> art;
  engine::Ref<engine::Node> rewardPanel, finishedMark, receivedMark;
  std::vector<engine::Ref<engine::Node>> completeMarks;
  std::function<void(FlowerStepIcon&)> OnStepClickAction;

  void SetFlower(const std::string& id) override;
  void ShowUnFinish();
  void ShowFinish();
  void ShowTakeRewards();
  void SetComplete(bool complete);
  void SetOnClickAction(std::function<void(FlowerStepIcon&)> action) { OnStepClickAction = std::move(action); }
  void OnIconClickAction();
};

// A stock counter: the item's picture (when it has one) and how many the player holds.
class FlowerCount : public engine::Component {
 public:
  engine::Ref<engine::Node> image;
  engine::Ref<UITexts> numText;

  void SetFlower(const std::string& id);
  void SetCount(int count);
  // Where flights to this counter land: its picture, or the counter itself.
  engine::Node& GetFlowerImageRectTransform();
};

}  // namespace larder
