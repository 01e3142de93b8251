// The two lists of the role and theme dialog: HorizontalSelection, a strip of equal items that follows the
// finger and snaps to one, reporting the index; ReverseVerticalScrollList, a list whose first item sits at the
// bottom, dragged with momentum and clamped to its bounds, that can jump or glide to an item; and ScrollAniItem,
// an item of that list that slides in from the left. Each is on its own rectangle and takes its presses there.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "framework/core/game_object_event.h"

namespace larder {

class HorizontalSelection : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::DragHandler {
 public:
  engine::Ref<engine::Node> moveNode;
  float itemWidth = 300;
  int space = 0;
  glm::vec2 pointerOffset{0, 0};
  int itemcount = 0;
  int selIdx = 0;
  bool dragged = false;
  GameObjectEvent<> OnPointDownEvent, OnDragEvent;
  GameObjectEvent<int> OnSelChangeEvent;

  float SnapX(int i) const { return -0.5f * itemWidth - (itemWidth + static_cast<float>(space)) * i; }
  void SetUpData(int count);
  void AutoMoveToSel(bool useani);
  void JumpToIdx(int idx);
  void UpdateSelectIdx();
  void GoPrevious();
  void GoNext();

  void OnPointerDown(engine::PointerEvent& e) override;
  void OnPointerUp(engine::PointerEvent& e) override;
  void OnBeginDrag(engine::PointerEvent& e) override;
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent& e) override;
};

class ScrollAniItem : public engine::Component {
 public:
  engine::Ref<engine::Node> movenode;
  void PlayGoInAni(float delay);
};

class ReverseVerticalScrollList : public engine::Component,
                                  public engine::PointerDownHandler,
                                  public engine::PointerUpHandler,
                                  public engine::DragHandler {
 public:
  engine::Ref<engine::Node> moveNode;
  float itemHeight = 200;
  int space = 0;
  float decelerationRate = 0.95f;
  std::vector<engine::Ref<ScrollAniItem>> scrollItems;
  glm::vec2 pointerOffset{0, 0}, lastMousePosition{0, 0}, velocity{0, 0};
  bool isDragging = false;
  int testidx = 0;

  float Pitch() const { return itemHeight + static_cast<float>(space); }
  void SetUpData();
  float GetBottomY() const;
  void JumpToIdx(int idx, bool ishalf, bool ani);
  void JumpToIdxSlowAni(int idx, std::function<void()> finishAction);
  bool IsEffectiveZone() const;
  void ResetPos();
  void PlayGoInAni();
  void TestToIdx() { JumpToIdx(testidx, false, false); }

  void OnPointerDown(engine::PointerEvent& e) override;
  void OnPointerUp(engine::PointerEvent& e) override;
  void OnBeginDrag(engine::PointerEvent& /*e*/) override {}
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent& /*e*/) override {}

 protected:
  void OnUpdate() override;

 private:
  float ContentY() const;
  void SetContentY(float y);
};

}  // namespace larder
