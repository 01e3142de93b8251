#include "engine/random.h"

namespace engine {

void Random::Seed(uint32_t seed) {
  // Spread the seed over the four words with a multiplicative recurrence so near seeds diverge at once.
  s_.x = seed;
  s_.y = s_.x * 1812433253u + 1u;
  s_.z = s_.y * 1812433253u + 1u;
  s_.w = s_.z * 1812433253u + 1u;
  if ((s_.x | s_.y | s_.z | s_.w) == 0) s_.w = 1;
}

uint32_t Random::NextU32() {
  uint32_t t = s_.x ^ (s_.x << 11);
  s_.x = s_.y;
  s_.y = s_.z;
  s_.z = s_.w;
  s_.w = s_.w ^ (s_.w >> 19) ^ t ^ (t >> 8);
  return s_.w;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextU32() % span));
}

float Random::Value() { return static_cast<float>(NextU32() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
