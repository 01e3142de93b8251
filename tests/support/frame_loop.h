// Runs a World's frames in real time until a condition holds, the way the game's loop would while it waits on
// the network: frames keep coming, about one a millisecond, for at most `seconds`.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/world.h"

namespace larder::testing {

struct FrameRun {
  bool held = false;
  int frames = 0;
  double seconds = 0;
};

inline FrameRun RunFramesUntil(engine::World& world, const std::function<bool()>& done, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  FrameRun run;
  while (!(run.held = done())) {
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (run.seconds > seconds) break;
    world.Tick(1.0 / 60);
    ++run.frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return run;
}

}  // namespace larder::testing
