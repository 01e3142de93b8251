/*
 * Builds the level scene with the bot playing in it, shows how far it has come, and turns its
 * statistics into text. BuildAutomationScene copies the settings into the bot, hooks its
 * completion and then builds the level, with the panel on top unless the run is headless. The
 * panel keeps no progress of its own: it reads the bot's counters afresh on every update, and its
 * two buttons act on the bot's statistics directly. On completion the statistics are written
 * first, then the summary is printed, and last the world is asked to quit.
 */
#include "devtools/bot/automation_scene.h"

#include <cstdio>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "devtools/bot/game_automations.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/scenes/loading_scenes.h"
#include "gameplay/level/level_scene.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// The panel over the board: which level and run, how many moves, what has been counted so far.
class AutomationProgress : public engine::Component {
 public:
  engine::Ref<GameAutomations> bot;
  engine::Ref<UITexts> levelText, runText, movesText, doneText;
  engine::Ref<Node> bar;
  int firstLevel = 1;
  int lastLevel = 1;

  void LoadSaved() {
    if (GameAutomations* b = bot.Get()) b->automationData->Load();
  }
  void Export() {
    if (GameAutomations* b = bot.Get()) b->automationData->ToFile();
  }

 protected:
  void OnUpdate() override {
    GameAutomations* b = bot.Get();
    if (!b) return;
    const int levels = lastLevel - firstLevel + 1;
    // After the last level the bot's counter stands one past the range, so it is clamped to keep
    // the text on a real level. The first level must not lie above the last, or the clamp is
    // undefined.
    const int level = std::clamp(b->currentLevel, firstLevel, lastLevel);
    if (levelText) levelText->SetText(fmt::format("Level {}  ({} of {})", level, level - firstLevel + 1, levels));
    if (runText) {
      // Between two levels currentLoadTime is 0, so the text shows at least run 1.
      runText->SetText(b->isComplete ? std::string("All levels played")
                                     : fmt::format("Run {} of {}", std::max(1, b->currentLoadTime), b->calculateTimes));
    }
    if (movesText) movesText->SetText(fmt::format("Moves this run: {}", b->operationStepCount));
    int counted = 0;
    // Runs loaded from earlier passes are in this sum, whereas the given-up count covers only runs
    // this bot gave up since it was created.
    for (const auto& entry : b->automationData->levelDatas) counted += entry.calculateTimes;
    if (doneText) {
      doneText->SetText(fmt::format("Runs counted: {}   given up: {}", counted, b->unfinishedRuns.size()));
    }
    const int total = levels * b->calculateTimes;
    // The run in progress does not count as played. With levels 5 to 8 and 3 runs each, run 2 of
    // level 6 gives (6 - 5) * 3 + 1 = 4 of 12, so the bar shows 33%.
    const int played = (level - firstLevel) * b->calculateTimes + std::max(0, b->currentLoadTime - 1);
    if (bar) {
      // A finished bot shows a full bar whatever its counters say, and the divisor is at least 1
      // so that zero runs cannot divide by zero.
      const float value = b->isComplete ? 1.0f : static_cast<float>(played) / static_cast<float>(std::max(1, total));
      kit::SetBar(*bar, value, fmt::format("{}%", static_cast<int>(value * 100)));
    }
  }
};

void BuildProgressView(Node& root, GameAutomations& bot, const AutomationSettings& settings) {
  Node& canvasNode = root.AddChild("AutomationCanvas");
  canvasNode.Add<engine::Canvas>().sortOrder = 10;
  auto& progress = canvasNode.Add<AutomationProgress>();
  progress.bot = &bot;
  progress.firstLevel = settings.firstLevel;
  progress.lastLevel = settings.lastLevel;

  Node& panel = kit::Panel(canvasNode, "progress", {1000, 470});
  panel.SetAnchors({0.5f, 1}, {0.5f, 1});
  panel.SetPivot({0.5f, 1});
  panel.SetAnchoredPosition({0, -30});
  Node& column = kit::Column(panel, 12);
  kit::Title(kit::Spacer(column, {940, 90}), "Auto-play", 70, kit::ColorsOf(kit::Tone::Blue).lip);
  progress.levelText = &kit::Caption(column, "", {940, 56}, 48, kit::kInk);
  progress.runText = &kit::Caption(column, "", {940, 48}, 40);
  progress.bar = &kit::Bar(column, "bar", {.size = {880, 56}, .tone = kit::Tone::Green, .text = "0%"});
  progress.movesText = &kit::Caption(column, "", {940, 44}, 36);
  progress.doneText = &kit::Caption(column, "", {940, 44}, 36);

  Node& fps = canvasNode.AddUiChild("fps");
  fps.Place({1, 0}, {-90, 330}, {140, 60});
  // The bot refreshes this label itself. Without a panel it stays unset and UpdateFps returns at
  // once.
  bot.fpsText = kit::Text(fps, "", {.size = 34, .color = kit::kWhite, .outline = 4}).Mesh();

  Node& buttons = kit::Row(canvasNode, 30);
  buttons.SetAnchors({0.5f, 0}, {0.5f, 0});
  buttons.SetAnchoredPosition({0, 140});
  kit::Button(buttons, "load",
              {.label = "Load saved",
               .tone = kit::Tone::Blue,
               .size = {400, 130},
               .onClick = kit::Bind(progress, &AutomationProgress::LoadSaved)});
  kit::Button(buttons, "export",
              {.label = "Export",
               .tone = kit::Tone::Green,
               .size = {400, 130},
               .onClick = kit::Bind(progress, &AutomationProgress::Export)});
}

}  // namespace

std::string AutomationSummary(const GameAutomations& bot) {
  std::string out;
  // Each entry is taken by value because CheckData rewrites its totals and the bot is const here.
  for (GameAutomationLevelData entry : bot.automationData->levelDatas) {
    entry.CheckData();
    int givenUp = 0;
    for (const UnfinishedRun& run : bot.unfinishedRuns) givenUp += run.lv == entry.lv ? 1 : 0;
    out += fmt::format("{}: {} runs, moves avg {} min {} max {}, refreshes {}, given up {}\n", entry.lv,
                       entry.calculateTimes, entry.avgStepCount, entry.minStepCount, entry.maxStepCount,
                       entry.totalTolCount, givenUp);
  }
  // A given-up run whose level has no entry would be missing from the text above, so it gets a
  // line of its own with the reason.
  for (const UnfinishedRun& run : bot.unfinishedRuns) {
    bool listed = false;
    for (const auto& entry : bot.automationData->levelDatas) listed = listed || entry.lv == run.lv;
    if (!listed) out += fmt::format("{}: run {} given up ({})\n", run.lv, run.run, run.reason);
  }
  return out;
}

void BuildAutomationScene(Node& root, const AutomationSettings& settings) {
  AddPersistentGroup(root, settings.managers, "Automation");
  auto& bot = root.AddChild("GameAutomations").Add<GameAutomations>();
  bot.startLevel = settings.firstLevel;
  bot.endLevel = settings.lastLevel;
  bot.calculateTimes = settings.runs;
  bot.goNextLv = true;
  bot.autoUseTol = true;
  bot.automationData->outputFolder = settings.outputFolder;
  // The callback is stored in the bot itself, so it holds a reference that is checked before use
  // instead of a bare pointer.
  engine::Ref<GameAutomations> self(&bot);
  bot.onComplete = [self] {
    GameAutomations* b = self.Get();
    if (!b) return;
    const bool written = b->automationData->ToFile();
    std::fputs(AutomationSummary(*b).c_str(), stdout);
    // Flushed before the quit is requested, so that the summary is out before shutdown begins.
    std::fflush(stdout);
    // A failed write is only logged: the summary has been printed by then and the program still
    // quits.
    if (!written) engine::Log::Error("the bot's statistics could not be written");
    b->GetWorld().RequestQuit();
  };
  BuildLevelScene(root);
  if (!settings.headless) BuildProgressView(root, bot, settings);
}

}  // namespace larder
