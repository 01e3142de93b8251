/*
 * Advances effects by a clock that runs from 0 to 1 at `speed` per second, so a speed of 2 takes
 * half a second. The runner steps its packs each frame and drops a finished one on its next pass.
 */
#include "ui/effects/game_effect_pack.h"

#include <algorithm>

#include "engine/world.h"

namespace larder {

void GameEffectPack::CallFinish() {
  // Set first, so the action already sees the pack as finished.
  isFinish = true;
  if (OnFinishAction) OnFinishAction();
}

void UIMoveEffect::OnUpdate(float dt) {
  timing += dt * speed;
  engine::Node* element = moveElement.Get();
  // The clamp puts the last step exactly on moveEndPos, however long the frame was.
  if (element) element->SetWorldPosition(moveStartPos + (moveEndPos - moveStartPos) * std::clamp(timing, 0.0f, 1.0f));
  if (timing >= 1 && !isFinish) {
    CallFinish();
    if (autoDestory && element) element->GetWorld().Destroy(*element);
  }
}

void UITimeEffectPack::OnUpdate(float dt) {
  // `speed` starts at 0, so the clock stands still until a speed is set.
  timing += dt * speed;
  OnTiming(timing);
  if (timing >= 1 && !isFinish) CallFinish();
}

void GameEffectGroupPack::OnUpdate(float dt) {
  for (const auto& pack : packs) {
    if (pack) pack->OnUpdate(dt);
  }
}

bool GameEffectGroupPack::IsFinish() const {
  if (finishLock) return false;
  // Null packs count as finished, and so does an empty group; finishLock holds a group open while
  // it is being filled.
  return std::all_of(packs.begin(), packs.end(), [](const auto& p) { return !p || p->IsFinish(); });
}

void GameEffectRunner::OnUpdate() {
  const float dt = GetWorld().Time().DeltaTime();
  for (size_t i = 0; i < packs.size();) {
    // This copy keeps the pack alive through its own callbacks and after the erase.
    const std::shared_ptr<GameEffectPack> pack = packs[i];
    if (!pack || pack->IsFinish()) {
      packs.erase(packs.begin() + static_cast<std::ptrdiff_t>(i));
      if (pack) pack->CallDestory();
      continue;
    }
    pack->OnUpdate(dt);
    ++i;
  }
}

}  // namespace larder
