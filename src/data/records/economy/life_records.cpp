#include "data/records/economy/life_records.h"

#include <cmath>

#include "data/config/rows/config_json.h"
#include "data/config/rows/tool_json.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

constexpr int kFallbackRecoverSeconds = 1800;

ConfigJson* Config(std::string_view id) {
  if (auto* query = IDQueryMgr::Ins()) {
    if (auto* row = query->Get<ConfigJson>(id)) return row;
  }
  return ConfigJson::Get(id);
}

ResRecords* Inventory() {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->resRecords.get() : nullptr;
}

TimeRecords* Timers() {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->timeRecords.get() : nullptr;
}

}  // namespace

LARDER_RECORD_IO(LifeRecords)

ToolJson* LifeRecords::GetToolJson() { return ToolJson::Find(LifeId); }
ToolJson* LifeRecords::GetToolJson12() { return ToolJson::Find(LifeExtra); }
ConfigJson* LifeRecords::GetConfigJson() { return Config("conf_04"); }
JsonBase* LifeRecords::GetShopJson() {
  return IDQueryMgr::Ins() ? IDQueryMgr::Ins()->GetJsonData("ShopJson1") : nullptr;
}

void LifeRecords::InitEvents() {
  OnLifeUpdateEvent = std::make_shared<GameObjectEvent<>>();
  CheckLifeTimeRecord();
  if (auto* timers = Timers()) {
    timers->RemoveListener(listener_);
    std::weak_ptr<RecordBase> self = weak_from_this();
    listener_ = timers->AddListener([self](const std::string& id, TimerClipState state) {
      if (auto record = self.lock()) static_cast<LifeRecords&>(*record).OnTimerState(id, state);
    });
  }
}

GameObjectEvent<>& LifeRecords::GetOnLifeUpdateEvent() {
  if (!OnLifeUpdateEvent) OnLifeUpdateEvent = std::make_shared<GameObjectEvent<>>();
  return *OnLifeUpdateEvent;
}

int LifeRecords::GetLifeRecoverTime() {
  auto* row = Config("conf_03");
  const int seconds = row ? row->GetIntVal() : 0;
  if (seconds > 0) return seconds;
  engine::Log::Error("conf_03 gives no positive recovery time; using {} s", kFallbackRecoverSeconds);
  return kFallbackRecoverSeconds;
}

int LifeRecords::GetMaxLifeNum() const {
  auto* row = GetConfigJson();
  int max = row ? row->GetIntVal() : 0;
  bool passBought = false;
  WithPort(DataPorts().pass, [&](PassPort& p) { passBought = p.IsPurchased(); });
  if (passBought) {
    if (auto* extra = GetToolJson12()) max += extra->val;
  }
  return max;
}

int LifeRecords::GetLifeNum() const {
  auto* inventory = Inventory();
  const int held = inventory ? inventory->GetResNum(LifeId) : 0;
  return std::clamp(held, 0, std::max(0, GetMaxLifeNum()));
}

bool LifeRecords::HasLife(int num) const {
  if (IsUnlimitUseTime()) return true;
  auto* inventory = Inventory();
  return inventory && inventory->GetResNum(LifeId) >= num;
}

std::shared_ptr<TimerClip> LifeRecords::GetUnlimitUseTime() const {
  auto* timers = Timers();
  return timers ? timers->GetRecords(LifeId) : nullptr;
}

bool LifeRecords::IsUnlimitUseTime() const {
  auto clip = GetUnlimitUseTime();
  return clip && !clip->IsExpired();
}

void LifeRecords::RemoveUnlimitUseTime() {
  if (auto* timers = Timers()) timers->RemoveRecord(LifeId);
}

std::shared_ptr<TimerClip> LifeRecords::GetRecoverTimeClip() const {
  auto* timers = Timers();
  return timers ? timers->GetRecords(recoverKey) : nullptr;
}

bool LifeRecords::AddLife(int num, bool checkLifeTimeRecord) {
  auto* inventory = Inventory();
  if (!inventory) return false;
  const int before = inventory->GetResNum(LifeId);
  const int after =
      std::clamp(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(before) + num, INT32_MIN, INT32_MAX)), 0,
                 std::max(0, GetMaxLifeNum()));
  const bool written = inventory->SetResNum(LifeId, after, true);
  if (checkLifeTimeRecord) CheckLifeTimeRecord();
  Raise(OnLifeUpdateEvent);
  if (after > before && !AnalyticsSources::propGet.empty()) {
    WithPort(DataPorts().analytics,
             [&](AnalyticsPort& a) { a.PropGet(LifeId, AnalyticsSources::propGet, after - before, before); });
  }
  return written;
}

void LifeRecords::SetupLife(int life) {
  auto* inventory = Inventory();
  auto* timers = Timers();
  if (!inventory || !timers) return;
  inventory->SetResNum(LifeId, life, true);
  if (GetLifeNum() < GetMaxLifeNum() && !timers->HasRecords(recoverKey)) {
    timers->AddRecord(recoverKey, GetLifeRecoverTime());
  }
}

void LifeRecords::CheckMaxLife() {
  auto* inventory = Inventory();
  if (!inventory) return;
  const int max = GetMaxLifeNum();
  if (inventory->GetResNum(LifeId) > max) inventory->SetResNum(LifeId, max, false);
}

void LifeRecords::CheckLifeTimeRecord() {
  auto* timers = Timers();
  if (!timers) return;
  if (GetLifeNum() >= GetMaxLifeNum()) {
    timers->RemoveRecord(recoverKey);
    return;
  }
  const int period = GetLifeRecoverTime();
  auto clip = GetRecoverTimeClip();
  if (!clip) {
    timers->AddRecord(recoverKey, period);
    return;
  }
  if (!clip->IsExpired()) return;
  const engine::LocalTime due = clip->GetFinishDateTime();
  const auto elapsed = static_cast<int64_t>(std::trunc(RecordEnv::Now().seconds - due.seconds));
  const int64_t periods = elapsed / period;
  if (periods >= 1) {
    // The lives of the whole periods are granted here; the timer moves to the next life already earned, which
    // stays due, so the expiry handling grants that one. The lives reach the file before the moved timer does,
    // and the timer's file is left as it was when they could not be written: a restart then grants them again
    // from the old timer instead of losing them. (A kill between the two writes may grant them twice.)
    // It runs the period that ends at that life, so it never ends before it starts.
    clip->SetDateTime(due.AddSeconds(static_cast<double>((periods - 1) * period)));
    clip->ReGenTime(period);
    clip->ResetStatus();
    if (AddLife(static_cast<int>(std::min<int64_t>(periods, INT32_MAX)), false)) timers->Save();
  } else {
    // Less than a period since the life came due: the timer stays expired so that the expiry handling grants it.
    clip->ResetStatus();
  }
}

void LifeRecords::OnTimerState(const std::string& id, TimerClipState state) {
  if (!CommonExtensions::Is(id, recoverKey) || state != TimerClipState::Finish) return;
  auto* timers = Timers();
  auto clip = GetRecoverTimeClip();
  if (!timers || !clip) return;
  // This expiry's life is granted now: the timer first moves on by one period, so the re-check that follows sees
  // only the lives that are due after it. As at load, the lives reach the file before the moved timer does.
  clip->ReGenTime(GetLifeRecoverTime());
  timers->CallEvent(clip, TimerClipState::Working);
  clip->ResetStatus();
  if (!AddLife(1, false)) return;
  timers->Save();
  CheckLifeTimeRecord();
}

void LifeRecords::UpdateLifeTime() {
  auto* timers = Timers();
  if (!timers) return;
  if (auto clip = GetRecoverTimeClip(); clip && clip->IsExpired()) {
    // The timer moves (or goes, with the lives full) on file only once the life has been written.
    const bool fills = GetLifeNum() + 1 >= GetMaxLifeNum();
    if (!fills) {
      clip->ReGenTime(GetLifeRecoverTime());
      timers->CallEvent(clip, TimerClipState::Working);
    }
    if (AddLife(1, false)) {
      if (fills) {
        timers->RemoveRecord(recoverKey);
      } else {
        timers->Save();
      }
    }
  }
  if (auto unlimited = GetUnlimitUseTime(); unlimited && unlimited->IsExpired()) {
    timers->RemoveRecord(LifeId);
    Raise(OnLifeUpdateEvent);
  }
}

bool LifeRecords::SpendLife(int num) {
  WithPort(DataPorts().levelEvents, [](LevelEventsPort& l) { l.RaiseLostLife(); });
  if (IsUnlimitUseTime()) {
    Raise(OnLifeUpdateEvent);
    WithPort(DataPorts().levelEvents, [](LevelEventsPort& l) { l.ResetRevive(); });
    return false;
  }
  CheckMaxLife();
  auto* inventory = Inventory();
  if (!inventory || !inventory->SpendRes(LifeId, num, nullptr, nullptr)) return false;
  CheckLifeTimeRecord();
  Raise(OnLifeUpdateEvent);
  Save();
  WithPort(DataPorts().levelEvents, [](LevelEventsPort& l) { l.ResetRevive(); });
  WithPort(DataPorts().conversion, [](ConversionPort& c) { c.OnGameFail(); });
  return true;
}

void LifeRecords::ClearLife() {
  auto* inventory = Inventory();
  auto* timers = Timers();
  if (!inventory || !timers) return;
  inventory->SetResNum(LifeId, 0, true);
  if (!timers->HasRecords(recoverKey)) timers->AddRecord(recoverKey, GetLifeRecoverTime());
  Raise(OnLifeUpdateEvent);
}

}  // namespace larder
