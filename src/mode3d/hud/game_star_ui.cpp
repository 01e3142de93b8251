/*
 * Shows the star count and plays the counter's jump, plus one decorative star that flies to it.
 * The number is whatever was last put in `starNum`; UpdateUI must follow a change to it.
 */
#include "mode3d/hud/game_star_ui.h"

#include "engine/anim/path_tween.h"
#include "engine/anim/punch_shake.h"
#include "engine/node.h"
#include "engine/world.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {

void GameStarUI::UpdateUI() {
  if (larder::UITexts* label = starNumText.Get()) label->SetText(std::to_string(starNum));
}

void GameStarUI::PlayLand() { engine::Punch(Host(), engine::NodeChannel::Scale, glm::vec3(0.12f), 0.25f, 6, 0.5f); }

void GameStarUI::PlayDoubleAction() {
  engine::Node* layer = Host().Parent();
  if (!layer) return;
  engine::Node& star = layer->AddUiChild("double_star");
  star.Place({0.5f, 0.5f}, {0, 0}, {110, 110});
  larder::kit::Icon(star, "star", 110);
  const glm::vec2 to = FlyTo();
  engine::Ref<engine::Node> ref(&star);
  engine::Ref<GameStarUI> self(this);
  // The middle point lies off the straight line, bending the flight: for a target at (-400, 600)
  // it is (-200 + 120, 300 + 60), or (-80, 360).
  engine::TweenPath(star, {glm::vec3(0), glm::vec3(to * 0.5f + glm::vec2(120, 60), 0), glm::vec3(to, 0)}, 0.6f,
                    {.fromCurrent = false, .anchored = true})
      .SetEase(engine::Ease::InSine)
      .OnComplete([ref, self] {
        if (self) self->PlayLand();
        if (ref) ref->GetWorld().Destroy(*ref.Get());
      });
}

// Falls back to the counter's own node when no landing node is set.
glm::vec2 GameStarUI::FlyTo() const {
  return starNode ? glm::vec2(starNode->WorldPosition()) : glm::vec2(Host().WorldPosition());
}

}  // namespace mode3d
