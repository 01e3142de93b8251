// The pointer events that UI components receive. A component takes an event by deriving from its handler
// interface; an event goes to the nearest node, from the one hit upwards, that has a handler for it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ref.h"

namespace engine {

class Node;

struct PointerEvent {
  glm::vec2 position{0};  // world units of the canvases (design units, centre origin)
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};
  float scroll = 0;
  Ref<Node> hit;      // the graphic under the pointer now
  Ref<Node> pressed;  // the node that took the press
  bool dragging = false;
  bool eligibleForClick = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& e) = 0;
};

// A click is a release over the node that took the press, without a drag in between; when a container above it
// took the press, over the child under the press, which must not have moved past the drag threshold.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& e) = 0;
  virtual void OnDrag(PointerEvent& e) = 0;
  virtual void OnEndDrag(PointerEvent& e) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& e) = 0;
};

}  // namespace engine
