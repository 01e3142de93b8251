#include "engine/canvas/canvas.h"

#include "engine/camera.h"
#include "engine/node.h"
#include "engine/stable_sort.h"
#include "engine/world.h"

namespace engine {

bool Canvas::IsRoot() const {
  const Node* p = Host().Parent();
  return !p || !p->GetInParents<Canvas>();
}

Canvas* Canvas::Owning(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    if (auto* c = n->Get<Canvas>(); c && c->IsActiveAndEnabled() && (c->overrideSorting || c->IsRoot())) {
      return c;
    }
  }
  return nullptr;
}

std::vector<Canvas*> Canvas::DrawOrder(World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
    if (c->IsActiveAndEnabled() && (c->overrideSorting || c->IsRoot())) out.push_back(c);
  }
  // Ties keep tree order: FindObjectsOfType walks the tree in drawing order.
  StableSort(out, [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void Canvas::OnCreate() { OnLateUpdate(); }

void Canvas::OnLateUpdate() {
  // A root canvas always covers the design area, whatever the window.
  if (IsRoot() && Host().Size() != Camera::ScreenSize()) {
    Host().Place({0.5f, 0.5f}, {0, 0}, Camera::ScreenSize());
  }
}

}  // namespace engine
