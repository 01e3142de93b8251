// Keeps the level camera's lens on the board as the screen's height changes (a resized window, a rotated device):
// the lens says what is seen at 1920 and 2340, BoardArea says how heights between them are served. It sits on the
// camera node; the build step that places the camera gives it the level's lens.
#pragma once

#include "engine/component.h"
#include "gameplay/board/board_area.h"

namespace larder {

class BoardCamera : public engine::Component {
 public:
  BoardArea::Lens lens;

  // Sets the camera's size for the screen height now.
  void Apply();

 protected:
  void OnLateUpdate() override;

 private:
  float shownHeight_ = -1;
};

}  // namespace larder
