// Builds the tappable objects of the heap from their looks: the object's node with its body and behaviour,
// the child "model" with the mesh, its convex collider and the link back, and the child "bottom" at its base.
#pragma once

#include <string>

#include "engine/node.h"
#include "mode3d/board/ele_logic.h"

namespace mode3d {

class ClickObj;

// The element, prop or key of a heap entry, whose look is named `lookName`; null when there is no such look.
ClickObj* BuildObject(engine::Node& parent, const HeapEntry& entry, const std::string& lookName);
// Gives `node` the look of `lookName` alone (flying rockets, start props).
void AddLook(engine::Node& node, const std::string& lookName);

}  // namespace mode3d
