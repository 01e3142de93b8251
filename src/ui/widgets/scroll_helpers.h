// Small helpers around scroll views and positions: a remembered scroll position, a rectangle that follows
// another, a content offset set on the first frame, a scroll view eased towards a position, and the two
// scroll helpers and the sorting marker that carry no behaviour. Each belongs to its node.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class UIScrollRectPos : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  glm::vec2 contentPos{0, 0};
  glm::vec2 anchoredPosition{0, 0};
  void Copy(const UIScrollRectPos& pos);
};

class UIScreenPosTrack : public engine::Component {
 public:
  engine::Ref<engine::Node> track;
  glm::vec2 offset{0, 0};
  bool isTracking = false;
  engine::Ref<engine::Node> rtf;

  void SetupTrack(engine::Node* target, glm::vec2 trackOffset);
  void StartTrack() { isTracking = true; }

 protected:
  void OnStart() override { rtf = &Host(); }
  void OnLateUpdate() override;
};

class ScrollRectContent : public engine::Component {
 public:
  bool customY = false;
  float moveY = 0;

 protected:
  void OnStart() override;
};

class ScrollRectTest : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  float smoothTime = 0.3f;
  engine::Ref<engine::Node> toCenter;
  glm::vec2 targetPosition{0, 0};
  glm::vec2 normalizedPosition{0, 0};
  glm::vec2 velocity{0, 0};
  bool isRunning = true;

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;
};

class UISortingOrder : public engine::Component {
 public:
  int sortingOrder = 2;
  std::vector<engine::Ref<engine::Image>> images;
};

class ScrollRectExtensions {
 public:
  ScrollRectExtensions() = delete;
  static void ScrollToCenter(engine::ScrollRect&, const engine::Node&, float, const std::function<void()>&) {}
  static void ScrollToOffCenter(engine::ScrollRect&, const engine::Node&, float, float, const std::function<void()>&) {}
};

// A critically damped step from `current` towards `target` (no speed limit), keeping `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace larder
