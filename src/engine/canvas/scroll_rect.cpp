/*
 * Scrolls by comparing the content's bounds with the viewport's rectangle, both in the viewport's
 * space, and shifting the content by the difference. Drags, the wheel, snapping, the normalized
 * setters and the per-frame glide all go through Move, which drops disabled axes and reports the
 * change. Overshoot is the shared measure of being past an end, and moving by its negative puts
 * the content back. A drag builds up velocity, and OnLateUpdate spends it after the release.
 */
#include "engine/canvas/scroll_rect.h"

#include <cmath>

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Node* c = content.Get();
  if (!c) return {{0, 0}, {0, 0}};
  glm::vec2 lo{1e9f}, hi{-1e9f};
  // Takes the extent of all the corners, so content that is turned or scaled still gets an upright
  // box.
  for (const glm::vec3& corner : c->WorldCorners()) {
    const glm::vec2 p{Host().InverseTransformPoint(corner)};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi};
}

// How far the content stands past the viewport's edges, per axis, after moving by `delta` (0 inside).
glm::vec2 ScrollRect::Overshoot(glm::vec2 delta) const {
  const Rect view = Host().LocalRect();
  Bounds b = ContentBounds();
  b.min += delta;
  b.max += delta;
  glm::vec2 out{0, 0};
  const glm::vec2 vmin = view.Min(), vmax = view.Max();
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = b.max[axis] - b.min[axis];
    const float viewSize = vmax[axis] - vmin[axis];
    // Content that fits has a single resting place, so any offset from it counts as overshoot, in
    // either direction.
    if (contentSize <= viewSize) {
      // Short content rests at the top (or left) edge.
      out[axis] = axis == 1 ? b.max[axis] - vmax[axis] : b.min[axis] - vmin[axis];
    } else if (b.min[axis] > vmin[axis]) {
      // The sign is the way the content has strayed: a view from 0 to 100 with content from 10 to
      // 310 gives 10.
      out[axis] = b.min[axis] - vmin[axis];
    } else if (b.max[axis] < vmax[axis]) {
      out[axis] = b.max[axis] - vmax[axis];
    }
  }
  return out;
}

void ScrollRect::Move(glm::vec2 delta) {
  Node* c = content.Get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  if (delta == glm::vec2(0)) return;
  // The delta is in the viewport's space but is added to the content's local position, so the two
  // spaces must agree in scale and direction, as for a direct child.
  c->SetLocalPosition(c->LocalPosition() + glm::vec3(delta, 0));
  if (onValueChanged) onValueChanged({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

void ScrollRect::OnPointerDown(PointerEvent&) {
  // A press catches gliding content.
  if (!dragging_) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
  if (locked) return;
  dragging_ = true;
  lastPointer_ = glm::vec2(Host().InverseTransformPoint({e.position, 0}));
  StopMovement();
}

void ScrollRect::OnDrag(PointerEvent& e) {
  if (!dragging_ || locked) return;
  const glm::vec2 now{Host().InverseTransformPoint({e.position, 0})};
  glm::vec2 delta = now - lastPointer_;
  lastPointer_ = now;
  // Past an end the content follows the finger ever more reluctantly.
  const glm::vec2 over = Overshoot(delta);
  const glm::vec2 viewSize = Host().Size();
  for (int axis = 0; axis < 2; ++axis) {
    // In a view 200 high, 50 past the end halves the step: 1 / (1 + 50 / 200 * 4).
    if (over[axis] != 0) delta[axis] *= 1.0f / (1.0f + std::abs(over[axis]) / std::max(1.0f, viewSize[axis]) * 4);
  }
  Move(delta);
  // The floor keeps the division below finite when no time has passed.
  const float dt = std::max(1e-4f, GetWorld().Time().UnscaledDeltaTime());
  // Blends over several frames so that one jerky move does not set the throw: at 0.02 s the new
  // speed counts for a fifth.
  velocity = glm::mix(velocity, delta / dt, std::min(1.0f, dt * 10));
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& e) {
  if (locked) return;
  StopMovement();
  glm::vec2 delta{0, -e.scroll * wheelStep};
  if (!vertical && horizontal) delta = {e.scroll * wheelStep, 0};
  Move(delta);
  // The wheel stops dead at the ends: any overshoot is taken back at once and not left to the
  // spring.
  Move(-Overshoot({0, 0}));
}

void ScrollRect::OnLateUpdate() {
  if (dragging_ || !content) return;
  const float dt = GetWorld().Time().UnscaledDeltaTime();
  if (dt <= 0) return;
  const glm::vec2 over = Overshoot({0, 0});
  glm::vec2 delta{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    if (over[axis] != 0) {
      // Spring back over about `elasticity` seconds.
      const float step = std::min(1.0f, dt / std::max(0.01f, elasticity));
      // With elasticity 0.1 and a 0.02 s frame a fifth of the way is covered, so 50 past becomes
      // 40.
      delta[axis] = -over[axis] * step;
      // Each step covers only part of the rest, so the last half unit is closed in one go.
      if (std::abs(over[axis]) < 0.5f) delta[axis] = -over[axis];
      velocity[axis] = 0;
    } else if (inertia) {
      // The rate is what remains after a second; raising it to dt makes the glide the same at any
      // frame rate.
      velocity[axis] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
      delta[axis] = velocity[axis] * dt;
    } else {
      velocity[axis] = 0;
    }
  }
  Move(delta);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const Bounds b = ContentBounds();
  const Rect view = Host().LocalRect();
  const float hidden = (b.max.y - b.min.y) - view.h;
  if (hidden <= 0) return 1;
  // Content 500 high in a view of 200 hides 300; with its top 75 above the view's, the position is
  // 1 - 75 / 300 = 0.75.
  return 1 - std::clamp((b.max.y - view.Max().y) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  const Bounds b = ContentBounds();
  const Rect view = Host().LocalRect();
  const float hidden = (b.max.y - b.min.y) - view.h;
  if (hidden <= 0) return;
  const float wantTopOffset = (1 - std::clamp(value, 0.0f, 1.0f)) * hidden;
  // Inverts the getter: finds where the content's top should stand and moves by the difference.
  Move({0, (view.Max().y + wantTopOffset) - b.max.y});
}

float ScrollRect::HorizontalNormalizedPosition() const {
  const Bounds b = ContentBounds();
  const Rect view = Host().LocalRect();
  const float hidden = (b.max.x - b.min.x) - view.w;
  if (hidden <= 0) return 0;
  // Counts from the left edge, so unlike the vertical one it needs no flip, and content that fits
  // reads 0.
  return std::clamp((view.x - b.min.x) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  const Bounds b = ContentBounds();
  const Rect view = Host().LocalRect();
  const float hidden = (b.max.x - b.min.x) - view.w;
  if (hidden <= 0) return;
  Move({(view.x - std::clamp(value, 0.0f, 1.0f) * hidden) - b.min.x, 0});
}

void ScrollRect::SnapTo(const Node& item, float margin) {
  const Rect view = Host().LocalRect();
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const glm::vec3& corner : item.WorldCorners()) {
    const glm::vec2 p{Host().InverseTransformPoint(corner)};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 delta{0, 0};
  if (hi.y + margin > view.Max().y) delta.y = view.Max().y - (hi.y + margin);
  // Where both edges stick out the later test wins, so an oversized item is lined up by its
  // bottom, and below by its right.
  if (lo.y - margin < view.y) delta.y = view.y - (lo.y - margin);
  if (lo.x - margin < view.x) delta.x = view.x - (lo.x - margin);
  if (hi.x + margin > view.Max().x) delta.x = view.Max().x - (hi.x + margin);
  StopMovement();
  Move(delta);
  // Near an end the margin gives way, so that snapping leaves no gap for the spring to close.
  Move(-Overshoot({0, 0}));
}

}  // namespace engine
