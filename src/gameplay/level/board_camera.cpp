/*
 * Places the camera from its lens, or from one refitted above the banner, and does so again only
 * when the screen height or the covered height changes.
 */
#include "gameplay/level/board_camera.h"

#include "engine/camera.h"
#include "engine/node.h"
#include "framework/ports.h"

namespace larder {

float BoardCamera::CoveredNow() const {
  const BannerPort* banner = FrameworkPorts::Of(GetWorld()).Banner();
  return banner ? BoardArea::TrayLift(banner->CoveredHeight()) : 0.0f;
}

void BoardCamera::Apply() {
  engine::Camera* camera = Host().Get<engine::Camera>();
  if (!camera) return;
  shownHeight_ = engine::Camera::ScreenSize().y;
  shownCovered_ = CoveredNow();
  if (shownCovered_ > 0) {
    // A board without height means its bounds are unknown, so the area the lens leaves free is
    // fitted instead.
    const BoardArea::Box fitted = board.Height() > 0 ? board : BoardArea::FreeArea(lens, shownHeight_);
    shown_ = BoardArea::LensFor(fitted, lens.lift + shownCovered_);
  } else {
    shown_ = lens;
  }
  camera->Host().SetLocalPosition(BoardArea::CameraAt(shown_, shownHeight_) + offset);
  camera->orthographicSize = BoardArea::HalfHeight(shown_, shownHeight_);
}

void BoardCamera::OnLateUpdate() {
  if (engine::Camera::ScreenSize().y != shownHeight_ || CoveredNow() != shownCovered_) Apply();
}

}  // namespace larder
