/*
 * Measures a target node in the mask's own space and lays the dim and the clear panels round it.
 * SetTarget leads through _RefreshView and BoundsOf to SetHole, which stores the corners of the
 * drawn hole and of the part that passes presses, and Layout places everything from those. The
 * target is measured once per SetTarget; OnLateUpdate repeats Layout with the stored corners when
 * the mask's own rectangle changes. BuildPanels has to come first, because Layout skips nodes that
 * do not exist.
 */
#include "mainscene/tutorial/hole_mask.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/rect.h"
#include "ui/kit/palette.h"

namespace larder {
namespace {

bool Zero(glm::vec2 v) { return glm::dot(v, v) < 1e-10f; }

// Places four panels, from index first on, as strips that fill r except for the rectangle lo to
// hi. With r from (-100, -50) to (100, 50) and a hole from (-20, -10) to (30, 10), the top strip
// is centred at (0, 30) with size 200 by 40 and the left one at (-60, 0) with size 80 by 20.
void Frame(const std::vector<engine::Ref<engine::Node>>& panels, size_t first, engine::Rect r, glm::vec2 lo,
           glm::vec2 hi, bool hole) {
  const float left = r.x, bottom = r.y, right = r.x + r.w, top = r.y + r.h;
  auto place = [&](size_t i, float x0, float y0, float x1, float y1) {
    engine::Node* n = i < panels.size() ? panels[i].Get() : nullptr;
    if (!n) return;
    n->SetActive(x1 > x0 && y1 > y0);
    n->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    n->SetPivot({0.5f, 0.5f});
    n->SetAnchoredPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
    n->SetSizeDelta({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
  };
  if (!hole) {
    place(first, left, bottom, right, top);
    for (size_t i = first + 1; i < first + 4; ++i) place(i, 0, 0, 0, 0);
    return;
  }
  // A hole reaching past r is cut at its edge, so the strip on that side gets no width or height
  // and place switches it off.
  lo = glm::clamp(lo, glm::vec2(left, bottom), glm::vec2(right, top));
  hi = glm::clamp(hi, glm::vec2(left, bottom), glm::vec2(right, top));
  place(first, left, hi.y, right, top);
  place(first + 1, left, bottom, right, lo.y);
  place(first + 2, left, lo.y, lo.x, hi.y);
  place(first + 3, hi.x, lo.y, right, hi.y);
}

}  // namespace

void HoleMask::SetTarget(engine::Node* target) {
  _canRefresh = true;
  _target = target;
  _RefreshView();
}

void HoleMask::_RefreshView() {
  if (!_canRefresh) return;
  _canRefresh = false;
  engine::Node* target = _target.Get();
  if (!target || !target->HasRect()) {
    SetHole({0, 0}, {0, 0}, {0, 0}, {0, 0});
    return;
  }
  const auto [drawLo, drawHi] = BoundsOf(*target, HoleWithChildren());
  const auto [passLo, passHi] = BoundsOf(*target, false);
  // The hook runs before SetHole, so an override still sees the previous hole's corners in the
  // fields.
  AfterMeasure(*target);
  SetHole(drawLo, drawHi, passLo, passHi);
}

bool HoleMask::HasHole() const { return !(Zero(_targetMin) && Zero(_targetMax)); }

void HoleMask::BuildPanels() {
  panels.clear();
  engine::Node& frame = Host().AddUiChild("dim");
  // The dim's rectangle also spans the hole, so as a press target it would block the presses the
  // hole lets through.
  frame.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kGuideDim)).raycastTarget = false;
  dim = &frame;
  // Clear panels take the presses; one shape draws the dim, so that no seam shows between pieces.
  for (int i = 0; i < 8; ++i) {
    engine::Node& panel = Host().AddUiChild("catch");
    panel.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kGuideDim.WithAlpha(0)));
    panels.emplace_back(&panel);
  }
}

void HoleMask::SetHole(glm::vec2 drawMin, glm::vec2 drawMax, glm::vec2 passMin, glm::vec2 passMax) {
  _targetMin = drawMin;
  _targetMax = drawMax;
  clickMin = passMin;
  clickMax = passMax;
  Layout();
}

// Only direct children count, not deeper ones. If the target spans x 0 to 100 and a shown child 90
// to 120, the drawn hole ends at 120 while presses stop at 100, and a clear panel covers the 20
// between.
std::pair<glm::vec2, glm::vec2> HoleMask::BoundsOf(engine::Node& node, bool withChildren) const {
  glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  auto add = [&](engine::Node& n) {
    if (!n.HasRect()) return;
    for (const auto& c : n.WorldCorners()) {
      const glm::vec2 local(Host().InverseTransformPoint(c));
      lo = glm::min(lo, local);
      hi = glm::max(hi, local);
    }
  };
  add(node);
  if (withChildren) {
    for (const auto& child : node.Children()) {
      if (child->ActiveInHierarchy()) add(*child);
    }
  }
  return {lo, hi};
}

void HoleMask::OnLateUpdate() {
  const engine::Rect r = Host().LocalRect();
  if (r.x != laidOut_.x || r.y != laidOut_.y || r.w != laidOut_.w || r.h != laidOut_.h) Layout();
}

void HoleMask::Layout() {
  const engine::Rect r = Host().LocalRect();
  laidOut_ = r;

  const bool hole = HasHole();
  if (engine::Node* frame = dim.Get()) {
    // A frame as thick as the screen is large round the hole, or a plain dim over everything.
    constexpr float kThick = 4000;
    auto* shape = frame->Get<engine::Shape>();
    frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    frame->SetPivot({0.5f, 0.5f});
    if (hole && shape) {
      shape->style.top = shape->style.bottom = kit::kGuideDim.WithAlpha(0);
      shape->style.outlineWidth = kThick;
      shape->style.outlineColor = kit::kGuideDim;
      frame->SetAnchoredPosition((_targetMin + _targetMax) * 0.5f);
      // The outline takes 4000 from each side, so a hole of 100 by 50 needs a shape of 8100 by
      // 8050 to stay clear.
      frame->SetSizeDelta(_targetMax - _targetMin + glm::vec2(2 * kThick));
    } else if (shape) {
      shape->style.top = shape->style.bottom = kit::kGuideDim;
      shape->style.outlineWidth = 0;
      frame->SetAnchoredPosition({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
      frame->SetSizeDelta({r.w, r.h});
    }
  }
  Frame(panels, 0, r, _targetMin, _targetMax, hole);
  // Inside the drawn hole only the pass-through part lets presses by.
  Frame(panels, 4, {_targetMin.x, _targetMin.y, _targetMax.x - _targetMin.x, _targetMax.y - _targetMin.y}, clickMin,
        clickMax, hole);
  if (!hole) {
    for (size_t i = 4; i < panels.size(); ++i) {
      if (panels[i]) panels[i]->SetActive(false);
    }
  }
}

}  // namespace larder
