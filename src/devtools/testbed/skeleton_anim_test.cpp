/*
 * Registers the completion listener once, before the first play, so that replays through DoAction
 * are logged by it too.
 */
#include "devtools/testbed/skeleton_anim_test.h"

#include "engine/log.h"

namespace larder {

void SkeletonAnimTest::OnStart() {
  if (!skeletonAnimation) return;
  skeletonAnimation->On(kCompleteEvent, [] { engine::Log::Info("完成出风"); });
  skeletonAnimation->Play("rotate");
}

void SkeletonAnimTest::DoAction() {
  if (skeletonAnimation) skeletonAnimation->Play("rotate");
}

}  // namespace larder
