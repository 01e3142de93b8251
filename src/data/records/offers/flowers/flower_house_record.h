// FlowerHouseRecord is the flower house, activity row "17" with a fixed hour of cool-down: during a run the player
// waters flowers (can "ZH07") to grow them level by level over a configured time, speeds a growth with fertilizer
// ("ZH08"), harvests the grown flowers into the inventory and delivers orders of flowers for item packs. The
// rules of growing, harvesting, start rewards and orders are here, each one call that spends, marks and grants
// together; the dialogs only show. Read on first request.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/config/key_words.h"
#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_record.h"

namespace engine {
class Random;
}

namespace larder {

class TolPackJson;

class FlowerHouseRecord : public ActivityCDRecord {
  LARDER_RECORD(FlowerHouseRecord)

 public:
  static constexpr std::string_view GuideFlower = "ZH01";
  static constexpr int kMaxLevel = 5;

  struct FlowerBillClip {
    int fid = 0;
    int round = 0;
    std::string req;
    std::string rewards;
    int sec = 0;
    // The flowers and counts of `req`.
    std::vector<Tol> Needs() const;
    bool Has(std::string_view id) const { return req.find(id) != std::string::npos; }
  };
  struct FlowerStep {
    std::string fid;
    int round = 0;
    std::string rewdst;
    std::string rewded;
    int sec = 0;
    // The start and finish rewards' item packs; none when the step names none or an unknown one.
    const TolPackJson* GetRewardStart() const;
    const TolPackJson* GetRewardFinish() const;
  };
  struct FlowerBillRecord {
    int fid = 0;
    int round = 0;
    std::string billTime;
    // The order's row (not saved; found again by `fid` after loading).
    const FlowerBillClip* flowerBillClip = nullptr;

    bool IsPassTime() const;
    engine::LocalTime GetDateTime() const;
    void SetFlowerBillClip(const FlowerBillClip* clip) {
      flowerBillClip = clip;
      if (clip) fid = clip->fid;
    }
    const FlowerBillClip* GetFlowerBillClip() const { return flowerBillClip; }
    // The deadline: now and the order's open seconds.
    void SetBillTime(const FlowerBillClip& clip);
    const TolPackJson* GetRewardTolPackJson() const;
  };
  struct FlowerPack {
    std::string id;
    std::vector<int> startRewards;
    std::vector<int> rewards;
    std::vector<int> takeRewards;
    int lv = -1;
    std::string upgtSt;
    std::string upgtEd;
    bool isUpgrading = false;
    int flowerCount = 0;
    std::vector<int> showFlowerIcons;
    std::vector<int> newFlowerIcons;
    int fertilizerSeconds = 0;

    bool IsUpgrading() const { return !upgtEd.empty(); }
    bool HasUpgradeTime() const { return !upgtEd.empty(); }
    // The running growth's start, planned end and effective end (less the fertilizer); now when none runs.
    engine::LocalTime GetUpgradeStartTime() const;
    engine::LocalTime GetOriginalUpgradeEndTime() const;
    engine::LocalTime GetUpgradeEndTime() const;
    void SetUpgradeStartTime(engine::LocalTime dateTime) { upgtSt = dateTime.Format(); }
    void SetUpgradeEndTime(engine::LocalTime dateTime) { upgtEd = dateTime.Format(); }
    // Starts the growth of `step` (the flower's next level); the caller spends the can and saves.
    void UseBottleWater(const FlowerStep& step);
    // Shortens the running growth by the fertilizer's seconds, or (`quickFinish`) makes it due at once; the
    // caller spends the fertilizer and saves.
    void UseFertilizer(bool quickFinish);
    bool IsUpgradeFinish() const;
    // Seconds left of the running growth; 0 when none runs.
    double GetUpgradeFinishTimeSpan() const;
    bool IsFinish() const;
    bool IsMaxLevel() const { return lv > 4; }
    bool HasRewards() const { return !rewards.empty(); }
    bool HasRewards(int level) const;
    bool HasTakeRewards(int level) const;
    void RemoveMoveNewFlower(int slot) { std::erase(newFlowerIcons, slot); }
    void AddFlowerCount(int add) { flowerCount += add; }
    void ClickFlowerCount(int cost) { flowerCount = std::max(0, flowerCount - cost); }
    void Reset();
    void MarkTakeRewards(int level);
    // The amounts the grown-flower slots show, in slot order: all but the last share evenly, the last the rest.
    std::vector<std::pair<int, int>> SlotAmounts() const;
  };

  bool isFirstPlay = false;
  bool isRemove01 = false;
  std::string flowerShopPopDate;
  std::shared_ptr<FlowerBillRecord> billRecord;
  std::vector<FlowerPack> flowerPacks;

  static FlowerHouseRecord& Load();
  std::string_view GetActivityJsonID() const override { return "17"; }
  engine::LocalTime GetCDTime() const override { return OfferNow().AddSeconds(3600); }
  void OnClear() override;

  const std::vector<FlowerBillClip>& GetFlowerBillClips() const;
  const std::vector<FlowerStep>& GetFlowerSteps() const;
  const FlowerStep* GetFlowerStep(std::string_view flowerId, int level) const;
  const FlowerBillClip* GetBillClip(const FlowerBillRecord& bill) const;
  FlowerPack& GetFlowerPack(std::string_view id);
  // An order is out and its deadline has not passed.
  bool HasBill() const;
  void MarkFirstPlay();
  // The flower reaches its next level and its finish reward applies; the caller saves.
  void MarkFinish(FlowerPack& pack);

  // The current order, a new one drawn when there is none or its deadline has passed.
  FlowerBillRecord& GetCurrentBillRecord(engine::Random& rng);
  FlowerBillRecord& GoNextRound(engine::Random& rng);
  FlowerBillRecord& InitGuildRecord();
  bool IsBillFinish(const FlowerBillRecord& bill) const;
  std::string GetUnFinishFlower(const FlowerBillRecord& bill) const;
  bool ShouldPopFlowerShop() const;
  void MarkFlowerShopPop();

  // Spends a can and starts the flower's next growth; false when it cannot (no can, growing, full grown).
  bool Water(std::string_view flowerId);
  // Spends a fertilizer on a running growth (the tutorial's finishes it at once) and completes a growth now due.
  bool Fertilize(std::string_view flowerId, bool quickFinish);
  // Completes a growth whose time has come; true when a level was reached.
  bool CheckUpgradeFinish(std::string_view flowerId);
  // Harvests one grown-flower slot: the flowers reach the inventory now, and a flower with nothing left starts
  // over. The amount harvested; 0 when the slot holds none.
  int Harvest(std::string_view flowerId, int slot);
  // A grown-flower slot is shown: true (and saved) the first time after its flowers grew, when it makes its
  // appearance; false once it has.
  bool TakeNewFlowerIcon(std::string_view flowerId, int slot);
  // Pays the first waiting start reward of the flower; empty when none waits.
  std::vector<Tol> ClaimStartReward(std::string_view flowerId);
  // A full-grown flower with nothing left to harvest or claim starts over; true when it did.
  bool CheckFinish(std::string_view flowerId);

  struct Delivery {
    bool delivered = false;
    std::string missing;  // the first flower short when not delivered
    std::vector<Tol> rewards;
  };
  // Delivers the current order: the flowers are spent all or nothing, its pack is granted and the next order of
  // the chain is handed out in the same step.
  Delivery DeliverOrder(engine::Random& rng);
  // The first opening of a run: the gift pack of data3 is granted and marked at once; water drops in the
  // inventory go to the flower pass. Empty when already given this run.
  std::vector<Tol> GiveFirstGift();
  // The tutorial's set-up on the first automatic opening while it has not begun.
  void SetUpGuide();

  // The home scene's check: unlock, end and cool-down, a new run when the schedule opens, the levels' water-drop
  // task. True when the icon shows.
  bool OnHomeStart(engine::Random& rng);

  GameObjectEvent<>& GetOnBillChangeEvent();

 private:
  static engine::LocalTime OfferNow();
  FlowerBillRecord& Draw(int round, int avoidFid, bool avoidGuideFlower, engine::Random& rng);
  mutable std::vector<FlowerBillClip> _flowerBillClips;
  mutable std::vector<FlowerStep> _flowerSteps;
  std::shared_ptr<GameObjectEvent<>> _OnBillChangeEvent;
};

BOOST_DESCRIBE_STRUCT(FlowerHouseRecord::FlowerBillClip, (), (fid, round, req, rewards, sec))
BOOST_DESCRIBE_STRUCT(FlowerHouseRecord::FlowerStep, (), (fid, round, rewdst, rewded, sec))
BOOST_DESCRIBE_STRUCT(FlowerHouseRecord::FlowerBillRecord, (), (fid, round, billTime))
BOOST_DESCRIBE_STRUCT(FlowerHouseRecord::FlowerPack, (),
                      (id, startRewards, rewards, takeRewards, lv, upgtSt, upgtEd, isUpgrading, flowerCount,
                       showFlowerIcons, newFlowerIcons, fertilizerSeconds))
BOOST_DESCRIBE_STRUCT(FlowerHouseRecord, (ActivityCDRecord),
                      (isFirstPlay, isRemove01, flowerShopPopDate, billRecord, flowerPacks))

}  // namespace larder
