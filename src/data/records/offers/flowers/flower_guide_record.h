// FlowerGuideRecord is the flower house's one-time tutorial: a single saved step that the flower dialogs move
// on; each dialog reacts to the steps it knows when the record raises its event. Read on first request.
#pragma once

#include <boost/describe.hpp>

#include "data/records/record_base.h"

namespace larder {

// The values 0 to 20 run without a gap because AddStep moves on by adding one. A step put in
// between has to keep that run unbroken and in the order of play.
enum class FlowerGuideStep {
  None = 0,
  ShowPassDialog = 1,
  ShowPassDialogText1 = 2,
  ShowPassDialogText2 = 3,
  ShowPassDialogPointer = 4,
  ShowPassDialogTakeRewards = 5,
  FlowerHouseDialogShowText = 6,
  FlowerHouseDialogShowPointer = 7,
  FlowerHouseDialogShowFlowerDialog = 8,
  FlowerInfoDialogShowWaterBottle = 9,
  FlowerInfoDialogShowFertilizer = 10,
  FlowerInfoDialogShowText = 11,
  FlowerInfoDialogWaiting = 12,
  FlowerInfoDialogShowFlower = 13,
  FlowerInfoDialogOK = 14,
  FlowerHouseDialogShowBillText1 = 15,
  FlowerHouseDialogOpenBillDialog = 16,
  FlowerBillDialogShowPointer = 17,
  FlowerBillDialogClickPointer = 18,
  FlowerBillDialogShowText = 19,
  FlowerBillDialogOK = 20,
  // These stand apart from the counted run, so adding one to a step from 0 to 20 does not reach
  // them; SetStep can.
  GuideWating = 999,
  GuideOK = 1000,
  GuideClose = 1001,
};
// Has to list the same names as the enum above, since Boost.Describe knows just the enumerators
// named here.
BOOST_DESCRIBE_ENUM(FlowerGuideStep, None, ShowPassDialog, ShowPassDialogText1, ShowPassDialogText2,
                    ShowPassDialogPointer, ShowPassDialogTakeRewards, FlowerHouseDialogShowText,
                    FlowerHouseDialogShowPointer, FlowerHouseDialogShowFlowerDialog, FlowerInfoDialogShowWaterBottle,
                    FlowerInfoDialogShowFertilizer, FlowerInfoDialogShowText, FlowerInfoDialogWaiting,
                    FlowerInfoDialogShowFlower, FlowerInfoDialogOK, FlowerHouseDialogShowBillText1,
                    FlowerHouseDialogOpenBillDialog, FlowerBillDialogShowPointer, FlowerBillDialogClickPointer,
                    FlowerBillDialogShowText, FlowerBillDialogOK, GuideWating, GuideOK, GuideClose)

class FlowerGuideRecord : public RecordBase {
  LARDER_RECORD(FlowerGuideRecord)

 public:
  // None also means the tutorial has not begun: FlowerHouseRecord::SetUpGuide acts on that value
  // alone.
  FlowerGuideStep step = FlowerGuideStep::None;

  static FlowerGuideRecord& Load();
  FlowerGuideRecord& SetStep(FlowerGuideStep to);
  FlowerGuideRecord& AddStep();
  // Changes and saves nothing, so set the step first and call this after it.
  FlowerGuideRecord& CallInvoke();
  bool IsStep(FlowerGuideStep s) const { return step == s; }
  GameObjectEvent<>& GetOnStateChangeEvent();
  void Clear() override;

 private:
  std::shared_ptr<GameObjectEvent<>> onStateChangeEvent_;
};

// Names the step alone; the event is left out of the description.
BOOST_DESCRIBE_STRUCT(FlowerGuideRecord, (RecordBase), (step))

}  // namespace larder
