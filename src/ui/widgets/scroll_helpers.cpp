/*
 * The components here write positions straight to nodes or scroll views. ScrollRectTest feeds each
 * frame's scroll position back into SmoothDamp, with one velocity per axis kept between frames.
 */
#include "ui/widgets/scroll_helpers.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace larder {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step has passed the target, from either side; it then lands on the target with
  // no velocity, so it does not swing back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

void UIScrollRectPos::Copy(const UIScrollRectPos& pos) {
  scrollRect = pos.scrollRect;
  contentPos = pos.contentPos;
  anchoredPosition = pos.anchoredPosition;
}

void UIScreenPosTrack::SetupTrack(engine::Node* target, glm::vec2 trackOffset) {
  // A null target keeps the node tracked before and changes just the offset.
  if (target) track = target;
  offset = trackOffset;
  isTracking = true;
}

void UIScreenPosTrack::OnLateUpdate() {
  if (!isTracking || !track || !rtf) return;
  // Anchored positions are added without conversion, so the two nodes line up only if their
  // parents and anchors match.
  rtf->SetAnchoredPosition(track->AnchoredPosition() + offset);
}

void ScrollRectContent::OnStart() {
  if (customY) Host().SetAnchoredPosition({Host().AnchoredPosition().x, moveY});
}

void ScrollRectTest::OnUpdate() {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!isRunning || !scroll) return;
  if (engine::Node* centre = toCenter.Get()) {
    engine::Node* content = scroll->content.Get();
    const float height = content ? content->Size().y : 0;
    // A node at y -250 in content 1000 high gives -250 / 1000 + 1 = 0.75. This jumps without
    // easing and takes precedence over targetPosition.
    if (height > 0) scroll->SetVerticalNormalizedPosition(centre->AnchoredPosition().y / height + 1);
    return;
  }
  const float dt = GetWorld().Time().DeltaTime();
  scroll->SetHorizontalNormalizedPosition(
      SmoothDamp(scroll->HorizontalNormalizedPosition(), targetPosition.x, velocity.x, smoothTime, dt));
  scroll->SetVerticalNormalizedPosition(
      SmoothDamp(scroll->VerticalNormalizedPosition(), targetPosition.y, velocity.y, smoothTime, dt));
}

void ScrollRectTest::OnLateUpdate() {
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    normalizedPosition = {scroll->HorizontalNormalizedPosition(), scroll->VerticalNormalizedPosition()};
  }
}

}  // namespace larder
