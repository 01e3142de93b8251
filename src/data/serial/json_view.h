// The read side of saves and tables: a parsed JSON document and a read-only view of one value in it. Parsing
// accepts the save format's \a and \0 escapes and a leading byte-order mark, and refuses texts that are too large
// or nested too deeply before any value is built, so a damaged file cannot exhaust the stack or the memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace larder {

class JsonView {
 public:
  JsonView() = default;
  explicit JsonView(const nlohmann::ordered_json* value) : value_(value) {}

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  // An integer value; none for floating values and integers beyond 64 bits.
  std::optional<int64_t> Integer() const;
  double Number() const;
  std::string_view String() const;

  size_t Size() const;  // elements of an array, members of an object
  JsonView At(size_t index) const;
  // A member of an object; none when this is no object or has no such member.
  std::optional<JsonView> Find(std::string_view key) const;

  // Short description for messages: "an object", "a string" ...
  std::string KindName() const;

 private:
  const nlohmann::ordered_json* value_ = nullptr;
};

struct ParseLimits {
  size_t maxBytes = size_t{4} * 1024 * 1024;
  int maxDepth = 64;
};

class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;

  // Parses a whole text; on failure returns false with a one-line reason.
  bool Parse(std::string_view text, std::string& error, const ParseLimits& limits = {});
  JsonView Root() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> root_;
};

}  // namespace larder
