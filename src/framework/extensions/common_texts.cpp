// Text and number helpers of CommonExtensions.
#include <cmath>

#include "engine/log.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/invariant_number.h"

namespace larder {
namespace {

// Filters single characters, in order; `allowed` is a set of characters, not a word to find.
std::string Keep(std::string_view text, std::string_view allowed) {
  std::string out;
  for (const char c : text) {
    if (allowed.find(c) != std::string_view::npos) out += c;
  }
  return out;
}

std::string Without(std::string_view text, char drop) {
  std::string out;
  for (const char c : text) {
    if (c != drop) out += c;
  }
  return out;
}

// Round half to even, the rounding of the colour and short-number rules.
float RoundHalfEven(float x) { return std::nearbyint(x); }

std::string Hex2(int v) { return fmt::format("{:02X}", v); }

// Clamping first keeps the result within 0 to 255, so Hex2 gives exactly two digits. A channel of
// 0.5 is 127.5 and rounds to the even 128.
int Byte(float channel) { return static_cast<int>(RoundHalfEven(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

int CommonExtensions::ToInt(std::string_view str) { return InvariantNumber::ParseInt(str).value_or(0); }

// The sign may stand anywhere in the text: "25%" is read as 25 and gives 0.25.
std::optional<float> CommonExtensions::ToFloat(std::string_view str) {
  if (str.find('%') == std::string_view::npos) return InvariantNumber::ParseFloat(str);
  auto value = InvariantNumber::ParseFloat(Without(str, '%'));
  if (!value) return std::nullopt;
  return *value / 100.0f;
}

int CommonExtensions::GetIntNumber(std::string_view numStr) { return ToInt(Keep(numStr, "0123456789")); }

// Keep has already removed "%" and "-", so ToFloat does not divide here: "50%" gives 50 and "-1.5"
// gives 1.5.
std::optional<float> CommonExtensions::GetFloatNumber(std::string_view numStr) {
  return ToFloat(Keep(numStr, "0123456789,."));
}

// The first unit of the table found in the text decides, whatever its place, and the rest must
// then read as a whole number. "5m" gives 5 * 60 = 300. Units are lower case only.
std::optional<int> CommonExtensions::ToTimeSec(std::string_view str) {
  const std::pair<char, int> units[] = {{'s', 1}, {'m', 60}, {'h', 3600}};
  for (const auto& [unit, factor] : units) {
    if (str.find(unit) == std::string_view::npos) continue;
    auto value = InvariantNumber::ParseInt(Without(str, unit));
    if (!value) return std::nullopt;
    return *value * factor;
  }
  return InvariantNumber::ParseInt(str);
}

std::vector<std::string_view> CommonExtensions::Split(std::string_view str, std::string_view separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  // An empty separator skips the loop and gives the whole text as one part; find would otherwise
  // match at the same place forever.
  for (size_t at = str.find(separator); !separator.empty() && at != std::string_view::npos;
       at = str.find(separator, from)) {
    parts.push_back(str.substr(from, at - from));
    from = at + separator.size();
  }
  // The rest is added even when empty, so there is at least one part and "a;" gives "a" and "".
  parts.push_back(str.substr(from));
  return parts;
}

std::string CommonExtensions::D2(int num) { return InvariantNumber::Format(num, "#00"); }

std::string CommonExtensions::ToBMK(std::string_view valstr, std::string_view format, int minBMK) {
  const auto read = ToFloat(valstr);
  if (!read) {
    engine::Log::Warning("ToBMK: \"{}\" is not a number", valstr);
    return std::string(valstr);
  }
  // 2147483520 is the largest float below 2^31. A larger value would not fit the int, and that
  // conversion is undefined.
  const float clamped = std::clamp(std::trunc(*read), -2147483648.0f, 2147483520.0f);
  const int n = static_cast<int>(clamped);
  // Up to and including minBMK the caller's text comes back untouched, with its own formatting.
  if (n <= minBMK) return std::string(valstr);
  const char* unit = "";
  float divisor = 1;
  if (n >= 1000000000) {
    unit = "B";
    divisor = 1e9f;
  } else if (n >= 1000000) {
    unit = "M";
    divisor = 1e6f;
  } else if (n >= 1000) {
    unit = "K";
    divisor = 1000;
  }
  const float x = static_cast<float>(n) / divisor;
  // Without a format the fraction is cut, not rounded: 1999 gives "1K".
  if (format.empty()) return fmt::format("{}{}", static_cast<int>(x), unit);
  if (x == std::trunc(x)) return InvariantNumber::Shortest(x) + unit;
  std::string_view pattern = format;
  // Drops the second decimal when it would round to 0: 1500 is 1.5, or 150 hundredths, and gives
  // "1.5K", while 1250 is 125 hundredths and gives "1.25K". For 1001 the text is "1.0", which
  // ClearFloatString shortens to "1K".
  if (format == "#0.00") {
    const float hundredths = x * 100.0f;
    if (static_cast<long long>(RoundHalfEven(hundredths)) % 10 == 0) pattern = "#0.0";
  }
  return ClearFloatString(InvariantNumber::Format(x, pattern)) + unit;
}

std::string CommonExtensions::ClearFloatString(std::string_view value) {
  if (value.find('.') == std::string_view::npos) return std::string(value);
  std::string built = Keep(value, "0123456789.");
  const size_t point = built.find('.');
  // Only a fraction without any digit from 1 to 9 goes, together with its point: "1.00" becomes
  // "1", but "1.50" keeps its last zero.
  if (built.find_first_of("123456789", point + 1) == std::string::npos) built.erase(point);
  return built;
}

std::string CommonExtensions::RichText(const engine::Color& color, std::string_view text) {
  return fmt::format("<color=#{}{}{}{}>{}</color>", Hex2(Byte(color.r)), Hex2(Byte(color.g)), Hex2(Byte(color.b)),
                     Hex2(Byte(color.a)), text);
}

float CommonExtensions::Percent(float f, float min, float max) {
  // An empty range would divide by zero. A reversed one works: 2 between 10 and 0 gives -8 / -10 =
  // 0.8.
  if (min == max) return 0;
  return std::clamp((f - min) / (max - min), 0.0f, 1.0f);
}

// Both ends count as inside, and the two bounds may come in either order.
bool CommonExtensions::IsBetween(float thisValue, float value1, float value2) {
  return thisValue >= std::min(value1, value2) && thisValue <= std::max(value1, value2);
}

}  // namespace larder
