// Reading and writing numbers the same way on every machine: "." is the decimal point and "," groups digits,
// whatever the locale of the process. Nothing here consults the global locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace larder {

class InvariantNumber {
 public:
  // A decimal integer with optional surrounding white space and one leading sign; nullopt when unreadable or
  // beyond 32 bits.
  static std::optional<int> ParseInt(std::string_view text);
  // Digits only: no sign, no white space.
  static std::optional<int> ParseDigits(std::string_view text);
  // White space, a leading sign, "," group separators in the integer part, a decimal point and an exponent.
  static std::optional<float> ParseFloat(std::string_view text);

  // Writes a number with a numeric pattern: digit placeholders "0" (always written) and "#" (written when
  // significant), "." and "," (grouping) as in "#0.00", "#00" or "#,##0", literal text around them, "%" for
  // percent; or a standard form "D2", "F1", "N0". An empty pattern gives the shortest exact form.
  static std::string Format(double value, std::string_view pattern);
  // The shortest text that reads back as the same float ("1.5", "12", "0.66").
  static std::string Shortest(float value);
};

}  // namespace larder
