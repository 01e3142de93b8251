#include "mode3d/rules/time_ui.h"

#include <cmath>

#include <fmt/format.h>

namespace mode3d {

void TimeUI::SetUpData(int totalSeconds) {
  total_ = totalSeconds;
  used_ = 0;
  locked_ = false;
  lockedFor_ = 0;
}

void TimeUI::LockTime() {
  locked_ = true;
  lockedFor_ = 0;
}

void TimeUI::UpdateTime(float seconds) {
  if (locked_) {
    // A held tick does not count down, the one that ends the hold included.
    lockedFor_ += seconds;
    if (lockedFor_ >= lockSeconds) locked_ = false;
    return;
  }
  used_ += seconds;
}

int TimeUI::SecondsLeft() const { return static_cast<int>(std::ceil(static_cast<double>(total_) - used_ - 1e-4)); }

std::string TimeUI::Text() const {
  const int left = std::max(SecondsLeft(), 0);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace mode3d
