#include "app/campaign_drive.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/board_drive.h"
#include "app/drive_hooks.h"
#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "data/records/economy/life_records.h"
#include "data/records/economy/res_records.h"
#include "data/records/progress/star_records.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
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
// How often one level may be lost in a row before the campaign calls it unwinnable.
constexpr int kMostLosses = 12;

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

double CampaignPause(int won, int levels, double days) {
  if (levels <= 0 || won <= 0 || won > levels || days <= 0) return 0;
  // A day's play: a long sitting, a few hours away, a short sitting; then days away. A race joined in the first
  // sitting has ended by the second, which sees its result the same day.
  constexpr int kSittings[] = {12, 4};
  constexpr double kShortPause = 90;
  constexpr double kBreak = 4 * 3600;
  int sittings = 0;
  int breaks = 0;
  int ending = -1;  // the sitting the level won ends, if it ends one
  for (int played = 0; played < levels; ++sittings) {
    played = std::min(levels, played + kSittings[sittings % std::size(kSittings)]);
    if (played == won) ending = sittings;
    if (played < levels && sittings % 2 == 0) ++breaks;
  }
  const int absences = sittings - breaks;
  const double total = days * 86400.0;
  const double longPause = (total - (levels - sittings) * kShortPause - breaks * kBreak) / absences;
  if (longPause < kBreak) return total / levels;
  if (ending < 0) return kShortPause;
  return ending % 2 == 0 && won < levels ? kBreak : longPause;
}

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
      // The island race's page of a lost level: its help would only lose the level again.
      {"", "0656", {"quit"}},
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

namespace {

// What a run met on its way: each dialog that came to the top (by its template name, "nick Class"), counted
// each time, and each control it saw.
struct CampaignLog {
  std::map<std::string, int> dialogs;
  std::set<std::string> controls;
  std::set<std::string> rawTexts;
  std::string lastDialog;
  std::string lastControls = "-";

  void See(const std::string& dialog, const std::map<std::string, std::string>& names) {
    if (dialog == lastDialog) return;
    lastDialog = dialog;
    if (dialog.empty()) return;
    auto it = names.find(dialog);
    ++dialogs[it == names.end() ? dialog : it->second];
  }
};

// A text id ("tx" and four digits) shown as it stands is a text the game forgot to look up.
bool IsRawTextId(const std::string& text) {
  return text.size() == 6 && text.starts_with("tx") &&
         std::all_of(text.begin() + 2, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::map<std::string, std::string> DialogNames() {
  std::map<std::string, std::string> names;
  if (auto& list = GetDriveHooks().sceneDialogs) {
    for (const std::string& name : list()) names[name.substr(0, name.find(' '))] = name;
  }
  return names;
}

}  // namespace

const std::vector<CampaignActivity>& CampaignActivities() {
  // Each race and offer, and what shows that a run met it: one of its dialogs came up, or its control (a home
  // icon, a strip's button) stood on a screen.
  static const std::vector<CampaignActivity> activities{
      {"treasure hunt", {"TreasureHunter"}, {"treasure", "treasure_join"}},
      {"star challenge", {"StarRichList"}, {"star_race", "star_join"}},
      {"island race", {"IslandActivity"}, {"island"}},
      {"lightning challenge", {"LightningChallenge"}, {"lightning"}},
      {"speed race", {"SpeedRacing"}, {"speed_racing"}},
      {"weekly ranking", {"WeekRank"}, {}},
      {"royal pass", {"Pass"}, {"pass"}},
      {"winning streak", {"WinningStreak", "LvStartNoStreak"}, {"streak_info"}},
      {"victory chest", {"BoxPrize"}, {}},
      {"star wheel", {"StarDialog"}, {"star_wheel"}},
      {"collection wheel", {"CollectDialog"}, {"collect_wheel"}},
      {"piggy bank", {"PiggyBank"}, {"piggy_bank"}},
      {"king's treasure", {"KingTreasure"}, {"king"}},
      {"star exchange", {"StarExchange"}, {"star_exchange"}},
      {"daily challenge", {"DailyTasks"}, {"daily"}},
      {"flower house", {"Flower"}, {"flowers"}},
  };
  return activities;
}

std::string PlayCampaign(const DriveActions& act, const CampaignRequest& request, nlohmann::ordered_json& report) {
  const int level = request.level;
  const int first = NextLevel();
  if (first > level) return fmt::format("level {} is already behind (level {} is next)", level, first);
  const size_t errorsBefore = engine::Log::Errors().size();
  // The clock moves on after each level won, a short pause within a sitting and a long absence after it, the
  // days asked for in all; the player then comes back to the home screen, where the day's pop-ups wait.
  int won = 0;
  double moved = 0;
  bool backHome = false;
  CampaignLog log;
  std::map<std::string, std::string> names = DialogNames();
  std::string namesScene;
  auto finish = [&](std::string error) {
    nlohmann::ordered_json dialogs = nlohmann::ordered_json::object();
    for (const auto& [name, count] : log.dialogs) dialogs[name] = count;
    nlohmann::ordered_json met = nlohmann::ordered_json::array(), missed = nlohmann::ordered_json::array();
    for (const CampaignActivity& a : CampaignActivities()) {
      const bool byDialog = std::any_of(log.dialogs.begin(), log.dialogs.end(), [&](const auto& d) {
        const std::string cls = d.first.substr(d.first.find(' ') + 1);
        return std::any_of(a.dialogClasses.begin(), a.dialogClasses.end(),
                           [&](const std::string& prefix) { return cls.starts_with(prefix); });
      });
      const bool byIcon = std::any_of(a.homeControls.begin(), a.homeControls.end(),
                                      [&](const std::string& c) { return log.controls.contains(c); });
      (byDialog || byIcon ? met : missed).push_back(a.name);
    }
    const auto& errors = engine::Log::Errors();
    report["levels"] = NextLevel() - first;
    report["days"] = std::round(moved / 86400.0 * 100) / 100;
    report["met"] = met;
    report["missed"] = missed;
    report["dialogs"] = dialogs;
    report["rawTexts"] = std::vector<std::string>(log.rawTexts.begin(), log.rawTexts.end());
    report["errors"] =
        std::vector<std::string>(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
    return error;
  };
  int idle = 0;
  int lastNext = first;
  int losses = 0;
  std::string lastTop;
  std::string lastSeen;
  for (int frame = 0; frame < (level - first + 1) * 15 * 60 * kFramesPerSecond;) {
    const std::string scene = ActiveScene();
    if (scene != namesScene) {
      namesScene = scene;
      names = DialogNames();
    }
    const std::string dialog = TopDialog();
    log.See(dialog, names);
    const int next = NextLevel();
    if (next != lastNext) {
      lastNext = next;
      losses = 0;
      const double pause = CampaignPause(++won, level - first, request.days);
      if (pause > 0 && act.clock) {
        act.clock(pause);
        moved += pause;
        backHome = true;
      }
    }
    if (act.texts) {
      for (const std::string& text : act.texts()) {
        if (IsRawTextId(text)) log.rawTexts.insert(fmt::format("{} on {} {}", text, scene, dialog));
      }
    }
    if (scene == kMainScene && dialog.empty()) backHome = false;
    if (scene == kMainScene || dialog != log.lastControls) {
      log.lastControls = dialog;
      for (const auto& c : act.controls()) log.controls.insert(std::get<0>(c));
    }
    // A level the run cannot win stands in the way for good, though every screen on the way changes.
    if (dialog == "0026" && dialog != lastTop && ++losses >= kMostLosses)
      return finish(fmt::format("level {} was lost {} times in a row", next, losses));
    lastTop = dialog;
    const bool onBoard = scene == kGameScene && dialog.empty() && BoardReady();
    if (next == level && dialog.empty() && (scene == kMainScene || onBoard)) {
      // On the board, it must be the level itself (past the table's end, the row the loop has come to), not a
      // daily challenge's.
      GameRunningData* running = GameRunningData::Ins();
      RecordMgr* records = RecordMgr::Ins();
      if (scene == kMainScene ||
          (running && records && running->lvConfig && running->lvConfig->lv == records->levelRecords->GetCurLevelId()))
        return finish("");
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
        return finish("level " + std::to_string(next) + ": " + e);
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
      // Back after the clock moved on: the next level starts from the home screen (a lesson that holds the
      // dialog in its guide mode goes first).
      if (dialog == "0008" && backHome && scene == kGameScene) taps = {"close", "guide", "ok"};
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
      return finish(fmt::format("stuck on {} (dialog {}, level {} next)", scene.empty() ? "no scene" : scene,
                                dialog.empty() ? "none" : dialog, next));
    }
  }
  return finish(fmt::format("level {} was not reached in time", level));
}

void InstallCampaignDriveHook() { GetDriveHooks().campaign = PlayCampaign; }

}  // namespace larder
