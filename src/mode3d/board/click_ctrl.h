// Turns the pointer into taps on the heap: while it is held, a ray from the camera through it finds the object
// under it (which grows and shows its outline); releasing over that object takes it. A pointer over the HUD
// reaches nothing here. One per board.
#pragma once

#include <optional>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace mode3d {

class ClickObj;

class ClickCtrl final : public engine::Component {
 public:
  static constexpr float kRayLength = 100000;
  engine::Ref<engine::Camera> camera;
  uint32_t layerMask = 0;

  bool SetClickEnable(bool enable) {
    clickEnable_ = enable;
    if (!enable) Cancel();
    return true;
  }
  ClickObj* Selected() const { return selected_.Get(); }
  // The object a press at this canvas point would take, if any.
  ClickObj* ObjectAt(glm::vec2 canvasPoint) const;

 protected:
  void OnUpdate() override;

 private:
  void Cancel();
  engine::Ref<ClickObj> selected_;
  bool clickEnable_ = true;
};

}  // namespace mode3d
