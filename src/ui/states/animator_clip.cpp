/*
 * Starts an animator state and times its completion separately from the animation itself.
 * AnimatorState picks a clip, either the first live one or the first whose node name matches, and
 * hands the callback on to that clip, which starts the delay on its own component.
 */
#include "ui/states/animator_clip.h"

#include "engine/node.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"

namespace larder {

engine::Animator* AnimatorClip::FindAnimator() {
  // The parent search runs once and a miss is remembered, so an animator added above later is used
  // only if the field is assigned.
  if (!animator && !searched_) {
    searched_ = true;
    animator = Host().GetInParents<engine::Animator>();
  }
  return animator.Get();
}

void AnimatorClip::Play(std::function<void()> OnCompleteAction) {
  // Returning here also drops the callback: without a clip name or an animator it is never called.
  engine::Animator* a = clipName.empty() ? nullptr : FindAnimator();
  if (!a) return;
  if (a->Host().ActiveInHierarchy()) {
    if (!a->Enabled()) a->SetEnabled(true);
    a->Play(clipName);
  }
  // The timer depends on this clip's node, not the animator's, so the action can still run when
  // nothing was played.
  if (OnCompleteAction && Host().ActiveInHierarchy()) {
    GameExtensions::StartDelayAction(*this, clipTime, std::move(OnCompleteAction));
  }
}

AnimatorClip* AnimatorState::Like(const std::string& likeName) const {
  for (const auto& clip : clips) {
    if (clip && clip->Host().Name().find(likeName) != std::string::npos) return clip.Get();
  }
  return nullptr;
}

AnimatorClip* AnimatorState::Play(std::function<void()> OnCompleteAction) {
  AnimatorClip* first = nullptr;
  for (const auto& clip : clips) {
    if (clip) {
      first = clip.Get();
      break;
    }
  }
  if (!first) {
    if (OnCompleteAction) OnCompleteAction();
    return nullptr;
  }
  first->Play(std::move(OnCompleteAction));
  return first;
}

AnimatorClip* AnimatorState::Play(const std::string& likeName, std::function<void()> OnCompleteAction) {
  AnimatorClip* clip = Like(likeName);
  if (!clip) {
    if (OnCompleteAction) OnCompleteAction();
    return nullptr;
  }
  clip->Play(std::move(OnCompleteAction));
  return clip;
}

AnimatorClip* AnimatorState::PlayAndDestory(const std::string& likeName, std::function<void()> OnCompleteAction) {
  AnimatorClip* clip = Like(likeName);
  if (!clip) return nullptr;
  engine::Ref<engine::Node> self(&Host());
  clip->Play([self, done = std::move(OnCompleteAction)] {
    // The callback runs first and may remove the node itself, so the reference is read only
    // afterwards.
    if (done) done();
    if (engine::Node* n = self.Get()) n->GetWorld().Destroy(*n);
  });
  return clip;
}

void AnimatorState::Rebind() {
  if (engine::Animator* a = animator.Get()) a->Rebind();
}

}  // namespace larder
