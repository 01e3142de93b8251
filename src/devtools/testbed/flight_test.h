// The component `Test` of the test scene: a flight along the 3D mode's arc between two preview ends, blows
// to a rigid body, and a check of sub-lists. What it works on is set by the scene.
#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/physics/rigid_body.h"
#include "engine/ref.h"

namespace larder {

class Test : public engine::Component {
 public:
  static constexpr int kArcSegments = 10;
  static constexpr float kFlySeconds = 2;

  engine::Ref<engine::RigidBody> targetRigidBody;
  glm::vec3 force{0}, forcepos{0};
  engine::Ref<engine::Node> target;
  // The arc's preview ends and how far its middle is raised.
  engine::Ref<engine::Node> startTrans, endTrans;
  float addheight = 3;

  // The arc's points from `startTrans` to `endTrans`; none when either is missing.
  std::vector<glm::vec3> GetPath(int pointcount) const;
  void DoFly();
  void AddForce();
  void AddForcePos();
  void TestList();
};

}  // namespace larder
