/*
 * Keeps two star balances, one toward a chain of goals and one for decoration, and AddStar raises
 * both. It also passes the gain to ranking, analytics, the star feeds and the running star
 * activities. GetStarWheel starts the chain on demand; StartNextWheel pays a filled goal, carries
 * the surplus over and moves on, going back to the first row after the last goal. The load checks
 * bring saved counts and levels back into the ranges that the code and the tables allow.
 */
#include "data/records/progress/star_records.h"

#include <charconv>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/rows/config_json.h"
#include "data/config/rows/wheel_rows.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// Null stands for both a missing table and a wheel number without a row; StartNextWheel takes it
// as the end of the chain.
StarJson* StarRow(int wheel) {
  auto* rows = MainRows<StarJson>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row->wheel == wheel) return row.get();
  }
  return nullptr;
}

StarRecords* Stars() {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->starRecords.get() : nullptr;
}

}  // namespace

LARDER_RECORD_IO(StarRecords)
LARDER_RECORD_IO(ThemeEleRecord)

StarJson* StarRecords::StarWheel::GetStarJson() { return StarRow(wheel); }

// A wheel without a table row is never full, and neither is one asked while there is no star
// record.
bool StarRecords::StarWheel::IsFull() {
  auto* row = GetStarJson();
  auto* stars = Stars();
  return row && stars && stars->starCount >= row->mu;
}

std::vector<Tol> StarRecords::StarWheel::Close() {
  auto* stars = Stars();
  return stars ? stars->StartNextWheel() : std::vector<Tol>{};
}

void StarRecords::InitEvents() { OnWheelIdxChangeEvent = std::make_shared<GameObjectEvent<>>(); }

GameObjectEvent<>& StarRecords::GetOnCountChangeEvent() {
  if (!OnCountChangeEvent) OnCountChangeEvent = std::make_shared<GameObjectEvent<>>();
  return *OnCountChangeEvent;
}

GameObjectEvent<int>& StarRecords::GetOnNewStarEvent() {
  if (!OnNewStarEvent) OnNewStarEvent = std::make_shared<GameObjectEvent<int>>();
  return *OnNewStarEvent;
}

void StarRecords::AddStar(int count) {
  // Closing a goal takes stars off starCount but not off totalStarCount, so the ranking is sent
  // the total.
  starCount = CappedAdd(starCount, count);
  totalStarCount = CappedAdd(totalStarCount, count);
  Raise(OnCountChangeEvent);
  // The count event is raised for any change, the new-star event only for a real gain.
  if (count > 0) Raise(OnNewStarEvent, count);
  if (auto* records = RecordMgr::Ins()) records->themeEleRecord->RecStar(count);
  WithPort(DataPorts().ranking, [&](RankingPort& r) { r.AddTotalStar(totalStarCount); });
  Save();
  WithPort(DataPorts().analytics, [&](AnalyticsPort& a) {
    a.UserAdd("total_get_star", count);
    a.StarGet("game_win", count);
  });
  auto* mgr = RecordMgr::Ins();
  if (mgr && mgr->lightningChallenge->IsStarting()) {
    // The end is checked first: a gain just after the hour does not count.
    mgr->lightningChallenge->CheckEnd(mgr->GetWorld().Rng());
    mgr->lightningChallenge->AddUserStar(count, mgr->GetWorld().Rng());
  }
  for (const auto& feed : DataPorts().starFeeds) {
    WithPort(feed, [&](StarFeedPort& f) { f.OnStarsGained(count); });
  }
  if (mgr && mgr->starRichListRecord->IsStarting()) mgr->starRichListRecord->AddUserStar(count, mgr->GetWorld().Rng());
}

void StarRecords::AddShowStar(int count) {
  // The shown count may not pass the real one: with 5 stars and 4 shown, adding 3 shows 5. The
  // inner max keeps the upper limit at 0 or more, because std::clamp is undefined when its limits
  // are reversed.
  const int next = std::clamp(showStarCount + count, 0, std::max(0, starCount));
  // When the limit leaves the count as it was, nothing is raised or saved.
  if (next == showStarCount) return;
  showStarCount = next;
  Raise(OnCountChangeEvent);
  Save();
}

StarRecords::StarWheel& StarRecords::GetStarWheel() {
  if (!starWheel || starWheel->wheel == 0) {
    auto* rows = MainRows<StarJson>();
    if (!rows || rows->empty()) {
      // Without a star table there is no chain to start; asking again must not count rounds.
      static StarWheel none;
      // Callers get a changeable reference to this shared object, so its number is set back to 0
      // on each call.
      none.wheel = 0;
      return none;
    }
    starWheel = std::make_shared<StarWheel>();
    starWheel->wheel = rows->front()->wheel;
    // Starting the chain counts as a round, so a new record plays its first goal in round 1.
    ++round;
    Save();
  }
  return *starWheel;
}

std::vector<Tol> StarRecords::StartNextWheel() {
  // The gifts and the closed goal are saved together: a kill in between would open the same goal again.
  SaveGroup saves;
  std::vector<Tol> rewards;
  // Looks at the stored wheel directly rather than through GetStarWheel, so a call without a chain
  // returns no rewards and does not start one.
  if (!starWheel || !starWheel->IsFull()) return rewards;
  StarJson* row = starWheel->GetStarJson();
  // The surplus goes toward the next goal: 12 stars with a goal of 10 leave 2.
  starCount = std::max(0, starCount - row->mu);
  // A chest opened before the bar had shown every star (a kill mid-flight) keeps the shown count in range.
  showStarCount = std::clamp(showStarCount - row->mu, 0, starCount);
  rewards = row->tol;
  // Set before AddRes, so that whatever reads the sources during the grant finds the star goal
  // there.
  AnalyticsSources::coinGet = std::string(AnalyticsSources::kStarCollect);
  AnalyticsSources::propGet = std::string(AnalyticsSources::kStarCollect);
  if (auto* mgr = RecordMgr::Ins()) mgr->resRecords->AddRes(row->tol);
  const int closed = row->wheel;
  // Reported before the round can go up below, so the last goal of a chain is logged under the
  // round it belongs to.
  WithPort(DataPorts().analytics, [&](AnalyticsPort& a) { a.StarCollect(round, closed); });
  wheelId = closed + 1;
  StarJson* next = StarRow(wheelId);
  if (!next) {
    // No row follows, so the chain starts over at the first row and a new round begins.
    auto* rows = MainRows<StarJson>();
    next = rows && !rows->empty() ? rows->front().get() : nullptr;
    ++round;
  }
  starWheel = std::make_shared<StarWheel>();
  starWheel->wheel = next ? next->wheel : 0;
  Save();
  Raise(OnCountChangeEvent);
  return rewards;
}

bool StarRecords::RecPrizeEnable() {
  auto* row = GetCurJson();
  return row && starCount + showStarCount >= row->mu;
}

void StarRecords::GenNextWheelData() {
  ++wheelId;
  auto* rows = MainRows<StarJson>();
  if (wheelId >= static_cast<int>(rows ? rows->size() : 0)) {
    wheelId = 0;
    starCount = 0;
  }
  Raise(OnWheelIdxChangeEvent);
  Save();
}

void StarRecords::CacheToActual() {
  auto* row = GetCurJson();
  const int mu = row ? row->mu : 999;
  const int sum = starCount + showStarCount;
  if (sum >= mu) {
    starCount = 0;
    showStarCount = sum - mu;
    GenNextWheelData();
  } else {
    starCount = sum;
    showStarCount = 0;
  }
}

void StarRecords::ClearStar() {
  starCount = 0;
  Save();
}

void StarRecords::CheckLoaded(LoadCheck& check) {
  check.AtLeastZero("starCount", starCount);
  check.AtLeastZero("showStarCount", showStarCount);
  check.AtLeastZero("totalStarCount", totalStarCount);
  check.AtLeastZero("round", round);
  check.AtLeastZero("wheelId", wheelId);
  if (starWheel) check.AtLeastZero("starWheel.wheel", starWheel->wheel);
  // Without a loaded star table the checks that depend on it are skipped, and the saved wheel
  // stays as it is.
  auto* rows = MainRows<StarJson>();
  // More stars toward the wheel than its whole chain asks for never come from play (each filled goal is paid at
  // home); a count past that would keep home paying chests for ever.
  if (rows && !rows->empty()) check.Clamp("starCount", starCount, 0, ChainGoals(rows));
  // Has to follow the checks of starCount, since the corrected count is the upper limit here.
  check.Clamp("showStarCount", showStarCount, 0, starCount);
  // A goal the star table lacks could never fill: the chain starts again at its first goal, as after its last.
  if (starWheel && starWheel->wheel != 0 && !StarRow(starWheel->wheel) && rows && !rows->empty()) {
    // Wheel 0 does not get here: it means no wheel, and GetStarWheel starts the chain for it.
    check.Replace("starWheel.wheel", starWheel->wheel, rows->front()->wheel);
  }
}

void StarRecords::Clear() {
  wheelId = 0;
  starCount = 0;
  Save();
}

ConfigJson* StarRecords::GetConfigJson() {
  return IDQueryMgr::Ins() ? IDQueryMgr::Ins()->Get<ConfigJson>(Key) : nullptr;
}

void StarRecords::Unlock() {
  if (auto* mgr = RecordMgr::Ins()) mgr->unlockRecords->AddUnlock(Key);
}

bool StarRecords::IsUnlock() const {
  auto* mgr = RecordMgr::Ins();
  return mgr && mgr->unlockRecords->HasUnlock(Key);
}

// Reaching the set level is enough: 12 against 12 unlocks, 11 against 12 does not. The result is
// also true on later calls when the feature was unlocked before.
bool StarRecords::CheckUnlock(std::string_view levelId) {
  auto* row = GetConfigJson();
  if (!row || CommonExtensions::GetIntNumber(levelId) < CommonExtensions::GetIntNumber(row->val)) return false;
  Unlock();
  return true;
}

void ThemeEleRecord::CheckLoaded(LoadCheck& check) {
  check.Clamp("starCount", starCount, -1, kMaxStars);
  IDQueryMgr* query = IDQueryMgr::Ins();
  // Levels can only be checked against their rows, so without the query manager just the balance
  // is checked.
  if (!query) return;
  for (KeyVal& entry : keyVals) {
    const auto* row = query->Get<UpgradeRow>(entry.key);
    // Read wide, so that a level past a whole number's range is brought back too.
    int64_t level = 0;
    const char* end = entry.value.data() + entry.value.size();
    const auto read = std::from_chars(entry.value.data(), end, level);
    // Left alone are entries without an upgrade row and texts that are not wholly a number:
    // reading "12a" stops before the end.
    if (!row || entry.value.empty() || read.ptr != end || read.ec != std::errc()) continue;
    if (check.Clamp(entry.key + "'s level", level, int64_t{-1}, static_cast<int64_t>(row->GetMaxLv()))) {
      // The level is stored as text, so a corrected number has to be written back: with a last
      // step of 5, "9" becomes "5".
      entry.value = std::to_string(level);
    }
  }
}

void ThemeEleRecord::InitEvents() { OnStarCountChangeEvent = std::make_shared<GameObjectEvent<>>(); }

void ThemeEleRecord::InitNum() {
  // Only the -1 mark is replaced, so a balance that was spent down to 0 is not filled again from
  // the star record.
  if (starCount != -1) return;
  auto* stars = Stars();
  starCount = stars ? stars->starCount : 0;
}

void ThemeEleRecord::RecStar(int count) {
  // The sum is made in 64 bits so that it cannot overflow before the clamp: 999990 plus 20 gives
  // 999999. A negative count lowers the balance, to 0 at the least. InitNum should have run
  // before, since the -1 mark would be counted as a balance and 5 stars would give 4.
  starCount = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(starCount) + count, 0, kMaxStars));
  Raise(OnStarCountChangeEvent);
  Save();
}

void ThemeEleRecord::ClearStar() {
  starCount = 0;
  Raise(OnStarCountChangeEvent);
  Save();
}

void ThemeEleRecord::SetManualPopThemeId(std::string_view themeid) {
  manualPopThemeId = Text(themeid);
  Save();
}

bool ThemeEleRecord::IsThemeOpen() {
  // A stored value other than 0 opens the theme at any level; otherwise it opens from index 10,
  // the eleventh level.
  if (GetValueInt("subele_01", 0) != 0) return true;
  auto* mgr = RecordMgr::Ins();
  return mgr && mgr->levelRecords->levelidx > 9;
}

}  // namespace larder
