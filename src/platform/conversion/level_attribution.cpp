/*
 * Keeps one preference mark per configured level and sends a level's token only while its mark is
 * missing. OnStart loads the marks into hasCaches_, which OnGameWin then consults, so configs must
 * be filled before OnStart runs.
 */
#include "platform/conversion/level_attribution.h"

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/native/native_plugin.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// The key holds only the level number, so two pairs with the same level share one mark and only
// the first is sent.
std::string KeyOf(int level) { return std::string(Adjust2025_1_25::kKeyPrefix) + std::to_string(level); }

}  // namespace

void Adjust2025_1_25::OnStart() {
  auto& prefs = GetWorld().Preferences();
  // A returning player whose preferences were lost has had every level behind them reported when it was won.
  RecordMgr* records = RecordMgr::Ins();
  const int reached = records && records->PreferencesLost()
                          ? CommonExtensions::GetIntNumber(records->levelRecords->GetCurLevelId())
                          : 0;
  bool marked = false;
  for (const auto& pair : configs) {
    const std::string key = KeyOf(pair.ik);
    // With reached at 12, level 10 is marked without being sent, while level 12 stays open.
    if (prefs.GetInt(key, 0) <= 0 && pair.ik < reached) {
      prefs.SetInt(key, 1);
      marked = true;
    }
    hasCaches_[key] = prefs.GetInt(key, 0) > 0;
  }
  if (marked) prefs.Save();
}

void Adjust2025_1_25::OnGameWin(int currentLevel) {
  AdjustSDK* adjust = AdjustSDK::Ins();
  if (!adjust) {
    engine::Log::Warning("Adjust2025_1_25 : no attribution bridge; level {} is not reported", currentLevel - 1);
    // Nothing is marked on this path, so the passed levels are still sent at a later win.
    return;
  }
  auto& prefs = GetWorld().Preferences();
  for (const auto& pair : configs) {
    const std::string key = KeyOf(pair.ik);
    if (pair.ik >= currentLevel || hasCaches_[key]) continue;
    adjust->TrackEvent(pair.sv);
    hasCaches_[key] = true;
    prefs.SetInt(key, 1);
    // Saved after each token, so a quit during the loop keeps the marks already made.
    prefs.Save();
    if (NativePlugin::Of(GetWorld()).inEditor) engine::Log::Info("Adjust2025_1_25 : {}", pair.ik);
  }
  adjust->TrackEvent(std::string(kLevelCompleteToken), "level_complete", std::to_string(currentLevel - 1));
}

}  // namespace larder
