// The test of a skeletal animation widget: on its first frame it plays the widget's "rotate" once, and logs each
// time one of the widget's animations completes. The widget is an Animator whose clips end with the event
// "complete".
#pragma once

#include "engine/anim/animator.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace larder {

class SkeletonAnimTest : public engine::Component {
 public:
  static constexpr const char* kCompleteEvent = "complete";
  engine::Ref<engine::Animator> skeletonAnimation;
  // Plays "rotate" once again.
  void DoAction();

 protected:
  void OnStart() override;
};

}  // namespace larder
