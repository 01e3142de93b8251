/*
 * Connects a tool row to the player's state: each operation fetches the record manager anew and
 * passes the tool's id to the matching record. Without a manager the queries fall back to fixed
 * answers and the changes do nothing. Prices start at `gold` and rise by 100 with each purchase
 * counted by BuyOnce, up to `max`.
 */
#include "data/config/rows/tool_json.h"

#include "data/config/key_words.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_mgr.h"

namespace data {

ToolJson* ToolJson::Find(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<ToolJson>(id) : nullptr;
}

int ToolJson::GetNum() const {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->resRecords->GetResNum(GetID()) : 0;
}

bool ToolJson::IsUnLock() const {
  auto* mgr = RecordMgr::Ins();
  // Without a record manager the tool counts as unlocked, whereas its stock counts as 0.
  return !mgr || mgr->unlockRecords->HasUnlock(id);
}

void ToolJson::Unlock() const {
  if (auto* mgr = RecordMgr::Ins()) mgr->unlockRecords->AddUnlock(id);
}

bool ToolJson::IsUnlimitUseTime() const {
  auto* mgr = RecordMgr::Ins();
  if (!mgr) return false;
  auto clip = mgr->timeRecords->GetRecords(id);
  return clip && !clip->IsExpired();
}

std::string ToolJson::GetUnlimitUseTimeStr() const {
  auto* mgr = RecordMgr::Ins();
  auto clip = mgr ? mgr->timeRecords->GetRecords(id) : nullptr;
  return clip ? clip->GetLeftTimeStrDHM() : "00:00";
}

bool ToolJson::UseOne(bool checkUnlimit) const {
  // Running unlimited time reports success and leaves the stock as it is.
  if (checkUnlimit && IsUnlimitUseTime()) return true;
  auto* mgr = RecordMgr::Ins();
  return mgr && mgr->resRecords->SpendRes(id, 1, nullptr, nullptr);
}

void ToolJson::BuyOnce() const {
  // Only the counter that GetPrice reads is raised here; this method neither charges gold nor adds
  // the tool.
  if (auto* mgr = RecordMgr::Ins()) mgr->keyValueRecords->SetKeyValAdd(id + "_buy", 1);
}

int ToolJson::GetPrice() const {
  auto* mgr = RecordMgr::Ins();
  const int bought = mgr ? mgr->keyValueRecords->GetValueInt(id + "_buy", 0) : 0;
  // The 100LL makes the sum 64-bit, so a large count cannot overflow before the cap applies. With
  // gold 300 and max 500, one purchase gives 400 and three give 500 instead of 600.
  const int64_t p = gold + 100LL * bought;
  if (p > max) return max;
  return p < 0 ? 0 : static_cast<int>(p);
}

int ToolJson::GetBuyPrice(int buyCount) const {
  const int64_t p = gold + 100LL * buyCount;
  // A negative buyCount would fall below the first price, so `gold` is the floor here.
  if (p < gold) return gold;
  return static_cast<int>(std::min<int64_t>(p, max));
}

std::string ToolJson::GetOvkEventPage() const {
  static constexpr std::pair<std::string_view, std::string_view> kPages[] = {
      {KeyWords::Item_Search, "prop_get_magnifying_glass"},
      {KeyWords::Item_Change, "prop_get_magic_stick"},
      {KeyWords::Item_Frozen, "prop_get_freeze"},
      {KeyWords::Item_Refresh, "prop_get_rearrange"},
      {KeyWords::Item_Destory4, "prop_get_hammer"},
      {KeyWords::Item_Time60, "prop_get_time"},
      {KeyWords::Item_StarX2, "prop_get_star"},
  };
  for (const auto& [tool, page] : kPages) {
    if (id == tool) return std::string(page);
  }
  return "";
}

std::string ToolJson::Check() const {
  if (id.empty()) return "a tool without id";
  // Requiring max >= gold keeps the cap from undercutting the first price.
  if (gold < 0 || max < gold) return "tool " + id + " has a price cap below its price";
  if (fail < 0 || val < 0) return "tool " + id + " has a negative amount";
  return "";
}

}  // namespace data
