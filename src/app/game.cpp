#include "app/game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/drive_hooks.h"
#include "app/scenes/engine_sample.h"
#include "mode3d/mode3d_scene.h"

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
  world.RegisterScene("EngineSample", BuildEngineSample);
  mode3d::RegisterMode3DScene(world, app.Config().assetsDir + "/tables");
  GetDriveHooks().extraControls = [&world, earlier = GetDriveHooks().extraControls](auto& out) {
    if (earlier) earlier(out);
    for (const auto& spot : mode3d::ListTappables(world)) out.emplace_back(spot.name, spot.window.x, spot.window.y);
  };
  return options.scene.empty() ? "EngineSample" : options.scene;
}

}  // namespace larder
