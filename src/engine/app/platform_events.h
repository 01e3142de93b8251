// Reads the desktop's events into the game's input queue. Owned by the application's loop.
#pragma once

#include "engine/input.h"

namespace engine {

struct PlatformState {
  bool quit = false;
  bool minimized = false;
  bool resized = false;
  // The desktop may have lost what the window showed: the next frame is drawn and shown whole.
  bool exposed = false;
};

// Drains pending events; `wait` blocks up to that many milliseconds for the first one (a minimised game sleeps).
void PumpPlatformEvents(Input& input, PlatformState& state, int waitMs = 0);

}  // namespace engine
