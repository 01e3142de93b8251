/*
 * Moves shelves in two independent ways. GridDropLayout groups them into columns by mapPos.x,
 * records where each one rests and, when a shelf is destroyed, slides the later ones of its column
 * into the freed places with move packs advanced on each update. GridMoveLayout drifts its shelves
 * at a steady speed and wraps each round to the opposite side of bounds measured once at the
 * start.
 */
#include "gameplay/board/shelf_layouts.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/stable_sort.h"
#include "engine/world.h"
#include "gameplay/board/shelf.h"

namespace larder {

// Returns true when the pack can be dropped, either because it has arrived or because its shelf is
// gone. timming is a fraction of the path, so a speed of 4 takes a quarter of a second over any
// distance; the clamp makes the last step land exactly on endPos.
bool GridDropLayout::MovePack::TryMove(float speed, float dt) {
  GridGroup* g = grid.Get();
  if (!g || g->IsDestroying()) return true;
  timming += dt * speed;
  const float t = std::clamp(timming, 0.0f, 1.0f);
  g->Host().SetWorldPosition(startPos + (endPos - startPos) * t);
  return timming >= 1;
}

void GridDropLayout::GridLine::Prepare() {
  pos.clear();
  // A missing shelf still gets an entry, which keeps pos and lines aligned by index.
  for (auto& g : lines) pos.push_back(g ? g->Host().WorldPosition() : glm::vec3(0));
}

void GridDropLayout::GridLine::RemoveGrid(GridGroup& group, GridDropLayout& dropLayout) {
  // The shelf is removed by address because GridGroup::Destroy calls back before its node is being
  // destroyed, so the second pass would not catch it. That pass drops dead references, which lets
  // the loop below dereference each entry.
  std::erase_if(lines, [&](const engine::Ref<GridGroup>& g) { return g.Get() == &group; });
  std::erase_if(lines, [](const engine::Ref<GridGroup>& g) { return !g || g->IsDestroying(); });
  // pos keeps its original places while lines shrinks. With places at 0, 100 and 200, removing the
  // first shelf sends the second to 0 and the third to 100.
  for (size_t i = 0; i < lines.size() && i < pos.size(); ++i) {
    GridGroup& shelf = *lines[i];
    const glm::vec3 d = shelf.Host().WorldPosition() - pos[i];
    if (glm::dot(d, d) < 1e-10f) continue;
    shelf.mapPos.y = static_cast<int>(i);
    // Starts from the current position, so a shelf caught in the middle of a slide carries on from
    // there without a jump.
    dropLayout.CreateMovePack(shelf, shelf.Host().WorldPosition(), pos[i]);
  }
}

void GridDropLayout::OnStart() {
  UpdateLines();
  engine::Ref<GridDropLayout> self(this);
  for (auto& line : lines) {
    for (auto& g : line.lines) {
      g->OnDestoryAction = [self](GridGroup& destroyed) {
        if (self) self->OnGridDestory(destroyed);
      };
      // Points into lines, so it holds only until UpdateLines clears them; that is why the lines
      // are built first. GetUserObject casts to exactly this pointer type.
      g->useObject = &line;
    }
    line.Prepare();
  }
}

void GridDropLayout::UpdateLines() {
  lines.clear();
  for (GridGroup* g : Host().GetAllInChildren<GridGroup>(false)) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const GridLine& l) { return l.x == g->mapPos.x; });
    if (it == lines.end()) {
      lines.push_back({g->mapPos.x, {}, {}});
      it = lines.end() - 1;
    }
    it->lines.emplace_back(g);
  }
  // Sorted by mapPos.y, so index 0 is the lowest y; shelves with equal y keep the order in which
  // they were found.
  for (auto& line : lines) {
    engine::StableSort(line.lines, [](const engine::Ref<GridGroup>& a, const engine::Ref<GridGroup>& b) {
      return a->mapPos.y < b->mapPos.y;
    });
  }
}

void GridDropLayout::OnGridDestory(GridGroup& gridGroup) {
  if (GridLine* line = gridGroup.GetUserObject<GridLine>()) line->RemoveGrid(gridGroup, *this);
}

GridDropLayout::MovePack& GridDropLayout::CreateMovePack(GridGroup& grid, glm::vec3 startPos, glm::vec3 endPos) {
  // A shelf has at most one pack: a second drop restarts the existing one instead of letting two
  // packs pull on the same node.
  for (auto& m : movePacks) {
    if (m.grid.Get() == &grid) {
      m.startPos = startPos;
      m.endPos = endPos;
      m.timming = 0;
      return m;
    }
  }
  movePacks.push_back({&grid, startPos, endPos, 0});
  return movePacks.back();
}

void GridDropLayout::OnUpdate() {
  const float dt = GetWorld().Time().DeltaTime();
  std::erase_if(movePacks, [&](MovePack& m) { return m.TryMove(moveSpeed, dt); });
}

glm::vec3 GridMoveLayout::DirectionOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::LeftToRight:
      return {1, 0, 0};
    case MoveDirection::RightToLeft:
      return {-1, 0, 0};
    case MoveDirection::TopToBottom:
      return {0, -1, 0};
    case MoveDirection::BottomToTop:
      return {0, 1, 0};
    case MoveDirection::None:
      break;
  }
  return {0, 0, 0};
}

void GridMoveLayout::ComputeBoundaries() {
  _gridGroups.clear();
  for (GridGroup* g : Host().GetAllInChildren<GridGroup>(true)) _gridGroups.emplace_back(g);
  if (_gridGroups.empty()) return;
  // The limits start inverted so that the first shelf replaces both of them.
  glm::vec3 mn(1e30f), mx(-1e30f);
  for (auto& g : _gridGroups) {
    mn = glm::min(mn, g->GetMinPos());
    mx = glm::max(mx, g->GetMaxPos());
  }
  bounds.SetMinMax({mn.x, mn.y, 0}, {mx.x, mx.y, 0});
  switch (moveDirection) {
    case MoveDirection::LeftToRight:
    case MoveDirection::TopToBottom:
      resetPos = {mn.x, mx.y, 0};
      break;
    case MoveDirection::RightToLeft:
      resetPos = {mx.x, mx.y, 0};
      break;
    case MoveDirection::BottomToTop:
      resetPos = {mn.x, mn.y, 0};
      break;
    case MoveDirection::None:
      break;
  }
}

void GridMoveLayout::OnStart() { ComputeBoundaries(); }

void GridMoveLayout::OnUpdate() {
  if (_gridGroups.empty() || moveDirection == MoveDirection::None) return;
  CheckAndMove(moveDirection, GetWorld().Time().DeltaTime());
}

void GridMoveLayout::CheckAndMove(MoveDirection direction, float dt) {
  const glm::vec3 step = DirectionOf(direction) * dt * moveSpeed;
  const glm::vec3 mn = bounds.Min(), mx = bounds.Max();
  for (auto& ref : _gridGroups) {
    GridGroup* g = ref.Get();
    if (!g) continue;
    engine::Node& node = g->Host();
    node.SetWorldPosition(node.WorldPosition() + step);
    const glm::vec3 p = node.WorldPosition();
    const float hw = g->size.x * 0.5f, hh = g->size.y * 0.5f;
    const float z = p.z;
    switch (direction) {
      case MoveDirection::LeftToRight:
        // The overshoot is carried over, so spacing does not depend on frame length. With bounds
        // from 0 to 900, width 300 and no offset, a shelf wraps from x 750 on, half of it past the
        // edge: 755 becomes -145. Its y snaps to the top of the bounds.
        if (p.x >= mx.x - hw) node.SetWorldPosition({mn.x + (p.x - mx.x) - offsetHori, mx.y, z});
        break;
      case MoveDirection::RightToLeft:
        if (p.x <= mn.x - hw) node.SetWorldPosition({mx.x + (p.x - mn.x) + offsetHori, mx.y, z});
        break;
      case MoveDirection::TopToBottom:
        // With bounds from 0 to 600 and height 200, a shelf whose top reaches 95 goes to 695, so
        // it comes back in from above; x snaps to the left edge.
        if (p.y <= mn.y + hh) node.SetWorldPosition({mn.x, mx.y + (p.y - mn.y), z});
        break;
      case MoveDirection::BottomToTop:
        // Wraps once the shelf's top edge reaches the upper bound, with no half height taken off:
        // at an upper bound of 600, 605 becomes 5.
        if (p.y >= mx.y) node.SetWorldPosition({mn.x, mn.y + (p.y - mx.y), z});
        break;
      case MoveDirection::None:
        break;
    }
  }
}

}  // namespace larder
