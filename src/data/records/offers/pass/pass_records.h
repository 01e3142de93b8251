// PassRecords is the royal pass: back-to-back periods of "passRefresh" hours on the timer "_PassKey"; each won
// level adds a key until 24 hours before the period ends; keys unlock the tiers of the "pass" table in table
// order; an unlocked tier's free reward can be claimed, its premium reward only while shop row "1" is bought for
// the period. A new period drops keys, tiers, claims and the purchase. The pass screen only shows: unlocking a
// tier and claiming go through UnlockTier, Claim and ClaimAll, which spend, mark and grant in one step. Held by
// the record manager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/economy/key_value_records.h"
#include "data/records/offers/pass/pass_json.h"

namespace larder {

class TimerClip;
class ConfigJson;

class PassRecords : public KeyValueRecords {
  LARDER_RECORD(PassRecords)

 public:
  static constexpr std::string_view PassKey = "_PassKey";
  static constexpr std::string_view Key = "conf_07";
  static constexpr std::string_view ShopKey = "ShopJson1";
  static constexpr std::string_view ClaimSource = "pass_reward";

  // The tier a step of the pass's wheel stands on (nothing in the game turns the wheel).
  struct PassWheel {
    std::string id;
    const PassJson* GetPassJson() const;
    bool IsFull() const;
    float GetProgress() const;
    // Keys are still taken: now is before the pass record's key deadline.
    bool IsCanAddKey() const;
    bool IsPurchased() const;
    int GetIntId() const;
    bool Close() const;
  };

  int keyCount = 0;
  int showKeyCount = 0;
  int round = 0;
  std::shared_ptr<PassWheel> passWheel;
  std::vector<std::string> unlockPass;
  std::vector<std::string> takePass;
  std::vector<std::string> takePassVip;
  std::string sTime;
  std::string currentJsonId;

  static const Rows<PassJson>* Tiers();

  // Keys and rounds from 0, the keys shown no more than those held, and every tier id in the pass table.
  void CheckLoaded(LoadCheck& check) override;

  // After loading (the timer, purchase and inventory records first): follows the period timer and starts a
  // period when none runs.
  void InitEvents();
  void InitStartTime();
  std::shared_ptr<TimerClip> GetTimeClip() const;
  static int GetResetHour();
  // The key deadline: 24 hours before the period ends.
  engine::LocalTime GetEndDateTime() const;
  bool IsLastDay() const;
  void AddKey(int num);
  void SetKeyCount(int num);
  void ClearKey();
  void SetShowKeyCount(int num);
  bool IsPurchased() const;
  ConfigJson* GetConfigJson() const;
  bool IsUnlock() const;
  void Unlock();
  bool CheckUnlock(std::string_view levelId);
  // The home scene's check with the level about to be played: true when the pass's entry shows.
  bool OnHomeStart(std::string_view levelId) { return IsUnlock() || CheckUnlock(levelId); }
  void UpdateCurrent();

  // Saves; no change event.
  void AddUnlock(const PassJson& tier);
  bool HasUnlock(const PassJson& tier) const;
  void ClearUnlock();
  // The claim marks: an id already held is left alone; the event fires with `callEvent` when one was added;
  // nothing is saved.
  void AddTake(const PassJson& tier, bool callEvent);
  void AddTakeVip(const PassJson& tier, bool callEvent);
  bool HasTake(const PassJson& tier) const;
  bool HasTakeVip(const PassJson& tier) const;
  void ClearTake();
  void SetKeyValue(std::string_view key, std::string_view value) override;
  // The period's time left in `text`, the player's words for "tx0013": "[val1]" the whole days, "[val2]" the
  // hours after them.
  std::string GetTimeLeftStr(std::string text) const;
  PassWheel& GetPassWheel();
  bool IsOpen() const { return false; }
  bool IsFull();
  // Pays the full wheel's tier (its first free reward, and its first premium one with the premium track) and
  // moves the wheel to the next tier; false when the wheel is missing or not full.
  bool StartNextWheel();

  // The tiers the keys pay for, in table order (a cheap later tier after one the keys do not cover, too).
  std::vector<const PassJson*> PlanUnlocks() const;
  // Spends the tier's keys and unlocks it; false when it is unlocked already or the keys fall short.
  bool UnlockTier(const PassJson& tier);
  // The claim of a tier's row: with the premium track, every open reward of every unlocked tier; without it,
  // that tier's free rewards. Marks, grants and saves; the list is what the pop-up shows.
  std::vector<Tol> Claim(const PassJson& tier);
  std::vector<Tol> ClaimAll();

  // The entry's figures: claimable or unlockable tiers (free rewards only), and the next tier's key progress.
  int GetPassCount() const;
  float GetPassProgress() const;

  GameObjectEvent<>& GetOnDataUpdateEvent();

 private:
  std::vector<Tol> ClaimWhere(const PassJson* only);
  int timerListener_ = 0;
  std::shared_ptr<GameObjectEvent<>> OnDataUpdateEvent;
};

BOOST_DESCRIBE_STRUCT(PassRecords::PassWheel, (), (id))
BOOST_DESCRIBE_STRUCT(PassRecords, (KeyValueRecords),
                      (keyCount, showKeyCount, round, passWheel, unlockPass, takePass, takePassVip, sTime,
                       currentJsonId))

}  // namespace larder
