#include "gameplay/level/board_camera.h"

#include "engine/camera.h"
#include "engine/node.h"

namespace larder {

void BoardCamera::Apply() {
  engine::Camera* camera = Host().Get<engine::Camera>();
  if (!camera) return;
  shownHeight_ = engine::Camera::ScreenSize().y;
  camera->orthographicSize = BoardArea::HalfHeight(lens, shownHeight_);
}

void BoardCamera::OnLateUpdate() {
  if (engine::Camera::ScreenSize().y != shownHeight_) Apply();
}

}  // namespace larder
