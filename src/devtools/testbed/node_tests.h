// Small components that developers put on the objects of a test scene to try out placement, tweens and copies:
// each acts only when its button calls it (or, for PosUI3DTest, every frame while its object is in the scene).
// The objects they work on are set by the scene that builds them.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/component.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/ref.h"

namespace larder {

// Components without behaviour, kept for the objects of test scenes that carry them.
class LanguageDebug : public engine::Component {};
class GameCodeTest : public engine::Component {};
class GameTEst : public engine::Component {};
class DialogTEst : public engine::Component {};

// A vector as the log shows it: "(x, y, z)" with two decimals.
std::string VecText(glm::vec3 v);

class PopNodeTest : public engine::Component {
 public:
  engine::Ref<engine::Node> target;
  // The target grows from nothing to its full size with a bounce.
  void Test();
};

class TestCenterMove : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> meshFilter;
  engine::Ref<engine::Node> centerNode, bottomNode;
  void Test();
  // The mean of the mesh's vertices, in world space; (0, 0, 0) without a mesh.
  glm::vec3 GetCenterPos();
  // The world point under that mean at the height of the lowest vertex; (0, 0, 0) without a mesh.
  glm::vec3 GetBottomPos();
};

class PosTest : public engine::Component {
 public:
  engine::Ref<engine::Node> nodeA, nodeB;
  // Logs where the two nodes stand and A's up direction, each way of turning local into world.
  void LogPos();
};

// Keeps an interface element over a 3D object as it moves: the object's screen point with the main camera,
// taken onto the canvas plane and raised a little.
class PosUI3DTest : public engine::Component {
 public:
  engine::Ref<engine::Node> target3DObject, targetUIElement;
  engine::Ref<engine::Canvas> canvas;

 protected:
  void OnUpdate() override;
};

class ScrollUpActionTest : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> operateItem;
  // Builds what `operateItem` was built from, for its copies.
  std::function<engine::Node&(engine::Node& parent)> itemTemplate;
  // A copy of the item under this object, where the item stands now.
  void DoAction();
};

}  // namespace larder
