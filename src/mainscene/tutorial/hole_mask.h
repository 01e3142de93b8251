// The dim that a tutorial lays over a screen with one hole in it: one dim frame, drawn as the thick outline of a
// shape round the hole, and clear panels round the part of the hole that lets presses through, so that only a
// press inside that part reaches the screen beneath. Without a hole the dim covers the whole rectangle and takes every
// press. Both tutorials' masks are this one with their own rule for the hole.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/rect.h"

namespace larder {

class HoleMask : public engine::Component {
 public:
  engine::Ref<engine::Node> _target;
  bool _canRefresh = true;
  // Top, bottom, left, right: round the drawn hole, then round the part that lets presses through.
  std::vector<engine::Ref<engine::Node>> panels;
  engine::Ref<engine::Node> dim;
  glm::vec2 _targetMin{0, 0}, _targetMax{0, 0};
  glm::vec2 clickMin{0, 0}, clickMax{0, 0};

  // The hole goes round `target`; none covers the whole rectangle.
  void SetTarget(engine::Node* target);
  bool HasHole() const;
  glm::vec2 HoleCentre() const { return (clickMin + clickMax) * 0.5f; }
  // Builds the dim and the eight clear panels under this node.
  void BuildPanels();

 protected:
  // Whether the drawn hole takes in the target's shown children too (presses still pass only inside the target).
  virtual bool HoleWithChildren() const { return false; }
  // Runs once the hole has been measured round `target`.
  virtual void AfterMeasure(engine::Node& /*target*/) {}
  // A rectangle laid out after the hole was set moves the panels with it.
  void OnLateUpdate() override;
  // Corners in this node's space; zero corners for no hole.
  void SetHole(glm::vec2 drawMin, glm::vec2 drawMax, glm::vec2 passMin, glm::vec2 passMax);
  // The rectangle of `node` (its own, or with its shown child rectangles) in this node's space.
  std::pair<glm::vec2, glm::vec2> BoundsOf(engine::Node& node, bool withChildren) const;

 private:
  void _RefreshView();
  void Layout();
  engine::Rect laidOut_{};
};

// A stretched mask of type M under `parent`, hidden until a step shows it.
template <class M>
M& AddHoleMask(engine::Node& parent, const std::string& name) {
  engine::Node& node = parent.AddUiChild(name);
  node.Stretch();
  auto& mask = node.Add<M>();
  mask.BuildPanels();
  node.SetActive(false);
  return mask;
}

}  // namespace larder
