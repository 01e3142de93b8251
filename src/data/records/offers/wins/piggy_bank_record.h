// PiggyBankRecord is the piggy bank of activity row "12": while it runs, each won level from level 2 on puts 400
// gold in, up to the cap "a2"; from "a1" on the player can buy it open (product "sku") and receive all of it.
// Full, it waits `aEnd` for a buyer; after a purchase or that wait it empties and cools down for `cd`. The buyer
// gets the gold held when the purchase began, kept in `purchaseGold` until the store answers, even across a
// restart or a cool-down that empties the bank meanwhile; a purchase begun in a later run holds afresh, so a
// sheet left unanswered by a quit does not fix the amount of the next purchase. Held by the record manager.
#pragma once

#include "data/records/liveops/activity_record.h"

namespace larder {

class PiggyBankRecord : public ActivityRecord {
  LARDER_RECORD(PiggyBankRecord)

 public:
  static constexpr int kWinGold = 400;
  static constexpr std::string_view Source = "piggy_bank";

  bool isCD = false;
  std::string cdTime;
  std::string fullTime;
  std::string restartTime;
  int gold = 0;
  int goldOld = 0;
  bool isPop1500 = false;
  bool isPop3000 = false;
  bool isFull = false;
  int purchaseGold = 0;  // the amount a running purchase pays

  std::string_view GetActivityJsonID() const override { return "12"; }
  int A1() const;
  int A2() const;
  std::string Sku() const;
  // The coins from 0 up to what the bank holds when full ("a2").
  void CheckLoaded(LoadCheck& check) override;

  bool IsCD();
  bool CheckCDTime();
  void ClearCD();
  void EnterCDTimeState();
  void AddGold(int add);
  // Feeds a running bank 3000 gold at once; nothing in the game calls it.
  void ForceFull() { AddGold(3000); }
  float GetGoldPercent() const;
  bool CanBuy() const { return gold >= A1(); }
  engine::LocalTime GetFullTime() const;
  engine::LocalTime GetRestartTime() const;
  engine::LocalTime GetCDTime() const;

  bool ShouldAutoPopDialog() const override;
  void OnMarkAutoPop() override;
  void OnClear() override;
  void CheckActivityTimePeriod() override;

  // A won level of that number: unlocks, starts and feeds the bank (from level 2 on).
  void OnWin(int levelNumber);
  // The home scene's check: unlock by level, end a full bank's wait, start an idle bank. True when the icon shows.
  bool OnHomeStart();
  // The purchase begins: holds the amount it pays. 0 (nothing to buy) below "a1".
  int BeginPurchase();
  // The store confirmed: pays the held amount once, empties the bank and cools it down; the amount paid.
  int CompletePurchase();
  // The store refused or the player cancelled: the bank is as it was, an earlier run's hold included.
  void CancelPurchase();

 private:
  // The hold belongs to a purchase asked for in this run (not saved: after a restart it only waits for the
  // store's late answer).
  bool heldThisRun_ = false;
  // The earlier run's hold that this run's purchase replaced; a refused purchase gives it back.
  int earlierHold_ = 0;
};

BOOST_DESCRIBE_STRUCT(PiggyBankRecord, (ActivityRecord),
                      (isCD, cdTime, fullTime, restartTime, gold, goldOld, isPop1500, isPop3000, isFull, purchaseGold))

}  // namespace larder
