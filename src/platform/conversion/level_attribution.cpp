#include "platform/conversion/level_attribution.h"

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/native/native_plugin.h"
#include "engine/log.h"
#include "engine/world.h"

namespace larder {
namespace {

std::string KeyOf(int level) { return std::string(Adjust2025_1_25::kKeyPrefix) + std::to_string(level); }

}  // namespace

void Adjust2025_1_25::OnStart() {
  auto& prefs = GetWorld().Preferences();
  for (const auto& pair : configs) hasCaches_[KeyOf(pair.ik)] = prefs.GetInt(KeyOf(pair.ik), 0) > 0;
}

void Adjust2025_1_25::OnGameWin(int currentLevel) {
  AdjustSDK* adjust = AdjustSDK::Ins();
  if (!adjust) {
    engine::Log::Warning("Adjust2025_1_25 : no attribution bridge; level {} is not reported", currentLevel - 1);
    return;
  }
  auto& prefs = GetWorld().Preferences();
  for (const auto& pair : configs) {
    const std::string key = KeyOf(pair.ik);
    if (pair.ik >= currentLevel || hasCaches_[key]) continue;
    adjust->TrackEvent(pair.sv);
    hasCaches_[key] = true;
    prefs.SetInt(key, 1);
    prefs.Save();
    if (NativePlugin::Of(GetWorld()).inEditor) engine::Log::Info("Adjust2025_1_25 : {}", pair.ik);
  }
  adjust->TrackEvent(std::string(kLevelCompleteToken), "level_complete", std::to_string(currentLevel - 1));
}

}  // namespace larder
