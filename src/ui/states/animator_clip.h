// Named clips of an animator with a timed completion: AnimatorClip plays one state and calls back `clipTime`
// seconds of game time later (a timer, not the clip's real end, so it dies with the clip's node); AnimatorState
// lists a node's clips and plays them by name. Both belong to the animated node or its children.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/component.h"

namespace larder {

class AnimatorClip : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::string clipName;
  float clipTime = 0;

  void Play(std::function<void()> OnCompleteAction);

 private:
  engine::Animator* FindAnimator();
  bool searched_ = false;
};

class AnimatorState : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<AnimatorClip>> clips;

  AnimatorClip* Play(std::function<void()> OnCompleteAction);
  // The first clip whose node's name contains `likeName`; without one the action runs at once.
  AnimatorClip* Play(const std::string& likeName, std::function<void()> OnCompleteAction);
  // As Play, then destroys this node once the clip completes; without a match nothing happens at all.
  AnimatorClip* PlayAndDestory(const std::string& likeName, std::function<void()> OnCompleteAction);
  void Rebind();

 private:
  AnimatorClip* Like(const std::string& likeName) const;
};

}  // namespace larder
