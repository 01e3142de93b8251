/*
 * Reads numbers from loosely written text and formats numbers and durations as zero-padded digits,
 * independent of the locale. The integer readers all end in TryInt, which alone tells unreadable
 * text from a real 0.
 */
#include "data/text_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace data {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

std::optional<int> TryInt(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: 12px gives none, and so does a value beyond int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int ToInt(std::string_view text) { return TryInt(text).value_or(0); }

std::optional<float> ToFloat(std::string_view text) {
  std::string cleaned;
  bool percent = false;
  for (const char c : Trim(text)) {
    if (c == '%') {
      percent = true;
    } else if (c != ',') {
      cleaned += c;
    }
  }
  // Trimmed again because removing the sign can bare a blank: "1,250 %" leaves "1250 " and gives
  // 12.5.
  std::string_view s = Trim(cleaned);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return percent ? value / 100.0f : value;
}

int GetIntNumber(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  // Digits are joined across whatever separates them, so "-3 of 12" gives 312. No digits, or more
  // than an int holds, give 0.
  return ToInt(digits);
}

std::string D2(int num) {
  // The width would count the minus, so it is written apart: -5 gives -05. Widening first lets the
  // lowest int be negated.
  return num < 0 ? fmt::format("-{:02}", -static_cast<int64_t>(num)) : fmt::format("{:02}", num);
}

std::string ToTimeFormat2(double seconds) {
  const auto s = static_cast<int64_t>(std::trunc(seconds));
  // Minutes run on past 59: 3661.9 gives 61:01.
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string ToTimeFormat3(double seconds) {
  const auto s = static_cast<int64_t>(std::trunc(seconds));
  // The same 3661.9 gives 01:01:01; hours are not wrapped into days.
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s % 3600) / 60, s % 60);
}

}  // namespace data
