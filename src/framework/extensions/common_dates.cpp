// Countdown and date helpers of CommonExtensions.
#include <cmath>

#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// "{0:D2}" of a whole number: at least two digits, the sign before them.
std::string TwoDigits(long long v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

// Cuts toward zero instead of rounding, so 59.9 seconds count as 59.
long long WholeSeconds(double time) { return static_cast<long long>(std::trunc(time)); }

// Minutes are not wrapped at 60: 3725 seconds give "62:05".
std::string MinutesSeconds(long long seconds) { return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60); }

// Hours run on past a day: 90000 seconds give "25:00:00" here, while ToHHMMSS wraps them to
// "01:00:00".
std::string HoursMinutesSeconds(long long seconds) {
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

// Indexes the text without a bounds check, so the caller must have checked the length first. A
// sign or a blank is refused like any other non-digit, and `out` then holds only the digits read
// before it.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string CommonExtensions::ToTimeFormat2(int time) { return MinutesSeconds(time); }
std::string CommonExtensions::ToTimeFormat2(double time) { return MinutesSeconds(WholeSeconds(time)); }
std::string CommonExtensions::ToTimeFormat3(int time) { return HoursMinutesSeconds(time); }
std::string CommonExtensions::ToTimeFormat3(double time) { return HoursMinutesSeconds(WholeSeconds(time)); }

std::string CommonExtensions::ToHHMMSS(double spanSeconds) {
  const long long total = WholeSeconds(spanSeconds);
  return TwoDigits(total / 3600 % 24) + ":" + TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
}

std::optional<engine::LocalTime> CommonExtensions::ToDateTime(std::string_view dateTime,
                                                              const engine::WallClock& clock) {
  if (dateTime.empty()) return clock.Now();
  // The length test has to stay first: for a text of another length the chain stops there, before
  // a character is indexed. It also makes the fixed offsets passed to Digits below valid.
  if (dateTime.size() != 19 || dateTime[4] != '-' || dateTime[7] != '-' || dateTime[10] != ' ' || dateTime[13] != ':' ||
      dateTime[16] != ':') {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(dateTime, 0, 4, year) || !Digits(dateTime, 5, 2, month) || !Digits(dateTime, 8, 2, day) ||
      !Digits(dateTime, 11, 2, hour) || !Digits(dateTime, 14, 2, minute) || !Digits(dateTime, 17, 2, second)) {
    return std::nullopt;
  }
  // The month tests must stand before DaysInMonth, which relies on them. "2023-02-29 10:00:00" has
  // the right layout and digits but ends here, since 29 is more than 28.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  return engine::LocalTime::FromCivil(year, month, day, hour, minute, second);
}

}  // namespace larder
