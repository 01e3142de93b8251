/*
 * Runs a race in which the player collects wins while rivals drop out, and those left at the end
 * share a pool of cash. OnHomeStart brings the saved state up to date and says what the home
 * screen should offer; StartStarRichList then begins a run. OnWin counts up to kWins, OnLost
 * clears the run and starts a cool-down, and TakeReward pays the share and completes the run. The
 * flags, times and rivals are saved, so each step builds on the stored state.
 */
#include "data/records/liveops/island_activity_record.h"

#include <algorithm>

#include "data/ports.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/random.h"

namespace larder {
namespace {

constexpr std::string_view kBehavior = "island_treasure";

}  // namespace

LARDER_RECORD_IO(IslandActivityRecord)

bool IslandActivityRecord::IsUnlock() const { return RaceRules::IsUnlock(KEY); }

void IslandActivityRecord::CheckUnlock(int level) { RaceRules::CheckUnlock(KEY, GetActivityJson().get(), level); }

int IslandActivityRecord::Pool() const {
  auto row = GetActivityJson();
  return row && !row->tol.empty() ? row->tol.front().sm : 0;
}

HomeOffer IslandActivityRecord::Refresh() {
  HomeOffer offer;
  offer.showEntry = false;
  if (!IsUnlock()) return offer;
  // These two cases show the entry without a start pop-up. They are also tested before
  // ShouldShowIcon, which may clear the record on a new day.
  if (IsCD() || IsActive()) {
    offer.showEntry = true;
  } else if (ShouldShowIcon()) {
    offer.showEntry = true;
    offer.startPopUp = ShouldAutoPop();
  }
  offer.resultPopUp = IsRewardDue();
  return offer;
}

HomeOffer IslandActivityRecord::OnHomeStart(int level) {
  // The order matters: Refresh offers nothing while locked, and CheckStart must first clear a run
  // left from an earlier period, whose isEnd would hide the entry.
  CheckUnlock(level);
  CheckStart();
  return Refresh();
}

void IslandActivityRecord::StartStarRichList(NpcList rivals) {
  engine::Log::Warning("StartStarRichList ...");
  // Must come before the new values are set, since it empties endTiming, the rivals and the flags.
  Clear();
  endTiming = RunEndFromNow();
  todayTiming = RaceRules::Today();
  isStart = true;
  npcs = std::move(rivals);
  if (!isOvkStart) {
    isOvkStart = true;
    RaceRules::SendBehavior(kBehavior, "island_start");
  }
  RaceRules::SendBehavior(kBehavior, "island_join");
  ++joinTimes;
  Save();
  RaiseStateChange();
  WithPort(DataPorts().liveopsEvents, [this](LiveopsEventsPort& p) { p.IslandActivityStart(failTimes); });
}

void IslandActivityRecord::OnWin() {
  // Only a running race counts a win, so a win screen reached twice cannot start a finished one again.
  if (!IsActive()) return;
  // The cap keeps userLevel at kWins, the value at which CheckEnd no longer lets time end the run.
  userLevel = std::min(userLevel + 1, kWins);
  Save();
}

void IslandActivityRecord::OnLost() {
  // A loss outside a run (or a second report of the same loss) starts no cool-down.
  if (!IsActive()) return;
  // Clear also empties endTiming, so the end of the lost run cannot cut the cool-down short in
  // IsCD.
  Clear();
  isTest = false;
  isCD = true;
  auto row = GetActivityJson();
  const auto span = row ? row->ParserCDTimeSpan(kDefaultCdMinutes) : int64_t{kDefaultCdMinutes} * 60;
  cdTiming = RecordEnv::Now().AddSeconds(static_cast<double>(span)).Format();
  ++failTimes;
  Save();
  RaiseStateChange();
  RaceRules::SendBehavior(kBehavior, "island_fail_join");
}

void IslandActivityRecord::OnReward() {
  Clear();
  isTest = false;
  isEnd = true;
  isCD = false;
  Save();
  RaiseStateChange();
  RaceRules::SendBehavior(kBehavior, "island_complete");
}

// Not a plain query: once cdTiming has passed, it resets isCD and isEnd and saves.
bool IslandActivityRecord::IsCD() {
  if (!isCD) return false;
  if (!isTest && !endTiming.empty() && RecordEnv::Now() > GetEndDateTime()) return false;
  if (!cdTiming.empty()) {
    if (RecordEnv::Now() < RaceRules::ReadTime(cdTiming)) return true;
    isEnd = false;
    isCD = false;
    Save();
  }
  return !cdTiming.empty();
}

void IslandActivityRecord::CheckStart() {
  auto row = GetActivityJson();
  if (!row) return;
  if (row->IsOpen()) {
    if (!isEnd || isTest || endTiming.empty()) return;
    auto period = row->GetOpenTimePeriod();
    const engine::LocalTime end = RaceRules::ReadTime(endTiming);
    if (period && RecordEnv::Now() > end && period->start > end) {
      Clear();
      RaiseStateChange();
    }
  } else if (joinTimes > 0 || failTimes > 0) {
    // The counts of joins and losses last for one opening of the schedule; the check above avoids
    // a save when both are zero already.
    joinTimes = 0;
    failTimes = 0;
    Save();
  }
}

void IslandActivityRecord::CheckEnd(engine::Random& rng) {
  // A run with every win is complete, if not yet paid: its time running out must not take the share away.
  if (!IsActive() || userLevel >= kWins) return;
  EndOrGrow(GetEndDateTime(), npcs, rng);
}

void IslandActivityRecord::MarkEnd() {
  isStart = false;
  isEnd = true;
  lastRank = RaceRules::UserPlace(GetRankList());
  Save();
  RaiseStateChange();
}

bool IslandActivityRecord::ShouldShowIcon() {
  // A cool-down keeps the entry visible, so it is tested before isEnd and before the daily clear.
  if (isTest || IsCD()) return true;
  if (isEnd) return false;
  if (RaceRules::IsNewDay(todayTiming)) Clear();
  auto row = GetActivityJson();
  return row && row->ShouldShowIcon() && !isEnd;
}

bool IslandActivityRecord::ShouldAutoPop() const {
  return RaceRules::ShouldAutoPop(isStart, isEnd, isAutoPop, iconToday);
}

void IslandActivityRecord::MarkAutoPop() {
  isAutoPop = true;
  iconToday = RaceRules::Today();
  Save();
}

engine::LocalTime IslandActivityRecord::GetCDTime() const { return RaceRules::ReadTime(cdTiming); }

engine::LocalTime IslandActivityRecord::GetEndDateTime() const { return EndOf(isStart, endTiming); }

NpcList IslandActivityRecord::GetRankList() { return RaceRules::RankWithUser(npcs, userLevel); }

void IslandActivityRecord::RemoveNpc() {
  std::erase_if(npcs, [](const auto& n) { return n->isDel; });
  Save();
}

// Here lastRank is the win count already shown. With lastRank 2 and userLevel 3 it becomes 3 and
// each rival is drawn for once, a 1 or 2 removing it; a second call returns false and draws
// nothing.
bool IslandActivityRecord::AdvanceShownLevel(engine::Random& rng) {
  if (lastRank == userLevel) return false;
  lastRank = userLevel;
  Save();
  for (auto& rival : npcs) {
    if (rng.Range(1, 10) <= 2) rival->isDel = true;
  }
  RemoveNpc();
  return true;
}

// The added one is the player, so the divisor is never zero. A pool of 10000 with 2 rivals left
// gives 3333, the remainder being dropped.
int IslandActivityRecord::Share() { return Pool() / static_cast<int>(npcs.size() + 1); }

int IslandActivityRecord::TakeReward() {
  if (!IsRewardDue()) return 0;
  // Has to be read before OnReward, whose Clear empties npcs: afterwards the player would count as
  // the only one left and get the whole pool.
  const int share = Share();
  // Paid and completed together: the run that owes the share is gone the moment it is paid.
  SaveGroup saves;
  OnReward();
  AnalyticsSources::coinGet = "pirate's_treasure";
  AnalyticsSources::propGet = "pirate's_treasure";
  if (RecordMgr* mgr = RecordMgr::Ins()) mgr->resRecords->AddCash(share, true);
  return share;
}

// The cool-down fields, joinTimes and failTimes are left alone, so they outlast the run.
void IslandActivityRecord::Clear() {
  isEnd = false;
  isShowNpcAdd = false;
  isTest = false;
  isStart = false;
  isShowMatch = false;
  isOvkStart = false;
  isAutoPop = false;
  endTiming.clear();
  userLevel = 0;
  lastRank = 0;
  npcs.clear();
  Save();
}

void IslandActivityRecord::CheckLoaded(LoadCheck& check) {
  // userLevel is clamped first because it is the upper limit for lastRank.
  check.Clamp("userLevel", userLevel, 0, kWins);
  check.Clamp("lastRank", lastRank, 0, userLevel);
  int rivals = static_cast<int>(npcs.size());
  check.Clamp("the number of rivals", rivals, 0, kRivals);
  // The clamped count never exceeds the loaded size, so this can only cut rivals off the end and
  // adds no null entries.
  npcs.resize(static_cast<size_t>(rivals));
}

void IslandActivityRecord::MarkMatch() {
  isShowMatch = true;
  Save();
}

}  // namespace larder
