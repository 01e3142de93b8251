/*
 * Keeps the sign-in count of the current cycle beside a lifetime total, and a rank position tied
 * to a timer. UpdateDays closes a finished cycle and GenRank opens a new ranking period, each
 * changing nothing until it is due.
 */
#include "data/records/aux/sign_records.h"

#include "data/config/rows/small_rows.h"
#include "data/config/tables/table_manager.h"
#include "engine/random.h"

namespace larder {

LARDER_RECORD_IO(SignRecords)
LARDER_RECORD_IO(StarRankRecords)

bool SignRecords::IsSignInToday() const {
  return !lastSignDate.IsEmpty() && lastSignDate == RecordEnv::Now().FormatDate();
}

// Counts on every call, so the caller asks IsSignInToday first.
void SignRecords::SignIn() {
  lastSignDate = Text(RecordEnv::Now().FormatDate());
  ++signCount;
  ++totalsignCount;
  Save();
  Raise(OnSignDataUpdateEvent);
}

void SignRecords::UpdateDays() {
  // A full cycle stays at 7 for the rest of its last day and returns to 0 on a later one.
  if (!IsSignInToday() && signCount >= 7) ClearSignIn();
}

void SignRecords::ClearSignIn() {
  signCount = 0;
  lastSignDate = Text("");
  Save();
}

void SignRecords::Clear() {
  signCount = 0;
  lastSignDate = Text("");
  totalsignCount = 0;
  Save();
}

void StarRankRecords::GenRank(engine::Random& rng) {
  if (ranktime && !ranktime->IsExpired()) return;
  auto* players = MainRows<PlayerJson>();
  const int n = players ? static_cast<int>(players->size()) : 0;
  rankseedidx = rng.Range(0, n - 1);
  // One past the last player row: the player starts at the bottom, and RankUp moves toward 0.
  myrankidx = n;
  ranktime = std::make_shared<TimerClip>();
  ranktime->id = Text("rankstar");
  ranktime->SetDateTime(RecordEnv::Now().AddSeconds(kPeriodSeconds));
  Save();
}

void StarRankRecords::RankUp(int addnum) {
  myrankidx = std::max(0, myrankidx - addnum);
  Save();
}

void SignRecords::CheckLoaded(LoadCheck& check) {
  check.AtLeastZero("signCount", signCount);
  check.AtLeastZero("totalsignCount", totalsignCount);
}

}  // namespace larder
