// ADLogic is the one entry point for rewarded videos: ShowVideo plays one for a placement, skips it for a
// player who owns no-ads (the reward comes at once), and counts each completed view against its placement's
// daily cap. The editor road asks the simulation dialog instead of the ad network. A persistent singleton of the
// platform group; the first instance is reached.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"

namespace larder {

class ADLogic final : public engine::Component, public Singleton<ADLogic> {
 public:
  using Action = std::function<void()>;

  bool debugLog = true;
  // Switched by the cheat panel; nothing reads it yet.
  bool isDebug = false;

  // `OnPlayCompeletAction` runs when the video has paid; `OnPlayFailAction` when it closed (also after paying) or could
  // not play.
  void ShowVideo(const std::string& eventPage, Action OnPlayCompeletAction, Action OnPlayFailAction);
  // One completed view of the placement, counted when it is capped.
  void AddEvent(const std::string& eventPage);
  // Raised after every completed video, after the caller's own completion.
  GameObjectEvent<>& GetOnShowADEvent() { return OnShowADEvent; }
  // Declared for listeners of the video's start, end and state; nothing raises them.
  GameObjectEvent<> OnVideoStartEvent, OnVideoCompleteEvent;
  GameObjectEvent<bool> OnVideoStateChangeEvent;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  void DebugLog(std::string_view text) const;
  GameObjectEvent<> OnShowADEvent;
};

}  // namespace larder
