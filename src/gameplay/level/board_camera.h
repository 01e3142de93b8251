// Keeps the level camera's lens on the board as the screen changes: its height (a resized window, a rotated device)
// and the banner at its bottom, which raises the booster tray; the lens is then fitted again to the board in the
// narrower band above the raised tray, and back once the banner hides. The lens says what is seen at 1920 and 2340,
// BoardArea says how heights between them are served. It sits on the camera node; the build step that places the
// camera gives it the level's lens and board.
#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "gameplay/board/board_area.h"

namespace larder {

class BoardCamera : public engine::Component {
 public:
  BoardArea::Lens lens;
  // The board the lens was fitted to; empty when only the lens is known (the band it sees is then fitted instead).
  BoardArea::Box board;
  // Added to the lens's camera position (the build step's offset).
  glm::vec3 offset{0};

  // Places the camera and sets its size for the screen height and banner now.
  void Apply();
  // The lens in use now: `lens`, or the one fitted above the banner while it shows.
  const BoardArea::Lens& Shown() const { return shown_; }

 protected:
  void OnLateUpdate() override;

 private:
  float CoveredNow() const;

  BoardArea::Lens shown_;
  float shownHeight_ = -1;
  float shownCovered_ = -1;
};

}  // namespace larder
