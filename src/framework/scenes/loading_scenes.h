// The framework's part of the start-up scenes, for app/ to put into the scenes it registers: the logic of the two
// loading scenes (given the bar and label that the scene's look made) and the persistent root "Group 1" with the
// ordered list of manager templates, among them the scene loader's.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/core/dont_destroy_on_load_tools.h"
#include "framework/core/named_template.h"
#include "framework/ports.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/main_load_scene_logic.h"

namespace larder {

// "MainLoadingScene": chooses "GameScene" or "MainScene", shown for at least a second.
MainLoadSceneLogic& AddMainLoadingLogic(engine::Node& sceneRoot, WidgetPort<ProgressBarPort> bar,
                                        WidgetPort<LabelPort> label);
// "GameLoadingScene": loads "GameScene" unless a request named another target.
LoadSceneLogic& AddGameLoadingLogic(engine::Node& sceneRoot, WidgetPort<ProgressBarPort> bar,
                                    WidgetPort<LabelPort> label);
// The persistent root; its managers are created in list order, once per World. Like the others, call it from
// within a scene template, so that the creation steps run once everything is set.
DontDestroyOnLoadTools& AddPersistentGroup(engine::Node& sceneRoot, std::vector<NamedTemplate> managers,
                                           std::string keyPair = "Group 1");
// The scene loader as a manager template, on its own object.
NamedTemplate SceneMgrTemplate();
// The keeper of cancellation sources, likewise.
NamedTemplate AsyncTaskMgrTemplate();

}  // namespace larder
