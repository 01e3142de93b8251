#include "mode3d/rules/countdown.h"

#include <cmath>

#include <fmt/format.h>

namespace mode3d {

void Countdown::SetUp(int totalSeconds) {
  total_ = totalSeconds;
  used_ = 0;
  locked_ = false;
  lockedFor_ = 0;
}

void Countdown::LockTime() {
  locked_ = true;
  lockedFor_ = 0;
}

void Countdown::Update(float seconds) {
  if (locked_) {
    // A held tick does not count down, the one that ends the hold included.
    lockedFor_ += seconds;
    if (lockedFor_ >= lockSeconds) locked_ = false;
    return;
  }
  used_ += seconds;
}

int Countdown::SecondsLeft() const { return static_cast<int>(std::ceil(static_cast<double>(total_) - used_ - 1e-4)); }

std::string Countdown::Text() const {
  const int left = std::max(SecondsLeft(), 0);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace mode3d
