// A canvas is a root of screen-space UI in design units, centred on the screen. Canvases draw after the world
// cameras in ascending sort order (ties go to the later one in the tree), and the pointer meets them top first.
// A nested canvas joins its parent's order unless it overrides sorting, as every dialog does.
#pragma once

#include <vector>

#include "engine/component.h"

namespace engine {

class Canvas : public Component {
 public:
  using TrackedAs = Canvas;
  int sortOrder = 0;
  bool overrideSorting = false;
  // Whether the pointer can reach this canvas's graphics at all.
  bool interactable = true;

  bool IsRoot() const;
  // The canvases that draw on their own (roots and those overriding sorting), bottom first.
  static std::vector<Canvas*> DrawOrder(World& world);
  // The canvas a node draws with: its nearest root or overriding ancestor.
  static Canvas* Owning(const Node& node);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace engine
