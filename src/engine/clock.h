// The injected clocks. WallClock is the player's local calendar time (sub-second), the only place the game reads
// the date; GameTime is the scaled frame clock. Tests and the drive replace the wall clock with a manual one.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A local calendar time as seconds since 1970-01-01 00:00:00 of the local wall clock, ignoring time zones: the
// calendar arithmetic below is done in UTC on this value, so it never depends on the machine's zone rules.
struct LocalTime {
  double seconds = 0;

  int64_t WholeSeconds() const;
  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Weekday() const;     // Sunday 0
  int DayOfYear() const;   // 1..366
  LocalTime Date() const;  // midnight of the same day
  LocalTime AddSeconds(double s) const { return {seconds + s}; }
  LocalTime AddDays(double d) const { return {seconds + d * 86400.0}; }

  // "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd".
  std::string Format() const;
  std::string FormatDate() const;
  // Reads "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd" (also with '/' or 'T'); false on anything else.
  static bool Parse(std::string_view text, LocalTime& out);
  static LocalTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

  auto operator<=>(const LocalTime&) const = default;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalTime Now() const = 0;
  // Milliseconds since the Unix epoch in UTC.
  virtual int64_t UtcMillis() const = 0;
};

// The machine's clock.
class SystemWallClock final : public WallClock {
 public:
  LocalTime Now() const override;
  int64_t UtcMillis() const override;
};

// A clock that moves only when told: used by tests and the drive, where it advances with each frame.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(LocalTime start = LocalTime::FromCivil(2026, 1, 5, 10, 0, 0)) : now_(start) {}
  LocalTime Now() const override { return now_; }
  int64_t UtcMillis() const override { return static_cast<int64_t>(now_.seconds * 1000.0); }
  void Set(LocalTime t) { now_ = t; }
  void Advance(double seconds) { now_.seconds += seconds; }

 private:
  LocalTime now_;
};

// Frame time: deltas of the current frame, scaled and raw, with the step capped so one stall does not become a
// leap in game time.
class GameTime {
 public:
  void BeginFrame(double realDelta);

  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  uint64_t FrameCount() const { return frame_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  float MaxDelta() const { return maxDelta_; }
  void SetMaxDelta(float d) { maxDelta_ = d; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  uint64_t frame_ = 0;
  float timeScale_ = 1;
  float maxDelta_ = 0.1f;
};

}  // namespace engine
