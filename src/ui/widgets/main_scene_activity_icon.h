// The base of the home screen's activity icons (offers, events): on its first frame it runs OnIconStart and
// then the state update; Show switches the icon on and refreshes its state, Hide only switches it off. A
// subclass says what its state is and what a tap does. An icon may carry a countdown text: once shown it is
// refreshed every second of game time, and when its target has passed the state update runs on the next two
// refreshes (so the subclass can hide itself or start a new countdown), then not again until a time shows.
// Belongs to the icon's node.
#pragma once

#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class UITexts;

class MainSceneActivityIcon : public engine::Component {
 public:
  engine::Ref<UITexts> activityTimeText;
  engine::LocalTime countdownTime;
  bool isUpdateTiming = false;
  float timming = 0;
  int OnUpdateIconStateCount = 0;

  void Show() {
    Host().SetActive(true);
    OnShow();
  }
  void Hide() { Host().SetActive(false); }
  virtual bool IsShowTimeText() { return true; }
  virtual void OnShow() { OnUpdateIconState(); }
  virtual void OnIconStart() {}
  virtual void OnUpdateIconState() {}
  virtual void OnButtonClick() {}
  void ShowText();
  void HideText();
  // Counts down to `dateTime` from now on, refreshing at once.
  void ShowCountdownTime(engine::LocalTime dateTime);
  void OnShowCountdownTime();
  virtual void OnCountdownOvertimeTime() { OnUpdateIconState(); }
  // "1D 2H", "3H 5M", "07:05 ".
  static std::string GetLeftTimeStrDHM(double seconds);

 protected:
  void OnStart() override {
    engine::Ref<MainSceneActivityIcon> self(this);
    OnIconStart();
    if (self) OnUpdateIconState();
  }
  void OnUpdate() override;
};

}  // namespace larder
