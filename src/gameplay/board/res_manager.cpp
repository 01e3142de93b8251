/*
 * Finds the scene's resource manager and looks up goods tints and shelf templates.
 */
#include "gameplay/board/res_manager.h"

#include "data/config/level/lv_config.h"
#include "engine/log.h"

namespace larder {

ResManager* ResManager::GetEditorIns(engine::World& world) {
  // The world is searched only while no live manager is held, for example before OnCreate has run.
  if (!ins_) ins_ = world.FindObjectOfType<ResManager>(true);
  return ins_.Get();
}

std::optional<GoodsMaterial> ResManager::GetMaterial(const GridItem& item, GoodsLight light) {
  if (item.na.empty()) {
    engine::Log::Warning("GridItem : {}", item.na);
    return std::nullopt;
  }
  switch (light) {
    case GoodsLight::Lit:
      return GoodsMaterial{item.na, {1, 1, 1, 1}};
    case GoodsLight::Dark:
      return GoodsMaterial{item.na, {0.34f, 0.27f, 0.24f, 1}};
    case GoodsLight::Green:
      return GoodsMaterial{item.na, {0.86f, 1.0f, 0.8f, 1}};
  }
  return std::nullopt;
}

const engine::Template& ResManager::GetGridGroupTemplate(GridType gt) {
  auto it = caches_.find(gt);
  if (it == caches_.end()) {
    // The first answer for a type is kept, so a later change to gridGroups for that type is not
    // seen.
    auto found = gridGroups.find(gt);
    it = caches_.emplace(gt, found == gridGroups.end() ? engine::Template{} : found->second).first;
  }
  return it->second;
}

}  // namespace larder
