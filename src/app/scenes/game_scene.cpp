#include "app/scenes/game_scene.h"

#include "app/dialog_lists.h"
#include "engine/world.h"
#include "framework/render/resolution_controller.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/ports.h"
#include "level_ui/dialogs/level_flow.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "level_ui/hud/level_hud.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "level_ui/tutorial/tutorial_view.h"
#include "ui/scene_ui.h"
#include "ui/sound/sound_tables.h"

namespace larder {

void BuildGameScene(engine::Node& root) {
  engine::World& world = root.GetWorld();
  AddSceneUi(root, GameSceneDialogs());
  // The level's table of sound names, which the board, the boosters, the HUD and the level dialogs play from.
  root.AddChild("GameSoundData").Add<GameSoundData>();
  LevelHud& hud = BuildLevelHud(root);
  AddLevelFlow(root);
  // A booster picked before levels is announced by the level-start dialog in its guide mode.
  GameGuideLogic::openLevelStartGuide = [](engine::World&, const std::string& id) {
    return LvStartDialog::OpenGuideDialog(
               [] {
                 if (GameGuideLogic* guide = GameGuideLogic::Ins()) guide->DoNext();
               },
               id) != nullptr;
  };
  GameGuideLogic& guide = BuildLevelTutorials(root, hud);
  auto& ports = GameplayPorts::Of(world);
  ports.hud = hud.portHandle;
  ports.guide = guide.portHandle;
  BuildLevelScene(root);
  // A slow machine draws the board at a lower resolution after the level's first seconds.
  root.AddChild("ResolutionController").Add<ResolutionController>();
}

}  // namespace larder
