#include "app/scenes/game_scene.h"

#include "app/dialog_lists.h"
#include "app/scenes/stand_in_flow.h"
#include "engine/world.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/ports.h"
#include "level_ui/hud/buy_prop_dialog.h"
#include "level_ui/hud/hud_controls.h"
#include "level_ui/hud/level_hud.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "level_ui/tutorial/tutorial_view.h"
#include "ui/kit/kit.h"
#include "ui/scene_ui.h"

namespace larder {

void BuildGameScene(engine::Node& root) {
  engine::World& world = root.GetWorld();
  AddSceneUi(root, GameSceneDialogs());
  LevelHud& hud = BuildLevelHud(root);
  StandInFlow& flow = BuildStandInFlow(root);
  flow.openBuyProp = [](std::string toolId, std::function<void()> onComplete) {
    BuyPropDialog::OpenBuyItem(toolId, std::move(onComplete));
  };
  if (hud.manager) hud.manager->openPauseFallback = kit::Bind(flow, &StandInFlow::OpenPause);
  GameGuideLogic& guide = BuildLevelTutorials(root, hud);
  auto& ports = GameplayPorts::Of(world);
  ports.hud = hud.portHandle;
  ports.flow = flow.portHandle;
  ports.guide = guide.portHandle;
  BuildLevelScene(root);
}

}  // namespace larder
