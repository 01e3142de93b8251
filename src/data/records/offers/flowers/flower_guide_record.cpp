/*
 * Keeps the tutorial's step and saves each change to it. SetStep and AddStep do not raise the
 * event themselves; CallInvoke does that separately.
 */
#include "data/records/offers/flowers/flower_guide_record.h"

#include "data/records/record_mgr.h"

namespace larder {

LARDER_RECORD_IO(FlowerGuideRecord)

FlowerGuideRecord& FlowerGuideRecord::Load() { return *RecordMgr::GetLazyRecord<FlowerGuideRecord>(); }

FlowerGuideRecord& FlowerGuideRecord::SetStep(FlowerGuideStep to) {
  step = to;
  Save();
  return *this;
}

FlowerGuideRecord& FlowerGuideRecord::AddStep() {
  // Goes by number: FlowerInfoDialogOK (14) becomes FlowerHouseDialogShowBillText1 (15).
  step = static_cast<FlowerGuideStep>(static_cast<int>(step) + 1);
  Save();
  return *this;
}

FlowerGuideRecord& FlowerGuideRecord::CallInvoke() {
  Raise(onStateChangeEvent_);
  return *this;
}

GameObjectEvent<>& FlowerGuideRecord::GetOnStateChangeEvent() {
  // Made on first request and then kept.
  if (!onStateChangeEvent_) onStateChangeEvent_ = std::make_shared<GameObjectEvent<>>();
  return *onStateChangeEvent_;
}

void FlowerGuideRecord::Clear() {
  step = FlowerGuideStep::None;
  Save();
}

}  // namespace larder
