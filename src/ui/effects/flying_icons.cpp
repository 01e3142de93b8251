/*
 * Moves an icon through intro, flight and landing by chaining tween callbacks. Both PlayAnimation
 * forms place the icon and hand over to Fly, whose completion calls the virtual OnLanded;
 * subclasses change the landing there. The finish action is moved along the chain, and an icon
 * destroyed before it lands never runs it.
 */
#include "ui/effects/flying_icons.h"

#include "data/config/level/lv_config.h"
#include "engine/anim/node_tweens.h"
#include "engine/world.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {

void StarCollectEffectPrefab::PlayAnimation(glm::vec3 startPos, glm::vec3 endPos, std::function<void()> onFinish) {
  Host().SetWorldPosition(startPos);
  Fly(endPos, {}, std::move(onFinish));
}

void StarCollectEffectPrefab::PlayAnimation(glm::vec3 startPos, const engine::Ref<engine::Node>& target,
                                            std::function<void()> onFinish) {
  Host().SetWorldPosition(startPos);
  // A missing target makes the icon fly on the spot, so the finish action still comes.
  const glm::vec3 end = target ? target->WorldPosition() : startPos;
  Fly(end, target, std::move(onFinish));
}

void StarCollectEffectPrefab::Fly(glm::vec3 endPos, const engine::Ref<engine::Node>& target,
                                  std::function<void()> onFinish) {
  engine::Ref<StarCollectEffectPrefab> self(this);
  auto flight = [self, endPos, target, onFinish = std::move(onFinish)]() mutable {
    if (!self) return;
    // The target's position is read once, as the flight takes off after the intro. If the target
    // has gone by then, the end measured in PlayAnimation serves.
    const glm::vec3 end = target ? target->WorldPosition() : endPos;
    // Scales only when the intro left another size: with startScale 1.2 and flyScale 1 the icon
    // shrinks to 1 exactly as it arrives.
    if (self->flyScale != self->Host().LocalScale().x) {
      engine::TweenScale(self->Host(), self->flyScale, self->flySeconds).SetEase(engine::Ease::InQuad);
    }
    engine::TweenPosition(self->Host(), end, self->flySeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self, onFinish = std::move(onFinish)]() mutable {
          if (self) self->OnLanded(std::move(onFinish));
        });
  };
  if (startSeconds > 0) {
    engine::TweenScale(Host(), startScale, startSeconds).SetEase(engine::Ease::OutBack).OnComplete(std::move(flight));
  } else {
    flight();
  }
}

void StarCollectEffectPrefab::OnLanded(std::function<void()> onFinish) {
  if (playStarSound) {
    if (GameSoundData* sounds = GameSoundData::Ins()) SoundTools::Play(sounds->gameWinStar);
  }
  engine::Ref<StarCollectEffectPrefab> self(this);
  // The finish action may destroy the icon itself, so the Ref is tested before autoDestroy acts.
  auto finish = [self, onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
    if (self && self->autoDestroy) self->GetWorld().Destroy(self->Host());
  };
  if (endSeconds > 0) {
    engine::TweenScale(Host(), 0.0f, endSeconds).SetEase(engine::Ease::InBack);
    Delay(endSeconds, std::move(finish));
  } else {
    finish();
  }
}

// A null item leaves the picture as it was.
void GoodCollectEffectPrefab::UpdateGoodsItem(const GridItem* gridItem) {
  if (gridItem && image) image->SetSprite(gridItem->na);
}

void GameTaskCollectEffect::SetTask(const std::string& taskId) {
  if (!image) return;
  auto it = sprites.find(taskId);
  image->SetSprite(it != sprites.end() ? it->second : fallbackSprite);
}

// Replaces the whole landing, so playStarSound and endSeconds have no effect on this icon.
void GameTaskCollectEffect::OnLanded(std::function<void()> onFinish) {
  if (onFinish) onFinish();
  if (autoDestroy) GetWorld().Destroy(Host());
}

}  // namespace larder
