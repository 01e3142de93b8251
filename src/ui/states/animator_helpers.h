// Self-starting animator players and the relays that turn animation events into listener calls: AnimatorPlayerAuto
// plays one state for a set time and then hides, destroys or stops; AnimatorStateAutoPlayer plays a named clip
// of its node's AnimatorState on its first frame; AnimatorEvent and AnimationEvent call their listener lists
// from clip events. Each belongs to the node it animates.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/component.h"
#include "ui/listener_list.h"

namespace larder {

class AnimatorPlayerAuto : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::string animationName;
  float animationTime = 1;
  bool autoStart = false;
  bool autoHide = false;
  bool autoDestory = false;
  bool disableAnimator = false;
  bool isPlaying = false;
  float timing = 0;
  std::function<void()> OnCompleteAction;

  void Play();
  void Play(std::function<void()> onComplete) {
    OnCompleteAction = std::move(onComplete);
    Play();
  }
  void SetOnCompleteAction(std::function<void()> onComplete) { OnCompleteAction = std::move(onComplete); }
  void JustPlay();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlayState(bool activate);
};

class AnimatorStateAutoPlayer : public engine::Component {
 public:
  std::string aniName;
  bool autoPlay = false;
  bool autoPlayAndDestory = false;
  bool hideOnPlayComplete = false;
  ListenerList<> OnStartEvent;
  ListenerList<> OnCompleteEvent;

 protected:
  void OnStart() override;
};

class AnimatorEvent : public engine::Component {
 public:
  std::array<ListenerList<>, 5> events;
  // Raises event `n` (1 to 5): the targets of the clips' events.
  void CallEvent(int n) const;
  void CallEvent1() const { CallEvent(1); }
  void CallEvent2() const { CallEvent(2); }
  void CallEvent3() const { CallEvent(3); }
  void CallEvent4() const { CallEvent(4); }
  void CallEvent5() const { CallEvent(5); }
  // Makes `action` the only listener of event `n`.
  void SetEvent(int n, std::function<void()> action);
  // Binds "CallEvent1" .. "CallEvent5" of an animator's clips to this relay.
  void Listen(engine::Animator& source);
};

class AnimationEvent : public engine::Component {
 public:
  std::array<ListenerList<>, 5> OnAnimationFinishEvents;
  void AnimationFinish(int n = 1) const;
  // Binds "AnimationFinish" and "AnimationFinish2" .. "AnimationFinish5".
  void Listen(engine::Animator& source);
};

}  // namespace larder
