/*
 * Drives animators from component events and passes clip events on to listeners.
 * AnimatorPlayerAuto measures its own play time in OnUpdate and ends by its flags, while
 * AnimatorStateAutoPlayer leaves the timing to AnimatorState. The two relays register numbered
 * handlers with an animator and hold themselves by checked reference, since the handlers may
 * outlive them.
 */
#include "ui/states/animator_helpers.h"

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/world.h"
#include "ui/states/animator_clip.h"

namespace larder {

void AnimatorPlayerAuto::OnEnable() {
  // The first play is left to OnStart; from then on each enabling plays again from here.
  if (autoStart && Started()) Play();
}

void AnimatorPlayerAuto::OnStart() {
  if (autoStart) Play();
}

void AnimatorPlayerAuto::PlayState(bool activate) {
  engine::Animator* a = animator.Get();
  if (!a) return;
  if (activate && !a->Host().ActiveSelf()) a->Host().SetActive(true);
  if (!a->Enabled()) a->SetEnabled(true);
  a->Rebind();
  a->Play(animationName);
}

void AnimatorPlayerAuto::Play() {
  // A Play during a run only restarts the time: with animationTime 1, a second call at 0.6 moves
  // the end to about 1.6 and the animation is not rewound. JustPlay does rewind it.
  timing = 0;
  if (isPlaying) return;
  // Set before PlayState, because activating the node may reach OnEnable and call Play again; that
  // nested call then returns early.
  isPlaying = true;
  PlayState(true);
}

void AnimatorPlayerAuto::JustPlay() {
  isPlaying = true;
  timing = 0;
  PlayState(false);
}

void AnimatorPlayerAuto::OnUpdate() {
  if (!isPlaying) return;
  timing += GetWorld().Time().DeltaTime();
  if (timing < animationTime) return;
  isPlaying = false;
  engine::Animator* a = animator.Get();
  // Hiding wins over destroying, and destroying over disabling, when several flags are set.
  if (autoHide) {
    if (a) a->Host().SetActive(false);
  } else if (autoDestory) {
    GetWorld().Destroy(Host());
  } else if (disableAnimator && a) {
    a->SetEnabled(false);
  }
  if (OnCompleteAction) {
    // The action is taken out before the call, so it runs once and may set a new action or start
    // another play.
    auto action = std::move(OnCompleteAction);
    OnCompleteAction = nullptr;
    action();
  }
}

void AnimatorStateAutoPlayer::OnStart() {
  if (aniName.empty()) return;
  OnStartEvent.Invoke();
  AnimatorState* state = Host().Get<AnimatorState>();
  if (!state) return;
  engine::Ref<AnimatorStateAutoPlayer> self(this);
  auto completion = [self] {
    if (!self) return;
    if (self->hideOnPlayComplete) self->Host().SetActive(false);
    self->OnCompleteEvent.Invoke();
  };
  if (autoPlay) {
    // If no clip matches, Play runs the completion at once, so hiding and OnCompleteEvent still
    // happen.
    state->Play(aniName, completion);
  } else if (autoPlayAndDestory) {
    state->PlayAndDestory(aniName, completion);
  }
}

void AnimatorEvent::CallEvent(int n) const {
  if (n >= 1 && n <= 5) events[static_cast<size_t>(n - 1)].Invoke();
}

void AnimatorEvent::SetEvent(int n, std::function<void()> action) {
  if (n < 1 || n > 5) return;
  auto& list = events[static_cast<size_t>(n - 1)];
  list.RemoveAllListeners();
  list.AddListener(std::move(action));
}

void AnimatorEvent::Listen(engine::Animator& source) {
  engine::Ref<AnimatorEvent> self(this);
  for (int n = 1; n <= 5; ++n) {
    source.On(fmt::format("CallEvent{}", n), [self, n] {
      if (self) self->CallEvent(n);
    });
  }
}

void AnimationEvent::AnimationFinish(int n) const {
  if (n >= 1 && n <= 5) OnAnimationFinishEvents[static_cast<size_t>(n - 1)].Invoke();
}

void AnimationEvent::Listen(engine::Animator& source) {
  engine::Ref<AnimationEvent> self(this);
  for (int n = 1; n <= 5; ++n) {
    source.On(n == 1 ? std::string("AnimationFinish") : fmt::format("AnimationFinish{}", n), [self, n] {
      if (self) self->AnimationFinish(n);
    });
  }
}

}  // namespace larder
