// The level HUD as the gameplay sees it: the port through which the board's flights find their targets, the
// boosters' effects reach the clock and the star counter, and the booster buttons, the collect slot and the
// no-ads tile are refreshed. It holds the HUD's pieces, which BuildLevelHud makes after the game's look: a top
// bar with the stars, the level and its clock, the pause button and the combo bar; the booster tray at the
// bottom. A component of the level scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/ports.h"

namespace larder {

class UIGameTimeLogic;
class UINoAdLogic;
class UIGameCollectSlot;
class UIGameItemButtonPack;
class UIGameEffectManager;
class UIGameManager;
class UITexts;

class LevelHud : public engine::Component, public LevelHudPort {
 public:
  engine::Ref<engine::Node> canvas, starPill, clockCard, x2Badge, hintPanel;
  engine::Ref<UITexts> hintText;
  engine::Ref<UIGameTimeLogic> timeLogic;
  engine::Ref<UINoAdLogic> noAdLogic;
  engine::Ref<UIGameCollectSlot> collectSlot;
  engine::Ref<UIGameEffectManager> effects;
  engine::Ref<UIGameManager> manager;
  std::map<std::string, engine::Ref<UIGameItemButtonPack>> buttons;
  // What the ports hold weakly: it goes with this component, and the ports then read as unconnected.
  std::shared_ptr<LevelHud> portHandle;

  engine::Node* ButtonOf(const std::string& toolId) const;

  // LevelHudPort
  glm::vec3 StarTarget() override;
  glm::vec3 CollectTarget() override;
  glm::vec3 TimerTarget() override;
  void ShowComboText(int textIdx) override;
  void PlayAddTimeEffect(int seconds) override;
  void ShowStarBadge() override;
  void UpdateCollectSlot(const GridItem* kind) override;
  void HideNoAd() override;
  void RefreshBoosterButtons() override;
  void PlayBoosterHint(std::string_view toolId) override;
  void StopBoosterHint() override;
  void PlayAddItem(const std::string& toolId, int count, bool inStock, std::function<void(int)> onComplete) override;

  // Puts the suggestion's line where it hides no shelf; true when it stands just above the tray.
  bool PlaceBoosterHint();

 private:
  glm::vec3 BoardPointOf(const engine::Ref<engine::Node>& node);
};

LevelHud& BuildLevelHud(engine::Node& root);

}  // namespace larder
