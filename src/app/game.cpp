#include "app/game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/managers.h"
#include "app/scenes/dialog_sample.h"
#include "app/scenes/engine_sample.h"
#include "app/scenes/kit_sample.h"
#include "app/scenes/loading_scenes.h"
#include "framework/scenes/default_scene_config.h"
#include "framework/scenes/loading_scenes.h"
#include "framework/scenes/scene_names.h"

namespace larder {

std::string FindAssetsDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets";
  const auto dir = exe.parent_path();
  for (const auto& candidate : {dir / "assets", dir.parent_path() / "share" / "larder" / "assets"}) {
    if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
  }
  return (dir / "assets").string();
}

engine::AppConfig MakeAppConfig(const GameOptions& options, bool headless) {
  engine::AppConfig config;
  config.dataDir = options.dataDir;
  // LARDER_ASSETS points a development build at another asset folder.
  const char* override = std::getenv("LARDER_ASSETS");
  config.assetsDir = override && *override ? override : FindAssetsDir();
  config.windowSize = options.size;
  config.fullscreen = options.fullscreen;
  config.debug = options.debug;
  config.headless = headless;
  return config;
}

std::string InstallGame(engine::Application& app, const GameOptions& options) {
  engine::World& world = app.GetWorld();
  // The process-wide managers, created once in this order by the main loading scene.
  const std::vector<NamedTemplate> managers = GameManagers(options, app.Config().assetsDir);
  ConnectPorts(world, options);
  world.RegisterScene(std::string(kMainLoadingScene),
                      [managers](engine::Node& root) { BuildMainLoadingScene(root, managers); });
  world.RegisterScene(std::string(kGameLoadingScene), BuildGameLoadingScene);
  world.RegisterScene("EngineSample", BuildEngineSample);
  world.RegisterScene("KitSample", BuildKitSample);
  world.RegisterScene("DialogSample", [managers](engine::Node& root) { BuildDialogSample(root, managers); });
  // A developer scene opens as it is; every other launch goes through the main loading scene.
  if (!options.scene.empty()) return options.scene;
  DefaultSceneConfig::Install(world);
  return std::string(kMainLoadingScene);
}

}  // namespace larder
