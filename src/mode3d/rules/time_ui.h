// The round's clock as rules: seconds given, seconds used, a freeze that holds it for a while, and the time
// shown as minutes and seconds rounded up. Plain data; the round owns one and feeds it the frame time.
#pragma once

#include <string>

namespace mode3d {

class TimeUI {
 public:
  void SetUpData(int totalSeconds);
  // Holds the clock for `lockSeconds`, starting over if it is held already.
  void LockTime();
  void UpdateTime(float seconds);
  void AddTime(int seconds) { total_ += seconds; }

  bool Frozen() const { return locked_; }
  // Whole seconds left, rounded up.
  int SecondsLeft() const;
  bool IsTimeOver() const { return SecondsLeft() <= 0; }
  std::string Text() const;

  float lockSeconds = 5;

 private:
  int total_ = 0;
  double used_ = 0;
  bool locked_ = false;
  float lockedFor_ = 0;
};

}  // namespace mode3d
