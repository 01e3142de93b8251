/*
 * Converts text to numbers and numbers to text under one fixed notation. The parsers give nullopt
 * for text they cannot read to its end. Format sends a pattern that starts with a letter to
 * Standard; for others it cuts off the literal text at both ends, counts the placeholders and lets
 * Fixed build the digits. Fixed works on the absolute value and decides on the sign last, once
 * rounding is known. No state is kept between calls.
 */
#include "framework/extensions/invariant_number.h"

#include <charconv>
#include <cmath>

#include "engine/log.h"

namespace larder {
namespace {

// A fixed ASCII set, unlike std::isspace, which follows the C locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: "1234567" gets
    // one before the 2 and one before the 5. The test on i keeps "123" from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Fixed decimals; a result that rounds to zero is written without a sign.
std::string Fixed(double value, int minFraction, int maxFraction, int minInteger, bool group) {
  std::string text = fmt::format("{:.{}f}", std::fabs(value), maxFraction);
  std::string integer = text.substr(0, text.find('.'));
  // With no decimals there is no point to find, and npos + 1 wraps to 0, which would copy the
  // integer digits into the fraction.
  std::string fraction = maxFraction > 0 ? text.substr(text.find('.') + 1) : "";
  while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();
  // Judged on the rounded digits, before the integer part is cleared or padded: -0.004 at two
  // decimals counts as zero and loses its sign.
  const bool zero =
      integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  // A pattern without a "0" before the point drops a lone zero, so 0.5 in "#.00" becomes ".50".
  if (integer == "0" && minInteger == 0) integer.clear();
  while (static_cast<int>(integer.size()) < minInteger) integer.insert(0, 1, '0');
  // Grouping follows padding, so padded zeros are grouped too: 7 in "0,000" gives "0,007".
  if (group) integer = GroupThousands(integer);
  std::string out = value < 0 && !zero ? "-" : "";
  out += integer;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

// Expects a non-empty pattern: one letter in either case and at most two digits. Anything else
// gives nullopt, and Format then logs and writes the plain number.
std::optional<std::string> Standard(double value, std::string_view pattern) {
  if (pattern.size() > 3) return std::nullopt;
  const char kind = static_cast<char>(pattern[0] & ~0x20);
  int digits = -1;
  if (pattern.size() > 1) {
    auto parsed = InvariantNumber::ParseDigits(pattern.substr(1));
    if (!parsed) return std::nullopt;
    digits = *parsed;
  }
  switch (kind) {
    case 'D': {
      // The fraction is cut, not rounded, and the sign stays outside the padding: 3.9 in "D2"
      // gives "03" and -5 gives "-05".
      const auto whole = static_cast<long long>(std::trunc(value));
      std::string text = fmt::format("{:0{}}", whole < 0 ? -whole : whole, std::max(digits, 1));
      return whole < 0 ? "-" + text : text;
    }
    case 'F':
      // A missing precision means two decimals, while "F0" means none; the equal minimum and
      // maximum keep trailing zeros.
      return Fixed(value, digits < 0 ? 2 : digits, digits < 0 ? 2 : digits, 1, false);
    case 'N':
      return Fixed(value, digits < 0 ? 2 : digits, digits < 0 ? 2 : digits, 1, true);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> InvariantNumber::ParseInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops long before `value` could overflow, yet lets 2147483648 through because it is valid
    // after a minus sign; the check after negation rejects it when positive.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> InvariantNumber::ParseDigits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a leading minus and stops quietly at the first foreign character, so both
  // are ruled out here.
  if (error != std::errc() || end != text.data() + text.size() || !IsDigit(text.front())) return std::nullopt;
  return value;
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
  text = Trim(text);
  std::string clean;
  clean.reserve(text.size());
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  int digits = 0;
  // Commas are dropped wherever they follow a digit, without checking the groups: "1,2,3" reads as
  // 123. After the point they are not accepted.
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0)); ++i) {
    if (text[i] == ',') continue;
    clean += text[i];
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    clean += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) clean += text[i];
  }
  // Digits on either side of the point suffice, so ".5" and "5." pass, while words such as "inf"
  // stop here before from_chars could accept them.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += text[i++];
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) clean += text[i];
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (error != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  return value;
}

std::string InvariantNumber::Format(double value, std::string_view pattern) {
  if (pattern.empty()) return fmt::format("{}", value);
  if (std::isalpha(static_cast<unsigned char>(pattern[0]))) {
    if (auto text = Standard(value, pattern)) return *text;
    engine::Log::Warning("Unknown number format \"{}\"", pattern);
    return fmt::format("{}", value);
  }
  const size_t first = pattern.find_first_of("#0.,");
  // Without a placeholder the pattern is returned as it stands and the value does not appear.
  if (first == std::string_view::npos) return std::string(pattern);
  const size_t last = pattern.find_last_of("#0.,");
  const std::string_view prefix = pattern.substr(0, first);
  const std::string_view body = pattern.substr(first, last - first + 1);
  const std::string_view suffix = pattern.substr(last + 1);
  const size_t point = body.find('.');
  const std::string_view integer = body.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : body.substr(point + 1);
  // Only "0" sets a minimum here; "#" before the point merely holds a place. "#0.0#" gives one
  // integer digit and one to two decimals, so 1.5 stays "1.5" and 1.256 becomes "1.26".
  const int minInteger = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
  const int minFraction = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
  const int maxFraction = minFraction + static_cast<int>(std::count(fraction.begin(), fraction.end(), '#'));
  const bool group = integer.find(',') != std::string_view::npos;
  // Scaled before rounding, and once however many signs there are: 0.256 in "0%" gives "26%".
  if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos) value *= 100;
  return std::string(prefix) + Fixed(value, minFraction, maxFraction, minInteger, group) + std::string(suffix);
}

std::string InvariantNumber::Shortest(float value) { return fmt::format("{}", value); }

}  // namespace larder
