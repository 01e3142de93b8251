#include "data/records/offers/wins/piggy_bank_record.h"

#include <algorithm>
#include <utility>

#include "data/ports.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

int DataInt(const ActivityJson* row, std::string_view key) {
  const KeyVal* kv = row ? row->GetData1(key) : nullptr;
  return kv ? CommonExtensions::GetIntNumber(kv->value) : 0;
}

}  // namespace

LARDER_RECORD_IO(PiggyBankRecord)

int PiggyBankRecord::A1() const { return DataInt(GetActivityJson().get(), "a1"); }
int PiggyBankRecord::A2() const { return DataInt(GetActivityJson().get(), "a2"); }

std::string PiggyBankRecord::Sku() const {
  auto row = GetActivityJson();
  const KeyVal* kv = row ? row->GetData2("sku") : nullptr;
  return kv ? kv->value : "";
}

bool PiggyBankRecord::IsCD() {
  if (!isCD || cdTime.empty()) return false;
  if (OfferRules::Now() < OfferRules::ReadTime(cdTime)) return true;
  isCD = false;
  Save();
  return false;
}

bool PiggyBankRecord::CheckCDTime() {
  if (!isCD || !(OfferRules::Now() > OfferRules::ReadTime(cdTime))) return false;
  isCD = false;
  Save();
  RaiseStateChange();
  return true;
}

void PiggyBankRecord::ClearCD() {
  isCD = false;
  Save();
  RaiseStateChange();
}

void PiggyBankRecord::EnterCDTimeState() {
  Clear();
  isCD = true;
  auto row = GetActivityJson();
  const int64_t cd = row ? row->ParserCDTimeSpan(60) : 3600;
  cdTime = OfferRules::Now().AddSeconds(static_cast<double>(cd)).Format();
  Save();
  RaiseStateChange();
}

void PiggyBankRecord::AddGold(int add) {
  if (!isStart || isEnd) return;
  goldOld = gold;
  gold = std::clamp(gold + add, 0, std::max(0, A2()));
  if (gold >= A2() && !isFull) {
    isFull = true;
    auto row = GetActivityJson();
    const engine::LocalTime full =
        OfferRules::Now().AddSeconds(row ? static_cast<double>(row->ParserAEndTimeSpan()) : 0);
    fullTime = full.Format();
    restartTime = full.AddSeconds(row ? static_cast<double>(row->ParserEndTimeSpan()) : 0).Format();
    Save();
    RaiseStateChange();
    return;
  }
  Save();
}

float PiggyBankRecord::GetGoldPercent() const {
  const int cap = A2();
  return cap > 0 ? static_cast<float>(gold) / static_cast<float>(cap) : 0;
}

engine::LocalTime PiggyBankRecord::GetFullTime() const { return OfferRules::ReadTime(fullTime); }
engine::LocalTime PiggyBankRecord::GetRestartTime() const { return OfferRules::ReadTime(restartTime); }
engine::LocalTime PiggyBankRecord::GetCDTime() const { return OfferRules::ReadTime(cdTime); }

bool PiggyBankRecord::ShouldAutoPopDialog() const {
  if (!IsActive()) return false;
  return (!isPop1500 && gold >= A1()) || (!isPop3000 && gold >= A2());
}

void PiggyBankRecord::OnMarkAutoPop() {
  if (!isPop1500 && gold >= A1()) {
    isPop1500 = true;
  } else if (!isPop3000 && gold >= A2()) {
    isPop3000 = true;
  }
}

void PiggyBankRecord::OnClear() {
  gold = 0;
  goldOld = 0;
  isFull = false;
  fullTime.clear();
  isPop1500 = false;
  isPop3000 = false;
}

void PiggyBankRecord::CheckActivityTimePeriod() {
  if (IsUnlock() && IsActive()) {
    if (!isFull || !(OfferRules::Now() > GetFullTime())) return;
    if (!restartTime.empty() && OfferRules::Now() > GetRestartTime()) {
      // Emptied before the state event goes out, so no listener sees a full bank past its restart.
      Clear();
      ClearCD();
    } else {
      EnterCDTimeState();
    }
    return;
  }
  IsCD();
}

void PiggyBankRecord::OnWin(int levelNumber) {
  if (levelNumber < 2) return;
  if (!IsUnlock()) Unlock();
  if (!IsCD() && !IsActive()) StartActivity(true);
  if (IsUnlock() && !IsCD() && IsActive()) AddGold(kWinGold);
}

bool PiggyBankRecord::OnHomeStart() {
  ActivityRecord::CheckUnlock();
  CheckActivityTimePeriod();
  if (!IsUnlock() || IsCD()) return false;
  if (!IsActive()) {
    if (isStart) return false;
    StartActivity(true);
  }
  return true;
}

int PiggyBankRecord::BeginPurchase() {
  // A second tap while this run's purchase waits keeps its amount. A hold left by an earlier run stays only for
  // the store's late answer to that purchase; a purchase begun now asks the store afresh and pays what the bank
  // holds now.
  if (purchaseGold > 0 && heldThisRun_) return purchaseGold;
  if (!IsActive() || IsCD() || !CanBuy()) return 0;
  if (!heldThisRun_) earlierHold_ = purchaseGold;
  purchaseGold = gold;
  heldThisRun_ = true;
  Save();
  return purchaseGold;
}

int PiggyBankRecord::CompletePurchase() {
  const int paid = purchaseGold;
  if (paid <= 0) return 0;
  // The coins and the emptied bank are saved together: a kill in between would pay the bank again.
  SaveGroup saves;
  purchaseGold = 0;
  heldThisRun_ = false;
  earlierHold_ = 0;
  if (RecordMgr* mgr = OfferRules::Mgr()) {
    AnalyticsSources::coinGet = std::string(Source);
    AnalyticsSources::propGet.clear();
    mgr->resRecords->AddCash(paid, true);
  }
  if (isCD) {
    Save();
  } else {
    EnterCDTimeState();
  }
  return paid;
}

void PiggyBankRecord::CancelPurchase() {
  heldThisRun_ = false;
  // A store that refuses the new purchase because the earlier one is still pending may yet deliver that one.
  const int restored = std::exchange(earlierHold_, 0);
  if (purchaseGold == restored) return;
  purchaseGold = restored;
  Save();
}

void PiggyBankRecord::CheckLoaded(LoadCheck& check) {
  const int full = A2();
  const int most = full > 0 ? full : std::numeric_limits<int>::max();
  check.Clamp("gold", gold, 0, most);
  check.Clamp("goldOld", goldOld, 0, most);
  check.Clamp("purchaseGold", purchaseGold, 0, most);
}

}  // namespace larder
