// KingTreasureRecords is king's treasure, activity row "8": a weekly ladder of steps taken one at a time, each
// free or bought, each granting an item pack, with chests that fill at 6, 12 and 20 steps and grant a pack of
// their own when opened. A run lasts until the Monday after this week's Sunday at the clock time it began; a
// finished ladder rests until a later day. TakeStep (after a free tap or a completed purchase) grants the step's
// pack, moves on and records the chests reached, all at once; OpenChest grants and marks together. Held by the
// record manager.
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/record_base.h"

namespace larder {

class ActivityJson;
class TolPackJson;

struct KingTreasureStep {
  int idx = 0;
  float pt = 0;  // 0 free, above 0 the price in dollars
  std::string sku;
  std::string rewards;
  const TolPackJson* tolPackJson = nullptr;
};

class KingTreasureRecords : public RecordBase {
  LARDER_RECORD(KingTreasureRecords)

 public:
  static constexpr std::string_view KEY = "KingTreasureRecords";
  static constexpr std::string_view ChestSource = "king_treasure";

  struct BoxState {
    int step = 0;
    bool isFull = false;
    bool isTake = false;
  };

  std::string endTiming;
  std::string endDay;
  int step = 0;
  bool isStart = false;
  bool isEnd = false;
  std::vector<BoxState> stepTakes;
  std::string iconToday;

  static const ActivityJson* GetActivityJson();
  // The ladder of the row; empty (logged) when the row is missing or malformed.
  const std::vector<KingTreasureStep>& GetKingTreasureSteps();
  const KingTreasureStep* CurrentStep();
  // The chests' step numbers and packs, from the row's tol.
  static std::vector<Tol> Chests();
  // The step from 0 to the ladder's length.
  void CheckLoaded(LoadCheck& check) override;

  bool IsUnlock() const;
  bool CheckUnlock();
  void CheckStart();
  void CheckEnd();
  engine::LocalTime GetEndDateTime() const;
  void GoNext();
  bool HasSetpTakeRecord(int chestStep) const;
  void AddSetpRecord(int chestStep, bool full, bool take);
  bool HasStepFullRecords() const;
  bool HasRewords();
  bool ShouldShowIcon() const;
  bool ShouldAutoPop() const;
  void MarkAutoPop();
  void Clear() override;

  // Takes the current step (the purchase, when it has a price, has been confirmed): its pack is granted, the
  // ladder moves on and every chest reached is recorded full. The pack's entries; empty when no run is going on.
  std::vector<Tol> TakeStep();
  // Opens a full chest: grants its pack and marks it opened; empty when it is locked or opened already.
  std::vector<Tol> OpenChest(int chestStep);
  // The home scene's check: unlock by level, start a run when due. True when the icon shows; `queuePopUp` tells
  // whether the dialog should pop up by itself.
  bool OnHomeStart(bool& queuePopUp);

  GameObjectEvent<>& GetOnStateChangeEvent();
  // Fires after every chest record.
  GameObjectEvent<>& GetOnStepChangeEvent();

 private:
  void RecordReachedChests(int reached);
  std::vector<KingTreasureStep> steps_;
  std::shared_ptr<GameObjectEvent<>> onStateChangeEvent_;
  std::shared_ptr<GameObjectEvent<>> OnStepChangeEvent;
};

BOOST_DESCRIBE_STRUCT(KingTreasureRecords::BoxState, (), (step, isFull, isTake))
BOOST_DESCRIBE_STRUCT(KingTreasureRecords, (RecordBase),
                      (endTiming, endDay, step, isStart, isEnd, stepTakes, iconToday))

}  // namespace larder
