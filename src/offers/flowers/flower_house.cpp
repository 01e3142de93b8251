/*
 * Runs the flower house from the home screen inwards: it decides whether the home icon shows,
 * queues the automatic pop-ups, and drives the house, its order dialog and the tutorial over both.
 * The dialogs keep little state of their own; they read the shared records, act through them and
 * redraw when the records' events fire. The tutorial is a step stored in FlowerGuideRecord: each
 * dialog registers actions for its own steps, and changing the step wakes whichever dialog has an
 * entry for it. Close actions are set before a dialog opens and link one guided screen to the
 * next.
 */
#include "offers/flowers/flower_house.h"

#include <algorithm>

#include <boost/mp11/algorithm.hpp>

#include "data/records/liveops/activity_json.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "offers/flowers/flower_dialogs.h"
#include "offers/flowers/flower_widgets.h"
#include "ui/buttons/ui_button.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

constexpr const char* kHouseApuw = "鲜花小屋";
constexpr const char* kShopApuw = "小屋礼包";

FlowerGuideStep GuideStep() { return FlowerGuideRecord::Load().step; }
// True for step None as well, so a tutorial that has not begun counts as being in it; OnInitUI
// relies on this to start one.
bool InGuide() {
  const FlowerGuideStep s = GuideStep();
  return s != FlowerGuideStep::GuideOK && s != FlowerGuideStep::GuideClose;
}

// The house opens first and the instructions open right after it. The queued task ends when the
// house closes, because finish becomes its close action; closing the instructions or the reward
// pop-up does not end it.
void QueueHouse() {
  QueueRaceTask(std::make_shared<RaceTask>(
      "FlowerHouseSceneStartTask", kHouseApuw,
      [](std::function<void()> finish) {
        FlowerHouseRecord* record = HouseRecord();
        // With no record no dialog opens, so no close action could ever call finish; it has to be
        // called here.
        if (!record) {
          finish();
          return;
        }
        // Marking and tutorial set-up come before the house opens, since the house reads the
        // tutorial step while it initialises.
        record->MarkAutoPopDialog();
        record->SetUpGuide();
        // Read before the grant below, so that the choice of the first-time path rests on the
        // state before the gift was given.
        const bool first = !record->isFirstPlay;
        // The gift is granted and marked as the run's first opening begins; the instructions and the reward
        // pop-up only tell of it, so quitting on either loses nothing.
        std::vector<Tol> gift = first ? record->GiveFirstGift() : std::vector<Tol>{};
        // Has to be set before Open: the house's OnInitUI checks it and, while it is true,
        // registers the tutorial's steps without running one.
        FlowerHouseDialog::firstOpeningPending = first;
        FlowerHouseDialog::Open(std::move(finish));
        if (!first) return;
        FlowerInstructionsDialog::Open([gift] {
          // Lowers the flag, then announces the unchanged step, which makes the waiting house run
          // its first tutorial action. Both ways out of the instructions, with a gift to show or
          // without, must end here or the tutorial would stay held back.
          auto done = [] {
            FlowerHouseDialog::firstOpeningPending = false;
            FlowerGuideRecord::Load().CallInvoke();
          };
          if (gift.empty()) {
            done();
            return;
          }
          PrizeDialogMultiple::Open(gift, false, done);
        });
      },
      0.5f, 2.0f));
}

void QueueShop() {
  QueueRaceTask(std::make_shared<RaceTask>("FlowerShopSceneStartTask", kShopApuw, [](std::function<void()> finish) {
    // Marked as the task runs rather than when it is queued, so a task that never gets its turn
    // does not use up the pop-up.
    if (FlowerHouseRecord* record = HouseRecord()) record->MarkFlowerShopPop();
    FlowerShopDialog::Open(std::move(finish));
  }));
}

void QueuePass() {
  QueueRaceTask(std::make_shared<RaceTask>("FlowerPassSceneStartTask", kHouseApuw, [](std::function<void()> finish) {
    FlowerPassDialog::Open(std::move(finish));
  }));
}

// Tells whether the current order could be delivered now. The home queue, the icon's dot and the
// queued order task share this test, so they agree on when an order is ready. False when there is
// no record.
bool BillDeliverable(engine::World& world) {
  FlowerHouseRecord* record = HouseRecord();
  return record && record->IsBillFinish(record->GetCurrentBillRecord(world.Rng()));
}

void QueueBill(engine::World& world) {
  engine::World* w = &world;
  QueueRaceTask(std::make_shared<RaceTask>("FlowerBillSceneStartTask", kHouseApuw, [w](std::function<void()> finish) {
    // Asked again because the task may run well after it was queued, when the stock or the order
    // may have changed. If the order is no longer deliverable the task finishes without opening
    // anything.
    if (!BillDeliverable(*w)) {
      finish();
      return;
    }
    FlowerHouseBookingDialog::Open(std::move(finish));
  }));
}

}  // namespace

const std::vector<std::string>& HouseFlowers() {
  static const std::vector<std::string> flowers{"ZH01", "ZH02", "ZH03", "ZH04"};
  return flowers;
}

// Ids that are not listed, ZH01 among them, fall through to the tulip. A flower added to
// HouseFlowers therefore needs its own line here and in FlowerName, or it shows as ZH01.
std::string FlowerSprite(std::string_view flowerId) {
  if (flowerId == "ZH02") return "rose";
  if (flowerId == "ZH03") return "sunflower";
  if (flowerId == "ZH04") return "blossom";
  return "tulip";
}

std::string FlowerName(std::string_view flowerId) {
  if (flowerId == "ZH02") return "tx2556";
  if (flowerId == "ZH03") return "tx2557";
  if (flowerId == "ZH04") return "tx2558";
  return "tx2555";
}

// Null while there is no RecordMgr, which is why callers test the result before using it.
FlowerHouseRecord* HouseRecord() { return RecordMgr::Ins() ? &FlowerHouseRecord::Load() : nullptr; }

// Stores the step and then announces it, so the FlowerGuideEvents listening to the record act on
// it at once. Code that calls the record's SetStep alone has to run UpdateStep itself.
void SetGuideStep(FlowerGuideStep step) { FlowerGuideRecord::Load().SetStep(step).CallInvoke(); }

// The tutorial's events.

void FlowerGuideEvents::OnStart() {
  flowerGuideRecord = &FlowerGuideRecord::Load();
  FlowerGuideRecord& record = *flowerGuideRecord;
  // The listeners here capture a Ref rather than this, so a call that arrives after the component
  // is gone finds the Ref empty and does nothing.
  engine::Ref<FlowerGuideEvents> self(this);
  record.GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateStep();
  });
  if (autoStart) UpdateStep();
}

// Runs the action of the first entry whose step equals the stored one. A step without an entry
// changes nothing here, which lets the house and the order dialog listen to the same record at
// once, each answering its own steps.
void FlowerGuideEvents::UpdateStep() {
  const FlowerGuideStep step = GuideStep();
  for (const GuideEvent& entry : guideEvents) {
    if (entry.step != step) continue;
    currentStep = step;
    engine::Ref<FlowerGuideEvents> self(this);
    if (OnBeforeNewStepEvent) OnBeforeNewStepEvent();
    // The hook just called may have destroyed this component, and entry lives inside its table, so
    // the Ref is tested before entry is touched again.
    if (self && entry.orvoEvent) entry.orvoEvent();
    return;
  }
}

void FlowerGuideEvents::GoNext() { FlowerGuideRecord::Load().AddStep().CallInvoke(); }

void FlowerGuideEvents::SetStep(FlowerGuideStep step) { SetGuideStep(step); }

// Accepts a plain number only if it is one of the enum's declared values, found by walking the
// enumerators, so a newly described step is accepted without a change here. Any other number
// returns false and leaves the stored step alone.
bool FlowerGuideEvents::SetStep(int step) {
  bool named = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<FlowerGuideStep>>(
      [&](auto e) { named = named || static_cast<int>(e.value) == step; });
  if (!named) return false;
  SetGuideStep(static_cast<FlowerGuideStep>(step));
  return true;
}

// The home logic.

void TheFlowerHouseMainSceneLogic::OnStart() {
  if (iconObject) iconObject->Hide();
  flowerHouseRecord = HouseRecord();
  FlowerHouseRecord* record = flowerHouseRecord;
  if (!record) return;
  // Only this first update may queue pop-ups. The listener below passes false, as the record
  // changes many times while the player is home and each change would otherwise queue them again.
  UpdateIconState(true);
  engine::Ref<TheFlowerHouseMainSceneLogic> self(this);
  record->GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateIconState(false);
  });
}

void TheFlowerHouseMainSceneLogic::OnClose() {
  if (iconObject) iconObject->Hide();
}

// Refreshes the icon from the record and, with addTask, queues what is due: house, shop, pass,
// then order. Each condition is tested on its own, so several screens can be queued in one visit.
// Nothing is queued while the icon is hidden.
void TheFlowerHouseMainSceneLogic::UpdateIconState(bool addTask) {
  FlowerHouseRecord* record = HouseRecord();
  if (!record) return;
  const bool shown = record->OnHomeStart(GetWorld().Rng());
  if (iconObject) {
    if (shown) {
      iconObject->Show();
    } else {
      iconObject->Hide();
    }
  }
  if (!shown || !addTask) return;
  if (record->ShouldAutoPopDialog()) QueueHouse();
  if (record->ShouldPopFlowerShop()) QueueShop();
  if (FlowerPassRecord::Load().HasSomethingToCollect()) QueuePass();
  if (BillDeliverable(GetWorld())) QueueBill(GetWorld());
}

// The icon.

void TheFlowerHouseIcon::OnIconStart() {
  flowerHouseRecord = HouseRecord();
  FlowerHouseRecord* record = flowerHouseRecord;
  if (!record) return;
  engine::Ref<TheFlowerHouseIcon> self(this);
  auto refresh = [self] {
    if (self) self->OnUpdateIconState();
  };
  // The dot depends on both the order and the pass, so the icon listens to the pass record too and
  // not just to the house's two events.
  record->GetOnStateChangeEvent().AddListener(*this, refresh);
  record->GetOnBillChangeEvent().AddListener(*this, refresh);
  FlowerPassRecord::Load().GetOnStateChangeEvent().AddListener(*this, refresh);
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->RefreshTime();
  });
}

void TheFlowerHouseIcon::OnUpdateIconState() {
  FlowerHouseRecord* record = HouseRecord();
  if (!record || !record->IsActive()) {
    Host().SetActive(false);
    return;
  }
  Host().SetActive(true);
  // The end time is kept here so that the one-second tick only has to reformat it; a changed end
  // time shows after the next record event.
  endTime = record->GetActivityEndDateTime();
  if (dot) dot->SetActive(FlowerPassRecord::Load().HasSomethingToCollect() || BillDeliverable(GetWorld()));
  RefreshTime();
}

void TheFlowerHouseIcon::RefreshTime() {
  // Clamped at zero: five seconds past the end SecondsUntil gives -5, and the label shows the text
  // for 0 instead of a negative time.
  if (timeText) timeText->SetText(ActivityCountdown::IconText(std::max(0.0, SecondsUntil(endTime))));
}

void TheFlowerHouseIcon::OnButtonClick() {
  FlowerHouseRecord* record = HouseRecord();
  // The activity is checked again because the icon hides only on a record event and may still be
  // on screen when the event has run out.
  if (!record || MainSceneTaskManager::Blocks() || !record->IsActive()) return;
  FlowerHouseDialog::Open();
}

// The house.

void FlowerSlot::UpdateBillState() {
  if (billboard) billboard->UpdateBillState();
}

void FlowerSlot::OnClick() {
  if (isMarkGuilde) return;
  FlowerInfoDialog::Open(flowerId);
}

void FlowerHouseDialog::Open(std::function<void()> onClose) {
  // The action sits in a static, so there is one for the dialog type and not one per opening. It
  // is stored before the dialog opens, and an Open without an argument clears what was there.
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<FlowerHouseDialog>(kNickName);
}

// Subscribes the house to its records, draws it and, if the tutorial is unfinished, registers the
// house's steps and resumes it. The order matters: the table must be filled before UpdateStep runs
// at the end.
void FlowerHouseDialog::OnInitUI() {
  flowerHouseRecord = HouseRecord();
  FlowerHouseRecord* record = flowerHouseRecord;
  if (!record) return;
  engine::Ref<FlowerHouseDialog> self(this);
  auto update = [self] {
    if (self) self->UpdateUI();
  };
  record->GetOnBillChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdateBillRedPoint();
  });
  record->GetOnStateChangeEvent().AddListener(*this, update);
  FlowerPassRecord::Load().GetOnStateChangeEvent().AddListener(*this, [self] {
    if (self) self->UpdatePassRedPoint();
  });
  // Whether an order can be filled depends on the flowers in stock, so a change of any resource
  // refreshes the order marks as well.
  if (RecordMgr* mgr = OfferRules::Mgr(); mgr && mgr->resRecords->GetOnResUpdateEvent()) {
    mgr->resRecords->GetOnResUpdateEvent()->AddListener(*this, [self](const std::string&) {
      if (self) self->UpdateBillRedPoint();
    });
  }
  if (dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(record->GetActivityEndDateTime());
  UpdateUI();

  if (!guide || !InGuide()) return;
  // Opened before the run's first automatic opening could set the tutorial up: the house sets it up itself.
  if (GuideStep() == FlowerGuideStep::None && !firstOpeningPending) record->SetUpGuide();
  MarkGuilde();
  using S = FlowerGuideStep;
  // Wraps a member function as a step's action: the bubble and hand are hidden first, so they do
  // not stay over the dialog the method opens.
  auto act = [self](void (FlowerHouseDialog::*method)()) {
    return [self, method] {
      if (!self) return;
      if (self->guideLayer) self->guideLayer->Hide();
      (self.Get()->*method)();
    };
  };
  auto next = [self] {
    if (self && self->guide) self->guide->GoNext();
  };
  // Builds an action that shows a text and runs then on the tap. The text appears when the step is
  // reached, not while the table is being built.
  auto text = [self](const char* id, const std::function<void()>& then) {
    return [self, id, then] {
      if (self && self->guideLayer) self->guideLayer->ShowText(id, then);
    };
  };
  guide->OnBeforeNewStepEvent = [self] {
    if (self && self->guideLayer) self->guideLayer->Hide();
  };
  // Steps are matched by value, so the order of the entries has no effect. Steps that belong to
  // the order dialog are left out on purpose of this table and are answered by that dialog's own.
  guide->guideEvents = {
      {S::None, text("tx2574", act(&FlowerHouseDialog::OpenGuildPassDialog))},
      {S::FlowerHouseDialogShowText, text("tx2579", next)},
      {S::FlowerHouseDialogShowPointer,
       [self, next] {
         FlowerSlot* slot = self ? self->SlotOf(FlowerHouseRecord::GuideFlower) : nullptr;
         if (slot && self->guideLayer) self->guideLayer->ShowPointer(&slot->Host(), "tx2580", next);
       }},
      {S::FlowerHouseDialogShowFlowerDialog, act(&FlowerHouseDialog::OpenGuildFlowerInfo)},
      {S::FlowerHouseDialogShowBillText1, text("tx2586", next)},
      {S::FlowerHouseDialogOpenBillDialog, act(&FlowerHouseDialog::OpenGuildBillDialog)},
  };
  // The first opening waits for its gift; otherwise the house picks the tutorial up where a quit left it:
  // the step that opens the dialog it was in, whose guided actions move on when they cannot act.
  if (firstOpeningPending) return;
  FlowerGuideRecord& guideRecord = FlowerGuideRecord::Load();
  const int at = static_cast<int>(guideRecord.step);
  // The bounds are the enum's numeric values, so inserting or renumbering a step means adjusting
  // them. A saved 10 lies in 8 to 13 and resumes at FlowerHouseDialogShowPointer; a number in none
  // of the ranges is kept. GuideWating is set around the pass, the flower and the order dialog
  // alike, so it cannot tell which one was left and goes back to None.
  if ((at >= 1 && at <= 4) || guideRecord.step == S::GuideWating) {
    guideRecord.SetStep(S::None);
  } else if (at == 5) {
    guideRecord.SetStep(S::FlowerHouseDialogShowText);
  } else if (at >= 8 && at <= 13) {
    guideRecord.SetStep(S::FlowerHouseDialogShowPointer);
  } else if (at == 14 || (at >= 16 && at <= 20)) {
    guideRecord.SetStep(S::FlowerHouseDialogShowBillText1);
  }
  // Run directly, because the steps above were set without CallInvoke and no listener has been
  // told of them.
  guide->UpdateStep();
}

void FlowerHouseDialog::OnDialogClosing() {
  // Moved out and cleared before the call, because the action may open this dialog again and store
  // a new action, which clearing afterwards would wipe. The explicit clear is needed since a
  // moved-from std::function may still hold something.
  auto action = std::move(OnCloseAction);
  OnCloseAction = {};
  if (action) action();
}

void FlowerHouseDialog::UpdateUI() {
  UpdateFlowers();
  UpdateBillRedPoint();
  UpdatePassRedPoint();
}

void FlowerHouseDialog::UpdateFlowers() {
  FlowerHouseRecord* record = HouseRecord();
  if (!record) return;
  for (const auto& slot : flowers) {
    if (slot && slot->art) slot->art->SetLevel(record->GetFlowerPack(slot->flowerId).lv);
  }
}

void FlowerHouseDialog::UpdateBillRedPoint() {
  if (billRedPoint) billRedPoint->SetActive(true);
  for (const auto& slot : flowers) {
    if (slot) slot->UpdateBillState();
  }
}

void FlowerHouseDialog::UpdatePassRedPoint() {
  if (passRedPoint) passRedPoint->SetActive(FlowerPassRecord::Load().HasSomethingToCollect());
}

void FlowerHouseDialog::OnClickFlowerPass() { FlowerPassDialog::Open(); }
void FlowerHouseDialog::OnClickFlowerShop() { FlowerShopDialog::Open(); }
void FlowerHouseDialog::OnClickFlowerBill() { FlowerHouseBookingDialog::Open(); }

FlowerSlot* FlowerHouseDialog::SlotOf(std::string_view flowerId) const {
  for (const auto& slot : flowers) {
    if (slot && slot->flowerId == flowerId) return slot.Get();
  }
  return nullptr;
}

// Blocks the slots' own taps, so during the tutorial a flower opens only through the guided steps.
// ClearGuilde lifts this once the guided order dialog has closed.
void FlowerHouseDialog::MarkGuilde() {
  isMarkGuilde = true;
  for (const auto& slot : flowers) {
    if (slot) slot->isMarkGuilde = true;
  }
}

void FlowerHouseDialog::ClearGuilde() {
  isMarkGuilde = false;
  for (const auto& slot : flowers) {
    if (slot) slot->isMarkGuilde = false;
  }
  if (guideLayer) guideLayer->Hide();
}

// Leaves None at once, then opens the pass half a second later. When the pass closes the step
// rests on GuideWating, for which the house has no action, and a quarter of a second later the
// next text follows. That last move needs the house alive, so it is tied to it.
void FlowerHouseDialog::OpenGuildPassDialog() {
  SetGuideStep(FlowerGuideStep::ShowPassDialog);
  engine::Ref<FlowerHouseDialog> self(this);
  GameExtensions::StartDelayAction(*this, 0.5f, [self] {
    FlowerPassDialog::Open([self] {
      SetGuideStep(FlowerGuideStep::GuideWating);
      if (self) {
        GameExtensions::StartDelayAction(*self.Get(), 0.25f,
                                         [] { SetGuideStep(FlowerGuideStep::FlowerHouseDialogShowText); });
      }
    });
  });
}

void FlowerHouseDialog::OpenGuildFlowerInfo() {
  engine::Ref<FlowerHouseDialog> self(this);
  // No step is set before this opening, unlike the other two guided dialogs; the step moves on to
  // the order's text only after the flower dialog closes.
  FlowerInfoDialog::Open(std::string(FlowerHouseRecord::GuideFlower), [self] {
    SetGuideStep(FlowerGuideStep::GuideWating);
    if (self) {
      GameExtensions::StartDelayAction(*self.Get(), 0.25f,
                                       [] { SetGuideStep(FlowerGuideStep::FlowerHouseDialogShowBillText1); });
    }
  });
}

void FlowerHouseDialog::OpenGuildBillDialog() {
  SetGuideStep(FlowerGuideStep::GuideWating);
  engine::Ref<FlowerHouseDialog> self(this);
  GameExtensions::StartDelayAction(*this, 0.5f, [self] {
    // Set just before Open, so that the order dialog already finds its first step when its guide
    // starts.
    SetGuideStep(FlowerGuideStep::FlowerBillDialogShowPointer);
    FlowerHouseBookingDialog::Open([self] {
      // Closing the order dialog ends the tutorial wherever in it the player was, and gives the
      // slots their taps back.
      SetGuideStep(FlowerGuideStep::GuideOK);
      if (self) self->ClearGuilde();
    });
  });
}

// The order.

void FlowerHouseBookingDialog::Open(std::function<void()> onClose) {
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<FlowerHouseBookingDialog>(kNickName);
}

void FlowerHouseBookingDialog::OnInitUI() {
  engine::Ref<FlowerHouseBookingDialog> self(this);
  if (dateTimeWidget) {
    // A deadline that has just passed hands out a new order; asked again a moment later, so a clock standing on
    // the deadline itself does not ask over and over.
    dateTimeWidget->GetOnPassTimeEvent().AddListener(*this, [self] {
      if (self) {
        GameExtensions::StartDelayAction(*self.Get(), 1, [self] {
          if (self) self->UpdateUI();
        });
      }
    });
  }
  if (RecordMgr* mgr = OfferRules::Mgr(); mgr && mgr->resRecords->GetOnResUpdateEvent()) {
    mgr->resRecords->GetOnResUpdateEvent()->AddListener(*this, [self](const std::string&) {
      // While the reward pop-up is open, stock changes do not redraw the order behind it; the
      // pop-up's close action redraws it once.
      if (self && !self->delivering) self->UpdateUI();
    });
  }
  UpdateUI();
  if (!guide) return;
  using S = FlowerGuideStep;
  auto next = [self] {
    if (self && self->guide) self->guide->GoNext();
  };
  // Makes the guide component run the current step in its own OnStart. This dialog does not call
  // UpdateStep itself, as the house does.
  guide->autoStart = true;
  guide->OnBeforeNewStepEvent = [self] {
    if (self && self->guideLayer) self->guideLayer->Hide();
  };
  guide->guideEvents = {
      {S::FlowerBillDialogShowPointer,
       [self, next] {
         if (!self || !self->guideLayer) return;
         // Blocks the normal OK tap until the hand's tap runs OnClickGuideButton, so the guided
         // delivery happens only through the tutorial.
         self->MarkGuild();
         self->guideLayer->ShowText("tx2587", next);
       }},
      {S::FlowerBillDialogClickPointer,
       [self] {
         if (!self || !self->guideLayer) return;
         self->MarkGuild();
         // Without a button the hand has no target to follow, but the text still shows and its tap
         // still delivers, so the step can be passed.
         engine::Node* ok = self->okButton ? &self->okButton->Host() : nullptr;
         self->guideLayer->ShowPointer(ok, "tx2588", [self] {
           if (self) self->OnClickGuideButton();
         });
       }},
      {S::FlowerBillDialogShowText,
       [self, next] {
         if (self && self->guideLayer) self->guideLayer->ShowText("tx2589", next);
       }},
      {S::FlowerBillDialogOK,
       [self] {
         if (self && self->guideLayer) {
           self->guideLayer->ShowText("tx2585", [self] {
             if (self) self->CloseDialog();
           });
         }
       }},
  };
}

void FlowerHouseBookingDialog::OnDialogClosing() {
  auto action = std::move(OnCloseAction);
  OnCloseAction = {};
  if (action) action();
}

void FlowerHouseBookingDialog::UpdateUI() {
  FlowerHouseRecord* record = HouseRecord();
  RecordMgr* mgr = OfferRules::Mgr();
  if (!record || !mgr) return;
  const FlowerHouseRecord::FlowerBillRecord& bill = record->GetCurrentBillRecord(GetWorld().Rng());
  if (dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(OfferRules::ReadTime(bill.billTime));
  const auto* clip = record->GetBillClip(bill);
  if (flowerBiilLayout) flowerBiilLayout->UpdateUI(*record, bill);
  if (rewardsLayout) {
    // The cells are built anew on every update, so the old ones go first or they would pile up. An
    // order without a clip leaves the row empty.
    GetWorld().DestroyChildren(*rewardsLayout);
    if (clip) PackCells(*rewardsLayout, clip->rewards, 130);
  }
  const bool done = record->IsBillFinish(bill);
  if (finished) finished->SetActive(done);
  if (unfinished) unfinished->SetActive(!done);
}

// Rebuilds one line for each flower the order needs. A line is marked finished when the stock
// covers it: with 3 needed, holding 3 marks it and holding 2 does not. An order without a clip
// gives no lines.
void FlowerBillLayout::UpdateUI(const FlowerHouseRecord& record, const FlowerHouseRecord::FlowerBillRecord& order) {
  RecordMgr* mgr = OfferRules::Mgr();
  if (!itemFolder || !mgr) return;
  GetWorld().DestroyChildren(*itemFolder);
  const auto* clip = record.GetBillClip(order);
  for (const Tol& need : clip ? clip->Needs() : std::vector<Tol>{}) {
    FlowerBill& line = BuildOrderLine(*itemFolder, need.id);
    line.SetFlower(need.id);
    line.held = mgr->resRecords->GetResNum(need.id);
    line.SetCount(need.sm);
    line.SetFinishMark(line.held >= need.sm);
    line.Host().SetActive(true);
  }
}

void FlowerHouseBookingDialog::OnClickOKButton() {
  if (isMarkGuild) return;
  Deliver({});
}

// Has the record deliver the order, then shows the rewards. If delivery fails, a guided call just
// runs after, while a normal tap with a flower missing closes this dialog and opens that flower's.
// On success after runs once the reward pop-up closes, even if this dialog is gone by then. A call
// during an earlier delivery is dropped without running after.
void FlowerHouseBookingDialog::Deliver(const std::function<void()>& after) {
  FlowerHouseRecord* record = HouseRecord();
  if (!record || delivering) return;
  FlowerHouseRecord::Delivery result = record->DeliverOrder(GetWorld().Rng());
  if (!result.delivered) {
    if (isMarkGuild || after) {
      // The tutorial's delivery that cannot be made moves the tutorial on.
      if (after) after();
      return;
    }
    if (!result.missing.empty()) {
      // The result is a local value, so the missing flower's id is still valid after this dialog
      // closes.
      CloseDialog();
      FlowerInfoDialog::Open(result.missing);
    }
    return;
  }
  // Stays set until the reward pop-up closes, so a second tap meanwhile cannot deliver the next
  // order.
  delivering = true;
  engine::Ref<FlowerHouseBookingDialog> self(this);
  PrizeDialogMultiple::Open(result.rewards, false, [self, after] {
    if (self) {
      self->delivering = false;
      self->UpdateUI();
    }
    if (after) after();
  });
}

// Lifts the block and delivers with a follow-up, which moves the tutorial to its next text whether
// the order was delivered or could not be.
void FlowerHouseBookingDialog::OnClickGuideButton() {
  isMarkGuild = false;
  Deliver([] { SetGuideStep(FlowerGuideStep::FlowerBillDialogShowText); });
}

void FlowerInstructionsDialog::Open(std::function<void()> onClose) {
  OnCloseAction = std::move(onClose);
  UIDialogMgr::Open<FlowerInstructionsDialog>(kNickName);
}

void FlowerInstructionsDialog::OnDialogClosing() {
  auto action = std::move(OnCloseAction);
  OnCloseAction = {};
  if (action) action();
}

// The tutorial's bubble and hand.

void FlowerGuideLayer::ShowText(const std::string& textId, std::function<void()> action) {
  // Dropping the target stops OnLateUpdate from moving the bubble, which a text without a hand
  // keeps at the bottom centre.
  target = {};
  if (pointer) pointer->SetActive(false);
  onTap = std::move(action);
  if (text) text->SetTranslateText(textId);
  if (bubble) {
    bubble->SetAnchors({0.5f, 0}, {0.5f, 0});
    bubble->SetAnchoredPosition({0, 220});
    bubble->SetName("guide");
    bubble->SetActive(true);
  }
}

void FlowerGuideLayer::ShowPointer(engine::Node* on, const std::string& textId, std::function<void()> action) {
  onTap = std::move(action);
  target = on;
  if (text) text->SetTranslateText(textId);
  if (bubble) {
    bubble->SetName("guide_text");
    bubble->SetActive(true);
  }
  if (pointer) pointer->SetActive(true);
  // Places hand and bubble at once instead of leaving them at their old spot until the next late
  // update. It comes after the activation because OnLateUpdate skips an inactive hand.
  OnLateUpdate();
}

void FlowerGuideLayer::Hide() {
  onTap = {};
  target = {};
  if (bubble) bubble->SetActive(false);
  if (pointer) pointer->SetActive(false);
}

void FlowerGuideLayer::OnTap() {
  if (!onTap) return;
  // The action is taken out first because Hide clears onTap, and it runs last because it often
  // shows the next text; hiding after it would remove that text and its tap.
  auto action = std::move(onTap);
  Hide();
  action();
}

// Keeps the hand on its target every frame, so it follows a target that moves or scrolls.
void FlowerGuideLayer::OnLateUpdate() {
  if (!pointer || !pointer->ActiveSelf() || !target) return;
  pointer->SetWorldPosition(target->WorldPosition());
  // The bubble keeps clear of what the hand points at: at the top when that is in the lower half.
  if (!bubble) return;
  // Compares the target with the layer's own origin in world space. With the origin at 0, a target
  // at -150 counts as low and the bubble hangs 300 below the top edge; at 150, or exactly 0, it
  // sits 220 above the bottom edge.
  const bool low = target->WorldPosition().y < Host().TransformPoint({0, 0, 0}).y;
  bubble->SetAnchors({0.5f, low ? 1.0f : 0.0f}, {0.5f, low ? 1.0f : 0.0f});
  bubble->SetAnchoredPosition({0, low ? -300.0f : 220.0f});
}

}  // namespace larder
