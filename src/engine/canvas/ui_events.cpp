/*
 * Turns the frame's pointer state into one hit node, then into calls on the handlers found from
 * that node upwards. A press fixes the click and drag targets, later frames feed moves to the drag
 * target, and the release settles the click and clears both. Press, move and release are handled
 * in that order within one update, so a press and release in the same frame can still make a
 * click.
 */
#include "engine/canvas/ui_events.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

namespace engine {
namespace {

// Goes from front to back: later children before earlier ones, and children before the node's own
// graphics, so the first hit is the one on top.
Node* HitIn(Node& node, const Canvas& canvas, glm::vec2 p) {
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return nullptr;
  // A nested canvas that sets its own sorting is skipped here, or its nodes would be hit at this
  // canvas's depth instead of its own.
  if (auto* other = node.Get<Canvas>(); other && other != &canvas && other->overrideSorting) return nullptr;
  // A point outside an active mask rules out the whole subtree, including children that reach
  // beyond the mask.
  if (auto* mask = node.Get<RectMask>(); mask && mask->IsActiveAndEnabled() && !mask->Contains(p)) return nullptr;
  const auto& children = node.Children();
  for (size_t i = children.size(); i-- > 0;) {
    if (Node* hit = HitIn(*children[i], canvas, p)) return hit;
  }
  for (const auto& c : node.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->raycastTarget && g->IsActiveAndEnabled() && !g->IsDestroying() && g->HitTest(p)) return &node;
  }
  return nullptr;
}

}  // namespace

UiEvents& UiEvents::Of(World& world) {
  if (auto* found = world.GetSystem<UiEvents>()) return *found;
  auto made = std::make_shared<UiEvents>();
  UiEvents& ref = *made;
  world.AddSystem(made, SystemPhase::BeforeUpdate);
  return ref;
}

Node* UiEvents::RaycastAt(World& world, glm::vec2 designPoint) {
  const auto canvases = Canvas::DrawOrder(world);
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas* canvas = canvases[i];
    if (!canvas->interactable) continue;
    if (Node* hit = HitIn(canvas->Host(), *canvas, designPoint)) return hit;
  }
  return nullptr;
}

bool UiEvents::WouldReach(World& world, const Node& target, glm::vec2 designPoint) {
  Node* hit = RaycastAt(world, designPoint);
  return hit && (hit == &target || hit->IsChildOf(target));
}

void UiEvents::Update(World& world) {
  Input& in = world.GetInput();
  const glm::vec2 p = in.PointerDesign();
  // Walking the canvases costs a pass over the UI: only when the pointer does something.
  const bool active = held_ || in.PointerPressed() || in.PointerReleased() || in.Wheel() != 0;
  if (!active) {
    overUi_ = false;
    return;
  }
  Node* hit = RaycastAt(world, p);
  overUi_ = hit != nullptr;

  if (in.PointerPressed()) {
    event_ = PointerEvent{};
    event_.position = event_.pressPosition = p;
    event_.hit = hit;
    event_.eligibleForClick = true;
    Node* pressNode = nullptr;
    Node* clickNode = HandlerNode(FindHandler<PointerClickHandler>(hit));
    if (auto* down = FindHandler<PointerDownHandler>(hit)) {
      pressNode = HandlerNode(down);
      event_.pressed = pressNode;
      down->OnPointerDown(event_);
    } else {
      pressNode = clickNode;
    }
    event_.pressed = pressNode;
    // A container that takes the press (a scroll view, a snapping strip) still lets a child under it be clicked.
    clickTarget_ = clickNode && pressNode && clickNode->IsChildOf(*pressNode) ? clickNode : pressNode;
    dragTarget_ = HandlerNode(FindHandler<DragHandler>(hit));
    held_ = true;
  }

  if (held_) {
    event_.delta = p - event_.position;
    event_.position = p;
    event_.hit = hit;
    // Measured from the press, not from the last frame: from (100, 100) a move to (106, 108) is
    // exactly 10 and stays a press, while (107, 108) starts a drag and gives up the click.
    if (!event_.dragging && dragTarget_ && glm::distance(p, event_.pressPosition) > dragThreshold) {
      event_.dragging = true;
      event_.eligibleForClick = false;
      if (auto* drag = FindHandler<DragHandler>(dragTarget_.Get())) drag->OnBeginDrag(event_);
    }
    if (event_.dragging && event_.delta != glm::vec2(0)) {
      if (auto* drag = FindHandler<DragHandler>(dragTarget_.Get())) drag->OnDrag(event_);
    }
  }

  if (in.PointerReleased() && held_) Release(event_);

  if (in.Wheel() != 0) {
    PointerEvent scroll;
    scroll.position = p;
    scroll.scroll = in.Wheel();
    scroll.hit = hit;
    if (auto* handler = FindHandler<ScrollHandler>(hit)) handler->OnScroll(scroll);
  }
}

void UiEvents::Release(PointerEvent& e) {
  held_ = false;
  Node* pressed = e.pressed.Get();
  if (pressed) {
    // FindHandler climbs, so the node check keeps the release from reaching a parent that did not
    // take the press.
    if (auto* up = FindHandler<PointerUpHandler>(pressed); up && HandlerNode(up) == pressed) up->OnPointerUp(e);
  }
  Node* clickTarget = clickTarget_.Get();
  // Inside a container only a press that stayed put is a click: the container may not drag at all.
  const bool held = clickTarget == pressed || glm::distance(e.position, e.pressPosition) <= dragThreshold;
  if (clickTarget && e.eligibleForClick && held) {
    // The click handler is looked up again from the node under the release, so letting go
    // elsewhere gives no click.
    auto* click = FindHandler<PointerClickHandler>(e.hit.Get());
    if (click && HandlerNode(click) == clickTarget) click->OnPointerClick(e);
  }
  if (e.dragging) {
    if (auto* drag = FindHandler<DragHandler>(dragTarget_.Get())) drag->OnEndDrag(e);
  }
  dragTarget_.Reset();
  clickTarget_.Reset();
  e.dragging = false;
}

}  // namespace engine
