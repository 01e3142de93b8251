// The game's entry point: options, the application, the game's scenes, then the real-time loop.
#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = larder::ParseGameOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "larder: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(options->helpText.c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("larder %s\n", LARDER_VERSION);
    return 0;
  }
  // The bot without a window needs no display and no sound device.
  if (options->headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (const std::string e = larder::CheckSceneOption(*options); !e.empty()) {
    std::fprintf(stderr, "larder: %s\n", e.c_str());
    return 2;
  }
  engine::AppConfig config = larder::MakeAppConfig(*options, options->headless);
  // The tables are checked before anything opens, beside the engine's own start.
  config.startCheck = [checked = config] { return larder::CheckGameTables(checked); };
  auto made = engine::Application::Create(config);
  if (auto* e = std::get_if<std::string>(&made)) {
    std::fprintf(stderr, "larder: %s\n", e->c_str());
    return 1;
  }
  auto& app = *std::get<std::unique_ptr<engine::Application>>(made);
  const std::string first = larder::InstallGame(app, *options);
  if (!app.GetWorld().Boot(first)) {
    std::fprintf(stderr, "larder: no scene named %s\n", first.c_str());
    return 1;
  }
  return options->headless ? app.RunUnpaced(1.0 / 60) : app.Run();
}
