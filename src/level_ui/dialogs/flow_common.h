// What the dialogs around a level share: the life check of every begin and retry button, the daily counter of
// a capped video placement, the loss's "level_result" event, the interstitial before a step, the rewarded
// video with its one outcome, the shop when coins run short, the level's sounds, translated texts with values,
// and the facts of the running level the loss pages read.
#pragma once

#include <functional>
#include <string>

#include "engine/world.h"
#include "level_ui/dialogs/flow_rules.h"
#include "ui/localisation/language_mgr.h"

namespace larder {

class UITexts;
class GameSoundData;

// True when a life is held (or unlimited-life time runs), noting which for the level; otherwise opens the lives
// dialog (or tells the player when this scene has none) and answers false.
bool CheckAndSetPowerData(engine::World& world);

// Leaving a lost level: one life spent and the win streak ended.
void SpendOneLife(engine::World& world);

// Shows "today/max" on `label` for a daily-capped placement and hides it for any other. A label that stands in a
// counter's pill (a parent named "today") shows and hides with its pill, so no empty pill is left on the button.
void FillDailyVideoCount(UITexts* label, const std::string& placement);

// The "level_result" of a lost level: "revive_failed" once the level's failure handler has run, else "failed".
void TrackLevelLost();

// The interstitial of `page` when ads may show and the running level asks for one; `step` runs once either way.
void ShowInterstitialThen(const std::string& page, std::function<void()> step);

// A rewarded video with one outcome: `done(true)` when it paid, `done(false)` when it did not.
bool HasVideo(engine::World& world, const std::string& placement);
void PlayVideo(engine::World& world, const std::string& placement, const std::function<void(bool)>& done);

// The shop at its coin packs, or a tip when this scene has no shop.
void OpenShopForCoins(engine::World& world);

// A sound of the level's table, or of the table's defaults outside a level.
void PlayLevelSound(std::string GameSoundData::* which);

// The active scene is a level ("Game..." but not its loading scene).
bool IsInGameScene(engine::World& world);
void GoToScene(engine::World& world, std::string_view scene);
void CloseEveryDialog();

// The running level's stake, and the streak and island from the activities.
LossFacts CurrentLossFacts(engine::World& world);

}  // namespace larder
