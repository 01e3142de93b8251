// A paged horizontal view: the children of its scroll view's content are pages one viewport wide, a drag past a
// share of the width turns one page, the view eases to the page and can turn pages by itself; UIPageTab shows
// one dot per page with the current one lit. The view belongs to the scroll view's node, the dots to theirs.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/scroll_rect.h"
#include "engine/component.h"
#include "engine/world.h"
#include "framework/core/game_object_event.h"

namespace larder {

class UIPageView : public engine::Component {
 public:
  GameObjectEvent<> OnPageUpdateEvent;
  float smooting = 5;
  float limit = 0.3f;
  bool autoPlay = false;
  float autoPlaySeconds = 5;
  engine::Ref<engine::ScrollRect> scrollRect;
  int totalPage = 0;
  int selectPage = 0;  // from 1; 0 only while there are no pages
  bool isDrag = false;
  float targetHorizontalPosition = 0;
  glm::vec2 rectSize{0, 0};
  float count = 0;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  void OnBeginDrag() { isDrag = true; }
  void OnEndDrag();
  // To the next page and to the previous one; with `loop` past the ends round to the other end.
  void MoveLeft(bool loop);
  void MoveRight(bool loop);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Init();
  void ComputePage();
  int ActivePages() const;
  bool _interactable = true;
  bool wasDragging_ = false;
};

class UIPageTabItem : public engine::Component {
 public:
  engine::Ref<engine::Node> bg;
  engine::Ref<engine::Node> hlight;
};

class UIPageTab : public engine::Component {
 public:
  engine::Ref<UIPageView> uiPageView;
  engine::Template pageTabItemPrefab;
  std::vector<engine::Ref<UIPageTabItem>> pageTabItems;

  void UpdateUI();

 protected:
  void OnStart() override;
};

}  // namespace larder
