/*
 * Counts idle time each frame and, once it passes the limit, draws one unlocked booster by weight
 * and has the HUD pulse it. The clock runs only after a first reset has set isHinting, and a hint
 * on show stops it until the next reset. Each suggestion shifts the stored weights, so the draws
 * of one level depend on those before.
 */
#include "gameplay/boosters/game_hint_tools.h"

#include "data/config/rows/tool_json.h"
#include "engine/world.h"
#include "framework/extensions/random_tools.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/ports.h"

namespace larder {

void GameHintTools::OnUpdate() {
  GameRunningData* running = GameRunningData::Ins();
  if (!isHinting || (running && running->IsGameFinish()) || isShowHint) return;
  if (GameplayPorts::Of(GetWorld()).HasBot()) return;
  gameTime += GetWorld().Time().DeltaTime();
  if (gameTime > hintTime) {
    // Cleared even when no suggestion follows, so a failed try waits the full hintTime again.
    gameTime = 0;
    OnGameHint();
  }
}

void GameHintTools::OnGameHint() {
  std::vector<std::string> candidates;
  for (const std::string& id : itemButtonPacks) {
    ToolJson* tool = ToolJson::Find(id);
    if (!tool || !tool->IsUnLock() || id == "tol_08") continue;
    candidates.push_back(id);
    // The configured weight is read once per booster; later rounds keep the shifted value.
    if (!hintChanges.contains(id)) hintChanges[id] = GetPercent(id, 0.3f);
  }
  GameRunningData* running = GameRunningData::Ins();
  if (!running || running->goodPrefabs.empty()) return;
  RandomTools<std::string> picker;
  for (const std::string& id : candidates) picker.Add(id, hintChanges[id]);
  const std::string chosen = picker.Random(GetWorld().Rng());
  for (const std::string& id : candidates) {
    float& w = hintChanges[id];
    if (id == chosen) {
      // With three candidates at 0.3, the chosen one drops to 0.2 and the other two rise to 0.35;
      // weights stay within 0 and 1.
      w -= 0.1f;
      if (w < 0) w = 0;
    } else {
      w += 0.05f;
      if (w >= 1) w = 1;
    }
  }
  if (chosen.empty()) return;
  shownTool = chosen;
  if (auto hud = GameplayPorts::Of(GetWorld()).Hud()) hud->PlayBoosterHint(chosen);
  isShowHint = true;
}

void GameHintTools::ResetHint() {
  isHinting = true;
  gameTime = 0;
  if (isShowHint) {
    isShowHint = false;
    shownTool.clear();
    if (auto hud = GameplayPorts::Of(GetWorld()).Hud()) hud->StopBoosterHint();
  }
}

float GameHintTools::GetPercent(const std::string& toolJsonid, float def) const {
  for (const KeyVal& kv : hintConfigs) {
    if (kv.key == toolJsonid) return kv.GetFloatValue().value_or(def);
  }
  return def;
}

void GameHintTools::ResetHintTime() {
  if (GameHintTools* tools = Ins()) tools->ResetHint();
  if (GameRunningData* running = GameRunningData::Ins()) running->ResetHintTiming();
}

void GameHintTools::StopHint() {
  if (GameRunningData* running = GameRunningData::Ins()) running->StopHint();
}

}  // namespace larder
