#include "app/campaign_drive.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/board_drive.h"
#include "app/drive_hooks.h"
#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "data/records/economy/life_records.h"
#include "data/records/economy/res_records.h"
#include "data/records/progress/star_records.h"
#include "data/records/record_mgr.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/board_solver.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "mainscene/home_scene.h"
#include "standins/local_ad_network.h"
#include "standins/local_store.h"
#include "standins/stand_ins.h"

namespace larder {
namespace {

constexpr int kFramesPerSecond = 60;
// How long one screen may stay as it is, with nothing to do, before the campaign calls itself stuck.
constexpr int kStuckFrames = 60 * kFramesPerSecond;

std::string TopDialog() {
  auto& open = GetDriveHooks().openDialogs;
  if (!open) return {};
  const auto dialogs = open();
  return dialogs.empty() ? std::string() : dialogs.back();
}

int NextLevel() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->levelRecords->GetCurrentLevelName() : 0;
}

bool HasLife() {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->lifeRecords->HasLife(1);
}

int Stars() {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->themeEleRecord ? records->themeEleRecord->starCount : 0;
}

bool DecorationOpen() {
  RecordMgr* records = RecordMgr::Ins();
  return records && records->themeEleRecord && records->themeEleRecord->IsThemeOpen();
}

// Whether the coins pay for a full refill of lives; without them the refill button leads to the shop.
bool CanBuyLives() {
  RecordMgr* records = RecordMgr::Ins();
  const ConfigJson* price = ConfigJson::Get("conf_08");
  return records && price && records->resRecords->GetCashNum() >= price->GetIntVal();
}

std::string ActiveScene() {
  // The board's state knows its world; outside a level the records' does.
  if (GameRunningData* running = GameRunningData::Ins()) return running->GetWorld().ActiveSceneName();
  if (RecordMgr* records = RecordMgr::Ins()) return records->GetWorld().ActiveSceneName();
  return {};
}

bool TapFirst(const DriveActions& act, const std::vector<std::string>& names) {
  const auto controls = act.controls();
  for (const std::string& name : names) {
    auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return std::get<0>(c) == name; });
    if (it == controls.end()) continue;
    act.tap({std::get<1>(*it), std::get<2>(*it)});
    return true;
  }
  return false;
}

// A lesson in the level waits for the player: its panel's button, or the booster its finger points at.
bool PlayLesson(const DriveActions& act) {
  if (TapFirst(act, {"guide_ok"})) return true;
  GameGuideLogic* guide = GameGuideLogic::Ins();
  if (!guide || !GameGuideLogic::HasGuide()) return false;
  const std::string booster = guide->RunningGuideItem();
  return !booster.empty() && TapFirst(act, {booster});
}

// A rewarded video is playing: it ends by itself, and its Skip would forfeit the reward.
bool VideoShowing() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  const auto& ads = StandIns::Of(records->GetWorld()).ads;
  return ads && ads->CardShowing();
}

bool StoreSheetOpen() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  const auto& store = StandIns::Of(records->GetWorld()).store;
  return store && store->SheetOpen();
}

bool BoardReady() {
  GameRunningData* running = GameRunningData::Ins();
  return running && running->lvConfig && !running->IsGameFinish() && BoardSettled(*running);
}

}  // namespace

std::vector<CampaignRule>& CampaignRules() {
  static std::vector<CampaignRule> rules{
      // The win: the animation plays itself; Continue leads on.
      {"", "0031", {}},
      {"", "0030", {"ok"}},
      {"", "0008", {"guide", "ok"}},
      {"", "0040", {"ok"}},
      // A lost level: decline, leave and try again.
      {"", "0025", {"quit"}},
      {"", "0021", {"quit"}},
      {"", "0022", {"quit"}},
      {"", "0026", {"retry", "home"}},
      // The lives dialog: a refill for coins, else a video.
      {"", "0002", {"ok", "video", "close"}},
      {"", "0020", {"resume"}},
      // The piggy bank's offer: a newcomer passes it by.
      {"", "0660", {"close"}},
      // Home: the decoration tutorial while it runs, then the level button.
      {std::string(kMainScene), "", {}, HomeNextTaps},
      // The profile: leave it as it stands (a cleared name refuses its Save).
      {"", "0301", {"close", "ok"}},
      // A dialog without a rule of its own: its main button (a race's standings: its claim), else its close.
      {"", "*", {"ok", "continue", "claim", "close"}},
  };
  return rules;
}

std::string PlayCampaign(const DriveActions& act, int level) {
  if (NextLevel() > level) return fmt::format("level {} is already behind (level {} is next)", level, NextLevel());
  int idle = 0;
  std::string lastSeen;
  for (int frame = 0; frame < level * 15 * 60 * kFramesPerSecond;) {
    const std::string scene = ActiveScene();
    const std::string dialog = TopDialog();
    const int next = NextLevel();
    const bool onBoard = scene == kGameScene && dialog.empty() && BoardReady();
    if (next == level && dialog.empty() && (scene == kMainScene || onBoard)) {
      GameRunningData* running = GameRunningData::Ins();
      if (scene == kMainScene || (running && running->lvConfig && running->lvConfig->GetLevelInt() == level)) return "";
    }
    // Stars spent on the home's upgrades count as a change of screen.
    const std::string seen = fmt::format("{} {} {} {}", scene, dialog, next, Stars());
    if (seen != lastSeen) {
      lastSeen = seen;
      idle = 0;
    }
    if (scene == kGameScene && dialog.empty() && PlayLesson(act)) {
      act.frames(60);
      frame += 60;
      continue;
    }
    if (onBoard) {
      const std::string e = DriveSolve(act);
      if (!e.empty() && e != "the level was lost" && e != "the board is stuck")
        return "level " + std::to_string(next) + ": " + e;
      act.frames(30);
      frame += 30;
      idle = 0;
      continue;
    }
    bool acted = false;
    for (const CampaignRule& rule : VideoShowing() ? std::vector<CampaignRule>{} : CampaignRules()) {
      if (!rule.scene.empty() && rule.scene != scene) continue;
      const bool matches = rule.dialog == dialog || (rule.dialog == "*" && !dialog.empty());
      if (!matches) continue;
      std::vector<std::string> taps = rule.choose ? rule.choose() : rule.taps;
      // Without a life a retry leads nowhere: go home, where the lives dialog refills.
      if (dialog == "0026" && !HasLife()) taps = {"home"};
      // The last win, once the home has its decoration: home by the win dialog's close, to stand where the stars
      // are spent, rather than on the board of a level the campaign would choose to enter. Where the dialog
      // shows no close the game leads on by itself.
      if (dialog == "0030" && next == level && DecorationOpen()) taps = {"close", "ok"};
      // Too poor for a refill (a spent or lost purse): a life for a video, else wait for one at home.
      if (dialog == "0002" && !CanBuyLives()) taps = {"video", "close"};
      acted = !taps.empty() && TapFirst(act, taps);
      break;
    }
    // What a monkey may leave open over a screen: a chest's list, which any tap puts away, and the store's test
    // sheet, declined so that nothing is bought.
    if (!acted) acted = TapFirst(act, {"box_close"}) || (StoreSheetOpen() && TapFirst(act, {"close"}));
    const int step = acted ? 20 : 10;
    act.frames(step);
    frame += step;
    idle += step;
    if (idle > kStuckFrames) {
      return fmt::format("stuck on {} (dialog {}, level {} next)", scene.empty() ? "no scene" : scene,
                         dialog.empty() ? "none" : dialog, next);
    }
  }
  return fmt::format("level {} was not reached in time", level);
}

void InstallCampaignDriveHook() { GetDriveHooks().campaign = PlayCampaign; }

}  // namespace larder
