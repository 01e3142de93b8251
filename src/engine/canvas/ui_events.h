// Routes the pointer to the UI each frame, before the components' updates: finds the topmost graphic under the
// pointer across the canvases, then sends press, release, click, drag and scroll to the handlers above it. The
// press holds the pointer: until release, events go to the nodes that took it, wherever the pointer moves. A
// click goes to the node that took the press or, when a container above took it, to the child under the press,
// unless the pointer moved past the drag threshold.
#pragma once

#include <memory>

#include "engine/canvas/pointer.h"
#include "engine/world.h"

namespace engine {

class Graphic;

class UiEvents final : public FrameSystem {
 public:
  // Finds the system of a world, adding it on first use.
  static UiEvents& Of(World& world);

  void Update(World& world) override;

  // The topmost graphic that catches the pointer at a point of design space, or null.
  static Node* RaycastAt(World& world, glm::vec2 designPoint);
  // Whether a press at a point would reach `target` (it, or a node under it, is hit first).
  static bool WouldReach(World& world, const Node& target, glm::vec2 designPoint);
  // Whether this frame's press (or held pointer) is over a graphic that catches it.
  bool PointerOverUi() const { return overUi_; }
  // Moves of the held pointer shorter than this stay a press; longer ones begin a drag.
  float dragThreshold = 10;

 private:
  void Release(PointerEvent& e);
  PointerEvent event_;
  Ref<Node> dragTarget_;
  Ref<Node> clickTarget_;
  bool held_ = false;
  bool overUi_ = false;
};

// The nearest handler of type H from `from` upwards.
template <class H>
H* FindHandler(Node* from);

}  // namespace engine

namespace engine {

template <class H>
H* FindHandler(Node* from) {
  for (Node* n = from; n; n = n->Parent()) {
    for (const auto& c : n->Components()) {
      if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) return h;
    }
  }
  return nullptr;
}

// The node that carries a handler found above.
template <class H>
Node* HandlerNode(H* handler) {
  auto* c = dynamic_cast<Component*>(handler);
  return c ? &c->Host() : nullptr;
}

}  // namespace engine
