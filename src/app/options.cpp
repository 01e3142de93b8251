/*
 * Turns the command line into a GameOptions or one line of error. The parser fills the plain
 * fields first; size, bot range and ads mode arrive as text and are converted afterwards, where
 * options are also checked against each other. Values that follow from others, debug mode under
 * the editor and the default data folder, are settled last. Help and version are only recorded,
 * for the caller to act on.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/data_dir.h"

namespace larder {

bool ParseSize(const std::string& text, glm::ivec2& out) {
  int w = 0, h = 0;
  char x = 0;
  char rest = 0;
  // The fourth conversion catches trailing text: "540x960" gives 3 items and passes, "540x960px"
  // gives 4 and is refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 100 || h < 100 || w > 10000 || h > 10000) return false;
  out = {w, h};
  return true;
}

bool ParseLevelRange(const std::string& text, glm::ivec2& out) {
  int first = 0, last = 0;
  char dash = 0, rest = 0;
  const int n = std::sscanf(text.c_str(), "%d%c%d%c", &first, &dash, &last, &rest);
  // A lone number is a range of one level: "7" becomes 7 to 7. The digits test refuses "+7" and a
  // leading space, which sscanf itself accepts.
  if (n == 1 && text.find_first_not_of("0123456789") == std::string::npos) {
    last = first;
  } else if (n != 3 || dash != '-' || text.find_first_not_of("0123456789-") != std::string::npos) {
    return false;
  }
  // Refuses level 0 and reversed ranges such as "5-3"; `out` is written only after this, so a
  // failure leaves it as it was.
  if (first < 1 || last < first || last > 100000) return false;
  out = {first, last};
  return true;
}

std::optional<GameOptions> ParseGameOptions(int argc, const char* const* argv, std::string& error,
                                            const std::string& programName) {
  GameOptions o;
  CLI::App cli{"Larder: a shelf puzzle. Drag goods between shelves; three alike clear.", programName};
  cli.set_help_flag();  // handled below so that parsing never exits
  std::string size, ads = "rewarded";
  cli.add_flag("-h,--help", o.help, "Show this help and exit");
  cli.add_flag("--version", o.version, "Show the version and exit");
  cli.add_option("--data-dir", o.dataDir, "Saves, preferences and log (default $XDG_DATA_HOME/larder)");
  cli.add_option("--size", size, "Window size WxH (default 9:16 fitted to the display)");
  cli.add_flag("--fullscreen", o.fullscreen, "Full-screen window");
  cli.add_option("--ads", ads, "What the local ad network shows: rewarded, all or none")
      ->check(CLI::IsMember({"rewarded", "all", "none"}));
  cli.add_option("--ranking-url", o.rankingUrl, "Turns the world leaderboards on, with this service address");
  cli.add_option("--privacy-url", o.privacyUrl, "The privacy policy the settings link to (default: no link)");
  cli.add_option("--terms-url", o.termsUrl, "The terms of service the settings link to (default: no link)");
  cli.add_flag("--debug", o.debug, "Debug mode: cheat panel, overlay, the whole log on stderr");
  cli.add_flag("--editor", o.editor, "Authoring behaviour: debug mode, videos and purchases simulated");
  cli.add_option("--scene", o.scene, "Open a developer scene");
  std::string bot;
  cli.add_option("--bot", bot, "Let the auto-play bot play levels FIRST-LAST, write output.json and exit");
  auto* runs =
      cli.add_option("--runs", o.botRuns, "The bot's runs of each level (default 3)")->check(CLI::Range(1, 1000));
  auto* output = cli.add_option("--output", o.botOutput, "Where the bot writes output.json (default: its own folder)");
  auto* headless = cli.add_flag("--headless", o.headless, "The bot without a window, as fast as it can");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  o.helpText = cli.help();
  if (!size.empty() && !ParseSize(size, o.size)) {
    error = "--size takes WxH, for example 540x960";
    return std::nullopt;
  }
  if (!bot.empty() && !ParseLevelRange(bot, o.bot)) {
    error = "--bot takes FIRST-LAST, for example 1-20";
    return std::nullopt;
  }
  // count() tells whether an option was typed. The value could not: botRuns is 3 both by default
  // and after "--runs 3".
  if (bot.empty() && (runs->count() || output->count() || headless->count())) {
    error = "--runs, --output and --headless go with --bot";
    return std::nullopt;
  }
  // IsMember has already limited the text to three words, so what is left here is "rewarded".
  o.ads = ads == "all" ? AdsMode::All : ads == "none" ? AdsMode::None : AdsMode::Rewarded;
  auto web = [](const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); };
  for (const auto& [name, url] : {std::pair<const char*, const std::string*>{"--ranking-url", &o.rankingUrl},
                                  {"--privacy-url", &o.privacyUrl},
                                  {"--terms-url", &o.termsUrl}}) {
    // An empty address passes, since it means the feature or link is off.
    if (!url->empty() && !web(*url)) {
      error = std::string(name) + " takes an http or https address";
      return std::nullopt;
    }
  }
  // The editor implies debug mode, so code that asks only for debug needs no second test.
  if (o.editor) o.debug = true;
  if (o.dataDir.empty()) o.dataDir = engine::DataDir::DefaultPath();
  return o;
}

}  // namespace larder
