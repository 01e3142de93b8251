// The screens of the stand-ins, built from the kit as full-screen canvases of their own above everything the
// game draws (they are the platform's, not the game's dialogs): the store's purchase sheet, the rewarded-video
// card, the interstitial card and the banner strip. Each is a persistent object that the stand-in destroys.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/world.h"

namespace larder {

// Above every dialog of the game; the banner sits just below the full-screen cards.
inline constexpr int kStandInSortOrder = 30000;

struct SheetContent {
  std::string product;
  std::string price;
  std::function<void()> onOk;
  std::function<void()> onClose;
};
// A sheet that names the product and its price, says that no money is charged, and has "ok" and "close".
// For its first moment on screen it takes no tap, so a double tap on the button that asked for the purchase
// does not land on "ok".
engine::Node& BuildPurchaseSheet(engine::World& world, const SheetContent& content);

// Swallows every tap on its screen for `seconds` of real time, then lets them through.
class TapGuard final : public engine::Component {
 public:
  static constexpr float kSheetSeconds = 0.3f;
  float seconds = kSheetSeconds;

 protected:
  void OnStart() override;
};

// Counts a card's seconds in real time, so a stopped game clock does not stop it.
class AdCountdown final : public engine::Component {
 public:
  float seconds = 3;
  std::function<void(int secondsLeft)> onTick;
  std::function<void()> onDone;

 protected:
  void OnStart() override;
};

struct CardContent {
  std::string title;
  // Seconds until the card finishes by itself; 0: it stays until closed.
  float seconds = 0;
  std::string closeLabel;
  std::function<void()> onDone;
  std::function<void()> onClose;
};
// A full-screen card with a title, a countdown when it has seconds, and a "close" button.
engine::Node& BuildAdCard(engine::World& world, const CardContent& content);

// The black banner strip at the bottom centre, of the banner's height.
engine::Node& BuildBannerStrip(engine::World& world, float height);

}  // namespace larder
