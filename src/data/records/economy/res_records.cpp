/*
 * Counts live in idNumArr, with caches_ as an index from id to position, and the two have to
 * change together. Gains and spends both end in AddRes(id, num, playSound): a spend is a negative
 * gain, made only after the balance check. GrantTol sorts a reward into a timer, a box or a plain
 * count and calls itself for what a box holds. Calls that touch several items or records open a
 * SaveGroup first, so nested saves are written as one change.
 */
#include "data/records/economy/res_records.h"

#include <algorithm>
#include <limits>
#include <map>

#include "data/config/key_words.h"
#include "data/config/rows/tol_pack_json.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// Deeper than any authored box; stops a box that contains itself.
constexpr int kMaxBoxDepth = 8;

void PlayRewardSound() {
  WithPort(DataPorts().sound, [](SoundPort& s) { s.PlayRewardSound(); });
}

}  // namespace

LARDER_RECORD_IO(ResRecords)

void ResRecords::InitEvents() { OnResUpdateEvent = std::make_shared<GameObjectEvent<std::string>>(); }

// Has to run after idNumArr is filled from outside, or GetResNum answers 0 for ids that are there.
// try_emplace keeps the first of duplicate ids: a, b, a gives a at 0 and b at 1, the same entry
// the scan in HasRes finds.
void ResRecords::UpdateCaches() {
  caches_.clear();
  for (size_t i = 0; i < idNumArr.size(); ++i) caches_.try_emplace(idNumArr[i].id.Str(), i);
}

GameObjectEvent<ItemPack>& ResRecords::GetOnCollectEvent() {
  if (!OnCollectEvent) OnCollectEvent = std::make_shared<GameObjectEvent<ItemPack>>();
  return *OnCollectEvent;
}

GameObjectEvent<ItemPack>& ResRecords::GetOnCostEvent() {
  if (!OnCostEvent) OnCostEvent = std::make_shared<GameObjectEvent<ItemPack>>();
  return *OnCostEvent;
}

int ResRecords::GetResNum(std::string_view id) const {
  if (id.empty()) return 0;
  auto it = caches_.find(std::string(id));
  return it == caches_.end() ? 0 : idNumArr[it->second].num;
}

bool ResRecords::HasRes(std::string_view id) const {
  for (const auto& entry : idNumArr) {
    if (CommonExtensions::Is(entry.id, id)) return entry.num > 0;
  }
  return false;
}

// Finds the entry or appends one with a count of 0. The reference holds only until the next
// append, which may move the array; that is also why the cache stores positions and not pointers.
IdNum& ResRecords::Entry(std::string_view id) {
  auto it = caches_.find(std::string(id));
  if (it != caches_.end()) return idNumArr[it->second];
  idNumArr.push_back(IdNum{Text(id), 0});
  caches_.emplace(std::string(id), idNumArr.size() - 1);
  return idNumArr.back();
}

void ResRecords::AddRes(std::string_view id, int num, bool playSound) {
  if (num > 0 && playSound) PlayRewardSound();
  const std::string key(id);
  // A purse at the edge of what it can count stays there rather than wrapping round to a debt.
  int& held = Entry(key).num;
  held = CappedAdd(held, num);
  Raise(OnResUpdateEvent, key);
  // A spend arrives here with a negative amount: it has changed the count and raised the update
  // event, and must not be announced or reported as a gain.
  if (num <= 0) {
    Save();
    return;
  }
  if (OnCollectEvent) OnCollectEvent->Invoke(ItemPack{key, num});
  Save();
  // Read anew and not through held, since a listener may have changed the count or appended an
  // entry and moved the array.
  const int after = GetResNum(key);
  auto analytics = DataPorts().analytics.lock();
  if (!analytics) return;
  if (CommonExtensions::Is(key, CashTool)) {
    analytics->UserAdd("total_get_coin", num);
    if (!AnalyticsSources::coinGet.empty()) analytics->CoinGet(AnalyticsSources::coinGet, num, after);
  } else if (CommonExtensions::Is(key, KeyWords::NoADKey)) {
    analytics->UserSetOnce("is_no_ads", 1);
    return;
  } else if (!key.starts_with("tol_")) {
    return;
  }
  // Coins get here too, so one coin gain is reported both as CoinGet and as PropGet when both
  // sources are set.
  if (!AnalyticsSources::propGet.empty()) analytics->PropGet(key, AnalyticsSources::propGet, num, after);
}

void ResRecords::AddRes(const Tol& tol) {
  // A timed item goes to the timers, a box to what it holds: the files reach the disk together.
  SaveGroup saves;
  GrantTol(tol, 0);
}

// The time is tested first: an item with a time of 1800 and a count of 3 gives 1800 seconds and no
// pieces. With neither above 0 nothing is granted.
void ResRecords::GrantTol(const Tol& tol, int boxDepth) {
  if (tol.id.empty()) return;
  if (tol.time > 0) {
    PlayRewardSound();
    if (auto* mgr = RecordMgr::Ins()) {
      auto& timers = *mgr->timeRecords;
      // A timer already under this id is extended; otherwise a new one ends the item's seconds
      // from now.
      if (timers.HasRecords(tol.id)) {
        timers.AppendTime(tol.id, tol.time);
      } else {
        timers.AddRecord(tol.id, RecordEnv::Now().AddSeconds(tol.time));
      }
      // The timed grant leaves the life count as it was, so listeners for lives are told here.
      if (tol.id == KeyWords::Tool_Life) Raise(mgr->lifeRecords->OnLifeUpdateEvent);
    }
  } else if (tol.sm > 0) {
    if (tol.id.starts_with(TolPackJson::kBoxPrefix)) {
      const TolPackJson* pack = TolPackJson::GetTolPackJson(tol.id);
      if (!pack) {
        engine::Log::Error("Item box {} has no tolPack row; nothing granted", tol.id);
      } else if (boxDepth >= kMaxBoxDepth) {
        engine::Log::Error("Item box {} nests too deep; stopped", tol.id);
      } else {
        // The outermost box has depth 0, so eight boxes inside one another open and a ninth is
        // stopped.
        for (const auto& inner : pack->tol) GrantTol(inner, boxDepth + 1);
      }
    } else {
      AddRes(tol.id, tol.sm, true);
    }
  }
  Save();
}

void ResRecords::AddRes(const std::vector<Tol>& tols) {
  SaveGroup saves;
  for (const auto& tol : tols) AddRes(tol);
}

void ResRecords::AddRes(const TolPackJson* pack) {
  if (pack) AddRes(pack->tol);
}

bool ResRecords::SpendRes(std::string_view id, int num, const Action& successAction, const Action& failAction) {
  if (GetResNum(id) < num) {
    if (failAction) failAction();
    return false;
  }
  // What is paid and what it buys (the success action's writes) reach the disk as one change.
  SaveGroup saves;
  const std::string key(id);
  AddRes(key, -num, true);
  Raise(OnResUpdateEvent, key);
  // The payment is already taken, so the action sees the reduced count. The cost event follows the
  // action, and only for an amount above 0.
  if (successAction) successAction();
  if (num > 0 && OnCostEvent) OnCostEvent->Invoke(ItemPack{key, num});
  Save();
  const int after = GetResNum(key);
  auto analytics = DataPorts().analytics.lock();
  if (CommonExtensions::Is(key, CashTool)) {
    if (analytics) {
      analytics->UserAdd("total_use_coin", num);
      if (!AnalyticsSources::coinUse.empty()) analytics->CoinUse(AnalyticsSources::coinUse, num, after);
    }
    if (num > 0) WithPort(DataPorts().conversion, [](ConversionPort& c) { c.OnSpendGolds(); });
  } else if (key.starts_with("tol_") && analytics) {
    analytics->PropUse(key, "level_use", num, after);
  }
  return true;
}

bool ResRecords::SpendRes(const std::vector<Tol>& tols, const Action& successAction, const Action& failAction) {
  // Summing first catches what single checks would miss: with 5 held, two entries of 3 each pass
  // alone but total 6, so nothing is spent. The 64-bit sum keeps large amounts from overflowing.
  std::map<std::string, int64_t> totals;
  for (const auto& tol : tols) totals[tol.id] += tol.sm;
  for (const auto& [id, total] : totals) {
    if (GetResNum(id) < total) {
      if (failAction) failAction();
      return false;
    }
  }
  SaveGroup saves;
  // The actions are left out here so that the caller's success action runs once, after every item
  // is paid.
  for (const auto& tol : tols) SpendRes(tol.id, tol.sm, nullptr, nullptr);
  if (successAction) successAction();
  return true;
}

bool ResRecords::SetResNum(std::string_view id, int num, bool callUpdateEvent) {
  const std::string key(id);
  Entry(key).num = num;
  if (callUpdateEvent) Raise(OnResUpdateEvent, key);
  return Save();
}

void ResRecords::UpdateResTime() {
  auto* mgr = RecordMgr::Ins();
  if (!mgr) return;
  for (const std::string_view id : {KeyWords::Item_Destory4, KeyWords::Item_Time60, KeyWords::Item_StarX2}) {
    auto clip = mgr->timeRecords->GetRecords(id);
    if (clip && clip->IsExpired()) {
      // The timer is removed before the event, so a listener no longer finds it and the next
      // update does not announce the same expiry again.
      mgr->timeRecords->RemoveRecord(id);
      Raise(OnResUpdateEvent, std::string(id));
    }
  }
}

void ResRecords::CheckLoaded(LoadCheck& check) {
  for (IdNum& entry : idNumArr) check.AtLeastZero("the count of " + entry.id.Str(), entry.num);
}

void ResRecords::Clear() {
  idNumArr.clear();
  caches_.clear();
  Raise(OnResUpdateEvent, std::string());
  Save();
}

}  // namespace larder
