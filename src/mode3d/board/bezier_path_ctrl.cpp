/*
 * Computes flight arcs and redraws the preview each late update from what ClickCtrl has selected
 * and where CollectQueue's row would put it. OnLateUpdate sets startTrans and endTrans, and
 * ResetDraw reads them back through the GetPath overloads, which all end in ArcPath.
 */
#include "mode3d/board/bezier_path_ctrl.h"

#include "mode3d/board/click_ctrl.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_obj.h"
#include "mode3d/rules/arc_path.h"
#include "ui/kit/palette.h"

namespace mode3d {

namespace kit = larder::kit;

void BezierPathCtrl::OnCreate() {
  // A line assigned beforehand is kept, with its own paint.
  if (lineRender) return;
  engine::Node& line = Host().AddChild("arc_preview");
  auto& renderer = line.Add<engine::LineRenderer>();
  renderer.worldSpace = true;
  renderer.paint = {.startColor = kit::kWhite.WithAlpha(0.95f),
                    .endColor = kit::ColorsOf(kit::Tone::Green).top.WithAlpha(0.95f),
                    .startWidth = kPreviewWidth,
                    .endWidth = kPreviewWidth};
  renderer.SetEnabled(false);
  lineRender = renderer;
}

std::vector<glm::vec3> BezierPathCtrl::GetPath(glm::vec3 from, glm::vec3 to, int pointcount) const {
  return ArcPath(from, to, pointcount, addheight);
}

std::optional<std::vector<glm::vec3>> BezierPathCtrl::GetPath(const engine::Node* from, const engine::Node* to,
                                                              int pointcount) const {
  if (!from || !to) return std::nullopt;
  return GetPath(from->WorldPosition(), to->WorldPosition(), pointcount);
}

std::optional<std::vector<glm::vec3>> BezierPathCtrl::GetPath(int pointcount) const {
  return GetPath(startTrans.Get(), endTrans.Get(), pointcount);
}

void BezierPathCtrl::ResetDraw() {
  engine::LineRenderer* line = lineRender.Get();
  // With kPreviewSegments at 10 the line gets 11 points; a missing end yields no path, and the
  // line stays as it was.
  auto path = GetPath(kPreviewSegments);
  if (!line || !path) return;
  line->paint.startWidth = line->paint.endWidth = kPreviewWidth;
  line->SetPositions(std::move(*path));
  line->SetEnabled(true);
}

void BezierPathCtrl::ClearDraw() {
  if (engine::LineRenderer* line = lineRender.Get()) line->SetEnabled(false);
}

void BezierPathCtrl::OnLateUpdate() {
  if (!tap || !queue) return;
  auto* held = dynamic_cast<EleObj*>(tap->Selected());
  const CollectRow& row = queue->Row();
  // Only an element still waiting on the heap, with room in the row, gets a slot. Keys and props
  // fail the cast and give -1, for which SlotPoint returns null, so past the check below held is
  // never null.
  const int slot = held && held->eleState == EleState::Col_Wait && !row.Full() ? row.GetInsertIndex(held->eleid) : -1;
  engine::Node* point = queue->SlotPoint(slot);
  if (!point) {
    startTrans.Reset();
    endTrans.Reset();
    ClearDraw();
    return;
  }
  startTrans = &held->Host();
  endTrans = point;
  ResetDraw();
}

}  // namespace mode3d
