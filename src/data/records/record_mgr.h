// RecordMgr owns one instance of every main player record for as long as it lives. At creation it loads them
// all, in a fixed order whose post-load steps depend on each other (timers first; purchases and inventory before
// the pass; the pass before lives). On its first frame it grants the starting coins and lives of a first start;
// every frame it ticks the record timers once a second. Records of later folders join the load through
// RegisterRecord. A persistent manager created after the table managers; whoever creates it names the folder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/aux/sign_records.h"
#include "data/records/economy/daily_count_records.h"
#include "data/records/economy/key_value_records.h"
#include "data/records/economy/life_records.h"
#include "data/records/economy/purchase_records.h"
#include "data/records/economy/res_records.h"
#include "data/records/economy/unlock_records.h"
#include "data/records/liveops/island_activity_record.h"
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/liveops/speed_racing_record.h"
#include "data/records/liveops/star_rich_list_record.h"
#include "data/records/liveops/treasure_hunter_record.h"
#include "data/records/liveops/week_rank_records.h"
#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/offers/ladders/king_treasure_records.h"
#include "data/records/offers/ladders/star_exchange_records.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/offers/wins/collect_records.h"
#include "data/records/offers/wins/piggy_bank_record.h"
#include "data/records/offers/wins/victory_records.h"
#include "data/records/offers/wins/win_record.h"
#include "data/records/progress/level_records.h"
#include "data/records/progress/on_line_records.h"
#include "data/records/progress/star_records.h"
#include "data/records/timers/time_records.h"
#include "data/serial/save_store.h"
#include "engine/component.h"
#include "framework/core/singleton.h"

namespace engine {
class Random;
}

namespace larder {

struct RecordMgrSettings {
  std::string saveFolder;
  int startCash = 0;
};

class RecordMgr final : public engine::Component, public Singleton<RecordMgr> {
 public:
  static constexpr std::string_view FirstStartKey = "app.firstStart";
  static constexpr std::string_view FirstStartKeyTime = "app.firstStartTime";
  static constexpr std::string_view UserNameKey = "_UserName";
  static constexpr std::string_view UserAvatarKey = "_UserAvatar";
  static const std::vector<int> typeName;

  // A record of another folder: its place in the load order (1 to 26), its place in Clear, how to read it and
  // what to run right after it is stored.
  struct Slot {
    std::string name;
    int loadStep = 0;
    int clearStep = 0;
    std::function<std::shared_ptr<RecordBase>()> load;
    std::function<void(RecordBase&)> postLoad;
  };
  static void RegisterRecord(Slot slot);
  static void ClearRegistrations();

  explicit RecordMgr(RecordMgrSettings settings);
  int ExecutionOrder() const override { return -100; }

  int startCash = 0;
  std::shared_ptr<TimeRecords> timeRecords;
  std::shared_ptr<PurchaseRecords> purchaseRecords;
  std::shared_ptr<ResRecords> resRecords;
  std::shared_ptr<LifeRecords> lifeRecords;
  std::shared_ptr<StarRecords> starRecords;
  std::shared_ptr<StarRankRecords> starRankRecords;
  std::shared_ptr<AddUpRecords> addupRecords;
  std::shared_ptr<LevelRecords> levelRecords;
  std::shared_ptr<UnlockRecords> unlockRecords;
  std::shared_ptr<SignRecords> signRecords;
  std::shared_ptr<OnLineRecords> onLineRecords;
  std::shared_ptr<DailyCountRecords> dailyCountRecords;
  std::shared_ptr<KeyValueRecords> keyValueRecords;
  std::shared_ptr<ThemeEleRecord> themeEleRecord;
  std::shared_ptr<WeekRankRecords> weekRank;
  std::shared_ptr<LightningChallengeRecords> lightningChallenge;
  std::shared_ptr<StarRichListRecord> starRichListRecord;
  std::shared_ptr<IslandActivityRecord> islandRecord;
  std::shared_ptr<TreasureHunterRecord> treasureHunterRecord;
  std::shared_ptr<PassRecords> passRecords;
  std::shared_ptr<CollectRecords> collectRecords;
  std::shared_ptr<VictoryRecords> victoryRecords;
  std::shared_ptr<WinRecord> winRecord;
  std::shared_ptr<KingTreasureRecords> kingTreasureRecords;
  std::shared_ptr<StarExchangeRecords> starExchangeRecords;
  std::shared_ptr<PiggyBankRecord> piggyBankRecord;

  // A registered record by its class; null when its folder did not register it.
  template <class T>
  T* Get() const {
    auto it = registered_.find(std::string(T::kName));
    return it == registered_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  static std::shared_ptr<SpeedRacingRecord> GetSpeedRacingRecord() { return GetLazyRecord<SpeedRacingRecord>(); }
  static std::shared_ptr<DailyTasksRecord> GetDailyTasksRecord() { return GetLazyRecord<DailyTasksRecord>(); }
  // Forgets the records read on first request, so that the next request reads their files again (a test's
  // restart of the game).
  static void ForgetLazyRecords() { LazyRecords().clear(); }
  // A record read on first request and kept for the process (the daily tasks and speed racing).
  template <class T>
  static std::shared_ptr<T> GetLazyRecord() {
    auto& slot = LazyRecords()[std::string(T::kName)];
    if (!slot) slot = LoadRecord<T>();
    return std::static_pointer_cast<T>(slot);
  }

  void Load();
  void Clear();
  // Writes again whatever a full disk refused: the records' files and the preferences.
  void RetrySaves();
  static constexpr float kRetrySeconds = 5;
  bool IsFirstStart() const { return isFirstStart_; }
  // This start found the preferences of a returning player lost or damaged (see MendLostPreferences): what they
  // remembered of the levels behind the player is to be taken as done.
  bool PreferencesLost() const { return preferencesLost_; }
  engine::LocalTime GetFirstStartTime() const;
  const SaveStore& Store() const { return store_; }

  void SetUserName(std::string_view newName, bool callUpdateEvent);
  std::string GetUserName(std::string_view defName) const;
  bool HasUserName() const;
  void SetUserAvatarName(std::string_view avatarName, bool callUpdateEvent);
  std::string GetUserAvatarName(std::string_view defName) const;
  bool HasUserAvatarName() const;
  // The name of the avatar picture when the avatar set holds it, else "".
  std::string GetUserAvatarSprite() const { return GetAvatarSprite(GetUserAvatarName("UserAvatar")); }
  std::string GetAvatarSprite(std::string_view avatarName) const;
  GameObjectEvent<>& GetOnUserDataUpdateEvent();

  bool HasNoAD() const;
  bool HasNoInterstitial() const;
  bool HasNoBanner() const { return HasNoInterstitial(); }
  bool CanShowAD();

  static std::string GiveAName(engine::Random& rng, int type);
  static std::string GiveAName(engine::Random& rng);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static std::vector<Slot>& Slots();
  static std::map<std::string, std::shared_ptr<RecordBase>>& LazyRecords();
  void FirstStart();
  // A won level in the saves and no word of it in the preferences (lost or damaged): the preference is set again.
  void MendLostPreferences();

  SaveStore store_;
  float timeRecordsDelay_ = 0;
  float retryDelay_ = 0;
  std::string retryScene_;
  bool isFirstStart_ = false;
  bool preferencesLost_ = false;
  bool hasNoAD_ = false;
  bool active_ = false;
  std::shared_ptr<GameObjectEvent<>> OnUserDataUpdateEvent;
  std::map<std::string, std::shared_ptr<RecordBase>> registered_;
};

}  // namespace larder
