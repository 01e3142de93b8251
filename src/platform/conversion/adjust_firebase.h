// AdjustFirebase feeds the first-week conversion records of both services from the game's triggers: ad and
// purchase revenue, coin spends, level passes, booster uses and buys, lives lost, pass rewards and activity
// starts. Every caller first asks for Ins. A persistent singleton of the platform group; each new instance
// takes over, and the records' windows start when it is first created.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "platform/conversion/conversion_records.h"

namespace larder {

class AdjustFirebase final : public engine::Component, public Singleton<AdjustFirebase> {
 public:
  std::shared_ptr<AdjustRecords1128> adjustRecords;
  std::shared_ptr<FirebaseRecords1128> firebaseRecords;

  void OnAD(double revenue) {
    Both([&](ConversionRecords& r) { r.OnAD(revenue); });
  }
  void OnPurchase(float price) {
    Both([&](ConversionRecords& r) { r.OnPurchase(price); });
  }
  void OnSpendGolds() {
    Both([](ConversionRecords& r) { r.OnSpendGolds(); });
  }
  void OnStarChallengeStart() {
    Both([](ConversionRecords& r) { r.OnStarChallengeStart(); });
  }
  void OnLevelPass(int level) {
    Both([&](ConversionRecords& r) { r.OnLevelPass(level); });
  }
  void OnReviveLevelPass(int level) {
    Both([&](ConversionRecords& r) { r.OnReviveLevelPass(level); });
  }
  void OnUseItem(const std::string& itemId) {
    Both([&](ConversionRecords& r) { r.OnUseItem(itemId); });
  }
  void OnGameFail() {
    Both([](ConversionRecords& r) { r.OnGameFail(); });
  }
  void OnSeasonPassReward() {
    Both([](ConversionRecords& r) { r.OnSeasonPassReward(); });
  }
  void OnBuyItem(const std::string& itemId, int costGold) {
    Both([&](ConversionRecords& r) { r.OnBuyItem(itemId, costGold); });
  }
  void OnIslandActivityStart(std::optional<int> islandFailTimes) {
    Both([&](ConversionRecords& r) { r.OnIslandActivityStart(islandFailTimes); });
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  template <class F>
  void Both(F&& f) {
    if (adjustRecords) f(*adjustRecords);
    if (firebaseRecords) f(*firebaseRecords);
  }
};

}  // namespace larder
