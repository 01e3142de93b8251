/*
 * Runs a two-step collecting race in which the player and rivals fill up to a step's item count.
 * SetUpStep fills the field and starts the clock; collected groups and passing time then move the
 * racers until IsComplete holds. SettleStep ranks them, pays the place and either opens step 2
 * with the best rivals or ends the race. The saved step records hold the progress, while rows
 * parsed from the schedule supply the goals and the rivals' behaviour and are linked again when
 * needed.
 */
#include "data/records/liveops/speed_racing_record.h"

#include <cmath>

#include "data/config/rows/tol_pack_json.h"
#include "data/config/tables/table_text.h"
#include "data/ports.h"
#include "data/records/liveops/race_rules.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/stable_sort.h"
#include "framework/extensions/list_extensions.h"

namespace larder {
namespace {

constexpr int kBagSize = 100;

// Fallback behaviour for a schedule row without data2. From row 1 to 4 the chance to follow a
// collected group rises while the gain over time falls. The rows are built once and shared, so
// their draw bags last as long as the process.
const std::vector<std::shared_ptr<NpcConfigJson>>& DefaultNpcConfigs() {
  static const std::vector<std::shared_ptr<NpcConfigJson>> rows = [] {
    std::vector<std::shared_ptr<NpcConfigJson>> made;
    for (auto [nid, pre, lo, hi] :
         {std::tuple{1, 0.5f, 15, 25}, {2, 0.6f, 10, 20}, {3, 0.7f, 5, 15}, {4, 0.8f, 0, 10}}) {
      auto row = std::make_shared<NpcConfigJson>();
      row->nid = nid;
      row->valuePre = pre;
      row->time = 1;
      row->timeValMin = lo;
      row->timeValMax = hi;
      made.push_back(row);
    }
    return made;
  }();
  return rows;
}

template <class T>
std::vector<std::shared_ptr<T>> ParseArray(std::string_view table, const std::string& text) {
  std::string error;
  auto rows = ParserJsonObjectArray<T>(table, text, error);
  if (!rows) {
    // A broken table is logged and becomes an empty list, so callers loop over nothing instead of
    // handling a failure.
    engine::Log::Error("{}", error);
    return {};
  }
  return *rows;
}

// Copies sorted by progress, the stored order kept among equals (the player, stored first, wins ties).
std::shared_ptr<NpcConfigJson> Attach(Npc& rival, SpeedRacingRecord& record) {
  // The row is looked up once and then kept on the rival. When no row has the rival's nid, nothing
  // is attached and the next call looks again.
  if (rival.HasUserObject()) return rival.GetUserObject<NpcConfigJson>();
  auto row = record.NpcConfigOf(rival.nid);
  rival.SetUserObject(row);
  return row;
}

void Behavior(std::string_view behavior) { RaceRules::SendBehavior("racing", behavior); }

}  // namespace

LARDER_RECORD_IO(SpeedRacingRecord)

bool NpcConfigJson::RandomValue(engine::Random& rng) {
  // Chances are drawn from a shuffled bag without replacement, which evens out streaks. The bag
  // belongs to the row, so rivals with the same nid draw from the same one.
  if (randomList.empty()) {
    const int trues = static_cast<int>(valuePre * 100.0f);
    for (int i = 0; i < kBagSize; ++i) randomList.push_back(i <= trues);
    ListExtensions::Shuffle(randomList, rng, 2);
  }
  const bool drawn = randomList.back();
  randomList.pop_back();
  return drawn;
}

int NpcConfigJson::GetValue(Npc& npc, engine::Random& rng) const {
  // GetTimeSpan stamps an empty time, so the first call after a start returns 0 and only sets the
  // clock going.
  const double elapsed = npc.GetTimeSpan();
  const double interval = std::max(1, time) * 60.0;
  if (elapsed < interval) return 0;
  // One draw is multiplied by the whole intervals passed: with time 1, 130 seconds make 2
  // intervals, and a draw of 20 gives 40. The stamp is not moved here; the caller does that
  // through AddTimeStarNew when the result is above 0.
  return rng.Range(timeValMin, timeValMax) * static_cast<int>(elapsed / interval);
}

void SpeedRacingStepRecord::Start(NpcList racers, engine::LocalTime endTime, SpeedRacingRecord& record,
                                  engine::Random& rng) {
  npcs = std::move(racers);
  isStart = true;
  endDateTime = endTime.Format();
  // A copy of the rows, drawn without replacement so that new rivals get different behaviours
  // until the rows run out and the deck is refilled. Rivals carried over from the previous step
  // keep the nid they have.
  std::vector<std::shared_ptr<NpcConfigJson>> deck;
  for (auto& racer : npcs) {
    if (!racer->isUser && racer->nid == 0) {
      if (deck.empty()) deck = record.GetNpcConfigJsons();
      if (!deck.empty()) racer->nid = ListExtensions::RandomAndRemove(deck, rng)->nid;
    }
    // Carried rivals still hold their old score and stamp; clearing both makes the whole field
    // start level and their clocks start anew.
    racer->userStar = 0;
    racer->endTiming.clear();
  }
}

void SpeedRacingStepRecord::AddValue(int addValue, SpeedRacingRecord& record, engine::Random& rng) {
  const int finish = ItemCount();
  for (auto& racer : npcs) {
    if (racer->isUser) {
      racer->AddUserStar(addValue, finish);
      // The player's score is also kept in `count`, from which SettleStep restores it before
      // ranking.
      count = racer->userStar;
    } else if (racer->userStar < finish) {
      auto row = Attach(*racer, record);
      if (row && row->RandomValue(rng)) racer->AddUserStar(addValue, finish);
    } else {
      // A rival already at the finish moves with every counted group and without a cap, so it can
      // stand above the item count.
      racer->AddUserStar(addValue);
    }
  }
}

void SpeedRacingStepRecord::UpdateTimeValue(SpeedRacingRecord& record, engine::Random& rng) {
  // A complete step waits for its settlement as it was shown: the time that passes moves nobody.
  if (npcs.empty() || IsComplete()) return;
  const int finish = ItemCount();
  for (auto& racer : npcs) {
    if (racer->isUser) continue;
    auto row = Attach(*racer, record);
    if (!row) {
      engine::Log::Error("----");
      continue;
    }
    const int v = row->GetValue(*racer, rng);
    // The stamp moves only with a gain: after a draw of 0 the time keeps adding up for the next
    // call. A rival past the finish gets 10 more, so a gain of 20 becomes 30.
    if (v > 0) racer->AddTimeStarNew(racer->userStar < finish ? v : v + 10);
  }
  // Saved even when nobody gained, as GetValue may have stamped an empty time.
  record.Save();
}

bool SpeedRacingStepRecord::IsComplete() const {
  if (npcs.empty() || !stepJson) return false;
  int score = 0;
  for (const auto& racer : npcs) {
    // The player weighs 3 and a rival 1, so the step is over when the player finishes or when
    // three rivals do; two rivals make 2 and the race goes on.
    if (racer->userStar >= stepJson->itemCount) score += racer->isUser ? 3 : 1;
  }
  return score > 2;
}

NpcList SpeedRacingStepRecord::ByProgress(const NpcList& racers) {
  // Only the list is copied: the stored order stays as it is, while ranks written through the
  // sorted list reach the stored racers.
  NpcList sorted = racers;
  engine::StableSort(sorted, [](const auto& a, const auto& b) { return a->userStar > b->userStar; });
  return sorted;
}

void SpeedRacingStepRecord::UpdateRank() {
  NpcList sorted = ByProgress(npcs);
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->rank = static_cast<int>(i) + 1;
}

std::shared_ptr<SpeedRacingRecord> SpeedRacingRecord::GetIns() { return RecordMgr::GetLazyRecord<SpeedRacingRecord>(); }

engine::LocalTime SpeedRacingRecord::GetCDTime() const {
  auto row = GetActivityJson();
  return row ? row->GetCDDateTime() : RecordEnv::Now();
}

void SpeedRacingRecord::OnStartActivity() { Behavior("racing_start"); }

void SpeedRacingRecord::MarkEnd() {
  currentTaskId = 0;
  // A step that a caller still holds stays alive through its own pointer; SettleStep relies on
  // this.
  _stepRecords.clear();
  ClearTask();
  ActivityCDRecord::MarkEnd();
}

void SpeedRacingRecord::OnClear() {
  currentTaskId = 0;
  _stepRecords.clear();
  ClearTask();
}

HomeOffer SpeedRacingRecord::OnHomeStart(int level, engine::Random& rng) {
  CheckUnlock(level);
  // The checks can end or reset the race, so the collect task and the offer are worked out only
  // after them.
  CheckEnd();
  CheckActivityTimePeriod();
  UpdateTask();
  return Refresh(true, rng);
}

HomeOffer SpeedRacingRecord::Refresh(bool homeStart, engine::Random& rng) {
  HomeOffer offer;
  if (!IsUnlock() || IsCoolingDown()) {
    offer.showEntry = false;
    return offer;
  }
  // Here showEntry stays unset, which leaves the entry as it is instead of hiding it.
  if (!IsActive() && !IsOpen()) return offer;
  offer.showEntry = true;
  // Rivals catch up before the completion test, so a step that they finished while the player was
  // away is offered for settlement at once.
  UpdateNpcTimeValue(rng);
  if (ShouldAutoPopDialog()) {
    offer.startPopUp = homeStart;
    return offer;
  }
  offer.resultPopUp = homeStart && IsAllComplete();
  return offer;
}

const std::vector<std::shared_ptr<SpeedRacingStepJson>>& SpeedRacingRecord::GetSpeedRacingStepJsons() const {
  auto row = GetActivityJson();
  // The parsed steps are kept until the schedule row changes; an empty result is parsed again on
  // each call. The returned reference is good only until the next parse.
  if (row != stepsRow_ || _speedRacingStepJsons.empty()) {
    stepsRow_ = row;
    _speedRacingStepJsons = row ? ParseArray<SpeedRacingStepJson>(SpeedRacingStepJson::kTable, row->data1)
                                : std::vector<std::shared_ptr<SpeedRacingStepJson>>{};
  }
  return _speedRacingStepJsons;
}

std::shared_ptr<SpeedRacingStepJson> SpeedRacingRecord::GetSpeedRacingStepJson(int sid) const {
  for (const auto& step : GetSpeedRacingStepJsons()) {
    if (step->sid == sid) return step;
  }
  return nullptr;
}

std::shared_ptr<SpeedRacingStepRecord> SpeedRacingRecord::GetSpeedRacingStepRecord(int sid) {
  auto stepJson = GetSpeedRacingStepJson(sid);
  for (auto& step : _stepRecords) {
    if (step->sid == sid) {
      // The link is renewed on every lookup, so the record follows the current schedule; it is
      // null when the schedule has no such step.
      step->stepJson = stepJson;
      return step;
    }
  }
  // Asking for an unknown step creates and saves it, so this lookup can write, and so can
  // CurrentStep.
  auto step = std::make_shared<SpeedRacingStepRecord>();
  step->sid = sid;
  step->stepJson = stepJson;
  _stepRecords.push_back(step);
  Save();
  return step;
}

std::shared_ptr<SpeedRacingStepRecord> SpeedRacingRecord::CurrentStep() {
  return IsCurrentStep() ? GetSpeedRacingStepRecord(currentTaskId) : nullptr;
}

const std::vector<std::shared_ptr<NpcConfigJson>>& SpeedRacingRecord::GetNpcConfigJsons() const {
  // The rows, and so their draw bags, live as long as the table row they were read from.
  auto row = GetActivityJson();
  if (row != npcRow_) {
    npcRow_ = row;
    // The defaults stand in only for an empty data2. Text that fails to parse gives an empty list,
    // and new rivals then keep nid 0 and have no behaviour.
    _npcConfigJsons =
        row && !row->data2.empty() ? ParseArray<NpcConfigJson>(NpcConfigJson::kTable, row->data2) : DefaultNpcConfigs();
  }
  return _npcConfigJsons;
}

std::shared_ptr<NpcConfigJson> SpeedRacingRecord::NpcConfigOf(int nid) const {
  for (const auto& row : GetNpcConfigJsons()) {
    if (row->nid == nid) return row;
  }
  return nullptr;
}

int64_t SpeedRacingRecord::StripPriority() const {
  auto row = GetActivityJson();
  if (!row || !IsUnlock() || !IsOpen() || isEnd || IsCoolingDown()) return 0;
  // A period opened this very second still asks to be shown.
  return std::max<int64_t>(1, row->GetOpenStartTime());
}

void SpeedRacingRecord::BeginRace() {
  // The wipe comes before the id is set. The clock is not started here; SetUpStep does that
  // through MarkStartActivity.
  Clear();
  currentTaskId = 1;
  Save();
}

void SpeedRacingRecord::StartActivity(int sid, bool clear) {
  // Tasks and old state go first, since the id, flag and end time set below must outlast the wipe.
  if (clear) {
    ClearTask();
    Clear();
  }
  currentTaskId = sid;
  isStart = true;
  auto step = GetSpeedRacingStepJson(sid);
  // The step's time is in minutes, so 30 becomes 1800 seconds. Without a row for the step the end
  // is the present moment.
  endDateTime = RecordEnv::Now().AddSeconds(step ? step->time * 60.0 : 0).Format();
  ClearCD();
  UpdateTask();
  if (clear) Save();
  RaiseStateChange();
}

void SpeedRacingRecord::MarkStartActivity(const SpeedRacingStepJson& stepJson) {
  // Tested before isStart is set, so the event is sent once per race: step 2 was already started
  // by StartActivity and does not send it again.
  if (!isStart) Behavior("racing_start");
  ClearTask();
  isStart = true;
  currentTaskId = stepJson.sid;
  endDateTime = RecordEnv::Now().AddSeconds(stepJson.time * 60.0).Format();
  ClearCD();
  UpdateTask();
  RaiseStateChange();
}

void SpeedRacingRecord::ClearTask() {
  // Tasks of all steps are removed, not just the current one, so nothing is left from an earlier
  // step.
  for (const auto& step : GetSpeedRacingStepJsons()) {
    WithPort(DataPorts().collectTasks, [&](CollectTaskPort& p) { p.RemoveTask(step->itemId); });
  }
}

void SpeedRacingRecord::UpdateTask() {
  if (!IsCurrentStep()) return;
  auto step = GetSpeedRacingStepJson(currentTaskId);
  if (!step) return;
  WithPort(DataPorts().collectTasks, [&](CollectTaskPort& p) {
    // The check makes repeated calls harmless, as both home start and step start come through
    // here.
    if (!p.HasTask(step->itemId)) p.AddCollectTask(step->itemId);
  });
}

void SpeedRacingRecord::UpdateNpcTimeValue(engine::Random& rng) {
  for (auto& step : _stepRecords) {
    // IsComplete is false without the step row, so the link must be in place before the test
    // below, or a finished step would keep growing.
    if (!step->stepJson) step->stepJson = GetSpeedRacingStepJson(step->sid);
    if (!step->IsComplete()) step->UpdateTimeValue(*this, rng);
  }
}

bool SpeedRacingRecord::IsAllComplete() {
  auto step = CurrentStep();
  // Looks at the current step only; earlier steps play no part.
  return step && step->IsComplete();
}

void SpeedRacingRecord::SetUpStep(int sid, NpcList carried, engine::Random& rng, std::span<const std::string> avatars) {
  auto stepJson = GetSpeedRacingStepJson(sid);
  if (!stepJson) return;
  auto step = GetSpeedRacingStepRecord(sid);
  // A step is set up once: a repeated call leaves the running field and its end time untouched.
  if (step->isStart) return;
  NpcList racers;
  auto user = std::make_shared<Npc>();
  user->isUser = true;
  // The player goes in first because ranking keeps the stored order among equal scores, so the
  // player wins ties.
  racers.push_back(user);
  for (auto& rival : carried) {
    if (static_cast<int>(racers.size()) < kRacers) racers.push_back(std::move(rival));
  }
  while (static_cast<int>(racers.size()) < kRacers) racers.push_back(Npc::CreateRandomNpc(rng, avatars));
  // Rivals are marked as waiting until a view lets them appear. The mark is not saved.
  for (auto& racer : racers) racer->SetWaiting(!racer->isUser);
  MarkStartActivity(*stepJson);
  step->Start(std::move(racers), RecordEnv::Now().AddSeconds(stepJson->time * 60.0), *this, rng);
  Save();
}

bool SpeedRacingRecord::CountCollectedGroup(std::vector<bool>& bag, engine::Random& rng) {
  if (!IsActive() || !IsCurrentStep()) return false;
  auto step = CurrentStep();
  if (!step || !step->stepJson) return false;
  // A complete step stands as its settlement shows it until that is taken: a later group moves nobody, so the
  // place shown is the place paid, however often the settlement is left and shown again.
  if (step->IsComplete()) return false;
  if (bag.empty()) {
    // With a gp of 0.25 the bag holds 25 true draws and 75 false ones. The cap keeps the fill
    // inside the bag when gp is above 1.
    const int trues = std::min(kBagSize, static_cast<int>(step->stepJson->gp * 100.0f));
    bag.assign(static_cast<size_t>(kBagSize), false);
    std::fill(bag.begin(), bag.begin() + trues, true);
    ListExtensions::Shuffle(bag, rng, 2);
  }
  // A false draw uses up its place too. The bag belongs to the caller and must be kept between
  // calls for the share to come out right.
  const bool counts = bag.back();
  bag.pop_back();
  if (!counts) return false;
  step->AddValue(1, *this, rng);
  // Saved at once: a piece is progress the player has seen.
  Save();
  return true;
}

SpeedRacingRecord::Settlement SpeedRacingRecord::SettleStep() {
  Settlement result;
  // The id is taken now because MarkEnd and StartActivity change currentTaskId, while the choice
  // of branch and the event below need the step being settled.
  const int sid = currentTaskId;
  auto step = CurrentStep();
  if (!IsActive() || !step || !step->IsComplete()) return result;
  const int finish = step->ItemCount();
  for (auto& racer : step->npcs) {
    if (racer->isUser) racer->userStar = step->count;
    // Scores above the finish are cut down to it before ranking. With a finish of 30, a player at
    // 30 and a rival at 45 both count 30, and the stored order puts the player first.
    racer->GetUserStar(finish);
  }
  step->UpdateRank();
  for (const auto& racer : step->npcs) {
    if (racer->isUser) result.place = racer->rank;
  }
  // Outside the first three places, or without a player entry, the race ends here with no reward
  // and no second step.
  if (result.place > 3 || result.place < 1) {
    MarkEnd();
    result.ended = true;
    return result;
  }
  if (step->stepJson && static_cast<size_t>(result.place) <= step->stepJson->rewards.size()) {
    result.rewards = RaceRules::PackRewards(
        TolPackJson::GetTolPackJson(step->stepJson->rewards[static_cast<size_t>(result.place - 1)]));
  }
  if (result.rewards.empty())
    engine::Log::Error("SpeedRacingRecord: step {} has no pack for place {}", sid, result.place);
  // The step moves on together with its grant: a reward pop-up closed by quitting, or a kill, cannot pay it again.
  SaveGroup saves;
  NpcList carried;
  // Step 2 is the last one. After any other step, the rivals among the first three go on: a player
  // in first place takes two along, and SetUpStep fills the remaining places with new ones.
  if (sid == 2) {
    MarkEnd();
    result.ended = true;
  } else {
    NpcList sorted = SpeedRacingStepRecord::ByProgress(step->npcs);
    for (size_t i = 0; i < sorted.size() && i < 3; ++i) {
      if (sorted[i]->isUser) continue;
      sorted[i]->pba = true;
      carried.push_back(sorted[i]);
    }
    // This wipes the step records, but the carried rivals survive through their shared pointers.
    StartActivity(2, true);
  }
  lastNpc = std::move(carried);
  RaceRules::Grant(result.rewards, "racing");
  Behavior(sid == 2 ? "racing_complete_02" : "racing_complete_01");
  return result;
}

void SpeedRacingStepRecord::AddNpcValue(int value) {
  for (auto& racer : npcs) {
    if (!racer->isUser) racer->AddUserStar(value);
  }
}

void SpeedRacingRecord::TestFillTask() {
  if (!IsCurrentStep()) return;
  // Every rival gains the full item count while the player stays put, so a field with at least
  // three rivals completes the step without the player.
  if (auto step = CurrentStep()) step->AddNpcValue(step->ItemCount());
}

void SpeedRacingRecord::CheckLoaded(LoadCheck& check) {
  // 0 before the race, else one of its two steps.
  check.Clamp("currentTaskId", currentTaskId, 0, 2);
  for (const auto& stepRecord : _stepRecords) {
    // Null entries in the loaded lists are skipped, so they cannot stop the other checks.
    if (!stepRecord) continue;
    check.AtLeastZero("the count of step " + std::to_string(stepRecord->sid), stepRecord->count);
    for (const auto& npc : stepRecord->npcs) {
      if (npc) check.AtLeastZero("the count of " + npc->userName, npc->userStar);
    }
  }
}

}  // namespace larder
