// The dialogs around a level as the scenes take them, and the level's flow port over them: the level asks
// through it whether a dialog is up, closes them, and opens the revive offer on a failure and the win
// animation on a win. One LevelFlow per level scene; it connects itself to the level's ports and leaves them
// unconnected when it goes.
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "gameplay/ports.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

// The level-start dialog and the streak's detail, which both scenes carry.
std::vector<DialogTemplate> LevelStartDialogs();
// Every dialog of the level scene's flow, the two above included.
std::vector<DialogTemplate> LevelFlowDialogs();

class LevelFlow : public engine::Component, public LevelFlowPort {
 public:
  bool HasDialogs() override;
  void CloseAllDialogs() override;
  void OpenFailTip(FailReason reason) override;
  void OpenSuccessEffect() override;
  void OpenBuyProp(std::string toolId, std::function<void()> onComplete) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<LevelFlow> handle_;
};

// Adds the level's flow to a level scene.
LevelFlow& AddLevelFlow(engine::Node& sceneRoot);

}  // namespace larder
