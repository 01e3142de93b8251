// The base of the home screen's activity icons (offers, events): on its first frame it runs OnIconStart and
// then the state update; Show switches the icon on and refreshes its state, Hide only switches it off. A
// subclass says what its state is and what a tap does. Belongs to the icon's node.
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class MainSceneActivityIcon : public engine::Component {
 public:
  void Show() {
    Host().SetActive(true);
    OnShow();
  }
  void Hide() { Host().SetActive(false); }
  virtual void OnShow() { OnUpdateIconState(); }
  virtual void OnIconStart() {}
  virtual void OnUpdateIconState() {}
  virtual void OnButtonClick() {}

 protected:
  void OnStart() override {
    engine::Ref<MainSceneActivityIcon> self(this);
    OnIconStart();
    if (self) OnUpdateIconState();
  }
};

}  // namespace larder
