/*
 * Turns a level's authored shelf list into live GridGroup nodes, using the templates that
 * ResManager keeps by type.
 */
#include "gameplay/board/level_config.h"

#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/board/res_manager.h"
#include "gameplay/board/shelf.h"

namespace larder {

void LevelData::LoadGridGroup() {
  ResManager* res = ResManager::GetEditorIns(GetWorld());
  for (const GridGroupPos& entry : groupPos) {
    const engine::Template* build = res ? &res->GetGridGroupTemplate(entry.gt) : nullptr;
    if (!build || !*build) {
      engine::Log::Error("level {}: no shelf template for type {}", Host().Name(), static_cast<int>(entry.gt));
      continue;
    }
    // lp is local to whichever parent is chosen here, so setting tp also changes where the same lp
    // lands.
    engine::Node& parent = entry.tp ? *entry.tp : Host();
    engine::Node& made = GetWorld().Instantiate(parent, *build, "GridGroup");
    made.SetLocalPosition(entry.lp);
    if (auto* group = made.Get<GridGroup>()) group->mapPos = entry.mp;
  }
}

}  // namespace larder
