/*
 * Routes a scene change through a stored name: ForceGoToNextScene records the requested scene and
 * starts the matching loading scene, whose OnStart takes the name back and loads it. The name is
 * kept per world through WorldSlot. With no SceneMgr the request is only recorded, while OnStart
 * falls back to BeginLoad.
 */
#include "framework/scenes/load_scene_logic.h"

#include "framework/core/world_slot.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/scenes/scene_names.h"

namespace larder {
namespace {

struct SceneRequest {
  std::string paramSceneName;
};

}  // namespace

std::string& LoadSceneLogic::ParamSceneName(engine::World& world) {
  return WorldSlot<SceneRequest>::Of(world).paramSceneName;
}

void LoadSceneLogic::GoToNextScene(engine::World& world, std::string_view pSceneName) {
  if (world.ActiveSceneName() == pSceneName && pSceneName == kMainScene) return;
  ForceGoToNextScene(world, pSceneName);
}

void LoadSceneLogic::ForceGoToNextScene(engine::World& world, std::string_view pSceneName) {
  ParamSceneName(world) = std::string(pSceneName);
  const std::string_view target = pSceneName == kMainScene   ? kMainLoadingScene
                                  : pSceneName == kGameScene ? kGameLoadingScene
                                                             : pSceneName;
  if (SceneMgr* mgr = SceneMgr::Ins()) mgr->StartLoading(std::string(target));
}

void LoadSceneLogic::StartLoad(const std::string& sceneName) {
  Host().SetActive(true);
  nextSceneName = sceneName;
  progress_.Restart(0.1f);
  BeginLoad(sceneName);
}

void LoadSceneLogic::OnStart() {
  engine::World& world = GetWorld();
  if (BannerPort* banner = FrameworkPorts::Of(world).Banner()) banner->HideBanner();
  std::string& param = ParamSceneName(world);
  if (!param.empty()) {
    nextSceneName = std::move(param);
    // A moved-from string has unspecified content; clearing it marks the request as taken, so a
    // later OnStart keeps its preset nextSceneName.
    param.clear();
  }
  if (SceneMgr* mgr = SceneMgr::Ins()) {
    // Progress reported after this object is destroyed is dropped, because the Ref then tests
    // false.
    engine::Ref<LoadSceneLogic> self(this);
    mgr->StartLoad(
        nextSceneName,
        [self](float progress) {
          if (self) self->UpdateProgress(progress);
        },
        [] {});
    return;
  }
  BeginLoad(nextSceneName);
}

}  // namespace larder
