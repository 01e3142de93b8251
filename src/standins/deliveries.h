// Deliveries is how the stand-ins answer: every callback goes into this per-World queue and reaches the game on
// a later frame, on the main loop, as the real services' callbacks do. Tests turn on its faults to delay, repeat
// and reorder what the game hears. The World owns it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/world.h"

namespace larder {

struct DeliveryFaults {
  // Frames between a call and its answer; at least 1.
  int delayFrames = 1;
  // Each answer is delivered this many more times.
  int repeat = 0;
  // Answers wait until Release.
  bool hold = false;
};

class Deliveries final : public engine::FrameSystem {
 public:
  static Deliveries& Of(engine::World& world);

  DeliveryFaults faults;

  void Post(const std::function<void()>& answer);
  // Lets the held answers go on the next frame, in the order they were posted or the reverse.
  void Release(bool reversed);
  size_t Waiting() const { return queue_.size(); }

  void Update(engine::World& world) override;

 private:
  struct Entry {
    uint64_t dueFrame;
    std::function<void()> answer;
  };
  std::vector<Entry> queue_;
  uint64_t frame_ = 0;
  bool releasing_ = false;
};

}  // namespace larder
