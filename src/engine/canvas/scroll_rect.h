// A scrolling view: its node is the viewport, `content` moves inside it. Dragging moves the content, letting go
// keeps it gliding (slowing by `decelerationRate` a second) and springs back from the ends; the wheel scrolls.
// Children keep getting clicks until a drag begins.
#pragma once

#include <functional>

#include "engine/canvas/pointer.h"
#include "engine/component.h"

namespace engine {

class ScrollRect : public Component, public DragHandler, public ScrollHandler, public PointerDownHandler {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float elasticity = 0.1f;
  float wheelStep = 120;
  bool locked = false;  // no scrolling by the player
  glm::vec2 velocity{0};
  std::function<void(glm::vec2)> onValueChanged;

  // 0 at the bottom (or left), 1 at the top (or right).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  void StopMovement() { velocity = glm::vec2(0); }
  // Scrolls so that `item` (a descendant of content) is inside the view with `margin` to spare.
  void SnapTo(const Node& item, float margin = 0);
  bool Dragging() const { return dragging_; }

  void OnPointerDown(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;

 protected:
  void OnLateUpdate() override;

 private:
  struct Bounds {
    glm::vec2 min, max;
  };
  Bounds ContentBounds() const;  // in the viewport's space
  glm::vec2 Overshoot(glm::vec2 delta) const;
  void Move(glm::vec2 delta);
  bool dragging_ = false;
  glm::vec2 lastPointer_{0};
};

}  // namespace engine
