// Named layers for drawing and ray casts: the game names the layers it uses once, and code asks for them by
// name. The names belong to the process, like a project's layer settings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Node;

class LayerNames {
 public:
  // Names layer `layer` (0..31); false when the number is out of range or the name is taken by another layer.
  static bool Define(int layer, std::string name);
  // The layer of a name, or -1.
  static int Find(std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t Mask(std::initializer_list<std::string_view> names);
};

// Puts `node` and every active node below it on `layer`; inactive branches keep theirs.
void SetLayerOfActive(Node& node, int layer);

}  // namespace engine
