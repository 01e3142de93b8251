// A saved or configured text that may be absent. The save format tells an absent text (null) from an empty one,
// while the game's rules compare them as equal, so comparison here follows the rules and only the writer looks
// at IsNull.
#pragma once

#include <string>
#include <string_view>

namespace data {

class Text {
 public:
  Text() = default;
  Text(std::string value) : value_(std::move(value)), null_(false) {}  // NOLINT(google-explicit-constructor)
  Text(std::string_view value) : value_(value), null_(false) {}        // NOLINT(google-explicit-constructor)
  Text(const char* value) : value_(value ? value : ""), null_(value == nullptr) {}  // NOLINT

  bool IsNull() const { return null_; }
  bool IsEmpty() const { return value_.empty(); }
  const std::string& Str() const { return value_; }
  operator std::string_view() const { return value_; }  // NOLINT(google-explicit-constructor)
  void SetNull() {
    value_.clear();
    null_ = true;
  }

  friend bool operator==(const Text& a, const Text& b) { return a.value_ == b.value_; }
  friend bool operator==(const Text& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const Text& a, const std::string& b) { return a.value_ == b; }
  friend bool operator==(const Text& a, const char* b) { return a.value_ == std::string_view(b ? b : ""); }

 private:
  std::string value_;
  bool null_ = true;
};

// The id and key equality of the whole game: ordinal, case-sensitive, and an absent text equals an empty one.
inline bool Is(std::string_view a, std::string_view b) { return a == b; }

}  // namespace data
