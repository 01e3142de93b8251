/*
 * Turns the launch options into a running game's setup: the configuration, the check of the data
 * tables, the check of the scene name, and the wiring of an application's world. InstallGame does
 * the wiring: it gathers the manager templates, connects the ports, registers the scenes and drive
 * hooks, and returns the name of the scene to open first. The scene builders and hooks it leaves
 * behind run later, so they carry copies of what they need, or a reference to the world.
 */
#include "app/game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/board_drive.h"
#include "app/campaign_drive.h"
#include "app/dialog_lists.h"
#include "app/drive_hooks.h"
#include "app/managers.h"
#include "app/offers_wiring.h"
#include "app/platform_wiring.h"
#include "app/races_wiring.h"
#include "app/ranking_wiring.h"
#include "app/scenes/dialog_sample.h"
#include "app/scenes/engine_sample.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/kit_sample.h"
#include "app/scenes/loading_scenes.h"
#include "app/scenes/shop_sample.h"
#include "app/scenes/tutorial_samples.h"
#include "data/data_managers.h"
#include "devtools/bot/automation_scene.h"
#include "devtools/devtools.h"
#include "devtools/logview/game_debug_canvas.h"
#include "devtools/testbed/testbed_scene.h"
#include "engine/gfx/sprite_files.h"
#include "engine/log.h"
#include "framework/ports.h"
#include "framework/scenes/default_scene_config.h"
#include "framework/scenes/loading_scenes.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/global_events.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home_scene.h"
#include "mode3d/mode3d_scene.h"
#include "platform/purchase/shop_json.h"
#include "ranking/leaderboards/player_rank_manager.h"
#include "ranking/leaderboards/world_rank_view.h"
#include "ranking/sample/ranking_sample_scene.h"
#include "ui/rewards/item_sprites.h"
#include "ui/scene_ui.h"
#include "ui/sound/sound_tools.h"

namespace larder {
namespace {

std::string TableFolder(const engine::AppConfig& config) { return config.assetsDir + "/tables"; }

}  // namespace

// Looks beside the executable first, then in the share folder of the same prefix. For
// /opt/larder/bin/larder that is /opt/larder/bin/assets, then /opt/larder/share/larder/assets.
std::string FindAssetsDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the path is relative and so depends on the working directory.
  if (ec) return "assets";
  const auto dir = exe.parent_path();
  for (const auto& candidate : {dir / "assets", dir.parent_path() / "share" / "larder" / "assets"}) {
    // With an error code passed in, a folder that cannot be examined counts as absent instead of
    // throwing.
    if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
  }
  // Neither folder exists, so the path returned is only the first place looked in; callers must
  // not take it as proof of a folder.
  return (dir / "assets").string();
}

engine::AppConfig MakeAppConfig(const GameOptions& options, bool headless) {
  engine::AppConfig config;
  // The bot keeps a data folder of its own inside the player's: its records, preferences and log never touch
  // the player's.
  config.dataDir = options.bot.x > 0 ? options.dataDir + "/automation" : options.dataDir;
  // LARDER_ASSETS points a development build at another asset folder.
  const char* override = std::getenv("LARDER_ASSETS");
  // A variable that is set but empty counts as not set.
  config.assetsDir = override && *override ? override : FindAssetsDir();
  config.windowSize = options.size;
  config.fullscreen = options.fullscreen;
  config.debug = options.debug;
  config.headless = headless;
  return config;
}

// The shop's and the item sprites' checks are added first; added after the validation they would
// come too late for it.
std::optional<std::string> CheckGameTables(const engine::AppConfig& config) {
  ShopJson::AddTableChecks();
  AddItemSpriteTableChecks();
  return ValidateDataTables(TableFolder(config));
}

// A fixed list, because the scene option is checked when there is no world to ask yet. The bot's
// scene is left out, so it cannot be asked for by name. A scene registered in InstallGame needs
// its name here too.
const std::vector<std::string>& GameSceneNames() {
  static const std::vector<std::string> names{std::string(kMainLoadingScene),
                                              std::string(kGameLoadingScene),
                                              std::string(kGameScene),
                                              std::string(kMainScene),
                                              "EngineSample",
                                              "KitSample",
                                              "StorySample",
                                              "GuideSample",
                                              ranking::kRankingSampleScene,
                                              mode3d::kSceneName,
                                              "DialogSample",
                                              "ShopSample",
                                              "ShopPagesSample",
                                              kTestBedScene};
  return names;
}

// Returns "" when the option is empty or known, otherwise a message that lists every accepted
// name.
std::string CheckSceneOption(const GameOptions& options) {
  const auto& names = GameSceneNames();
  if (options.scene.empty() || std::find(names.begin(), names.end(), options.scene) != names.end()) return "";
  return fmt::format("--scene: no scene named {}; the scenes are {}", options.scene, fmt::join(names, ", "));
}

std::string InstallGame(engine::Application& app, const GameOptions& options) {
  engine::World& world = app.GetWorld();
  FrameworkPorts::Of(world).spriteSize = [dir = app.Config().assetsDir](std::string_view name) {
    return engine::SpriteFileSize(dir, name);
  };
  // The canvas is looked up at each call rather than kept from here, so the port follows whichever
  // instance exists at that moment.
  FrameworkPorts::Of(world).debugOverlay = []() -> DebugOverlayPort* { return GameDebugCanvas::Ins(); };
  // The process-wide managers, created once in this order by the main loading scene: the tables and records,
  // then the platform (which reads them), then the rest.
  const DevtoolsSettings devtools{.debug = options.debug, .version = LARDER_VERSION};
  std::vector<NamedTemplate> managers = DevtoolsFirstTemplates(devtools);
  for (NamedTemplate& t : GameManagers(TableFolder(app.Config()), app.Data().Path())) {
    managers.push_back(std::move(t));
    // The platform joins right after the last data manager, before the next template is appended:
    // with templates A, last, B, whatever it adds stands between last and B. If no template bore
    // that name, the platform would not be installed at all.
    if (managers.back().name == kLastDataManager) InstallPlatform(app, options, managers);
  }
  for (NamedTemplate& t : DevtoolsManagerTemplates(devtools)) {
    managers.push_back(std::move(t));
  }
  ConnectPorts(world, options);
  ConnectLeaderboards(world);
  ConnectRaces(world);
  ConnectOfferScreens(world);
  // The builder copies the manager list as it is now, so a template appended below this point
  // would not reach the scene.
  world.RegisterScene(std::string(kMainLoadingScene),
                      [managers](engine::Node& root) { BuildMainLoadingScene(root, managers); });
  world.RegisterScene(std::string(kGameLoadingScene), BuildGameLoadingScene);
  world.RegisterScene(std::string(kGameScene), BuildGameScene);
  world.RegisterScene(std::string(kMainScene), [](engine::Node& root) {
    // The home is built first, since the races, the offers and the trophy below attach to what
    // already stands under the root.
    BuildMainScene(root, MainSceneDialogs());
    AddRacesToHome(root);
    AddOffersToHome(root);
    // The world leaderboards' trophy leads the right column while the leaderboards are on.
    const auto* ranks = root.GetWorld().FindObjectOfType<ranking::PlayerRankManager>();
    // The trophy is optional: without a running rank manager, the activity columns or a free slot,
    // the home simply has none.
    auto* columns = root.GetInChildren<ActivityColumns>();
    if (ranks && ranks->isRun && columns) {
      if (engine::Node* slot = columns->AddSlot(ActivityColumns::Side::Right, "leaderboard_slot"))
        ranking::AddLeaderboardButton(*slot, ActivityColumns::kSlot.x);
    }
  });
  // These go in before the wrappers below, which keep a copy of the hook they find and call it
  // first. A plain assignment to a wrapped hook later on would drop everything chained so far.
  InstallBoardDriveHooks();
  InstallCampaignDriveHook();
  // The hooks outlive this call and hold the world by reference, so the world must still exist
  // whenever one is called.
  GetDriveHooks().extendState = [&world, earlier = GetDriveHooks().extendState](nlohmann::ordered_json& reply) {
    if (earlier) earlier(reply);
    AddHomeDriveState(world, reply);
  };
  GetDriveHooks().extraControls = [&world, earlier = GetDriveHooks().extraControls](auto& out) {
    if (earlier) earlier(out);
    AddHomeTappables(world, out);
  };
  // In debug mode the developer scenes that stand on their own carry the overlay and the cheat panel as well, for
  // its diagnostics and "Hide UI" over them.
  auto withPanel = [managers, debug = options.debug](void (*build)(engine::Node&)) -> engine::Template {
    // The returned builder owns its copies, because withPanel and its captures are gone by the
    // time a scene is built.
    return [managers, debug, build](engine::Node& root) {
      build(root);
      if (!debug) return;
      // Opened directly, such a scene skips the main loading scene, so the managers the panel
      // relies on have to be added here.
      AddPersistentGroup(root, managers);
      AddSceneUi(root, {DebugDialogTemplate()});
    };
  };
  world.RegisterScene("EngineSample", withPanel(BuildEngineSample));
  world.RegisterScene("KitSample", withPanel(BuildKitSample));
  world.RegisterScene("StorySample", withPanel(BuildStorySample));
  world.RegisterScene("GuideSample", withPanel(BuildGuideSample));
  world.RegisterScene(ranking::kRankingSampleScene, withPanel(ranking::BuildRankingSample));
  ranking::InstallLeaderboards(world, {.serviceUrl = options.rankingUrl, .deviceId = engine::DeviceId(app.Data())});
  // Unlike the scenes wrapped by withPanel, this one gets the managers and the panel without
  // regard to debug mode.
  mode3d::RegisterMode3DScene(world, app.Config().assetsDir + "/tables", [managers](engine::Node& root) {
    AddPersistentGroup(root, managers);
    // The cheat panel, for its diagnostics and "Hide UI" over the round.
    AddSceneUi(root, {DebugDialogTemplate()});
  });
  // The second link of the chain: the home's spots are listed first, then those of the 3D round.
  GetDriveHooks().extraControls = [&world, earlier = GetDriveHooks().extraControls](auto& out) {
    if (earlier) earlier(out);
    for (const auto& spot : mode3d::ListTappables(world)) out.emplace_back(spot.name, spot.window.x, spot.window.y);
  };
  world.RegisterScene("DialogSample", [managers](engine::Node& root) { BuildDialogSample(root, managers); });
  world.RegisterScene("ShopSample", [managers](engine::Node& root) { BuildShopSample(root, managers); });
  world.RegisterScene("ShopPagesSample", [managers](engine::Node& root) { BuildShopPagesSample(root, managers); });
  world.RegisterScene(kTestBedScene, withPanel(BuildTestBedScene));
  // By now the state reply has passed through the earlier hook and the home's fields; the test
  // bed's come last.
  GetDriveHooks().extendState = [&world, earlier = GetDriveHooks().extendState](auto& reply) {
    if (earlier) earlier(reply);
    DescribeTestBed(world, reply);
  };
  // A bot run ends here: it ignores the scene option and skips the check of the scene list below.
  // Its folder is the automation folder chosen in MakeAppConfig, which also takes the output
  // unless another is named. Its managers are a list of their own, without the developer tools' or
  // the platform's templates.
  if (options.bot.x > 0) {
    const std::string botFolder = app.Data().Path();
    AutomationSettings bot{.firstLevel = options.bot.x,
                           .lastLevel = options.bot.y,
                           .runs = options.botRuns,
                           .outputFolder = options.botOutput.empty() ? botFolder : options.botOutput,
                           .headless = options.headless,
                           .managers = GameManagers(TableFolder(app.Config()), botFolder)};
    world.RegisterScene(std::string(kAutomationTestScene),
                        [bot](engine::Node& root) { BuildAutomationScene(root, bot); });
    DefaultSceneConfig::Install(world);
    return std::string(kAutomationTestScene);
  }
  // The list --scene is checked against before the window opens must name every scene there is.
  for (const std::string& name : world.SceneNames()) {
    // A missing name is only logged and the launch goes on. The bot's scene is exempt, as the list
    // leaves it out.
    if (std::find(GameSceneNames().begin(), GameSceneNames().end(), name) == GameSceneNames().end() &&
        name != kAutomationTestScene) {
      engine::Log::Error("The scene {} is missing from the list of the game's scenes", name);
    }
  }
  // A developer scene opens as it is; every other launch, a game scene asked for by name included, goes through
  // the start hook and so through the main loading scene, which makes the managers.
  const bool gameScene = options.scene == kMainScene || options.scene == kGameScene ||
                         options.scene == kMainLoadingScene || options.scene == kGameLoadingScene;
  // Returning before the start hook is installed is what lets a developer scene open without the
  // loading scene.
  if (!options.scene.empty() && !gameScene) return options.scene;
  DefaultSceneConfig::Install(world);
  // The name asked for is returned unchanged, kGameScene for instance; the detour through the
  // loading scene is left to the hook installed just above.
  return options.scene.empty() ? std::string(kMainLoadingScene) : options.scene;
}

}  // namespace larder
