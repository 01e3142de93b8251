/*
 * Gives the offers' records one shared way to read configuration, split ladder texts, unlock
 * features and hand out rewards. The functions keep no offer state of their own: unlocks and
 * resources go to the record manager's records, and without a manager they change nothing. Missing
 * data leads to a quiet default, such as 0, a null pack, an empty list or the present time, so
 * callers must not take a result as proof that the data was there.
 */
#include "data/records/offers/offer_rules.h"

#include <set>

#include "data/config/rows/config_json.h"
#include "data/config/rows/tol_pack_json.h"
#include "data/ports.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

int OfferRules::ConfigInt(std::string_view id) {
  if (const ConfigJson* row = ConfigJson::Get(id)) return CommonExtensions::GetIntNumber(row->val);
  static std::set<std::string> logged;
  // insert reports true only for an id not seen before, which limits the log to one line per id.
  if (logged.insert(std::string(id)).second) engine::Log::Error("config row {} is missing; read as 0", id);
  return 0;
}

bool OfferRules::ReachesLevel(std::string_view levelId, std::string_view configId) {
  // ConfigInt reads a missing row as 0, which any level would reach; this test keeps the feature
  // locked instead.
  if (!ConfigJson::Get(configId)) return false;
  return CommonExtensions::GetIntNumber(levelId) >= ConfigInt(configId);
}

// When a key comes twice the first one wins: "pt:0;sku:x:y;pt:5" gives pt "0" and sku "x".
std::map<std::string, std::string> OfferRules::ParsePairs(std::string_view step) {
  std::map<std::string, std::string> pairs;
  for (std::string_view pair : CommonExtensions::Split(step, ";")) {
    const size_t colon = pair.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = pair.substr(colon + 1);
    value = value.substr(0, value.find(':'));
    pairs.emplace(std::string(pair.substr(0, colon)), std::string(value));
  }
  return pairs;
}

std::vector<OfferRules::LadderStep> OfferRules::ParseLadder(const ActivityJson& row) {
  std::vector<LadderStep> steps;
  const auto packs = CommonExtensions::Split(row.data1, ",");
  const auto entries = CommonExtensions::Split(row.data2, ",");
  for (size_t i = 0; i < entries.size(); ++i) {
    LadderStep step;
    step.idx = static_cast<int>(i);
    step.pairs = ParsePairs(entries[i]);
    // A step without a matching pack id gets an empty one and so a null pack; it still stays in
    // the list.
    step.rewards = i < packs.size() ? std::string(packs[i]) : "";
    step.pack = Pack(step.rewards);
    steps.push_back(std::move(step));
  }
  return steps;
}

bool OfferRules::IsUnlocked(std::string_view key) {
  RecordMgr* mgr = RecordMgr::Ins();
  return mgr && mgr->unlockRecords->HasUnlock(key);
}

void OfferRules::Unlock(std::string_view key) {
  if (RecordMgr* mgr = RecordMgr::Ins()) mgr->unlockRecords->AddUnlock(key);
}

// The key serves both as unlock key and as configuration id. The answer is true whenever the level
// is reached, also for a key already held, unlike UnlockAtRowLevel.
bool OfferRules::UnlockAtConfigLevel(std::string_view key, std::string_view levelId) {
  if (!ReachesLevel(levelId, key)) return false;
  Unlock(key);
  return true;
}

bool OfferRules::UnlockAtRowLevel(std::string_view key, const ActivityJson* row) {
  RecordMgr* mgr = RecordMgr::Ins();
  if (!mgr || !row || IsUnlocked(key) || mgr->levelRecords->GetCurrentLevelName() < row->stlv) return false;
  Unlock(key);
  return true;
}

const TolPackJson* OfferRules::Pack(std::string_view id) {
  return id.empty() ? nullptr : TolPackJson::GetTolPackJson(id);
}

std::vector<Tol> OfferRules::PackEntries(std::string_view id) {
  const TolPackJson* pack = Pack(id);
  return pack ? pack->tol : std::vector<Tol>{};
}

void OfferRules::Grant(const std::vector<Tol>& rewards, std::string_view source) {
  RecordMgr* mgr = RecordMgr::Ins();
  if (!mgr || rewards.empty()) return;
  // The sources are set before AddRes so that they are in place while the resources are added;
  // they keep this value afterwards.
  if (!source.empty()) {
    AnalyticsSources::coinGet = std::string(source);
    AnalyticsSources::propGet = std::string(source);
  }
  mgr->resRecords->AddRes(rewards);
}

RecordMgr* OfferRules::Mgr() { return RecordMgr::Ins(); }
engine::LocalTime OfferRules::Now() { return RecordEnv::Now(); }
std::string OfferRules::Today() { return RecordEnv::Now().FormatDate(); }

engine::LocalTime OfferRules::ReadTime(std::string_view text) {
  engine::LocalTime t;
  if (text.empty() || !engine::LocalTime::Parse(text, t)) return RecordEnv::Now();
  return t;
}

}  // namespace larder
