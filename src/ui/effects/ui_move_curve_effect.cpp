/*
 * Flies a node to its target with one of two movers, made by Prepare at the start of each flight.
 * OnUpdate hands the mover the current target every frame; the mover places the node and calls
 * Arrive, which decides when the flight is over. OnUpdate then raises the finish event and may
 * destroy the node.
 */
#include "ui/effects/ui_move_curve_effect.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/world.h"
#include "ui/widgets/scroll_helpers.h"

namespace larder {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void UIMoveCurveEffect::MoveAdapter::OnStart(engine::Node& element) {
  moveElement = &element;
  timing = 0;
  startPos = element.WorldPosition();
}

// Ends the flight when the clock reaches 1 or the node is within minDistance, and snaps it onto
// the target so no gap remains.
void UIMoveCurveEffect::MoveAdapter::Arrive(engine::Node& element, glm::vec3 target) {
  if (timing >= 1 || glm::distance(element.WorldPosition(), target) <= minDistance) {
    element.SetWorldPosition(target);
    CallFinish();
  }
}

void UIMoveCurveEffect::MoveByTimeAdapter::OnUpdate(glm::vec3 target, float dt) {
  engine::Node* element = moveElement.Get();
  if (!element) return;
  timing += dt * moveSpeed;
  const float t = Clamp01(timing);
  glm::vec3 p = startPos + t * (target - startPos);
  // Both curves are needed; one alone leaves the path straight. From x 0 to 10, a curve value of
  // 0.8 gives x 8, and 1.2 is clamped to 10. z stays linear.
  if (xCurve && yCurve) {
    p.x = startPos.x + Clamp01(xCurve->Evaluate(timing)) * (target.x - startPos.x);
    p.y = startPos.y + Clamp01(yCurve->Evaluate(timing)) * (target.y - startPos.y);
  }
  element->SetWorldPosition(p);
  Arrive(*element, target);
}

void UIMoveCurveEffect::MoveByStepAdapter::OnUpdate(glm::vec3 target, float dt) {
  engine::Node* element = moveElement.Get();
  if (!element) return;
  timing += dt * moveSpeed;
  const glm::vec3 now = element->WorldPosition();
  glm::vec3 p;
  if (xCurve && yCurve) {
    // Here the curve gives the share of the distance still left, measured from the current
    // position: at a constant 0.5, a gap of 8 becomes 4, then 2.
    p = {now.x + xCurve->Evaluate(timing) * (target.x - now.x), now.y + yCurve->Evaluate(timing) * (target.y - now.y),
         now.z + timing * (target.z - now.z)};
  } else {
    glm::vec3 velocity{0};
    const float smooth = dt * moveSpeed;
    p = {SmoothDamp(now.x, target.x, velocity.x, smooth, dt), SmoothDamp(now.y, target.y, velocity.y, smooth, dt),
         SmoothDamp(now.z, target.z, velocity.z, smooth, dt)};
  }
  element->SetWorldPosition(p);
  Arrive(*element, target);
}

GameObjectEvent<>& UIMoveCurveEffect::GetOnFinishEvent() {
  if (!OnFinishEvent) OnFinishEvent = std::make_unique<GameObjectEvent<>>();
  return *OnFinishEvent;
}

void UIMoveCurveEffect::ReStart() {
  // Without a mover the next OnUpdate calls Prepare, which takes the node's present position as
  // the start and draws new curves.
  moveAdapter.reset();
  isRunning = true;
  isFinish = false;
}

void UIMoveCurveEffect::OnStart() {
  if (isRunning) Prepare();
}

void UIMoveCurveEffect::Prepare() {
  // moveTimes is a duration in seconds: 2 gives a rate of 0.5. The floor keeps a zero from
  // dividing.
  const float rate = useMoveSpeed ? moveSpeed : 1.0f / std::max(0.0001f, moveTimes);
  if (moveStyle == MoveStyle::MoveByStep) {
    moveAdapter = std::make_unique<MoveByStepAdapter>();
  } else {
    moveAdapter = std::make_unique<MoveByTimeAdapter>();
  }
  moveAdapter->moveSpeed = rate;
  moveAdapter->minDistance = minDis;
  engine::Random& rng = GetWorld().Rng();
  auto pick = [&rng](const std::vector<engine::Curve>& list) -> const engine::Curve* {
    // The mover keeps a pointer into the list, so xCurves and yCurves must not change during a
    // flight.
    return list.empty() ? nullptr : &list[static_cast<size_t>(rng.Range(0, static_cast<int>(list.size())))];
  };
  moveAdapter->xCurve = pick(xCurves);
  moveAdapter->yCurve = pick(yCurves);
  moveAdapter->OnStart(Host());
}

void UIMoveCurveEffect::OnUpdate() {
  if (!isRunning || isFinish) return;
  if (!moveAdapter) Prepare();
  const glm::vec3 target = moveToTarget ? moveToTarget->WorldPosition() : moveToPos;
  moveAdapter->OnUpdate(target, GetWorld().Time().DeltaTime());
  if (!moveAdapter->IsFinish()) return;
  // Set before the event, so a listener that calls ReStart is not overruled afterwards.
  isFinish = true;
  engine::Ref<UIMoveCurveEffect> self(this);
  if (OnFinishEvent) OnFinishEvent->Invoke();
  if (self && autoDestory) GetWorld().Destroy(Host());
}

}  // namespace larder
