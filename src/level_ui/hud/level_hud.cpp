#include "level_ui/hud/level_hud.h"

#include "data/config/level/lv_config.h"
#include "engine/anim/punch_shake.h"
#include "engine/camera.h"
#include "engine/world.h"
#include "level_ui/hud/hud_controls.h"
#include "level_ui/hud/hud_logics.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

glm::vec3 CanvasToWorld(engine::World& world, glm::vec2 canvas) {
  engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return {canvas, -40};
  glm::vec3 p = cam->ScreenToWorldPoint({engine::Camera::CanvasToScreen(canvas), 480});
  p.z = -40;
  return p;
}

}  // namespace

engine::Node* LevelHud::ButtonOf(const std::string& toolId) const {
  auto it = buttons.find(toolId);
  return it != buttons.end() && it->second ? &it->second->Host() : nullptr;
}

glm::vec3 LevelHud::BoardPointOf(const engine::Ref<engine::Node>& node) {
  if (!node) return CanvasToWorld(GetWorld(), {0, 800});
  return CanvasToWorld(GetWorld(), glm::vec2(node->WorldPosition()));
}

glm::vec3 LevelHud::StarTarget() { return BoardPointOf(starPill); }

glm::vec3 LevelHud::CollectTarget() {
  if (collectSlot && collectSlot->Host().ActiveSelf())
    return BoardPointOf(engine::Ref<engine::Node>(&collectSlot->Host()));
  return BoardPointOf(starPill);
}

glm::vec3 LevelHud::TimerTarget() { return BoardPointOf(clockCard); }

void LevelHud::ShowComboText(int textIdx) {
  if (effects) effects->PlayComboTextEffect(textIdx);
}

void LevelHud::PlayAddTimeEffect(int seconds) {
  if (timeLogic) timeLogic->PlayAddTimeEffect(seconds);
}

void LevelHud::ShowStarBadge() {
  if (!x2Badge) return;
  x2Badge->SetActive(true);
  engine::Punch(*x2Badge, engine::NodeChannel::Scale, {0.4f, 0.4f, 0}, 0.5f, 8, 0.6f);
}

void LevelHud::UpdateCollectSlot(const GridItem* kind) {
  if (collectSlot) collectSlot->UpdateUI(kind);
}

void LevelHud::HideNoAd() {
  if (noAdLogic) noAdLogic->HideNoAd();
}

void LevelHud::RefreshBoosterButtons() {
  for (auto& [id, button] : buttons) {
    if (button) button->UpdateItemStatus();
  }
}

void LevelHud::PlayBoosterHint(std::string_view toolId) {
  auto it = buttons.find(std::string(toolId));
  if (it != buttons.end() && it->second) it->second->PlayHint();
  if (hintPanel && hintText) {
    hintText->SetTranslateText(BoosterLine(std::string(toolId)));
    hintPanel->SetActive(true);
  }
}

void LevelHud::StopBoosterHint() {
  UIGameItemButtonPack::StopHintButton();
  if (hintPanel) hintPanel->SetActive(false);
}

void LevelHud::PlayAddItem(const std::string& toolId, int count, std::function<void(int)> onComplete) {
  if (effects) {
    effects->PlayAddItem(toolId, count, onComplete);
    return;
  }
  if (onComplete) onComplete(count);
}

}  // namespace larder
