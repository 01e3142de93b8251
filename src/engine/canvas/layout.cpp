/*
 * Works out sizes and positions for UI children in two directions. Preferred sizes are gathered
 * upwards, as a group asks Layout::PreferredSize for each child and that asks any nested group in
 * turn. Places are then handed downwards by Arrange through PlaceFromTopLeft. Enabled groups and
 * fitters enlist their node with the world's LayoutSystem, which each frame runs RebuildOne on the
 * listed nodes, parents first, because a parent's pass may change the size its children arrange
 * within.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/graphic.h"
#include "engine/node.h"
#include "engine/stable_sort.h"

namespace engine {

namespace {
// Looks at direct children only: an active child counts as something shown even if it draws
// nothing itself.
bool ShowsNothing(const Node& holder) {
  for (const auto& child : holder.Children()) {
    if (child->ActiveSelf() && !child->IsDestroying()) return false;
  }
  return true;
}
}  // namespace

// Arrange and Preferred both start from this list, so the room asked for matches the children
// placed. A child left out costs neither size nor spacing.
std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> out;
  for (const auto& child : Host().Children()) {
    if (!child->ActiveSelf() || child->IsDestroying() || !child->HasRect()) continue;
    if (auto* e = child->Get<LayoutElement>(); e && (e->ignoreLayout || (e->ignoreWhenEmpty && ShowsNothing(*child))))
      continue;
    out.push_back(child.get());
  }
  return out;
}

glm::vec2 LayoutGroup::AlignmentFactors() const {
  const int a = static_cast<int>(childAlignment);
  // The enum runs row by row, three to a row: LowerCenter is 7, so column 1 and row 2 give the
  // factors (0.5, 1).
  const int column = a % 3, row = a / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

namespace {

float Flexible(const Node& n, bool horizontal) {
  if (auto* e = n.Get<LayoutElement>()) return horizontal ? e->flexibleWidth : e->flexibleHeight;
  return -1;
}

// Stacks children along one axis; `main` is 0 for horizontal, 1 for vertical.
void Stack(LayoutGroup& g, const std::vector<Node*>& kids, int main, bool controlMain, bool controlCross,
           bool expandMain, bool expandCross, glm::vec2 align) {
  // Works in three steps: base sizes, then spare room shared out along the main axis, then placing
  // with a cursor from the top or left.
  const glm::vec2 size = g.Host().Size();
  const glm::vec2 inner{size.x - g.paddingLeft - g.paddingRight, size.y - g.paddingTop - g.paddingBottom};
  const int cross = 1 - main;
  std::vector<glm::vec2> sizes;
  float total = 0, flexTotal = 0;
  for (Node* k : kids) {
    const glm::vec2 pref = Layout::PreferredSize(*k);
    glm::vec2 s = k->Size();
    if (controlMain) s[main] = pref[main];
    // Across the stack a controlled child fills the inner space or keeps its wish, cut down to
    // what fits.
    if (controlCross) s[cross] = expandCross ? inner[cross] : std::min(pref[cross], inner[cross]);
    sizes.push_back(s);
    total += s[main];
    const float flex = Flexible(*k, main == 0);
    // Zero and negative hints both mean no share of their own, so such a child gets 1 when
    // expanding and nothing otherwise. The sharing loop below must use the same rule, or the
    // shares would not add up to the spare room.
    flexTotal += flex > 0 ? flex : (expandMain ? 1.0f : 0.0f);
  }
  // There is one gap fewer than children. The empty case is checked first because size() is
  // unsigned and 0 - 1 would wrap to a huge number.
  total += g.spacing * static_cast<float>(kids.empty() ? 0 : kids.size() - 1);
  const float spare = inner[main] - total;
  if (controlMain && spare > 0 && flexTotal > 0) {
    for (size_t i = 0; i < kids.size(); ++i) {
      const float flex = Flexible(*kids[i], main == 0);
      const float share = flex > 0 ? flex : (expandMain ? 1.0f : 0.0f);
      // With 300 inside, wishes of 50 and 100 and a gap of 10, 140 is spare; flex 1 and 3 turn the
      // sizes into 85 and 205, which fill the 300 with the gap.
      sizes[i][main] += spare * share / flexTotal;
    }
    total = inner[main];
  }
  // Children that overflow start at the leading padding whatever the alignment, since the leftover
  // is held at zero.
  float cursor = (main == 0 ? g.paddingLeft : g.paddingTop) + std::max(0.0f, inner[main] - total) * align[main];
  for (size_t i = 0; i < kids.size(); ++i) {
    const glm::vec2 s = sizes[i];
    const float crossStart = (cross == 0 ? g.paddingLeft : g.paddingTop) + (inner[cross] - s[cross]) * align[cross];
    if (main == 0) {
      Layout::PlaceFromTopLeft(*kids[i], cursor, crossStart, s.x, s.y);
    } else {
      Layout::PlaceFromTopLeft(*kids[i], crossStart, cursor, s.x, s.y);
    }
    cursor += s[main] + g.spacing;
  }
}

// What Stack will make of the children: on an axis the group does not control a child keeps its own size.
glm::vec2 StackPreferred(const LayoutGroup& g, const std::vector<Node*>& kids, int main, bool controlMain,
                         bool controlCross) {
  glm::vec2 out{0, 0};
  for (Node* k : kids) {
    glm::vec2 p = Layout::PreferredSize(*k);
    // A child that fits itself to its content will take its preferred size on that axis.
    const auto* fitter = k->Get<ContentSizeFitter>();
    const bool fitsMain = fitter && (main == 0 ? fitter->fitWidth : fitter->fitHeight);
    const bool fitsCross = fitter && (main == 0 ? fitter->fitHeight : fitter->fitWidth);
    if (!controlMain && !fitsMain) p[main] = k->Size()[main];
    if (!controlCross && !fitsCross) p[1 - main] = k->Size()[1 - main];
    // Lengths add up along the main axis, while across it the largest child decides.
    out[main] += p[main];
    out[1 - main] = std::max(out[1 - main], p[1 - main]);
  }
  out[main] += g.spacing * static_cast<float>(kids.empty() ? 0 : kids.size() - 1);
  return out + glm::vec2(g.paddingLeft + g.paddingRight, g.paddingTop + g.paddingBottom);
}

}  // namespace

void VerticalLayout::Arrange() {
  Stack(*this, LaidOutChildren(), 1, controlChildHeight, controlChildWidth, forceExpandHeight, forceExpandWidth,
        AlignmentFactors());
}
glm::vec2 VerticalLayout::Preferred() const {
  return StackPreferred(*this, LaidOutChildren(), 1, controlChildHeight, controlChildWidth);
}

void HorizontalLayout::Arrange() {
  Stack(*this, LaidOutChildren(), 0, controlChildWidth, controlChildHeight, forceExpandWidth, forceExpandHeight,
        AlignmentFactors());
}
glm::vec2 HorizontalLayout::Preferred() const {
  return StackPreferred(*this, LaidOutChildren(), 0, controlChildWidth, controlChildHeight);
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const float inner = Host().Size().x - paddingLeft - paddingRight;
  // Each column is counted with one gap, so one extra gap is added to the width: 320 inside with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x)));
}

void GridLayout::Arrange() {
  const auto kids = LaidOutChildren();
  const int cols = ColumnCount();
  // Rounds up, so a part-filled row counts; no children give 0 rows.
  const int rows = (static_cast<int>(kids.size()) + cols - 1) / cols;
  // The block is only as wide as the cells in use, so two children in a four-column grid are
  // aligned as two cells.
  const int usedCols = std::min(cols, static_cast<int>(kids.size()));
  const glm::vec2 block{usedCols * cellSize.x + std::max(0, usedCols - 1) * cellSpacing.x,
                        rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
  const glm::vec2 size = Host().Size();
  const glm::vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
  const glm::vec2 align = AlignmentFactors();
  const glm::vec2 start{paddingLeft + std::max(0.0f, inner.x - block.x) * align.x,
                        paddingTop + std::max(0.0f, inner.y - block.y) * align.y};
  const int inLast = static_cast<int>(kids.size()) - (rows - 1) * cols;
  for (size_t i = 0; i < kids.size(); ++i) {
    const int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    // Seven children in 3 columns leave 1 in the last row; with a step of 110 it shifts by (3 - 1)
    // * 110 / 2 = 110, into the middle column.
    const float shift = centerLastRow && r == rows - 1 ? (usedCols - inLast) * (cellSize.x + cellSpacing.x) / 2 : 0;
    Layout::PlaceFromTopLeft(*kids[i], start.x + shift + c * (cellSize.x + cellSpacing.x),
                             start.y + r * (cellSize.y + cellSpacing.y), cellSize.x, cellSize.y);
  }
}

glm::vec2 GridLayout::Preferred() const {
  const auto n = static_cast<int>(LaidOutChildren().size());
  // Without a fixed count the width asked for covers just the columns the children fill, and one
  // column at the least.
  const int cols = columns > 0 ? columns : std::max(1, std::min(n, ColumnCount()));
  const int rows = (n + cols - 1) / cols;
  return {paddingLeft + paddingRight + cols * cellSize.x + std::max(0, cols - 1) * cellSpacing.x,
          paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y};
}

namespace Layout {

// Later sources overrule earlier ones on each axis: the current size, then the group's content or
// else a graphic's wish, then the LayoutElement's hints.
glm::vec2 PreferredSize(const Node& node) {
  glm::vec2 out = node.Size();
  bool fromContent = false;
  if (auto* g = node.Get<LayoutGroup>()) {
    out = g->Preferred();
    fromContent = true;
  }
  if (!fromContent) {
    for (const auto& c : node.Components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->Enabled()) {
        const glm::vec2 p = graphic->PreferredSize();
        if (p.x >= 0) out.x = p.x;
        if (p.y >= 0) out.y = p.y;
        // The first enabled graphic with a wish on either axis ends the search; an axis it leaves
        // open keeps the node's current size.
        if (p.x >= 0 || p.y >= 0) break;
      }
    }
  }
  if (auto* e = node.Get<LayoutElement>()) {
    if (e->preferredWidth >= 0) out.x = e->preferredWidth;
    if (e->preferredHeight >= 0) out.y = e->preferredHeight;
  }
  return out;
}

void PlaceFromTopLeft(Node& child, float x, float y, float w, float h) {
  const glm::vec2 pivot = child.GetRectTransform().pivot;
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta({w, h});
  // The top-left anchor measures y upwards, hence the minus, and the pivot counts from the bottom.
  // A 100 by 40 child at (10, 20) with its pivot in the middle goes to (60, -40).
  child.SetAnchoredPosition({x + pivot.x * w, -(y + (1 - pivot.y) * h)});
}

void Rebuild(Node& root) {
  if (!root.ActiveInHierarchy() || root.IsDestroying()) return;
  // The node comes before its children, since arranging it may resize them and their own groups
  // read that size.
  RebuildOne(root);
  for (const auto& child : root.Children()) Rebuild(*child);
}

void RebuildOne(Node& root) {
  if (!root.ActiveInHierarchy() || root.IsDestroying()) return;
  // The fitter goes before the group, so that the children are arranged in the new size and not in
  // last frame's.
  if (auto* fit = root.Get<ContentSizeFitter>(); fit && fit->IsActiveAndEnabled()) {
    const glm::vec2 pref = PreferredSize(root);
    glm::vec2 size = root.Size();
    if (fit->fitWidth) size.x = pref.x;
    if (fit->fitHeight) size.y = pref.y;
    if (size != root.Size()) root.SetSize(size);
  }
  if (auto* group = root.Get<LayoutGroup>(); group && group->IsActiveAndEnabled()) group->Arrange();
}

}  // namespace Layout

LayoutSystem& LayoutSystem::Of(World& world) {
  // The system is added to the world when it is first asked for, so callers need no set-up step.
  if (auto* found = world.GetSystem<LayoutSystem>()) return *found;
  auto made = std::make_shared<LayoutSystem>();
  LayoutSystem& ref = *made;
  world.AddSystem(made);
  return ref;
}

namespace {
int Depth(const Node& n) {
  int d = 0;
  for (const Node* p = n.Parent(); p; p = p->Parent()) ++d;
  return d;
}
}  // namespace

void LayoutSystem::Enlist(Node& node) {
  // A node with both a group and a fitter enlists twice but is kept once, so it is rebuilt once
  // per pass.
  for (const auto& r : nodes_) {
    if (r.Get() == &node) return;
  }
  nodes_.emplace_back(&node);
}

void LayoutSystem::Leave(Node& node) {
  std::erase_if(nodes_, [&](const Ref<Node>& r) { return !r || r.Get() == &node; });
}

void LayoutSystem::Update(World&) {
  // Dead references must go first, because Depth below dereferences each entry.
  std::erase_if(nodes_, [](const Ref<Node>& r) { return !r; });
  std::vector<std::pair<int, Node*>> order;
  order.reserve(nodes_.size());
  for (const auto& r : nodes_) order.emplace_back(Depth(*r), r.Get());
  // Depth puts ancestors before descendants; being stable, the sort keeps nodes of equal depth in
  // the order they enlisted.
  StableSort(order, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, node] : order) Layout::RebuildOne(*node);
}

void LayoutParticipant::OnEnable() { LayoutSystem::Of(GetWorld()).Enlist(Host()); }

void LayoutParticipant::OnDisable() {
  // Another participant on the node may still want the pass.
  for (const auto& c : Host().Components()) {
    if (c.get() != this && dynamic_cast<LayoutParticipant*>(c.get()) && c->IsActiveAndEnabled()) return;
  }
  LayoutSystem::Of(GetWorld()).Leave(Host());
}

}  // namespace engine
