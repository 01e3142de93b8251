// The number readings and countdown texts that tables and records share: lenient whole numbers, the
// percent-aware float, the digits of an id, and the two-digit clock forms. Culture-independent throughout.
// The framework's text helpers will offer the same readings; these stay the data layer's until then.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data {

// A decimal integer with optional blanks and sign; 0 for anything else, an empty text or a value beyond 32 bits.
int ToInt(std::string_view text);
// The same reading, telling an unreadable text apart from 0.
std::optional<int> TryInt(std::string_view text);
// A float with "." as the point and "," as a group separator; a text with "%" is divided by 100. None when
// unreadable.
std::optional<float> ToFloat(std::string_view text);
// The number made of every decimal digit of the text in order ("lv_0012" gives 12); 0 without digits.
int GetIntNumber(std::string_view text);
// At least two digits: 5 gives 05, -5 gives -05.
std::string D2(int num);
// Whole seconds as mm:ss (minutes not capped) and hh:mm:ss (hours not capped).
std::string ToTimeFormat2(double seconds);
std::string ToTimeFormat3(double seconds);

}  // namespace data
