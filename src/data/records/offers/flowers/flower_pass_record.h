// FlowerPassRecord is the flower house's pass: water drops (from levels during a run and from the house) reach
// the tiers of the "flowerPass" table at their cumulative totals; the shown count follows the real one by the
// dialog's count-up, and a tier unlocks when the shown count reaches it. A claim pays the tier's first free
// reward, and its first gold reward once the gold track is bought. The pass never resets. Every claim marks and
// grants in one call. Read on first request.
#pragma once

#include <string>
#include <vector>

#include "data/records/offers/pass/pass_json.h"
#include "data/records/record_base.h"

namespace engine {
class Random;
}

namespace larder {

class FlowerPassRecord : public RecordBase {
  LARDER_RECORD(FlowerPassRecord)

 public:
  static constexpr std::string_view Source = "flower_pass";

  int waterDrop = 0;
  int showWaterDrop = 0;
  std::vector<int> unlocks;
  std::vector<int> takeRewards;

  // Drops from 0 to the last tier's total, those shown no more than those held, and the tier steps in the table.
  void CheckLoaded(LoadCheck& check) override;

  static FlowerPassRecord& Load();
  static const Rows<FlowerPassJson>* GetFlowerPassJsons();
  static int GetMaxWaterDrop();
  static std::string GetSKU();
  static bool HasVip();
  // Stores the gold track's purchase (which saves the purchase record).
  static void SetVip();

  void AddWaterDrop(int count);
  void SetShowWaterDrop(int count);
  bool HasUnlocks(int step) const;
  bool IsTake(int step) const;
  void Unlock(int step);
  // Marks the tier taken (one mark covers its free and its gold reward).
  void MarkTake(int step, bool autoSave);
  const FlowerPassJson* GetCurrentFlowerPassStep() const;
  const FlowerPassJson* GetFlowerPassById(int step) const;

  // One step of the dialog's count-up: the shown count rises by the number of unlocked tiers (at least 1, at
  // most the gap). False once it has caught up.
  bool CountUpStep();
  // The refresh: unlocks the current tier when the shown count has reached it (one tier a call); its step or 0.
  int UnlockReached();
  // Claims an unlocked tier: free reward, and the gold one with the gold track. Empty when locked or taken.
  std::vector<Tol> Claim(int step);
  // The gold track is bought: every reward it now owes (gold of taken tiers, both of unlocked ones) is granted.
  std::vector<Tol> BuyGold();
  // The tutorial's claim: every free reward of the first unlocked, untaken tier. Empty when there is none.
  std::vector<Tol> TakeGuideRewards();
  // Something waits: an unlocked tier not taken, or a reached tier still locked.
  bool HasSomethingToCollect() const;
  // One cleared triple in a level while the flower house runs: draws from the level's bag (made at the
  // configured rate "WaterDrop") and adds a drop when it says so.
  bool DropFromCollect(std::vector<bool>& bag, engine::Random& rng);
  void Clear() override;

  GameObjectEvent<>& GetOnWaterDropChangeEvent();
  GameObjectEvent<>& GetOnStateChangeEvent();

 private:
  std::vector<Tol> MarkVip();
  std::shared_ptr<GameObjectEvent<>> _OnWaterDropChangeEvent;
  std::shared_ptr<GameObjectEvent<>> _OnStateChangeEvent;
};

BOOST_DESCRIBE_STRUCT(FlowerPassRecord, (RecordBase), (waterDrop, showWaterDrop, unlocks, takeRewards))

}  // namespace larder
