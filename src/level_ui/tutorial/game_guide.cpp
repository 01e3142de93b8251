/*
 * Keeps the list of tutorials and answers which one a level still has to run. GameGuides::Of fills
 * the list on first use, GetGameGuide picks a level's entry, and IsPass and SavePass tie that
 * entry to the stored preferences. A started entry keeps its step in the list, so callers get
 * pointers into it, not copies.
 */
#include "level_ui/tutorial/game_guide.h"

#include "framework/core/world_slot.h"

namespace larder {

bool GameGuide::IsPass(engine::World& world) {
  // The preference is read once and then kept in the optional, so a later change to the stored key
  // goes unseen.
  if (!isPass) isPass = world.Preferences().HasKey(Key(level));
  return *isPass;
}

void GameGuide::SavePass(engine::World& world) {
  isPass = true;
  world.Preferences().SetInt(Key(level), 1);
  world.Preferences().Save();
}

bool GameGuide::HasMainSceneDialogGuide() const {
  return unlockItemId == "tol_03" || unlockItemId == "tol_04" || unlockItemId == "tol_05";
}

std::vector<GameGuide> GameGuides::Shipped() {
  using T = GameGuide::GuideType;
  auto make = [](int level, T type, std::string item) {
    GameGuide g;
    g.level = level;
    g.guideType = type;
    g.unlockItemId = std::move(item);
    return g;
  };
  // Each booster's "lv" in the tool table names the level here that teaches it.
  return {make(1, T::Auto, ""),
          make(2, T::UnlockItem, "tol_06"),
          make(3, T::UnlockItem, "tol_04"),
          make(4, T::UnlockItem, "tol_07"),
          make(5, T::UnlockItem, "tol_03"),
          make(6, T::UnlockItem, "tol_08"),
          make(7, T::UnlockItem, "tol_05"),
          make(8, T::UnlockItem, "tol_09"),
          make(21, T::UnlockCollects, "")};
}

GameGuides& GameGuides::Of(engine::World& world) {
  GameGuides& list = WorldSlot<GameGuides>::Of(world);
  // Filling just once keeps the pointers handed out by Find valid; adding to the vector later
  // could move its elements.
  if (!list.filled) {
    list.filled = true;
    list.guides = Shipped();
  }
  return list;
}

GameGuide* GameGuides::Find(int level) {
  for (GameGuide& g : guides) {
    if (g.level == level) return &g;
  }
  return nullptr;
}

GameGuide* GameGuides::GetGameGuide(engine::World& world, int level) {
  GameGuide* g = Find(level);
  if (!g || g->IsPass(world)) return nullptr;
  return g;
}

}  // namespace larder
