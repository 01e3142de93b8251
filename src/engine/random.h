// The one seedable generator of the game. Every draw of chance goes through it, in a fixed order, so a seed
// repeats a run exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);

  // An integer in [min, max); min when the range is empty.
  int Range(int min, int max);
  // A float in [min, max] (both ends included).
  float Range(float min, float max);
  // A float in [0, 1].
  float Value();
  uint32_t NextU32();

  struct State {
    uint32_t x, y, z, w;
  };
  State GetState() const { return s_; }
  void SetState(State s) { s_ = s; }

 private:
  State s_{};
};

}  // namespace engine
