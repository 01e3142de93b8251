/*
 * Converts between a count of seconds and calendar fields, reads and prints dates, and advances
 * the frame clock. The date getters floor to whole seconds, split off days with FloorDiv and pass
 * those to CivilFromDays; FromCivil goes the other way through DaysFromCivil, and a successful
 * Parse ends in it.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Howard Hinnant's civil-date algorithms: exact for any proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 gives y 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468
  // is 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t y;
  unsigned m, d;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365, or those piled up so far would push the result
  // into a later year. Day 0 gives doe 135080, yoe 369, doy 306 and mp 10, hence 1 January 1970.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {y + (m <= 2), m, d};
}

// Plain division rounds towards zero: -1 / 86400 would be 0, but here it is -1, so the second
// before 1970 lands on 31 December 1969.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// `pos` and `out` change only on success, and exactly `digits` digits are taken, so "2026-1-5" is
// not read as a date.
bool ReadInt(std::string_view text, size_t& pos, int digits, int& out) {
  if (pos + static_cast<size_t>(digits) > text.size()) return false;
  int value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[pos + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += static_cast<size_t>(digits);
  out = value;
  return true;
}

}  // namespace

int64_t LocalTime::WholeSeconds() const { return static_cast<int64_t>(std::floor(seconds)); }
int LocalTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(WholeSeconds(), 86400)).y); }
int LocalTime::Month() const { return static_cast<int>(CivilFromDays(FloorDiv(WholeSeconds(), 86400)).m); }
int LocalTime::Day() const { return static_cast<int>(CivilFromDays(FloorDiv(WholeSeconds(), 86400)).d); }
int LocalTime::Hour() const {
  return static_cast<int>((WholeSeconds() - FloorDiv(WholeSeconds(), 86400) * 86400) / 3600);
}
int LocalTime::Minute() const {
  return static_cast<int>((WholeSeconds() - FloorDiv(WholeSeconds(), 3600) * 3600) / 60);
}
int LocalTime::Second() const { return static_cast<int>(WholeSeconds() - FloorDiv(WholeSeconds(), 60) * 60); }
int LocalTime::Weekday() const {
  const int64_t days = FloorDiv(WholeSeconds(), 86400);
  // Adding 7 lifts a negative remainder: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}
int LocalTime::DayOfYear() const {
  const int64_t days = FloorDiv(WholeSeconds(), 86400);
  return static_cast<int>(days - DaysFromCivil(Year(), 1, 1) + 1);
}
LocalTime LocalTime::Date() const { return {static_cast<double>(FloorDiv(WholeSeconds(), 86400) * 86400)}; }

std::string LocalTime::Format() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
std::string LocalTime::FormatDate() const { return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day()); }

LocalTime LocalTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return {static_cast<double>(int64_t{days} * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60) + second};
}

bool LocalTime::Parse(std::string_view text, LocalTime& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  auto sep = [&](std::string_view allowed) {
    if (pos < text.size() && allowed.find(text[pos]) != std::string_view::npos) {
      ++pos;
      return true;
    }
    return false;
  };
  if (!ReadInt(text, pos, 4, y) || !sep("-/") || !ReadInt(text, pos, 2, mo) || !sep("-/") ||
      !ReadInt(text, pos, 2, d)) {
    return false;
  }
  if (pos < text.size()) {
    if (!sep(" T") || !ReadInt(text, pos, 2, h) || !sep(":") || !ReadInt(text, pos, 2, mi)) return false;
    if (pos < text.size() && (!sep(":") || !ReadInt(text, pos, 2, s))) return false;
    if (pos != text.size()) return false;
  }
  // Second 60 is let through, as in a leap second, and carries over: 23:59:60 becomes midnight of
  // the next day.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return false;
  out = FromCivil(y, mo, d, h, mi, s);
  return true;
}

LocalTime SystemWallClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
  const std::time_t whole = static_cast<std::time_t>(utc);
  std::tm local{};
  localtime_r(&whole, &local);
  // The offset is the zone's at this very moment, daylight saving included; adding it to `utc`
  // rather than to `whole` keeps the fraction of a second.
  return {utc + static_cast<double>(local.tm_gmtoff)};
}

int64_t SystemWallClock::UtcMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void GameTime::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  unscaledDelta_ = static_cast<float>(realDelta);
  unscaledTime_ += realDelta;
  // The cap comes before the scale and leaves unscaled time alone: a 0.5 s frame with cap 0.1 and
  // scale 2 adds 0.2 to `time_` and 0.5 to `unscaledTime_`.
  const float capped = unscaledDelta_ > maxDelta_ ? maxDelta_ : unscaledDelta_;
  delta_ = capped * timeScale_;
  time_ += delta_;
  ++frame_;
}

}  // namespace engine
