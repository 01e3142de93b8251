/*
 * Shared steps behind the buttons of the level dialogs, as free functions that keep no state of
 * their own beyond a table of default sounds. They reach the managers through global accessors or
 * the world's slots and test them for null first, so a scene built without one gets a fallback
 * such as a tip, a hidden label or a false answer. The life check guards the way into a level and
 * spends nothing; the life itself goes in SpendOneLife, when a lost level is left.
 */
#include "level_ui/dialogs/flow_common.h"

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/progress_ovk.h"
#include "data/config/rows/config_json.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/dialogs/ports.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/video_ad.h"
#include "shop/shop_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/ports.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// The two halves are independent: without records no life is spent, yet the streak still ends if a
// callback for it is connected.
void SpendOneLife(engine::World& world) {
  if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->SpendLife(1);
  if (auto& end = LevelFlowLinks::Of(world).endStreak) end();
}

bool CheckAndSetPowerData(engine::World& world) {
  RecordMgr* records = RecordMgr::Ins();
  // Without records there is nothing to check a life against, so the level may start.
  if (!records) return true;
  if (records->lifeRecords->HasLife(1)) {
    // Noted at the moment of the check, and only when entry is granted; a refusal leaves the flag
    // as it was.
    GlobalParamLogic::isunlimitPowerEnter = records->lifeRecords->IsUnlimitUseTime();
    return true;
  }
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  // The lives dialog, asked to start the level after a refill.
  if (dialogs && dialogs->GetDialogByNickName("0002")) {
    dialogs->ShowDialogByNickName("0002", {true});
  } else if (UITipMgr* tips = UITipMgr::GetEdiorIns(world)) {
    tips->ShowLangTip("tx0829");
  }
  return false;
}

void FillDailyVideoCount(UITexts* label, const std::string& placement) {
  if (!label) return;
  engine::Node* pill = label->Host().Parent();
  engine::Node& shown = pill && pill->Name() == "today" ? *pill : label->Host();
  const auto& capped = VideoAd::GetRestrictedList();
  RecordMgr* records = RecordMgr::Ins();
  // The list maps a placement to the key of the config row with its daily maximum. A placement
  // that is not in it has no cap, so there is no count to show.
  auto row = capped.find(placement);
  if (!records || row == capped.end()) {
    shown.SetActive(false);
    return;
  }
  auto count = records->dailyCountRecords->GetDailyCountData(placement, true);
  if (!count) {
    shown.SetActive(false);
    return;
  }
  // The maximum is taken from config before the text is built; with no such row the one already
  // stored stands. Two videos watched against a row of 5 read "2/5".
  if (const ConfigJson* max = ConfigJson::Get(row->second)) count->SetMaxCount(max->GetIntVal());
  label->SetText(std::to_string(count->todayCount) + "/" + std::to_string(count->maxTodayCount));
  shown.SetActive(true);
}

void TrackLevelLost() {
  GameRunningData* running = GameRunningData::Ins();
  LevelResultOvk result;
  // Without a running level the loss counts as not revived and is reported as "failed".
  const bool revived = running && running->isHasFailed;
  result.level_result = std::string(revived ? LevelResultOvk::revive_failed : LevelResultOvk::failed);
  WmDataAgentSDK::Track(result);
}

void ShowInterstitialThen(const std::string& page, std::function<void()> step) {
  RecordMgr* records = RecordMgr::Ins();
  GameRunningData* running = GameRunningData::Ins();
  // The running level is asked last, and only when the records allow ads. Outside a level the
  // answer is no, and the step is still handed on with it.
  const bool allowed = records && records->CanShowAD() && running && running->ShouldShowInterstitialAD();
  InterstitialAd::ShowThen(page, allowed, std::move(step));
}

bool HasVideo(engine::World& world, const std::string& placement) {
  RewardedVideoPort* video = UiPorts::Of(world).Video();
  return video && video->HasAD(placement);
}

// `done` is copied into both callbacks because they may run after this call has returned.
void PlayVideo(engine::World& world, const std::string& placement, const std::function<void(bool)>& done) {
  RewardedVideoPort* video = UiPorts::Of(world).Video();
  // Without a port the caller still hears an outcome, inside this very call, so a busy flag it
  // raised beforehand is lowered again.
  if (!video) {
    if (done) done(false);
    return;
  }
  // The port tells each caller one outcome.
  video->ShowVideo(
      placement,
      [done] {
        if (done) done(true);
      },
      [done] {
        if (done) done(false);
      });
}

void OpenShopForCoins(engine::World& world) {
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  // The shop at its coin packs, with its close button: the level goes on behind it.
  if (dialogs && dialogs->GetDialogByNickName(ShopDialog::kNickName)) {
    ShopDialog::Open(ShopTypeEnum::金币礼包, false, "");
    return;
  }
  if (UITipMgr* tips = UITipMgr::GetEdiorIns(world)) tips->ShowLangTip("tx0065");
}

// `which` is a pointer to a member, so one function serves whichever sound field the caller names.
// The defaults are built once, on the first call.
void PlayLevelSound(std::string GameSoundData::* which) {
  static const GameSoundData defaults;
  const GameSoundData* table = GameSoundData::Ins();
  SoundTools::Play((table ? *table : defaults).*which);
}

bool IsInGameScene(engine::World& world) {
  const std::string& name = world.ActiveSceneName();
  return name.starts_with("Game") && name != kGameLoadingScene;
}

void GoToScene(engine::World& world, std::string_view scene) { LoadSceneLogic::GoToNextScene(world, scene); }

void CloseEveryDialog() {
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->CloseAllDialog();
}

// Missing managers leave the defaults in place. Without records `unlimitedLives` stays false,
// which FirstLossPage reads as a life at stake, so it answers with the items page.
LossFacts CurrentLossFacts(engine::World& world) {
  LossFacts facts;
  if (GameRunningData* running = GameRunningData::Ins()) {
    facts.collectCount = running->collectCount;
    facts.starCount = running->starCount;
  }
  if (RecordMgr* records = RecordMgr::Ins()) facts.unlimitedLives = records->lifeRecords->IsUnlimitUseTime();
  const LevelFlowLinks& links = LevelFlowLinks::Of(world);
  facts.hasStreak = links.HasStreak();
  facts.islandActive = links.IslandActive();
  return facts;
}

}  // namespace larder
