/*
 * Attaches the loading logic, the persistent root and the managers to nodes and fills in their
 * settings. The functions for the loading scenes take over the widget ports they are given, while
 * the template functions build nothing yet: they return a name with a builder that adds the
 * component when it is run on a node.
 */
#include "framework/scenes/loading_scenes.h"

#include <utility>

#include "framework/core/async_task_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/scenes/scene_names.h"

namespace larder {

MainLoadSceneLogic& AddMainLoadingLogic(engine::Node& sceneRoot, WidgetPort<ProgressBarPort> bar,
                                        WidgetPort<LabelPort> label) {
  auto& logic = sceneRoot.AddChild("MainLoadSceneLogic").Add<MainLoadSceneLogic>();
  logic.mainSceneName = std::string(kMainScene);
  logic.gameSceneName = std::string(kGameScene);
  logic.processUi = std::move(bar);
  logic.processText = std::move(label);
  logic.minTime = 1;
  return logic;
}

LoadSceneLogic& AddGameLoadingLogic(engine::Node& sceneRoot, WidgetPort<ProgressBarPort> bar,
                                    WidgetPort<LabelPort> label) {
  auto& logic = sceneRoot.AddChild("LoadSceneLogic").Add<LoadSceneLogic>();
  logic.nextSceneName = std::string(kGameScene);
  logic.processUi = std::move(bar);
  logic.processText = std::move(label);
  return logic;
}

DontDestroyOnLoadTools& AddPersistentGroup(engine::Node& sceneRoot, std::vector<NamedTemplate> managers,
                                           std::string keyPair) {
  // The same string names the node and becomes the component's key, so the child has to be made
  // before the next line moves it away.
  auto& root = sceneRoot.AddChild(keyPair).Add<DontDestroyOnLoadTools>();
  root.keyPair = std::move(keyPair);
  root.autoCreatePrefabs = std::move(managers);
  return root;
}

NamedTemplate SceneMgrTemplate() {
  return {"SceneMgr", [](engine::Node& node) {
            auto& mgr = node.Add<SceneMgr>();
            mgr.autoLoadScene = true;
            // At 1 the display timer fills in one second of frame time.
            mgr.moveSpeed = 1;
          }};
}

NamedTemplate AsyncTaskMgrTemplate() {
  return {"AsyncTaskMgr", [](engine::Node& node) { node.Add<AsyncTaskMgr>(); }};
}

}  // namespace larder
