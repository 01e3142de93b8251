// Until the level-flow dialogs exist, the level's end and pause are two plain panels: a "level complete" or
// "time's up" panel whose button goes on (spending a life after a loss) and a pause panel with a resume button.
// StandInFlow is the level-flow port the game scene connects to the gameplay; it lives on the scene's node.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/label.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/ports.h"

namespace larder {

class StandInFlow : public engine::Component, public LevelFlowPort {
 public:
  engine::Ref<engine::Node> endPanel, pausePanel;
  engine::Ref<engine::Label> endTitle, endLine;
  // What the ports hold weakly: it goes with this component, and the ports then read as unconnected.
  std::shared_ptr<StandInFlow> portHandle;
  // The booster purchase, which the HUD offers.
  std::function<void(std::string, std::function<void()>)> openBuyProp;
  bool won = false;

  bool HasDialogs() override;
  void CloseAllDialogs() override;
  void OpenFailTip(FailReason reason) override;
  void OpenSuccessEffect() override;
  void OpenBuyProp(std::string toolId, std::function<void()> onComplete) override;

  void OpenPause();
  void OnResume();
  void OnEndOk();
};

// Builds both panels on a canvas of their own under `root` and returns the port.
StandInFlow& BuildStandInFlow(engine::Node& root);

}  // namespace larder
