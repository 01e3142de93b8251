// larder-drive [the game's options] [--clock "2026-01-05 10:00:00"] [--seed N] [SCRIPT]
// Reads one command a line (standard input without SCRIPT) and answers each with one line of JSON. A script
// stops with exit 1 at the first failure.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "driver.h"

// Returns 2 for bad arguments or a script that can't be read, 1 when the game can't start or a
// script's command fails, 143 after a signal and otherwise 0. The environment is set first,
// because SDL reads it when it starts.
int main(int argc, char** argv) {
  // No window ever opens: drawing, when asked for, goes to an offscreen surface.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The last argument 0 keeps a value the caller has already set, so another audio driver can be
  // chosen from outside. The video driver above is forced.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The drive's own handler ends it on SIGTERM (Driver::EndOnTerminate), not SDL's, which only queues an event.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  std::vector<const char*> rest{argv[0]};
  std::string clockText = "2026-01-05 10:00:00", script;
  uint32_t seed = 1;
  // The game's options that are followed by a value. The value has to travel with its option: with
  // "--size" missing here, the word after it would be taken for the script.
  const std::set<std::string> valued{"--data-dir",    "--size",      "--ads", "--ranking-url", "--scene",
                                     "--privacy-url", "--terms-url", "--bot", "--runs",        "--output"};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--clock" || a == "--seed") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--clock") {
        clockText = v;
      } else {
        char* end = nullptr;
        const unsigned long n = std::strtoul(v.c_str(), &end, 10);
        if (end == v.c_str() || *end) {
          std::fprintf(stderr, "larder-drive: --seed takes a whole number\n");
          return 2;
        }
        seed = static_cast<uint32_t>(n);
      }
      continue;
    }
    if (a.empty() || a[0] != '-') {
      if (!script.empty()) {
        std::fprintf(stderr, "larder-drive: one script at most\n");
        return 2;
      }
      script = a;
      continue;
    }
    rest.push_back(argv[i]);
    if (valued.contains(a) && i + 1 < argc) rest.push_back(argv[++i]);
  }
  engine::LocalTime start;
  if (!engine::LocalTime::Parse(clockText, start)) {
    std::fprintf(stderr, "larder-drive: --clock takes \"yyyy-MM-dd HH:mm:ss\"\n");
    return 2;
  }
  std::string error;
  auto options = larder::ParseGameOptions(static_cast<int>(rest.size()), rest.data(), error, "larder-drive");
  if (!options) {
    std::fprintf(stderr, "larder-drive: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::printf("larder-drive [the game's options] [--clock \"yyyy-MM-dd HH:mm:ss\"] [--seed N] [SCRIPT]\n\n%s",
                options->helpText.c_str());
    return 0;
  }
  if (const std::string e = larder::CheckSceneOption(*options); !e.empty()) {
    std::fprintf(stderr, "larder-drive: %s\n", e.c_str());
    return 2;
  }
  // The game and the driver share this one clock, so time in the game moves just when the driver
  // advances it.
  auto clock = std::make_shared<engine::ManualWallClock>(start);
  engine::AppConfig config = larder::MakeAppConfig(*options, true);
  config.clock = clock;
  config.seed = seed;
  if (auto problem = larder::CheckGameTables(config)) {
    std::fprintf(stderr, "larder-drive: %s\n", problem->c_str());
    return 1;
  }
  auto made = engine::Application::Create(config);
  if (auto* e = std::get_if<std::string>(&made)) {
    std::fprintf(stderr, "larder-drive: %s\n", e->c_str());
    return 1;
  }
  auto app = std::move(std::get<std::unique_ptr<engine::Application>>(made));
  if (options->size.x > 0) app->SetHeadlessSize(glm::vec2(options->size));
  const std::string first = larder::InstallGame(*app, *options);
  if (!app->GetWorld().Boot(first)) {
    std::fprintf(stderr, "larder-drive: no scene named %s\n", first.c_str());
    return 1;
  }
  // The driver takes over the application, and `app` is empty from here on. The scene had to be
  // booted before, since the commands expect a running world.
  larder::Driver driver(std::move(app), clock, seed);
  larder::Driver::EndOnTerminate();

  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "larder-drive: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and lines that begin with #, also after spaces, are skipped and get no answer.
    // The first test must stand first: on a blank line the second would index past the end.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto reply = driver.Execute(line);
    // A reply may repeat words of the command. Bytes that aren't valid UTF-8 are replaced, as dump
    // would otherwise throw. The flush lets a program at the other end of a pipe read each answer
    // before it sends the next command.
    std::cout << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    // Commands typed on standard input go on after a failure, so a caller can react to the error.
    if (!script.empty() && !reply.value("ok", false)) return 1;
  }
  return larder::Driver::Terminated() ? 143 : 0;
}
