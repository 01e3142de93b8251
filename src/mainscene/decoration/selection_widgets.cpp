/*
 * Moves a content node by pointer input: one list snaps sideways to an index, the other scrolls
 * vertically with momentum. In the strip, a release after a drag goes through UpdateSelectIdx to
 * AutoMoveToSel, which reports the index. SetUpData comes first in both: it sets the strip's item
 * count and gathers the vertical list's sliding items. The vertical list rests between GetBottomY
 * and 0, and OnUpdate carries it on after the release.
 */
#include "mainscene/decoration/selection_widgets.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/node_tweens.h"
#include "engine/world.h"

namespace larder {

void HorizontalSelection::SetUpData(int count) {
  pointerOffset = {0, 0};
  itemcount = count;
  selIdx = 0;
  AutoMoveToSel(false);
}

// Listeners hear the index at once, before a glide has ended, and also when it has not changed. A
// running tween is stopped first, or it would go on pulling the strip to its old target.
void HorizontalSelection::AutoMoveToSel(bool useani) {
  if (moveNode) {
    engine::Tweens(GetWorld()).KillTweensOf(*moveNode);
    glm::vec2 to = moveNode->AnchoredPosition();
    to.x = SnapX(selIdx);
    if (useani) {
      engine::TweenAnchored(*moveNode, to, 0.2f);
    } else {
      moveNode->SetAnchoredPosition(to);
    }
  }
  OnSelChangeEvent.Invoke(selIdx);
}

void HorizontalSelection::JumpToIdx(int idx) {
  selIdx = idx;
  AutoMoveToSel(true);
}

void HorizontalSelection::UpdateSelectIdx() {
  if (itemcount <= 0) {
    selIdx = -1;
    return;
  }
  const float x = moveNode ? moveNode->AnchoredPosition().x : 0;
  selIdx = itemcount - 1;
  // Takes the first item whose lower limit, half an item width beyond its snap point, is not above
  // x. With width 300 and no space the limits are -300, -600 and so on: x = -320 fails the first,
  // passes the second, and item 1 then snaps to -450.
  for (int i = 0; i < itemcount; ++i) {
    if (-0.5f * itemWidth - 0.5f * itemWidth - (itemWidth + static_cast<float>(space)) * i <= x) {
      selIdx = i;
      break;
    }
  }
}

void HorizontalSelection::GoPrevious() {
  selIdx = std::clamp(selIdx - 1, 0, std::max(0, itemcount - 1));
  AutoMoveToSel(true);
}

void HorizontalSelection::GoNext() {
  selIdx = std::clamp(selIdx + 1, 0, std::max(0, itemcount - 1));
  AutoMoveToSel(true);
}

void HorizontalSelection::OnPointerDown(engine::PointerEvent& e) {
  dragged = false;
  if (moveNode) pointerOffset = e.position - moveNode->AnchoredPosition();
  OnPointDownEvent.Invoke();
}

void HorizontalSelection::OnBeginDrag(engine::PointerEvent& e) { OnDrag(e); }

void HorizontalSelection::OnDrag(engine::PointerEvent& e) {
  dragged = true;
  if (moveNode) moveNode->SetAnchoredPosition({e.position.x - pointerOffset.x, moveNode->AnchoredPosition().y});
  OnDragEvent.Invoke();
}

void HorizontalSelection::OnEndDrag(engine::PointerEvent& /*e*/) {}

void HorizontalSelection::OnPointerUp(engine::PointerEvent& /*e*/) {
  pointerOffset = {0, 0};
  if (!dragged) return;
  UpdateSelectIdx();
  AutoMoveToSel(true);
}

void ScrollAniItem::PlayGoInAni(float delay) {
  if (!movenode) return;
  engine::Tweens(GetWorld()).KillTweensOf(*movenode, true);
  const glm::vec2 at = movenode->AnchoredPosition();
  movenode->SetAnchoredPosition({-movenode->Size().x, at.y});
  engine::TweenAnchored(*movenode, {0, at.y}, 0.5f).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

float ReverseVerticalScrollList::ContentY() const { return moveNode ? moveNode->AnchoredPosition().y : 0; }

void ReverseVerticalScrollList::SetContentY(float y) {
  if (moveNode) moveNode->SetAnchoredPosition({moveNode->AnchoredPosition().x, y});
}

void ReverseVerticalScrollList::SetUpData() {
  if (moveNode) moveNode->SetAnchoredPosition({0, 0});
  pointerOffset = {0, 0};
  scrollItems.clear();
  for (auto* item : Host().GetAllInChildren<ScrollAniItem>()) scrollItems.emplace_back(item);
}

// The lowest offset allowed: content 1000 high in a view of 600 gives -400; content that fits
// gives 0.
float ReverseVerticalScrollList::GetBottomY() const {
  const float content = moveNode ? moveNode->Size().y : 0;
  const float view = Host().Size().y;
  return content > view ? -(content - view) : 0;
}

// Item idx reaches the bottom when the content moves down by idx pitches, or half a pitch less
// with ishalf. With pitch 200, idx 3 gives -600 or -500, and a bottom of -400 clamps both to -400.
// The glide takes 0.3 s for idx 1 and 0.6 s from idx 2 on.
void ReverseVerticalScrollList::JumpToIdx(int idx, bool ishalf, bool ani) {
  float y = -static_cast<float>(idx) * Pitch();
  if (ishalf) y += 0.5f * Pitch();
  y = std::min(std::max(y, GetBottomY()), 0.0f);
  if (!moveNode) return;
  engine::Tweens(GetWorld()).KillTweensOf(*moveNode);
  if (ani) {
    engine::TweenAnchored(*moveNode, {moveNode->AnchoredPosition().x, y}, std::min(0.3f * idx, 0.6f))
        .SetEase(engine::Ease::InQuart);
  } else {
    SetContentY(y);
  }
}

void ReverseVerticalScrollList::JumpToIdxSlowAni(int idx, std::function<void()> finishAction) {
  const float y = std::max(-static_cast<float>(idx) * Pitch(), GetBottomY());
  if (!moveNode) return;
  engine::TweenAnchored(*moveNode, {moveNode->AnchoredPosition().x, y}, 0.8f)
      .SetEase(engine::Ease::InQuart)
      .OnComplete(std::move(finishAction));
}

bool ReverseVerticalScrollList::IsEffectiveZone() const {
  const float content = moveNode ? moveNode->Size().y : 0;
  const float y = ContentY();
  return content > Host().Size().y && y >= GetBottomY() && y <= 0;
}

void ReverseVerticalScrollList::ResetPos() {
  const float content = moveNode ? moveNode->Size().y : 0;
  if (content > Host().Size().y && ContentY() < GetBottomY()) SetContentY(GetBottomY());
  if (ContentY() > 0) SetContentY(0);
}

void ReverseVerticalScrollList::PlayGoInAni() {
  for (size_t i = 0; i < scrollItems.size(); ++i) {
    if (scrollItems[i]) scrollItems[i]->PlayGoInAni(0.05f * static_cast<float>(i));
  }
}

void ReverseVerticalScrollList::OnPointerDown(engine::PointerEvent& e) {
  isDragging = true;
  lastMousePosition = e.position;
  pointerOffset = e.position - glm::vec2(0, ContentY());
}

void ReverseVerticalScrollList::OnDrag(engine::PointerEvent& e) {
  const float dt = std::max(GetWorld().Time().DeltaTime(), 1e-4f);
  velocity = (e.position - lastMousePosition) / dt;
  lastMousePosition = e.position;
  // The zone is tested before the move, so one step can carry the list past a bound. Further drags
  // are then ignored, until OnUpdate after the release finds it outside and calls ResetPos.
  if (IsEffectiveZone()) SetContentY(e.position.y - pointerOffset.y);
}

void ReverseVerticalScrollList::OnPointerUp(engine::PointerEvent& /*e*/) {
  isDragging = false;
  pointerOffset = {0, 0};
}

void ReverseVerticalScrollList::OnUpdate() {
  if (isDragging || glm::length(velocity) <= 0.01f) return;
  if (IsEffectiveZone()) {
    SetContentY(ContentY() + velocity.y * GetWorld().Time().DeltaTime());
    // The factor applies once per frame: at 0.95, a speed of 1000 is 950 on the next frame.
    velocity *= decelerationRate;
  } else {
    velocity = {0, 0};
  }
  if (glm::length(velocity) < 0.01f || !IsEffectiveZone()) {
    velocity = {0, 0};
    ResetPos();
  }
}

}  // namespace larder
