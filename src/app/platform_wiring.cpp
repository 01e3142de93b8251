/*
 * Joins ads, purchases, analytics and attribution to the ports that the level, the records and the
 * UI call. InstallPlatform reads platform.json, sets up the local services, appends a manager
 * template and then fills the ports; if the file cannot be used it stops before any of that. The
 * port objects are kept in a slot of the world, and the links look their managers up when called
 * rather than when connected. The receiver of won levels is added separately, under the node of
 * the level's events.
 */
#include "app/platform_wiring.h"

#include <nlohmann/json.hpp>

#include "analytics/bridges/orvo_tools.h"
#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/commerce_ovk.h"
#include "analytics/events/progress_ovk.h"
#include "analytics/native/native_plugin.h"
#include "analytics/ports.h"
#include "data/config/tables/table_text.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "devtools/cheats/debug_singletons.h"
#include "devtools/sdk_simulation_dialog.h"
#include "engine/data_dir.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/core/world_slot.h"
#include "framework/extensions/common_extensions.h"
#include "framework/ports.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "gameplay/ports.h"
#include "platform/ads/ad_logic.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/video_ad.h"
#include "platform/conversion/adjust_firebase.h"
#include "platform/conversion/level_attribution.h"
#include "platform/platform_managers.h"
#include "platform/ports.h"
#include "platform/purchase/shop_json.h"
#include "platform/record_ports.h"
#include "platform/records/level_ovk_records.h"
#include "ranking/leaderboards/leaderboard_links.h"
#include "shop/no_ad_offer.h"
#include "standins/stand_ins.h"
#include "ui/ports.h"

namespace larder {
namespace {

// The rewarded videos of the level and of the UI's reward dialogs. Each caller hears exactly one outcome, the
// first: a video that paid, or one that closed or could not play.
class Videos final : public LevelAdsPort, public RewardedVideoPort {
 public:
  bool HasVideo(std::string_view placement) override {
    // Without a video manager the answer is simply that there is no video.
    return VideoAd::Ins() && VideoAd::Ins()->HasAD(std::string(placement));
  }
  bool HasAD(std::string_view placement) override { return HasVideo(placement); }
  void ShowVideo(std::string_view placement, std::function<void(bool)> done) override {
    ADLogic* ads = ADLogic::Ins();
    // With no ad logic the caller still gets its answer: done(false) runs before ShowVideo
    // returns.
    if (!ads) {
      if (done) done(false);
      return;
    }
    // Both callbacks below hold their own copy of `tell`, so the flag sits behind a shared
    // pointer; a plain bool would be copied and each callback could report once. If a video pays
    // and then closes, done(true) runs and the later false is dropped.
    auto told = std::make_shared<bool>(false);
    auto tell = [told, done](bool watched) {
      if (*told || !done) return;
      *told = true;
      done(watched);
    };
    ads->ShowVideo(std::string(placement), [tell] { tell(true); }, [tell] { tell(false); });
  }
  // The form with two callbacks goes through the one above and so keeps its single outcome. Either
  // callback may be empty.
  void ShowVideo(const std::string& placement, std::function<void()> onComplete,
                 std::function<void()> onFail) override {
    ShowVideo(std::string_view(placement), [onComplete, onFail](bool watched) {
      if (watched && onComplete) onComplete();
      if (!watched && onFail) onFail();
    });
  }
  void AddVideoShownListener(const engine::Component& owner, std::function<void()> action) override {
    // The ad logic has to exist by the time a listener is added; without it the action is not kept
    // for later.
    if (ADLogic* ads = ADLogic::Ins()) ads->GetOnShowADEvent().AddListener(owner, std::move(action));
  }
  void TrackVideoEvent(std::string_view placement, std::string_view status) override {
    VideoOvk event;
    event.event_page = std::string(placement);
    // The event is sent even without a video manager, with an empty network name.
    event.ads_platform = VideoAd::Ins() ? VideoAd::Ins()->NetworkName : std::string();
    event.ads_status = std::string(status);
    WmDataAgentSDK::Track(event);
  }
  std::vector<std::string> RestrictedPlacements() override {
    std::vector<std::string> placements;
    for (const auto& [placement, row] : VideoAd::GetRestrictedList()) placements.push_back(placement);
    return placements;
  }
};

// A won level: its result event (before the level moves on, so that it names the level won), the first-week
// level milestones and the per-level attribution reports.
class PlatformLevelEvents final : public GlobalEventAdapter {
 public:
  void OnBeforeGameWinEvent(const std::string& levelId) override { SendLevelResult(levelId); }
  void OnGameWinEvent() override {
    GameRunningData* running = GameRunningData::Ins();
    // A task level raises no before-win event, and the current level does not move on for it.
    if (running && running->isTaskLevel) SendLevelResult(running->lv);
    RecordMgr* records = RecordMgr::Ins();
    // A task level's result has already gone out above, whether or not there are records; the
    // reports from here on need both the running level and the records.
    if (!running || !records) return;
    const int won = CommonExtensions::GetIntNumber(running->lv);
    if (AdjustFirebase* tracker = AdjustFirebase::Ins()) {
      tracker->OnLevelPass(won);
      // A win after a failure is reported twice on purpose of the two calls: once as a pass like
      // any other win, and once more as a revived pass.
      if (running->isHasFailed) tracker->OnReviveLevelPass(won);
    }
    if (auto* attribution = GetWorld().FindObjectOfType<Adjust2025_1_25>()) {
      // This number comes from the records' current level, not from the running level as `won`
      // does. The two can differ, for instance after a task level, which leaves the current level
      // where it was.
      attribution->OnGameWin(CommonExtensions::GetIntNumber(records->levelRecords->GetCurLevelId()));
    }
  }

 private:
  static void SendLevelResult(const std::string& levelId) {
    GameRunningData* running = GameRunningData::Ins();
    // The level is added to its records before the event is tracked. The enterCount link reads its
    // count from the same records, so swapping the two steps could change what the event reports.
    LevelOvkRecords::Load()->AddLv(levelId);
    LevelResultOvk result;
    // Without a running level the win counts as a plain success, not as a revive.
    const bool revived = running && running->isHasFailed;
    result.level_result = std::string(revived ? LevelResultOvk::revive_success : LevelResultOvk::success);
    WmDataAgentSDK::Track(result);
  }
};

// What the platform keeps alive for the ports of the earlier folders, which hold weak handles.
struct PlatformConnections {
  std::shared_ptr<RecordAnalytics> analytics;
  std::shared_ptr<ConversionTracker> conversion;
  std::shared_ptr<RaceEvents> races;
  std::shared_ptr<OfferEvents> offers;
  // The UI's video link holds this object as a raw pointer, so it has to stay here as long as that
  // link is in use.
  std::shared_ptr<Videos> videos;
};

// A product of the "SKU" table with the dollar price the local store asks for it.
struct CataloguePrice {
  std::string id;
  double usd = 0;
};
// Makes both fields visible to reflection; a field added to the struct must be listed here as well
// to be seen by it.
BOOST_DESCRIBE_STRUCT(CataloguePrice, (), (id, usd))

StandInSettings StandInsFor(engine::Application& app, const GameOptions& options, const PlatformFile& file) {
  StandInSettings settings{.ads = options.ads == AdsMode::All    ? LocalAds::All
                                  : options.ads == AdsMode::None ? LocalAds::None
                                                                 : LocalAds::Rewarded,
                           .debug = options.debug,
                           .analyticsPath = app.Data().File("analytics.jsonl"),
                           .attributionId = engine::DeviceId(app.Data())};
  // The local store asks the shops' own dollar prices, and the catalogue's for products no shop row prices.
  std::string error;
  // The order decides which price stays: a product sold in both shops ends with the flowershop's,
  // since a later row overwrites an earlier one.
  for (const char* table : {"shop", "flowershop"}) {
    const auto text = engine::ReadFile(app.Config().assetsDir + "/tables/" + table + ".json");
    // A table that cannot be read or parsed gives null and is passed over, so the other tables
    // still supply their prices.
    if (auto rows = text ? ParserJsonObjectArray<ShopJson>(table, *text, error) : nullptr) {
      for (const auto& row : *rows) {
        if (row->type == ShopJson::Store && !row->skuID.empty()) settings.prices[row->skuID] = row->GetCost();
      }
    }
  }
  const auto catalogue = engine::ReadFile(app.Config().assetsDir + "/tables/SKU.json");
  if (auto rows = catalogue ? ParserJsonObjectArray<CataloguePrice>("SKU", *catalogue, error) : nullptr) {
    for (const auto& row : *rows) {
      // A shop price is never replaced here: with 4.99 from a shop row and 5.99 in the catalogue,
      // 4.99 stays. A row without a positive price adds nothing, so the product stays unpriced.
      if (row->usd > 0 && !settings.prices.contains(row->id)) settings.prices[row->id] = row->usd;
    }
  }
  // Written last, so the price from platform.json replaces one that any table gave for the same
  // product.
  if (!file.noBanner7dSku.empty()) settings.prices[file.noBanner7dSku] = file.noBanner7dPrice;
  return settings;
}

// Links that need a manager fetch it on each call, so they can be connected before the managers
// are made and never hold a stale pointer. Until the manager exists they give a neutral answer: no
// level number, 0 lives, coins or stars, an empty version.
void ConnectLinks(engine::World& world) {
  auto& links = AnalyticsLinks::Of(world);
  links.levelNumber = []() -> std::optional<int> {
    if (GameDataConfig* config = GameDataConfig::Ins()) return config->GetLevelInt();
    return std::nullopt;
  };
  links.lives = [] {
    RecordMgr* records = RecordMgr::Ins();
    if (!records) return 0;
    // Unlimited lives are reported as -1, which keeps them apart from 0, the answer for no lives
    // left.
    return records->lifeRecords->IsUnlimitUseTime() ? -1 : records->lifeRecords->GetLifeNum();
  };
  links.coins = [] { return RecordMgr::Ins() ? RecordMgr::Ins()->resRecords->GetCashNum() : 0; };
  links.totalStars = [] { return RecordMgr::Ins() ? RecordMgr::Ins()->starRecords->totalStarCount : 0; };
  links.levelLs = [] { return DARecord::Load()->ls; };
  links.enterCount = [] { return LevelOvkRecords::Load()->count; };
  links.propGetSource = [] { return AnalyticsSources::propGet; };
  links.coinUseSource = [] { return AnalyticsSources::coinUse; };
  // The developer tools' debug dialog connects debugDialogShown and openDebugDialog.
  links.buildVersion = [] { return PackageTools::Ins() ? PackageTools::Ins()->versionString : std::string(); };

  auto& leaderboards = ranking::LeaderboardLinks::Of(world);
  leaderboards.isDebug = [] { return OrvoTools::IsDebugNow(); };
  leaderboards.rankingListShown = [](std::string_view listType, int rank) {
    RankingListOvk event;
    event.list_type = std::string(listType);
    event.rank = rank;
    WmDataAgentSDK::Track(event);
  };

  auto& platform = PlatformLinks::Of(world);
  platform.consentDialogDismissed = [] {
    GameGestureController* drag = GameGestureController::Ins();
    if (drag) drag->OnSdkConsentDialogDismissedEvent();
    // Tells the caller whether the event was delivered: false means there is no gesture controller
    // at the moment to hear it.
    return drag != nullptr;
  };
  // The editor road: videos and purchases go to the simulation dialog.
  SDKSimulationDialog::Connect(world);
}

}  // namespace

// GameManagers calls this after adding GlobalEvents to the same node; the receiver gets a child of
// its own beside the other adapters.
void AddPlatformLevelEvents(engine::Node& globalEvents) {
  globalEvents.AddChild("PlatformLevelEvents").Add<PlatformLevelEvents>();
}

// Strict about the file itself and its attribution levels, lenient about the rest: another key
// that is missing or of the wrong type leaves its field at the default.
std::optional<PlatformFile> ReadPlatformFile(const std::string& assetsDir, std::string& error) {
  const std::string path = assetsDir + "/platform.json";
  const auto text = engine::ReadFile(path);
  if (!text) {
    error = path + " is missing";
    return std::nullopt;
  }
  // The last argument turns exceptions off. Malformed text then gives a discarded value, which is
  // no object, so it ends in the same error as a file holding, say, a top-level array.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    error = path + " is not a JSON object";
    return std::nullopt;
  }
  PlatformFile file;
  auto textOf = [&](const char* key, std::string& out) {
    if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
  };
  textOf("rewardedAdUnitId", file.rewardedAdUnitId);
  textOf("interstitialAdUnitId", file.interstitialAdUnitId);
  textOf("bannerAdUnitId", file.bannerAdUnitId);
  textOf("noBanner7dSku", file.noBanner7dSku);
  if (auto it = json.find("noBanner7dPrice"); it != json.end() && it->is_number()) file.noBanner7dPrice = *it;
  if (auto it = json.find("attributionLevels"); it != json.end() && it->is_array()) {
    for (const auto& pair : *it) {
      // The order of the tests matters: operator[] on a const object needs the key to be present,
      // so contains comes first. An entry with ik 5 and a text sv passes; one with ik "5" fails
      // the whole file, not just that entry.
      if (!pair.is_object() || !pair.contains("ik") || !pair.contains("sv") || !pair["ik"].is_number_integer() ||
          !pair["sv"].is_string()) {
        error = path + ": each attribution level needs a level number ik and a token sv";
        return std::nullopt;
      }
      file.attributionLevels.emplace_back(pair["ik"].get<int>(), pair["sv"].get<std::string>());
    }
  }
  return file;
}

// Has to run before the managers are made from the list, because it appends the platform's own
// entry to it.
void InstallPlatform(engine::Application& app, const GameOptions& options, std::vector<NamedTemplate>& managers) {
  engine::World& world = app.GetWorld();
  std::string error;
  const auto file = ReadPlatformFile(app.Config().assetsDir, error);
  if (!file) {
    engine::Log::Error("platform: {}; no ads, purchases or analytics", error);
    // No port, link or manager has been touched yet, so the game goes on with the platform wholly
    // absent rather than half connected.
    return;
  }
  InstallStandIns(world, StandInsFor(app, options, *file));

  PlatformSettings settings{.rewardedAdUnitId = file->rewardedAdUnitId,
                            .interstitialAdUnitId = file->interstitialAdUnitId,
                            .bannerAdUnitId = file->bannerAdUnitId,
                            .deviceId = engine::DeviceId(app.Data()),
                            .skuTable = engine::ReadFile(app.Config().assetsDir + "/tables/SKU.json").value_or("")};
  for (const auto& [level, token] : file->attributionLevels) settings.attributionLevels.push_back({level, token});
  // The settings are captured by value because the template can run after this function and its
  // locals are gone.
  managers.push_back({"Platform", [settings](engine::Node& node) {
                        AddPlatformManagers(node, settings);
                        node.AddChild("NoAd7DayGrant").Add<NoAd7DayGrant>();
                      }});
  auto& noAd7Day = NoAd7DaySettings::Of(world);
  noAd7Day.sku = file->noBanner7dSku;
  // A price that is not positive leaves the offer's dollars as they were.
  if (file->noBanner7dPrice > 0) noAd7Day.dollars = static_cast<float>(file->noBanner7dPrice);

  // The slot holds the owning pointers. Without it the objects would be destroyed when this
  // function returns, and the weak handles in the ports would find nothing.
  auto& keep = WorldSlot<PlatformConnections>::Of(world);
  keep.analytics = std::make_shared<RecordAnalytics>();
  keep.conversion = std::make_shared<ConversionTracker>();
  keep.races = std::make_shared<RaceEvents>();
  keep.offers = std::make_shared<OfferEvents>();
  keep.videos = std::make_shared<Videos>();
  // DataPorts takes no world, unlike the ports further down, so installing into a second world
  // points these four at that world's objects.
  DataPorts().analytics = keep.analytics;
  DataPorts().conversion = keep.conversion;
  DataPorts().liveopsEvents = keep.races;
  DataPorts().offerEvents = keep.offers;
  GameplayPorts::Of(world).ads = keep.videos;
  // Looked up on each call, so the banner may be made later than this link; until then the answer
  // is null.
  FrameworkPorts::Of(world).banner = []() -> BannerPort* { return BannerAd::Ins(); };
  auto& ui = UiPorts::Of(world);
  ui.video = [videos = keep.videos.get()]() -> RewardedVideoPort* { return videos; };
  ui.skipLevelInterstitial = [] {
    if (GameRunningData* running = GameRunningData::Ins()) running->isShowInterstitialAD = true;
  };
  // Comes before the inEditor line, which tests openSimulation: with that link still unset,
  // inEditor would be false even under --editor.
  ConnectLinks(world);
  // The editor road makes no native objects and sends videos and purchases to the simulation dialog.
  NativePlugin::Of(world).inEditor = options.editor && PlatformLinks::Of(world).openSimulation != nullptr;
}

}  // namespace larder
