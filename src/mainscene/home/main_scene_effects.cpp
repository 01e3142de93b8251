/*
 * Builds each flight from an icon or slot node plus a StarCollectEffectPrefab, which carries it to
 * a target and calls back on landing. Stars and collected goods share Fly, while a full wheel's
 * reward sends a complete slot. Moves made by MoveUIElement go another way: they wait in
 * effectPacks, and OnUpdate steps them until they report being finished.
 */
#include "mainscene/home/main_scene_effects.h"

#include <fmt/format.h>

#include "engine/anim/node_tweens.h"
#include "engine/canvas/image.h"
#include "engine/random.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "ui/effects/flying_icons.h"
#include "ui/effects/game_effect_pack.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_main_scene_tol_slot.h"
#include "ui/sound/sound_tables.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Takes a pointer to member so the sound name is read from the current SoundMgr; without one,
// nothing plays.
void PlaySound(const std::string SoundMgr::* which) {
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlaySound(sounds->*which);
}

// An unset node gives the world origin, so a flight still has a starting point.
glm::vec3 At(const engine::Ref<engine::Node>& node) { return node ? node->WorldPosition() : glm::vec3(0); }

}  // namespace

engine::Node& UIMainSceneEffectManager::Fly(const std::string& sprite, const std::string& label, glm::vec3 from,
                                            engine::Node* to, std::function<void()> onLand) {
  engine::Node& parent = effectFolder ? *effectFolder : Host();
  engine::Node& icon = kit::Icon(parent, sprite, 110);
  auto& flight = icon.Add<StarCollectEffectPrefab>();
  flight.image = icon.GetInChildren<engine::Image>();
  if (!label.empty()) {
    engine::Node& text = icon.AddUiChild("count");
    text.Place({0.5f, 0}, {0, -10}, {160, 50});
    flight.textMesh = &kit::Text(text, label, {.size = 40, .color = kit::kWhite, .outline = 4});
  }
  flight.flySeconds = flightSeconds;
  flight.autoDestroy = true;
  flight.PlayAnimation(from, engine::Ref<engine::Node>(to), std::move(onLand));
  return icon;
}

void UIMainSceneEffectManager::PlayStarEffect(int startCount, const std::function<void()>& OnFirstFinishAction) {
  PlaySound(&SoundMgr::starStart);
  engine::Ref<UIMainSceneEffectManager> self(this);
  for (int i = 0; i < startCount; ++i) {
    std::function<void()> action = i == 0 ? OnFirstFinishAction : std::function<void()>{};
    // The delayed call may come after the manager is gone, hence the check on self.
    GameExtensions::StartDelayAction(*this, 0.1f * static_cast<float>(i), [self, action] {
      if (self) self->PlayStarEffect(action);
    });
  }
}

void UIMainSceneEffectManager::PlayStarEffect(const std::function<void()>& OnFinishAction) {
  engine::Random& rng = GetWorld().Rng();
  // Scatters the starts by up to 50 units on each axis so that stars of one batch don't follow the
  // same line.
  const glm::vec3 offset{rng.Range(-50.0f, 50.0f), rng.Range(-50.0f, 50.0f), 0};
  engine::Ref<UIMainSceneEffectManager> self(this);
  Fly("star", "", At(starStartEffectPos) + offset, starEndEffectPos.Get(), [self, OnFinishAction] {
    if (self) {
      ++self->starJumps;
      if (self->starJumpEffect) self->starJumpEffect();
    }
    // Outside the self check, so the caller's action runs on landing even without the manager.
    if (OnFinishAction) OnFinishAction();
  });
}

void UIMainSceneEffectManager::PlayCollectEffect(int count, std::function<void()> OnFinishAction) {
  PlaySound(&SoundMgr::collectStart);
  const std::string sprite = collectSprite ? collectSprite() : "";
  // An unset hook and an empty name both fall back to the gift picture; a count of 5 is labelled
  // "x5".
  Fly(sprite.empty() ? "gift" : sprite, fmt::format("x{}", count), At(starStartEffectPos), collectEndEffectPos.Get(),
      std::move(OnFinishAction));
}

void UIMainSceneEffectManager::PlayCollectFull(const Tol& tol, std::function<void()> OnFinishAction) {
  engine::Node& parent = effectFolder ? *effectFolder : Host();
  UIMainSceneTolSlot& slot = TolSlot(parent, 130);
  slot.UpdateUI(tol);
  // The flight sits on the slot's own node, so the slot moves with everything drawn in it.
  auto& flight = slot.Host().Add<StarCollectEffectPrefab>();
  flight.flySeconds = flightSeconds;
  flight.autoDestroy = true;
  flight.PlayAnimation(At(collectItemStart), collectItemEnd, std::move(OnFinishAction));
}

std::shared_ptr<UIMoveEffect> UIMainSceneEffectManager::MoveUIElement(engine::Node& moveElement, glm::vec3 moveStartPos,
                                                                      glm::vec3 moveEndPos, float speed,
                                                                      std::function<void()> onFinish) {
  auto move = std::make_shared<UIMoveEffect>();
  move->moveElement = &moveElement;
  move->moveStartPos = moveStartPos;
  move->moveEndPos = moveEndPos;
  move->speed = speed;
  move->OnFinishAction = std::move(onFinish);
  // The list shares ownership, so the move goes on even if the caller drops the returned pointer.
  effectPacks.push_back(move);
  return move;
}

void UIMainSceneEffectManager::OnUpdate() {
  const float dt = GetWorld().Time().DeltaTime();
  // The index advances only when a pack is kept, because erasing shifts the next one into place. A
  // pack that finishes in its step is removed on the next frame.
  for (size_t i = 0; i < effectPacks.size();) {
    if (!effectPacks[i] || effectPacks[i]->IsFinish()) {
      effectPacks.erase(effectPacks.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // The copy keeps the pack alive and the index stays usable if a finish action adds another
    // move and the vector reallocates.
    const auto pack = effectPacks[i];
    pack->OnUpdate(dt);
    ++i;
  }
}

}  // namespace larder
