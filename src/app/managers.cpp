#include "app/managers.h"

#include <memory>

#include "analytics/ports.h"
#include "app/dialog_samples.h"
#include "app/drive_hooks.h"
#include "app/offers_wiring.h"
#include "app/platform_wiring.h"
#include "app/races_wiring.h"
#include "app/ranking_wiring.h"
#include "data/data_managers.h"
#include "data/ports.h"
#include "data/records/liveops/init_user_name_logic.h"
#include "devtools/cheats/debug_dialog.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/assets/prefab_mgr.h"
#include "framework/scenes/loading_scenes.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/global_events.h"
#include "mainscene/tutorial/guide_manager.h"
#include "mainscene/tutorial/theme_guide.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/feedback/save_notice.h"
#include "ui/localisation/language_mgr.h"
#include "ui/ports.h"
#include "ui/rewards/reward_items.h"
#include "ui/settings/avatar_set.h"
#include "ui/settings/setting_dialog.h"
#include "ui/sound/audio_collect_tools.h"
#include "ui/sound/music_tools.h"
#include "ui/sound/reward_sound.h"
#include "ui/sound/shock_tools.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {
namespace {

// The records' collect tasks in the level's registry, which keeps them across scene changes.
class LevelCollectTasks final : public CollectTaskPort {
 public:
  bool HasTask(std::string_view taskId) override {
    GlobalTaskManager* tasks = GlobalTaskManager::Ins();
    return tasks && tasks->HasTask(std::string(taskId));
  }
  void AddCollectTask(std::string_view taskId) override {
    GlobalTaskManager* tasks = GlobalTaskManager::Ins();
    if (!tasks) return;
    auto task = std::make_shared<GlobalTask>();
    task->taskId = std::string(taskId);
    task->taskType = GlobalTaskType::CollectItems;
    tasks->AddTask(std::move(task));
  }
  void RemoveTask(std::string_view taskId) override {
    if (GlobalTaskManager* tasks = GlobalTaskManager::Ins()) tasks->RemoveTask(std::string(taskId));
  }
};

// A spent life reaches the level's adapters (the dynamic difficulty lowers its step), and the running level
// forgets a revive the spend has settled.
class LevelLifeEvents final : public LevelEventsPort {
 public:
  void RaiseLostLife() override {
    if (GlobalEvents* hub = GlobalEvents::Ins()) hub->GetOnGameLostLifeEvent().Invoke();
  }
  void ResetRevive() override { GameLogic::ResetRevive(); }
};

}  // namespace

std::vector<NamedTemplate> GameManagers(const std::string& tableFolder, const std::string& saveFolder) {
  // The tables and records first: everything after them reads them when it is made. A new player starts with 500
  // coins.
  std::vector<NamedTemplate> managers =
      DataManagerTemplates({.tableFolder = tableFolder, .saveFolder = saveFolder, .startCash = 500});
  const std::string languageTable = tableFolder + "/language.json";
  std::vector<NamedTemplate> rest{
      {"InitUserNameLogic", [](engine::Node& n) { n.Add<InitUserNameLogic>(AvatarSprites()); }},
      SceneMgrTemplate(),
      AsyncTaskMgrTemplate(),
      {"LanguageMgr",
       [languageTable](engine::Node& n) {
         auto& language = n.Add<LanguageMgr>();
         language.jsonAsset = engine::ReadFile(languageTable);
         if (!language.jsonAsset) engine::Log::Error("The language table {} cannot be read", languageTable);
       }},
      {"SoundTools", [](engine::Node& n) { n.Add<SoundTools>().sounds = AudioCollectTools().CollectSounds(); }},
      {"MusicTools", [](engine::Node& n) { n.Add<MusicTools>().tracks = AudioCollectTools::CollectTracks(); }},
      {"ShockTools", [](engine::Node& n) { n.Add<ShockTools>(); }},
      {"SaveNotice", [](engine::Node& n) { n.Add<SaveNotice>(); }},
      {"SoundMgr", [](engine::Node& n) { n.Add<SoundMgr>(); }},
      {"PrefabMgr",
       [](engine::Node& n) {
         auto& prefabs = n.Add<PrefabMgr>();
         prefabs.prizeprefabList = PrizeIconTemplates(PrizeIconLook::Tile);
         prefabs.prizeprefabListNoBg = PrizeIconTemplates(PrizeIconLook::Bare);
         prefabs.prizeprefabListNoBgMini = PrizeIconTemplates(PrizeIconLook::BareMini);
       }},
      {"GameDataConfig", [](engine::Node& n) { n.Add<GameDataConfig>(); }},
      {"ABTest", [](engine::Node& n) { n.Add<ABTest>(); }},
      {"GlobalTaskManager", [](engine::Node& n) { n.Add<GlobalTaskManager>(); }},
      {"GlobalEvents",
       [](engine::Node& n) {
         n.Add<GlobalEvents>();
         n.AddChild("DARecordEventAdapter").Add<DARecordEventAdapter>();
         // Whether a won level should lead home, where the decoration's first upgrade waits.
         n.AddChild("ThemeGuideEventAdapter").Add<ThemeGuideEventAdapter>();
         AddPlatformLevelEvents(n);
         AddRankingLevelEvents(n);
         AddOfferLevelEvents(n);
         AddRaceLevelEvents(n);
       }},
  };
  managers.insert(managers.end(), rest.begin(), rest.end());
  return managers;
}

void ConnectPorts(engine::World& world, const GameOptions& options) {
  static const auto rewardSound = std::make_shared<SceneRewardSound>();
  static const auto avatars = std::make_shared<AvatarSetPort>();
  static const auto collectTasks = std::make_shared<LevelCollectTasks>();
  static const auto lifeEvents = std::make_shared<LevelLifeEvents>();
  DataPorts().levelEvents = lifeEvents;
  DataPorts().sound = rewardSound;
  DataPorts().avatars = avatars;
  DataPorts().collectTasks = collectTasks;
  ConnectOffers();
  UiPorts& ui = UiPorts::Of(world);
  ui.isDebug = [debug = options.debug] { return debug; };
  // Dialogs and buttons that move a tutorial on reach the scene's tutorial manager, when it has one.
  ui.guide = []() -> GuidePort* { return GuideManager::Ins(); };
  // The device's Back key reaches the cheat panel; the tools bridge lets it through in debug mode only.
  AnalyticsLinks& analytics = AnalyticsLinks::Of(world);
  analytics.debugDialogShown = [] { return DebugDialog::HasShow(); };
  analytics.openDebugDialog = [] { DebugDialog::Open(); };
  PolicyLinks& links = PolicyLinks::Of(world);
  links.privacyUrl = options.privacyUrl;
  links.termsUrl = options.termsUrl;
  GetDriveHooks().openDialogs = [] {
    UIDialogMgr* mgr = UIDialogMgr::Ins();
    return mgr ? mgr->OpenNicknames() : std::vector<std::string>{};
  };
  GetDriveHooks().sceneDialogs = [] {
    std::vector<std::string> names;
    if (UIDialogMgr* mgr = UIDialogMgr::Ins()) {
      for (const DialogTemplate& t : mgr->dialogs) names.push_back(t.name);
    }
    return names;
  };
  GetDriveHooks().openDialog = [](const std::string& nickName) -> std::string {
    UIDialogMgr* mgr = UIDialogMgr::Ins();
    if (!mgr) return "no dialogs in this scene";
    // A template is named "<nickname> <class>"; the nickname is matched whole.
    for (const DialogTemplate& t : mgr->dialogs) {
      if (t.name == nickName || t.name.starts_with(nickName + " ")) {
        // A dialog that shows its opener's data opens as that opener would; a dialog without an adapter
        // opens all the same, so ask the open list rather than the answer.
        if (!OpenDialogSample(nickName)) mgr->ShowDialog(t, {});
        return mgr->HasDialogByNickName(nickName) ? "" : "dialog " + nickName + " did not open";
      }
    }
    return "this scene lists no dialog " + nickName;
  };
  GetDriveHooks().closeDialogs = [] {
    if (UIDialogMgr* mgr = UIDialogMgr::Ins()) {
      mgr->showingCache.clear();
      mgr->CloseAllDialog();
    }
  };
  GetDriveHooks().language = [](const std::string& name) -> std::string {
    LanguageMgr* mgr = LanguageMgr::Ins();
    if (!mgr) return "no languages here";
    if (!mgr->HasLanguage(name)) return "no language " + name;
    mgr->ChangeLanguage(name);
    return "";
  };
}

}  // namespace larder
