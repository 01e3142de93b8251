// The game's command line. Parsing never exits the process: it returns what to do and, on a bad option, one
// line that says why.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace larder {

enum class AdsMode { Rewarded, All, None };

struct GameOptions {
  std::string dataDir;
  glm::ivec2 size{0, 0};
  bool fullscreen = false;
  AdsMode ads = AdsMode::Rewarded;
  std::string rankingUrl;
  // The policy pages the settings link to; a link without an address is not shown.
  std::string privacyUrl;
  std::string termsUrl;
  bool debug = false;
  bool editor = false;
  std::string scene;
  // The auto-play bot: levels bot.x to bot.y (0 0 when off), runs of each, where "output.json" goes, and whether
  // it runs without a window as fast as it can.
  glm::ivec2 bot{0, 0};
  int botRuns = 3;
  std::string botOutput;
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string helpText;
};

// Parses argv. On failure `error` holds one line and the result is nullopt.
std::optional<GameOptions> ParseGameOptions(int argc, const char* const* argv, std::string& error,
                                            const std::string& programName = "larder");

// "WxH" to a size; false on anything else or a size below 100 or above 10000.
bool ParseSize(const std::string& text, glm::ivec2& out);
// "FIRST-LAST" (or one level) to a range of level numbers from 1; false on anything else.
bool ParseLevelRange(const std::string& text, glm::ivec2& out);

}  // namespace larder
