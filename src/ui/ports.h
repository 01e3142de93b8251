// What the UI needs of later folders (the ad placements, the native tools, the pass, the running level and the
// tutorials), as small interfaces those folders implement and app/ connects. An unconnected port behaves as an
// absent manager: a video is never available, a link opens nothing, the debug dialog never opens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/component.h"
#include "framework/core/world_slot.h"

namespace larder {

// The rewarded videos of the ad placements.
class RewardedVideoPort {
 public:
  virtual ~RewardedVideoPort() = default;
  virtual bool HasAD(std::string_view placement) = 0;
  // Exactly one of the two callbacks comes, on a later frame; either may be empty.
  virtual void ShowVideo(const std::string& placement, std::function<void()> onComplete,
                         std::function<void()> onFail) = 0;
};

// The tutorial manager of the main scene.
class GuidePort {
 public:
  virtual ~GuidePort() = default;
  // A normal or a requested tutorial runs.
  virtual bool HasRunningGuide() = 0;
  virtual void DoNextGuide() = 0;
};

// A tutorial marker inside a dialog; the tutorials derive their marker from it.
class GuideCheckBase : public engine::Component {
 public:
  virtual void CheckGuide(bool forceCheck) = 0;
};

struct UiPorts {
  std::function<RewardedVideoPort*()> video;
  std::function<GuidePort*()> guide;
  // The native tools' debug switch.
  std::function<bool()> isDebug;
  // When the running royal-pass round stops taking keys.
  std::function<std::optional<engine::LocalTime>()> passKeyEnd;
  // Tells the running level that a watched video spares the player the interstitial after it.
  std::function<void()> skipLevelInterstitial;

  static UiPorts& Of(engine::World& world) { return WorldSlot<UiPorts>::Of(world); }
  RewardedVideoPort* Video() const { return video ? video() : nullptr; }
  GuidePort* Guide() const { return guide ? guide() : nullptr; }
  bool IsDebug() const { return isDebug && isDebug(); }
};

}  // namespace larder
