/*
 * Grows flowers and runs the chain of orders by comparing stored times with the current time;
 * nothing here counts down. Water stamps a start and an end on a flower's pack, and Fertilize or
 * CheckUpgradeFinish passes a due growth to MarkFinish, which raises the level and sets out what
 * can be collected. Harvest and ClaimStartReward empty the pack until it can start over. Orders
 * are drawn from rows parsed once out of the activity's configuration, and the current order
 * points into that parsed list. DeliverOrder spends the flowers and draws the order of the next
 * round.
 */
#include "data/records/offers/flowers/flower_house_record.h"

#include <algorithm>

#include "data/config/rows/tol_pack_json.h"
#include "data/config/tables/table_text.h"
#include "data/ports.h"
#include "data/records/offers/flowers/flower_guide_record.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/random.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

constexpr std::string_view kHarvestSource = "petalrally";
constexpr std::string_view kOrderSource = "flower_order";

bool Holds(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Without a record manager the stock counts as 0, so checks for at least one item fail instead of
// reaching a null pointer.
int Stock(std::string_view id) {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr ? mgr->resRecords->GetResNum(id) : 0;
}

bool Spend(std::string_view id, int num) {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr && mgr->resRecords->SpendRes(id, num, nullptr, nullptr);
}

}  // namespace

LARDER_RECORD_IO(FlowerHouseRecord)

std::vector<Tol> FlowerHouseRecord::FlowerBillClip::Needs() const {
  // A `req` of "ZH01=3,ZH02=5" gives two entries, 3 of ZH01 and 5 of ZH02; a part without '=' is
  // skipped.
  std::vector<Tol> needs;
  for (auto pair : CommonExtensions::Split(req, ",")) {
    const size_t eq = pair.find('=');
    if (eq == std::string_view::npos) continue;
    needs.push_back(Tol{std::string(pair.substr(0, eq)), CommonExtensions::ToInt(pair.substr(eq + 1)), 0});
  }
  return needs;
}

const TolPackJson* FlowerHouseRecord::FlowerStep::GetRewardStart() const {
  return rewdst.empty() ? nullptr : OfferRules::Pack(rewdst);
}

const TolPackJson* FlowerHouseRecord::FlowerStep::GetRewardFinish() const {
  return rewded.empty() ? nullptr : OfferRules::Pack(rewded);
}

bool FlowerHouseRecord::FlowerBillRecord::IsPassTime() const {
  // An order without a deadline counts as passed, which makes GetCurrentBillRecord replace it. At
  // the exact second of the deadline the order is still open.
  return billTime.empty() || OfferRules::Now() > GetDateTime();
}

engine::LocalTime FlowerHouseRecord::FlowerBillRecord::GetDateTime() const {
  return billTime.empty() ? OfferRules::Now() : OfferRules::ReadTime(billTime);
}

void FlowerHouseRecord::FlowerBillRecord::SetBillTime(const FlowerBillClip& clip) {
  billTime = OfferRules::Now().AddSeconds(clip.sec).Format();
}

const TolPackJson* FlowerHouseRecord::FlowerBillRecord::GetRewardTolPackJson() const {
  // Needs the row attached; on a loaded order it is null until GetCurrentBillRecord has found the
  // row again.
  return flowerBillClip ? OfferRules::Pack(flowerBillClip->rewards) : nullptr;
}

engine::LocalTime FlowerHouseRecord::FlowerPack::GetUpgradeStartTime() const {
  return upgtSt.empty() ? OfferRules::Now() : OfferRules::ReadTime(upgtSt);
}

engine::LocalTime FlowerHouseRecord::FlowerPack::GetOriginalUpgradeEndTime() const {
  return upgtEd.empty() ? OfferRules::Now() : OfferRules::ReadTime(upgtEd);
}

engine::LocalTime FlowerHouseRecord::FlowerPack::GetUpgradeEndTime() const {
  // Fertilizer is taken off when reading and `upgtEd` keeps the planned end. With 3600 seconds
  // planned and 600 of fertilizer, the growth is due 3000 seconds after watering.
  return upgtEd.empty() ? OfferRules::Now() : OfferRules::ReadTime(upgtEd).AddSeconds(-fertilizerSeconds);
}

void FlowerHouseRecord::FlowerPack::UseBottleWater(const FlowerStep& step) {
  const engine::LocalTime now = OfferRules::Now();
  SetUpgradeStartTime(now);
  SetUpgradeEndTime(now.AddSeconds(step.sec));
  isUpgrading = true;
  // A flower not yet watered, or reset, stands at -1; its first watering lifts it to 0, so the
  // finished growth brings it to level 1.
  if (lv < 0) lv = 0;
  // The reward is queued by its level, with round 0 queued as 1; ClaimStartReward later looks the
  // row up by that number.
  if (!step.rewdst.empty()) startRewards.push_back(step.round == 0 ? 1 : step.round);
}

void FlowerHouseRecord::FlowerPack::UseFertilizer(bool quickFinish) {
  if (quickFinish) {
    // Replaces the seconds gathered so far with the whole planned time and one more, which also
    // covers the fraction lost in the cast. A growth of 3600 seconds gets 3601, so its effective
    // end lies a second before its start.
    const double planned = GetOriginalUpgradeEndTime().seconds - GetUpgradeStartTime().seconds;
    fertilizerSeconds = static_cast<int>(planned) + 1;
  } else {
    // Adds up, so several fertilizers on one growth each shorten it further.
    fertilizerSeconds += OfferRules::ConfigInt("conf_15");
  }
}

bool FlowerHouseRecord::FlowerPack::IsUpgradeFinish() const {
  // Due from the exact second of the effective end. With no end stored nothing is running, and
  // that is not a finish.
  return !upgtEd.empty() && !(OfferRules::Now().AddSeconds(fertilizerSeconds) < OfferRules::ReadTime(upgtEd));
}

double FlowerHouseRecord::FlowerPack::GetUpgradeFinishTimeSpan() const {
  if (upgtEd.empty()) return 0;
  // Turns negative once the growth is overdue and not yet completed.
  return OfferRules::ReadTime(upgtEd).seconds - OfferRules::Now().AddSeconds(fertilizerSeconds).seconds;
}

bool FlowerHouseRecord::FlowerPack::HasRewards(int level) const { return Holds(rewards, level); }

bool FlowerHouseRecord::FlowerPack::HasTakeRewards(int level) const { return Holds(takeRewards, level); }

bool FlowerHouseRecord::FlowerPack::IsFinish() const {
  // Full level is not enough: an unclaimed finish reward, an unpicked flower or a waiting start
  // reward holds the pack back, since starting over would lose track of them.
  return lv >= kMaxLevel && rewards.empty() && flowerCount == 0 && startRewards.empty();
}

void FlowerHouseRecord::FlowerPack::Reset() {
  rewards.clear();
  takeRewards.clear();
  showFlowerIcons.clear();
  newFlowerIcons.clear();
  // Back to the unwatered state, so the next watering asks for round 0. `startRewards` is not
  // touched here; the callers in this class reset only after IsFinish, which requires it to be
  // empty.
  lv = -1;
  upgtSt.clear();
  upgtEd.clear();
  flowerCount = 0;
}

void FlowerHouseRecord::FlowerPack::MarkTakeRewards(int level) {
  if (auto it = std::find(rewards.begin(), rewards.end(), level); it != rewards.end()) {
    rewards.erase(it);
    takeRewards.push_back(level);
  } else if (!HasTakeRewards(level)) {
    takeRewards.push_back(level);
  }
}

std::vector<std::pair<int, int>> FlowerHouseRecord::FlowerPack::SlotAmounts() const {
  std::vector<std::pair<int, int>> out;
  const int n = static_cast<int>(showFlowerIcons.size());
  int given = 0;
  for (int i = 0; i < n; ++i) {
    // 13 flowers on five slots show 2, 2, 2, 2 and 5. With no slots the loop does not run, so
    // there is no division by zero.
    const int amount = i + 1 < n ? flowerCount / n : flowerCount - given;
    given += amount;
    out.emplace_back(showFlowerIcons[static_cast<size_t>(i)], amount);
  }
  return out;
}

FlowerHouseRecord& FlowerHouseRecord::Load() { return *RecordMgr::GetLazyRecord<FlowerHouseRecord>(); }

engine::LocalTime FlowerHouseRecord::OfferNow() { return OfferRules::Now(); }

void FlowerHouseRecord::OnClear() {
  // Lets GiveFirstGift pay again.
  isFirstPlay = false;
  flowerPacks.clear();
  billRecord.reset();
}

const std::vector<FlowerHouseRecord::FlowerBillClip>& FlowerHouseRecord::GetFlowerBillClips() const {
  // An empty list is parsed again on the next call, so a row that was absent at first is still
  // picked up. Orders keep pointers to these elements, so the filled list must not be changed
  // while an order is held.
  if (_flowerBillClips.empty()) {
    if (auto row = GetActivityJson())
      _flowerBillClips = OfferRules::ParseRows<FlowerBillClip>("activity 17 data1", row->data1);
  }
  return _flowerBillClips;
}

const std::vector<FlowerHouseRecord::FlowerStep>& FlowerHouseRecord::GetFlowerSteps() const {
  if (_flowerSteps.empty()) {
    if (auto row = GetActivityJson()) _flowerSteps = OfferRules::ParseRows<FlowerStep>("activity 17 data2", row->data2);
  }
  return _flowerSteps;
}

const FlowerHouseRecord::FlowerStep* FlowerHouseRecord::GetFlowerStep(std::string_view flowerId, int level) const {
  for (const auto& s : GetFlowerSteps()) {
    if (s.fid == flowerId && s.round == level) return &s;
  }
  return nullptr;
}

const FlowerHouseRecord::FlowerBillClip* FlowerHouseRecord::GetBillClip(const FlowerBillRecord& bill) const {
  // The attached row comes first; a loaded order has none and is matched by `fid`, without being
  // changed.
  if (bill.GetFlowerBillClip()) return bill.GetFlowerBillClip();
  for (const auto& clip : GetFlowerBillClips()) {
    if (clip.fid == bill.fid) return &clip;
  }
  return nullptr;
}

FlowerHouseRecord::FlowerPack& FlowerHouseRecord::GetFlowerPack(std::string_view id) {
  for (auto& pack : flowerPacks) {
    if (pack.id == id) return pack;
  }
  // An unknown id gets a fresh pack, saved at once. Adding it can move the other packs in memory,
  // so do not keep a reference from an earlier call across a call with a new id.
  FlowerPack pack;
  pack.id = std::string(id);
  flowerPacks.push_back(std::move(pack));
  Save();
  return flowerPacks.back();
}

// Only looks, where GetCurrentBillRecord would draw a new order.
bool FlowerHouseRecord::HasBill() const { return billRecord && !billRecord->IsPassTime(); }

void FlowerHouseRecord::MarkFirstPlay() {
  isFirstPlay = true;
  Save();
}

FlowerHouseRecord::FlowerBillRecord& FlowerHouseRecord::Draw(int round, int avoidFid, bool avoidGuideFlower,
                                                             engine::Random& rng) {
  auto pick = [&](int r, bool avoidGuide) {
    std::vector<const FlowerBillClip*> candidates;
    for (const auto& clip : GetFlowerBillClips()) {
      // Leaves out the order just done and, on request, orders that ask for the tutorial's flower.
      if (clip.round == r && clip.fid != avoidFid && !(avoidGuide && clip.Has(GuideFlower))) {
        candidates.push_back(&clip);
      }
    }
    return candidates.empty() ? nullptr
                              : candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
  };
  const FlowerBillClip* chosen = pick(round, avoidGuideFlower);
  int at = round;
  // The chain starts over when a round has no candidate: if the rows end at round 6, asking for 7
  // draws from round 1. The tutorial filter is dropped here, while `avoidFid` still applies.
  if (!chosen) {
    at = 1;
    chosen = pick(1, false);
  }
  billRecord = std::make_shared<FlowerBillRecord>();
  // Stores the round really drawn, because GoNextRound counts on from it.
  billRecord->round = at;
  if (chosen) {
    billRecord->SetFlowerBillClip(chosen);
    billRecord->SetBillTime(*chosen);
  } else {
    // The order then has no deadline, so it counts as passed and the next GetCurrentBillRecord
    // tries to draw again.
    engine::Log::Error("activity 17 has no order for round {}", round);
  }
  Save();
  return *billRecord;
}

FlowerHouseRecord::FlowerBillRecord& FlowerHouseRecord::GetCurrentBillRecord(engine::Random& rng) {
  if (!billRecord || billRecord->IsPassTime()) {
    // The flag set with the tutorial's order serves one draw. It is copied and cleared before
    // Draw, so the save in there already stores it cleared.
    const bool avoid = isRemove01;
    isRemove01 = false;
    return Draw(1, 0, avoid, rng);
  }
  // A loaded order meets its row again.
  if (!billRecord->GetFlowerBillClip()) {
    for (const auto& clip : GetFlowerBillClips()) {
      if (clip.fid == billRecord->fid) {
        billRecord->SetFlowerBillClip(&clip);
        break;
      }
    }
  }
  return *billRecord;
}

FlowerHouseRecord::FlowerBillRecord& FlowerHouseRecord::GoNextRound(engine::Random& rng) {
  // A copy, because Draw replaces `billRecord` and a reference to the old order could be left
  // dangling.
  const FlowerBillRecord current = GetCurrentBillRecord(rng);
  return Draw(current.round + 1, current.fid, false, rng);
}

FlowerHouseRecord::FlowerBillRecord& FlowerHouseRecord::InitGuildRecord() {
  billRecord = std::make_shared<FlowerBillRecord>();
  for (const auto& clip : GetFlowerBillClips()) {
    // Round 0 holds the tutorial's order, and the first such row is taken. The order's own round
    // stays 0, so GoNextRound leads from it to round 1.
    if (clip.round != 0) continue;
    billRecord->SetFlowerBillClip(&clip);
    billRecord->SetBillTime(clip);
    break;
  }
  isRemove01 = true;
  Save();
  return *billRecord;
}

bool FlowerHouseRecord::IsBillFinish(const FlowerBillRecord& bill) const {
  const FlowerBillClip* clip = GetBillClip(bill);
  // The row has to be checked too: without one GetUnFinishFlower also returns an empty string,
  // which would read as nothing missing.
  return clip && GetUnFinishFlower(bill).empty();
}

std::string FlowerHouseRecord::GetUnFinishFlower(const FlowerBillRecord& bill) const {
  const FlowerBillClip* clip = GetBillClip(bill);
  if (!clip) return "";
  for (const Tol& need : clip->Needs()) {
    // Stops at the first shortage in the order of `req`, so one flower is named even when several
    // are short.
    if (Stock(need.id) < need.sm) return need.id;
  }
  return "";
}

bool FlowerHouseRecord::ShouldPopFlowerShop() const {
  // Compares for difference, not for later or earlier: any day other than the stored one pops the
  // shop again.
  return flowerShopPopDate.empty() || flowerShopPopDate != OfferRules::Today();
}

void FlowerHouseRecord::MarkFlowerShopPop() {
  flowerShopPopDate = OfferRules::Today();
  Save();
}

bool FlowerHouseRecord::Water(std::string_view flowerId) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  if (Stock(KeyWords::ZH_Bottle) < 1 || pack.IsUpgrading() || pack.lv > 4) return false;
  // Looked up before the can is spent, so a missing row costs the player nothing. A flower at
  // level 3 asks for round 4.
  const FlowerStep* step = GetFlowerStep(flowerId, pack.lv + 1);
  if (!step) {
    engine::Log::Error("activity 17 has no step {} of flower {}; nothing watered", pack.lv + 1, flowerId);
    return false;
  }
  if (!Spend(KeyWords::ZH_Bottle, 1)) return false;
  // Fetched again after spending, so a change to the pack list in between cannot leave a stale
  // reference in use.
  GetFlowerPack(flowerId).UseBottleWater(*step);
  Save();
  OfferRules::Events([&](OfferEventsPort& e) { e.Petalrally(flowerId, "water", 0); });
  return true;
}

void FlowerHouseRecord::MarkFinish(FlowerPack& pack) {
  pack.lv += 1;
  // Clearing the end is what stops the growth, as IsUpgrading tests just that. The fertilizer goes
  // back to 0 so that the next growth does not begin shortened.
  pack.upgtEd.clear();
  pack.upgtSt.clear();
  pack.fertilizerSeconds = 0;
  const FlowerStep* step = GetFlowerStep(pack.id, pack.lv);
  const std::string finish = step ? step->rewded : "";
  if (finish.empty()) {
    pack.MarkTakeRewards(pack.lv);
  } else {
    int grown = 0;
    for (const Tol& t : OfferRules::PackEntries(finish)) {
      // Counts the pack's own flower alone. A reward with 13 of them becomes 13 flowers to pick on
      // slots 1 to 5, and the level is marked taken; a reward without any waits in `rewards` to be
      // claimed.
      if (t.id == pack.id) grown += t.sm;
    }
    if (grown > 0) {
      pack.AddFlowerCount(grown);
      pack.showFlowerIcons = {1, 2, 3, 4, 5};
      pack.newFlowerIcons = {1, 2, 3, 4, 5};
      pack.MarkTakeRewards(pack.lv);
    } else {
      pack.rewards.push_back(pack.lv);
    }
  }
  RaiseStateChange();
}

bool FlowerHouseRecord::Fertilize(std::string_view flowerId, bool quickFinish) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  // Spending comes last in the condition, so a refusal by the earlier checks uses up no
  // fertilizer.
  if (Stock(KeyWords::ZH_Fertilizer) < 1 || !pack.IsUpgrading() || !Spend(KeyWords::ZH_Fertilizer, 1)) return false;
  FlowerPack& sped = GetFlowerPack(flowerId);
  sped.UseFertilizer(quickFinish);
  // A growth that is still not due is left for CheckUpgradeFinish.
  if (sped.IsUpgradeFinish()) MarkFinish(sped);
  Save();
  OfferRules::Events([&](OfferEventsPort& e) { e.Petalrally(flowerId, "fertilize", 0); });
  return true;
}

bool FlowerHouseRecord::CheckUpgradeFinish(std::string_view flowerId) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  if (!pack.IsUpgrading() || !pack.IsUpgradeFinish()) return false;
  MarkFinish(pack);
  Save();
  return true;
}

int FlowerHouseRecord::Harvest(std::string_view flowerId, int slot) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  auto it = std::find(pack.showFlowerIcons.begin(), pack.showFlowerIcons.end(), slot);
  if (it == pack.showFlowerIcons.end()) return 0;
  // The flowers picked and the flowers paid are saved together.
  SaveGroup saves;
  const int n = static_cast<int>(pack.showFlowerIcons.size());
  // Divides what is left by the slots left, and the last slot takes the rest, so rounding loses no
  // flower. 13 flowers on five slots are picked as 2, 2, 3, 3 and 3.
  const int amount = n == 1 ? pack.flowerCount : pack.flowerCount / n;
  pack.showFlowerIcons.erase(it);
  pack.RemoveMoveNewFlower(slot);
  pack.ClickFlowerCount(amount);
  const std::string id(flowerId);
  OfferRules::Grant({Tol{id, amount, 0}}, kHarvestSource);
  // Below the full level IsFinish is false, so the flower keeps its level and can be watered on.
  if (pack.IsFinish()) pack.Reset();
  Save();
  OfferRules::Events([&](OfferEventsPort& e) { e.Petalrally(flowerId, "collect", amount); });
  return amount;
}

bool FlowerHouseRecord::TakeNewFlowerIcon(std::string_view flowerId, int slot) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  if (std::find(pack.newFlowerIcons.begin(), pack.newFlowerIcons.end(), slot) == pack.newFlowerIcons.end())
    return false;
  pack.RemoveMoveNewFlower(slot);
  Save();
  return true;
}

std::vector<Tol> FlowerHouseRecord::ClaimStartReward(std::string_view flowerId) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  if (pack.startRewards.empty()) return {};
  SaveGroup saves;
  // The oldest waiting level is paid first, one for each call. It leaves the queue before its row
  // is looked up, so a level without a pack is logged once and not met again.
  const int level = pack.startRewards.front();
  pack.startRewards.erase(pack.startRewards.begin());
  const FlowerStep* step = GetFlowerStep(flowerId, level);
  std::vector<Tol> rewards = step ? OfferRules::PackEntries(step->rewdst) : std::vector<Tol>{};
  if (rewards.empty()) engine::Log::Error("flower {} level {}: its start reward names no item pack", flowerId, level);
  OfferRules::Grant(rewards, kHarvestSource);
  if (pack.IsFinish()) pack.Reset();
  Save();
  return rewards;
}

bool FlowerHouseRecord::CheckFinish(std::string_view flowerId) {
  FlowerPack& pack = GetFlowerPack(flowerId);
  if (!pack.IsFinish()) return false;
  pack.Reset();
  Save();
  return true;
}

FlowerHouseRecord::Delivery FlowerHouseRecord::DeliverOrder(engine::Random& rng) {
  Delivery result;
  // An order past its deadline is replaced in this call, so the stock is then checked against the
  // new one.
  const FlowerBillRecord bill = GetCurrentBillRecord(rng);
  const FlowerBillClip* clip = GetBillClip(bill);
  if (!clip) return result;
  // The flowers spent, the order's gifts and the next order are saved together.
  SaveGroup saves;
  result.missing = GetUnFinishFlower(bill);
  RecordMgr* mgr = OfferRules::Mgr();
  // The result can be undelivered with `missing` empty: that happens without a record manager or
  // when the spending itself is refused.
  if (!result.missing.empty() || !mgr || !mgr->resRecords->SpendRes(clip->Needs(), nullptr, nullptr)) return result;
  result.delivered = true;
  result.rewards = OfferRules::PackEntries(clip->rewards);
  OfferRules::Grant(result.rewards, kOrderSource);
  for (const Tol& need : clip->Needs()) {
    OfferRules::Events([&](OfferEventsPort& e) { e.Petalrally(need.id, "finish_order", need.sm); });
  }
  GoNextRound(rng);
  // Raised after the next order is in place, so a listener that asks for the current order gets
  // the new one.
  Raise(_OnBillChangeEvent);
  return result;
}

std::vector<Tol> FlowerHouseRecord::GiveFirstGift() {
  // True means the gift was already given, not that this is the first play.
  if (isFirstPlay) return {};
  SaveGroup saves;
  MarkFirstPlay();
  auto row = GetActivityJson();
  std::vector<Tol> gift = row ? OfferRules::PackEntries(row->data3) : std::vector<Tol>{};
  OfferRules::Grant(gift, kHarvestSource);
  if (RecordMgr* mgr = OfferRules::Mgr()) {
    const int drops = mgr->resRecords->GetResNum(KeyWords::ZH_WaterDrop);
    if (drops > 0) {
      // The drops leave the inventory as they go to the pass, so they are not counted in both.
      mgr->resRecords->ClearRes(KeyWords::ZH_WaterDrop);
      FlowerPassRecord::Load().AddWaterDrop(drops);
    }
  }
  Save();
  return gift;
}

void FlowerHouseRecord::SetUpGuide() {
  if (!FlowerGuideRecord::Load().IsStep(FlowerGuideStep::None)) return;
  // One watering away from full: it uses the row of round 5, and finishing it reaches kMaxLevel.
  // The save in InitGuildRecord stores this level as well.
  GetFlowerPack(GuideFlower).lv = 4;
  InitGuildRecord();
}

bool FlowerHouseRecord::OnHomeStart(engine::Random& rng) {
  ActivityRecord::CheckUnlock();
  CheckEnd();
  CheckActivityTimePeriod();
  if (!IsUnlock() || IsCoolingDown()) return false;
  // End and cool-down are settled above before a new run may start, and the second IsActive check
  // covers a schedule that is not open.
  if (!IsActive() && IsOpen()) StartActivity(GetActivityEndDateTime(), true);
  if (!IsActive()) return false;
  // Called for its effect: an order is drawn now if none is open.
  GetCurrentBillRecord(rng);
  // The levels drop water only while this task is registered; it stays once added.
  WithPort(DataPorts().collectTasks, [](CollectTaskPort& tasks) {
    if (!tasks.HasTask(KeyWords::ZH_WaterDrop)) tasks.AddCollectTask(KeyWords::ZH_WaterDrop);
  });
  return true;
}

GameObjectEvent<>& FlowerHouseRecord::GetOnBillChangeEvent() {
  if (!_OnBillChangeEvent) _OnBillChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *_OnBillChangeEvent;
}

}  // namespace larder
