// What the level needs of later folders, as small interfaces that those folders implement and app/ connects:
// the HUD (timer, stars, combo text, collect slot, booster buttons, hint panel), the level-flow dialogs, the
// in-level tutorial and the rewarded videos. An unconnected port behaves as an absent manager: the call is
// skipped and a query answers as if the manager were not there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/world.h"
#include "framework/core/world_slot.h"
#include "gameplay/board/board_types.h"

namespace larder {
struct GridItem;
struct LvConfig;
}  // namespace larder

namespace larder {

// The level HUD.
class LevelHudPort {
 public:
  virtual ~LevelHudPort() = default;
  // World points the flights of the board aim at.
  virtual glm::vec3 StarTarget() = 0;
  virtual glm::vec3 CollectTarget() = 0;
  virtual glm::vec3 TimerTarget() = 0;
  virtual void ShowComboText(int textIdx) = 0;
  virtual void PlayAddTimeEffect(int seconds) = 0;
  virtual void ShowStarBadge() = 0;
  virtual void UpdateCollectSlot(const GridItem* kind) = 0;
  virtual void HideNoAd() = 0;
  virtual void RefreshBoosterButtons() = 0;
  // The booster hint: a pulsing button and a line of text.
  virtual void PlayBoosterHint(std::string_view toolId) = 0;
  virtual void StopBoosterHint() = 0;
  // `count` boosters fly into their button, each granted as it lands unless `inStock` (a purchase puts them in
  // stock with the coins it spends, as one change); `onComplete` gets the count after the last.
  virtual void PlayAddItem(const std::string& toolId, int count, bool inStock, std::function<void(int)> onComplete) = 0;
};

// The dialogs around one level.
class LevelFlowPort {
 public:
  virtual ~LevelFlowPort() = default;
  virtual bool HasDialogs() = 0;
  virtual void CloseAllDialogs() = 0;
  virtual void OpenFailTip(FailReason reason) = 0;
  virtual void OpenSuccessEffect() = 0;
  // `onComplete` runs once the booster is bought and in stock.
  virtual void OpenBuyProp(std::string toolId, std::function<void()> onComplete) = 0;
};

// The in-level tutorial.
class LevelGuidePort {
 public:
  virtual ~LevelGuidePort() = default;
  // A tutorial of a level from 2 to 8 is running.
  virtual bool HasGuide28() = 0;
  // The running tutorial's level and the booster it teaches; level 0 when none runs.
  virtual int RunningGuideLevel() = 0;
  virtual std::string RunningGuideItem() = 0;
  virtual void DoNext() = 0;
};

// Rewarded videos.
class LevelAdsPort {
 public:
  virtual ~LevelAdsPort() = default;
  virtual bool HasVideo(std::string_view placement) = 0;
  // `done` is told whether the video was watched to its end.
  virtual void ShowVideo(std::string_view placement, std::function<void(bool)> done) = 0;
  virtual std::vector<std::string> RestrictedPlacements() = 0;
  // An "ads_video" event of the level's own ("show_button" for a placed lock, "click_ad" for a tap on one).
  virtual void TrackVideoEvent(std::string_view /*placement*/, std::string_view /*status*/) {}
  // `action` runs after every video watched to its end, while `owner` lives. By value: overrides keep it.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void AddVideoShownListener(const engine::Component& /*owner*/, std::function<void()> /*action*/) {}
};

// The auto-play bot of the developer tools. While it is connected the controller builds the bot's level and
// reports every load to it, and the finish and failure checks and both hints stay quiet, so a bot's win records
// nothing.
class LevelBotPort {
 public:
  virtual ~LevelBotPort() = default;
  // The row to build; null when the bot names no level.
  virtual LvConfig* GetTestLevel() = 0;
  virtual void OnLoadLevelComplete(LvConfig* lvConfig, bool isReloadGame) = 0;
};

struct GameplayPorts {
  std::weak_ptr<LevelBotPort> bot;
  std::weak_ptr<LevelHudPort> hud;
  std::weak_ptr<LevelFlowPort> flow;
  std::weak_ptr<LevelGuidePort> guide;
  std::weak_ptr<LevelAdsPort> ads;

  static GameplayPorts& Of(engine::World& world) { return WorldSlot<GameplayPorts>::Of(world); }
  std::shared_ptr<LevelHudPort> Hud() const { return hud.lock(); }
  std::shared_ptr<LevelFlowPort> Flow() const { return flow.lock(); }
  std::shared_ptr<LevelGuidePort> Guide() const { return guide.lock(); }
  std::shared_ptr<LevelAdsPort> Ads() const { return ads.lock(); }
  std::shared_ptr<LevelBotPort> Bot() const { return bot.lock(); }
  bool HasBot() const { return !bot.expired(); }
  bool HasDialogs() const {
    auto f = Flow();
    return f && f->HasDialogs();
  }
  bool HasGuide28() const {
    auto g = Guide();
    return g && g->HasGuide28();
  }
};

}  // namespace larder
