#include "devtools/testbed/flight_test.h"

#include <span>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "engine/anim/path_tween.h"
#include "engine/anim/tween_runner.h"
#include "engine/log.h"
#include "engine/node.h"
#include "mode3d/rules/arc_path.h"

namespace larder {

std::vector<glm::vec3> Test::GetPath(int pointcount) const {
  if (!startTrans || !endTrans) return {};
  return mode3d::ArcPath(startTrans->WorldPosition(), endTrans->WorldPosition(), pointcount, addheight);
}

void Test::DoFly() {
  std::vector<glm::vec3> path = GetPath(kArcSegments);
  if (!target || path.empty()) return;
  // A press during a flight starts it again from the first point.
  engine::Tweens(GetWorld()).KillTweensOf(*target);
  target->SetWorldPosition(path.front());
  // The tween moves the local position: the path is taken into the target's parent space.
  if (const engine::Node* parent = target->Parent()) {
    for (glm::vec3& p : path) p = parent->InverseTransformPoint(p);
  }
  engine::TweenPath(*target, std::move(path), kFlySeconds, {.orient = engine::PathOrient::Look3D})
      .SetEase(engine::Ease::InSine)
      .OnComplete([] { engine::Log::Info("路径动画完成!"); });
}

void Test::AddForce() {
  if (!targetRigidBody) return;
  targetRigidBody->Host().SetWorldPosition(glm::vec3(0));
  targetRigidBody->SyncFromNode();
  targetRigidBody->AddImpulse(force);
}

void Test::AddForcePos() {
  if (!targetRigidBody) return;
  targetRigidBody->Host().SetWorldPosition(glm::vec3(0));
  targetRigidBody->SyncFromNode();
  targetRigidBody->AddImpulseAtPoint(force, forcepos);
}

void Test::TestList() {
  std::vector<std::string> list;
  for (int i = 1; i <= 10; ++i) list.push_back(std::to_string(i));
  auto log = [](std::span<const std::string> part) {
    engine::Log::Info("list_hou = {0}   count = {1}", fmt::format("{}", part), part.size());
  };
  // Up to three from index 5, then two from index 3 of the whole list.
  const size_t from = 5, wanted = 3;
  log(std::span<const std::string>(list).subspan(from, std::min(wanted, list.size() - from)));
  log(std::span<const std::string>(list).subspan(3, 2));
}

}  // namespace larder
