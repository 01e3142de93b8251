#include "data/records/record_mgr.h"

#include "data/config/key_words.h"
#include "data/ports.h"
#include "data/records/names/player_names.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/scenes/main_load_scene_logic.h"

namespace larder {
namespace {

// The main records in their binding load order, each with its post-load steps.
struct Step {
  int step;
  std::function<void(RecordMgr&)> run;
};

std::vector<Step> OwnSteps() {
  return {
      {1,
       [](RecordMgr& m) {
         m.timeRecords = LoadRecord<TimeRecords>();
         m.timeRecords->InitEvent();
         m.timeRecords->UpdateCaches();
       }},
      {2,
       [](RecordMgr& m) {
         m.purchaseRecords = LoadRecord<PurchaseRecords>();
         m.purchaseRecords->InitEvents();
       }},
      {3,
       [](RecordMgr& m) {
         m.resRecords = LoadRecord<ResRecords>();
         m.resRecords->InitEvents();
         m.resRecords->UpdateCaches();
       }},
      {4,
       [](RecordMgr& m) {
         m.passRecords = LoadRecord<PassRecords>();
         m.passRecords->InitEvents();
       }},
      {5,
       [](RecordMgr& m) {
         m.lifeRecords = LoadRecord<LifeRecords>();
         m.lifeRecords->InitEvents();
       }},
      {6,
       [](RecordMgr& m) {
         m.collectRecords = LoadRecord<CollectRecords>();
         m.collectRecords->InitEvents();
       }},
      {7,
       [](RecordMgr& m) {
         m.starRecords = LoadRecord<StarRecords>();
         m.starRecords->InitEvents();
       }},
      {8,
       [](RecordMgr& m) {
         m.starRankRecords = LoadRecord<StarRankRecords>();
         m.starRankRecords->InitEvents();
       }},
      {9,
       [](RecordMgr& m) {
         m.victoryRecords = LoadRecord<VictoryRecords>();
         m.victoryRecords->InitEvents();
       }},
      {10,
       [](RecordMgr& m) {
         m.addupRecords = LoadRecord<AddUpRecords>();
         m.addupRecords->InitEvents();
       }},
      {11,
       [](RecordMgr& m) {
         m.levelRecords = LoadRecord<LevelRecords>();
         m.levelRecords->InitEvents();
       }},
      {12,
       [](RecordMgr& m) {
         m.unlockRecords = LoadRecord<UnlockRecords>();
         m.unlockRecords->UpdateCaches();
       }},
      {13, [](RecordMgr& m) { m.signRecords = LoadRecord<SignRecords>(); }},
      {14,
       [](RecordMgr& m) {
         m.onLineRecords = LoadRecord<OnLineRecords>();
         m.onLineRecords->InitEvents();
         m.onLineRecords->UpdateCaches();
       }},
      {15,
       [](RecordMgr& m) {
         m.dailyCountRecords = LoadRecord<DailyCountRecords>();
         m.dailyCountRecords->InitEvent();
         m.dailyCountRecords->UpdateCaches();
       }},
      {16,
       [](RecordMgr& m) {
         m.keyValueRecords = LoadRecord<KeyValueRecords>();
         m.keyValueRecords->UpdateCashes();
       }},
      {17, [](RecordMgr& m) { m.winRecord = LoadRecord<WinRecord>(); }},
      {18, [](RecordMgr& m) { m.weekRank = LoadRecord<WeekRankRecords>(); }},
      {19, [](RecordMgr& m) { m.lightningChallenge = LoadRecord<LightningChallengeRecords>(); }},
      {20, [](RecordMgr& m) { m.kingTreasureRecords = LoadRecord<KingTreasureRecords>(); }},
      {21, [](RecordMgr& m) { m.starExchangeRecords = LoadRecord<StarExchangeRecords>(); }},
      {22, [](RecordMgr& m) { m.starRichListRecord = LoadRecord<StarRichListRecord>(); }},
      {23, [](RecordMgr& m) { m.islandRecord = LoadRecord<IslandActivityRecord>(); }},
      {24, [](RecordMgr& m) { m.piggyBankRecord = LoadRecord<PiggyBankRecord>(); }},
      {25, [](RecordMgr& m) { m.treasureHunterRecord = LoadRecord<TreasureHunterRecord>(); }},
      {26,
       [](RecordMgr& m) {
         m.themeEleRecord = LoadRecord<ThemeEleRecord>();
         m.themeEleRecord->UpdateCashes();
         m.themeEleRecord->InitEvents();
         m.themeEleRecord->InitNum();
       }},
  };
}

}  // namespace

const std::vector<int> RecordMgr::typeName = {1, 2, 3, 4, 5, 6};

std::vector<RecordMgr::Slot>& RecordMgr::Slots() {
  static std::vector<Slot> slots;
  return slots;
}

std::map<std::string, std::shared_ptr<RecordBase>>& RecordMgr::LazyRecords() {
  static std::map<std::string, std::shared_ptr<RecordBase>> records;
  return records;
}

void RecordMgr::RegisterRecord(Slot slot) {
  RegisterRecordName(slot.name);
  Slots().push_back(std::move(slot));
}

void RecordMgr::ClearRegistrations() {
  Slots().clear();
  LazyRecords().clear();
}

RecordMgr::RecordMgr(RecordMgrSettings settings)
    : startCash(settings.startCash), store_(std::move(settings.saveFolder)) {
  // Every field holds a record from the start, so nothing reached during the load meets an empty one.
  timeRecords = std::make_shared<TimeRecords>();
  purchaseRecords = std::make_shared<PurchaseRecords>();
  resRecords = std::make_shared<ResRecords>();
  lifeRecords = std::make_shared<LifeRecords>();
  starRecords = std::make_shared<StarRecords>();
  starRankRecords = std::make_shared<StarRankRecords>();
  addupRecords = std::make_shared<AddUpRecords>();
  levelRecords = std::make_shared<LevelRecords>();
  unlockRecords = std::make_shared<UnlockRecords>();
  signRecords = std::make_shared<SignRecords>();
  onLineRecords = std::make_shared<OnLineRecords>();
  dailyCountRecords = std::make_shared<DailyCountRecords>();
  keyValueRecords = std::make_shared<KeyValueRecords>();
  themeEleRecord = std::make_shared<ThemeEleRecord>();
  weekRank = std::make_shared<WeekRankRecords>();
  lightningChallenge = std::make_shared<LightningChallengeRecords>();
  starRichListRecord = std::make_shared<StarRichListRecord>();
  islandRecord = std::make_shared<IslandActivityRecord>();
  treasureHunterRecord = std::make_shared<TreasureHunterRecord>();
  passRecords = std::make_shared<PassRecords>();
  collectRecords = std::make_shared<CollectRecords>();
  victoryRecords = std::make_shared<VictoryRecords>();
  winRecord = std::make_shared<WinRecord>();
  kingTreasureRecords = std::make_shared<KingTreasureRecords>();
  starExchangeRecords = std::make_shared<StarExchangeRecords>();
  piggyBankRecord = std::make_shared<PiggyBankRecord>();
}

void RecordMgr::OnCreate() {
  // A second manager goes before it loads anything: the live records are never loaded twice.
  if (!ClaimIns(*this, SingletonRule::DestroyNewcomer)) return;
  active_ = true;
  RecordEnv::Bind(&store_, &GetWorld().Clock());
  Load();
  MendLostPreferences();
}

void RecordMgr::MendLostPreferences() {
  // The preferences file may have been lost or damaged (it is then kept aside and starts empty) while the saves
  // show a player who has won levels: such a player is not new, and the loading scene, which asks the preference
  // next, must send them home rather than down the first launch's road. A preference that is there is left as
  // it says.
  auto& prefs = GetWorld().Preferences();
  const std::string key(MainLoadSceneLogic::FirstTimeKey);
  if (!levelRecords || levelRecords->levelidx <= 0 || prefs.HasKey(key)) return;
  engine::Log::Warning(
      "The preferences do not say whether a level was won, yet LevelRecords stands at level {}; "
      "{} set again",
      levelRecords->levelidx + 1, key);
  preferencesLost_ = true;
  MainLoadSceneLogic::SavePassFirstLevel(prefs);
}

void RecordMgr::OnDestroy() {
  if (Ins() != this) return;
  ReleaseIns(*this);
  RecordEnv::Unbind();
}

void RecordMgr::Load() {
  // A change that was whole on disk when the game was stopped is put in place before anything reads the files.
  store_.FinishGroup();
  for (const char* name :
       {"TimeRecords",         "PurchaseRecords",      "ResRecords",           "LifeRecords",
        "StarRecords",         "StarRankRecords",      "AddUpRecords",         "LevelRecords",
        "UnlockRecords",       "SignRecords",          "OnLineRecords",        "DailyCountRecords",
        "KeyValueRecords",     "ThemeEleRecord",       "WeekRankRecords",      "LightningChallengeRecords",
        "StarRichListRecord",  "IslandActivityRecord", "TreasureHunterRecord", "SpeedRacingRecord",
        "PassRecords",         "CollectRecords",       "VictoryRecords",       "WinRecord",
        "KingTreasureRecords", "StarExchangeRecords",  "PiggyBankRecord",      "DailyTasksRecord",
        "FlowerPassRecord",    "FlowerHouseRecord",    "FlowerGuideRecord"}) {
    RegisterRecordName(name);
  }
  std::vector<Step> steps = OwnSteps();
  for (const auto& slot : Slots()) {
    steps.push_back({slot.loadStep, [&slot](RecordMgr& m) {
                       auto record = slot.load ? slot.load() : nullptr;
                       if (!record) return;
                       m.registered_[slot.name] = record;
                       if (slot.postLoad) slot.postLoad(*record);
                     }});
  }
  engine::StableSort(steps, [](const Step& a, const Step& b) { return a.step < b.step; });
  for (const auto& step : steps) step.run(*this);
}

void RecordMgr::OnStart() {
  if (active_) FirstStart();
}

void RecordMgr::FirstStart() {
  // A flag file that exists but cannot be read still says that a first start happened.
  auto& prefs = GetWorld().Preferences();
  const std::string timeKey(FirstStartKeyTime);
  // The first-start moment is kept in the save folder too, beside the flag: the preferences may be lost while the
  // saves stand, and the offers timed from it (the newcomer's pack) must not open again.
  auto kept = store_.Load(FirstStartKeyTime);
  const auto keep = [&](const std::string& moment) { store_.Write(FirstStartKeyTime, "\"" + moment + "\""); };
  if (store_.ReadBool(FirstStartKey, false, true)) {
    if (!prefs.HasKey(timeKey)) {
      std::string moment;
      const bool usable = kept.status == SaveStore::Status::Value && kept.doc.Root().IsString() &&
                          CommonExtensions::ToDateTime(kept.doc.Root().String(), RecordEnv::Clock());
      if (usable) {
        moment = std::string(kept.doc.Root().String());
        engine::Log::Warning("The preferences hold no first-start moment; taken from the saves: {}", moment);
      } else {
        // Missing everywhere, it would read as "now" at every start and the newcomer's pack would never end: it is
        // set to now once, so such a player gets at most one more window.
        moment = CommonExtensions::ToYYMMDDHHMMSS(RecordEnv::Now());
        engine::Log::Warning("The preferences hold no first-start moment though the game has started before; set to {}",
                             moment);
      }
      prefs.SetString(timeKey, moment);
      prefs.Save();
    }
    // A save folder from before it was kept there gets it now.
    if (kept.status != SaveStore::Status::Value) keep(prefs.GetString(timeKey));
    return;
  }
  const std::string now = CommonExtensions::ToYYMMDDHHMMSS(RecordEnv::Now());
  prefs.SetString(timeKey, now);
  // Flushed at once: a first-start time that never reaches the disk would read as "now" for ever.
  prefs.Save();
  keep(now);
  store_.WriteBool(FirstStartKey, true);
  resRecords->AddCash(startCash, false);
  isFirstStart_ = true;
  lifeRecords->SetupLife(4);
}

void RecordMgr::RetrySaves() {
  store_.RetryUnsaved();
  auto& prefs = GetWorld().Preferences();
  if (prefs.Dirty() && engine::SaveHealth::Failing()) prefs.Save();
}

void RecordMgr::OnUpdate() {
  if (!active_) return;
  // What a full disk refused is written again every few seconds and at each scene change, so that the files
  // catch up by themselves once there is room.
  retryDelay_ += GetWorld().Time().UnscaledDeltaTime();
  const std::string& scene = GetWorld().ActiveSceneName();
  if (retryDelay_ >= kRetrySeconds || scene != retryScene_) {
    retryDelay_ = 0;
    retryScene_ = scene;
    if (store_.HasUnsaved() || engine::SaveHealth::Failing()) RetrySaves();
  }
  if (!timeRecords) return;
  // Real time: a paused game clock (a tutorial) must not stop lives and timed items.
  timeRecordsDelay_ += GetWorld().Time().UnscaledDeltaTime();
  if (timeRecordsDelay_ >= 1.0f) {
    timeRecordsDelay_ = 0;
    timeRecords->UpdateRecords(false);
  }
}

void RecordMgr::Clear() {
  struct Entry {
    int step;
    std::function<void()> clear;
  };
  std::vector<Entry> order;
  int step = 0;
  for (RecordBase* record : std::initializer_list<RecordBase*>{
           resRecords.get(), lifeRecords.get(), starRecords.get(), starRankRecords.get(), addupRecords.get(),
           levelRecords.get(), unlockRecords.get(), timeRecords.get(), purchaseRecords.get(), signRecords.get(),
           onLineRecords.get(), dailyCountRecords.get(), keyValueRecords.get()}) {
    order.push_back({step += 10, [record] { record->Clear(); }});
  }
  // The races after the main records, in the order the other folders' activities interleave with them.
  for (auto [at, record] : std::initializer_list<std::pair<int, RecordBase*>>{{180, weekRank.get()},
                                                                              {190, lightningChallenge.get()},
                                                                              {220, starRichListRecord.get()},
                                                                              {230, islandRecord.get()},
                                                                              {250, treasureHunterRecord.get()}}) {
    order.push_back({at, [record] { record->Clear(); }});
  }
  // The offers interleave with the main records and the races in their own fixed places.
  for (auto [at, record] : std::initializer_list<std::pair<int, RecordBase*>>{{25, collectRecords.get()},
                                                                              {45, passRecords.get()},
                                                                              {47, victoryRecords.get()},
                                                                              {135, winRecord.get()},
                                                                              {200, kingTreasureRecords.get()},
                                                                              {210, starExchangeRecords.get()},
                                                                              {240, piggyBankRecord.get()}}) {
    order.push_back({at, [record] { record->Clear(); }});
  }
  order.push_back({260, [] { GetDailyTasksRecord()->Clear(); }});
  for (const auto& slot : Slots()) {
    order.push_back({slot.clearStep, [this, name = slot.name] {
                       if (auto it = registered_.find(name); it != registered_.end()) it->second->Clear();
                       if (auto it = LazyRecords().find(name); it != LazyRecords().end()) it->second->Clear();
                     }});
  }
  order.push_back({1000, [this] { themeEleRecord->Clear(); }});
  engine::StableSort(order, [](const Entry& a, const Entry& b) { return a.step < b.step; });
  for (const auto& entry : order) entry.clear();
  store_.WriteBool(FirstStartKey, false);
}

engine::LocalTime RecordMgr::GetFirstStartTime() const {
  // Without a stored moment, or with one that does not read, the first start is now.
  const std::string stored = GetWorld().Preferences().GetString(std::string(FirstStartKeyTime));
  return CommonExtensions::ToDateTime(stored, RecordEnv::Clock()).value_or(RecordEnv::Now());
}

void RecordMgr::SetUserName(std::string_view newName, bool callUpdateEvent) {
  auto& prefs = GetWorld().Preferences();
  prefs.SetString(std::string(UserNameKey), std::string(newName));
  prefs.Save();
  if (callUpdateEvent) Raise(OnUserDataUpdateEvent);
}

std::string RecordMgr::GetUserName(std::string_view defName) const {
  return GetWorld().Preferences().GetString(std::string(UserNameKey), std::string(defName));
}

bool RecordMgr::HasUserName() const { return GetWorld().Preferences().HasKey(std::string(UserNameKey)); }

void RecordMgr::SetUserAvatarName(std::string_view avatarName, bool callUpdateEvent) {
  auto& prefs = GetWorld().Preferences();
  prefs.SetString(std::string(UserAvatarKey), std::string(avatarName));
  prefs.Save();
  if (callUpdateEvent) Raise(OnUserDataUpdateEvent);
}

std::string RecordMgr::GetUserAvatarName(std::string_view defName) const {
  return GetWorld().Preferences().GetString(std::string(UserAvatarKey), std::string(defName));
}

bool RecordMgr::HasUserAvatarName() const { return GetWorld().Preferences().HasKey(std::string(UserAvatarKey)); }

std::string RecordMgr::GetAvatarSprite(std::string_view avatarName) const {
  bool found = false;
  WithPort(DataPorts().avatars, [&](AvatarPort& a) { found = a.HasSprite(avatarName); });
  return found ? std::string(avatarName) : std::string();
}

GameObjectEvent<>& RecordMgr::GetOnUserDataUpdateEvent() {
  if (!OnUserDataUpdateEvent) OnUserDataUpdateEvent = std::make_shared<GameObjectEvent<>>();
  return *OnUserDataUpdateEvent;
}

bool RecordMgr::HasNoAD() const { return resRecords->HasRes(KeyWords::Tool_NoAD); }
bool RecordMgr::HasNoInterstitial() const {
  return resRecords->HasRes(KeyWords::Tol_No_Banner_Interstitial) || HasNoAD();
}

bool RecordMgr::CanShowAD() {
  if (hasNoAD_) return false;
  if (HasNoAD()) {
    hasNoAD_ = true;
    return false;
  }
  return true;
}

std::string RecordMgr::GiveAName(engine::Random& rng, int type) { return PlayerNames::Give(rng, type); }

std::string RecordMgr::GiveAName(engine::Random& rng) {
  return GiveAName(rng, typeName[static_cast<size_t>(rng.Range(0, static_cast<int>(typeName.size())))]);
}

}  // namespace larder
