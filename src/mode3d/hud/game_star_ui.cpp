#include "mode3d/hud/game_star_ui.h"

#include "engine/anim/punch_shake.h"
#include "engine/node.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {

void GameStarUI::UpdateUI() {
  if (larder::UITexts* label = starNumText.Get()) label->SetText(std::to_string(starNum));
}

void GameStarUI::PlayLand() { engine::Punch(Host(), engine::NodeChannel::Scale, glm::vec3(0.12f), 0.25f, 6, 0.5f); }

glm::vec2 GameStarUI::FlyTo() const {
  return starNode ? glm::vec2(starNode->WorldPosition()) : glm::vec2(Host().WorldPosition());
}

}  // namespace mode3d
