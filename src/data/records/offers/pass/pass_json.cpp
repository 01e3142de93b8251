/*
 * Answers a tier's questions and checks its content, while the progress itself lives in the pass
 * record. Each question or mark goes through the record manager to that record, so a tier row can
 * be shared and stays unchanged. Without a manager every question is answered with false and no
 * mark is made.
 */
#include "data/records/offers/pass/pass_json.h"

#include <fmt/format.h>

#include "data/records/offers/offer_rules.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// The first complaint ends the search; callers put the tier's id in front of it.
std::string CheckList(const std::vector<Tol>& list, std::string_view what) {
  if (list.empty()) return fmt::format("it has no {} reward", what);
  for (const auto& t : list) {
    if (auto problem = t.Check(); !problem.empty()) return problem;
  }
  return "";
}

PassRecords* Record() {
  RecordMgr* mgr = OfferRules::Mgr();
  return mgr ? mgr->passRecords.get() : nullptr;
}

// The claim is reported even without a record, then with round 0.
void SendClaim(const PassJson& tier, std::string_view passType) {
  const PassRecords* record = Record();
  const int round = record ? record->round : 0;
  const int level = tier.GetIntId();
  OfferRules::Events([&](OfferEventsPort& e) { e.SeasonPassClaim(round, level, passType); });
}

}  // namespace

int PassJson::GetIntId() const { return CommonExtensions::GetIntNumber(id); }

bool PassJson::IsTaked() const {
  const PassRecords* record = Record();
  return record && record->HasTake(*this);
}

bool PassJson::IsUnlock() const {
  const PassRecords* record = Record();
  return record && record->HasUnlock(*this);
}

// The record's current id is empty once no tier is left to unlock, and then no tier is current.
bool PassJson::IsCurrent() const {
  const PassRecords* record = Record();
  return record && id == record->currentJsonId;
}

void PassJson::Unlock() const {
  if (PassRecords* record = Record()) record->AddUnlock(*this);
}

// The claim is reported on every call, also when the tier was marked before, so callers ask
// HasTake first, as ClaimWhere does.
void PassJson::MarkTake(bool callEvent) const {
  if (PassRecords* record = Record()) record->AddTake(*this, callEvent);
  SendClaim(*this, "free");
}

void PassJson::MarkTakeVip(bool callEvent) const {
  if (PassRecords* record = Record()) record->AddTakeVip(*this, callEvent);
  SendClaim(*this, "seasonpass");
}

std::string PassJson::Check() const {
  if (GetIntId() <= 0) return fmt::format("tier {} has no number", id);
  if (sm <= 0) return fmt::format("tier {} costs no keys", id);
  if (auto p = CheckList(tol, "free"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  if (auto p = CheckList(shoptol, "premium"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  return "";
}

// Adds the cumulative total to the tests; whether totals and ranges fit together across tiers
// needs the whole table and is checked there.
std::string FlowerPassJson::Check() const {
  if (GetIntId() <= 0) return fmt::format("tier {} has no number", id);
  if (total <= 0 || sm <= 0) return fmt::format("tier {} needs a total and a range", id);
  if (auto p = CheckList(tol, "free"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  if (auto p = CheckList(shoptol, "gold"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  return "";
}

}  // namespace larder
