// The arcs that elements fly along, and their preview: while the player holds an element on the heap, a line
// shows the arc it would fly into the row, from the element to the slot it would take. One per board, on the
// board's node; the preview's line is its own child.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/gfx/line_renderer.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace mode3d {

class CollectQueue;
class ClickCtrl;

class BezierPathCtrl final : public engine::Component {
 public:
  static constexpr int kPreviewSegments = 10;
  static constexpr float kPreviewWidth = 0.15f;

  engine::Ref<engine::LineRenderer> lineRender;
  engine::Ref<engine::Node> startTrans;
  engine::Ref<engine::Node> endTrans;
  // How far the middle of an arc is raised.
  float addheight = 3;
  // What the preview follows: the held element and the row it would join.
  engine::Ref<ClickCtrl> tap;
  engine::Ref<CollectQueue> queue;

  // `pointcount` + 1 points from `from` to `to`; only `from` for none.
  std::vector<glm::vec3> GetPath(glm::vec3 from, glm::vec3 to, int pointcount) const;
  // The same between two nodes' positions; none when either is missing.
  std::optional<std::vector<glm::vec3>> GetPath(const engine::Node* from, const engine::Node* to, int pointcount) const;
  // Between startTrans and endTrans.
  std::optional<std::vector<glm::vec3>> GetPath(int pointcount) const;
  // Draws the arc from startTrans to endTrans; nothing without a line.
  void ResetDraw();
  void ClearDraw();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace mode3d
