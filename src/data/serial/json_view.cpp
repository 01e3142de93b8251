/*
 * Turns save-format text into a tree of JSON values and answers typed questions about single
 * values in it. Parse checks the size, drops a leading mark, has Prepare translate and vet the
 * text, and only then builds the tree. Root hands out views that hold a bare pointer into that
 * tree, so they must not outlive the document or its next Parse. A question put to the wrong kind
 * of value yields false, zero or nothing.
 */
#include "data/serial/json_view.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace larder {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Rewrites the two escapes that standard JSON lacks and measures the nesting outside strings. Returns false with
// a reason when the text is nested beyond the limit or ends inside a string.
bool Prepare(std::string_view text, int maxDepth, std::string& out, std::string& error) {
  out.clear();
  out.reserve(text.size() + 16);
  bool inString = false;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A backslash is consumed together with the character after it, so an escaped quote does not
      // end the text, and in \\a the second backslash cannot start an escape of its own. A
      // backslash that is the very last byte is copied, and the check after the loop then refuses
      // the text.
      if (c == '\\' && i + 1 < text.size()) {
        const char next = text[++i];
        if (next == 'a') {
          out += "\\u0007";
        } else if (next == '0') {
          out += "\\u0000";
        } else {
          out += c;
          out += next;
        }
        continue;
      }
      if (c == '"') inString = false;
      out += c;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With a limit of 64, the 65th bracket still open is refused.
      if (++depth > maxDepth) {
        error = fmt::format("nested deeper than {} levels", maxDepth);
        return false;
      }
    } else if (c == '}' || c == ']') {
      --depth;
    }
    out += c;
  }
  if (inString) {
    error = "ends inside a text";
    return false;
  }
  return true;
}

}  // namespace

// A view without a value reads as null, so the result of At past the end can be questioned like
// any other.
bool JsonView::IsNull() const { return !value_ || value_->is_null(); }
bool JsonView::IsBool() const { return value_ && value_->is_boolean(); }
bool JsonView::IsInteger() const { return value_ && value_->is_number_integer(); }
bool JsonView::IsNumber() const { return value_ && value_->is_number(); }
bool JsonView::IsString() const { return value_ && value_->is_string(); }
bool JsonView::IsArray() const { return value_ && value_->is_array(); }
bool JsonView::IsObject() const { return value_ && value_->is_object(); }

bool JsonView::Bool() const { return IsBool() && value_->get<bool>(); }

std::optional<int64_t> JsonView::Integer() const {
  if (!value_) return std::nullopt;
  // Unsigned values go first because is_number_integer holds for them too: 9223372036854775808
  // would wrap to a negative number below instead of giving none.
  if (value_->is_number_unsigned()) {
    const auto u = value_->get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (value_->is_number_integer()) return value_->get<int64_t>();
  return std::nullopt;
}

double JsonView::Number() const { return IsNumber() ? value_->get<double>() : 0.0; }

std::string_view JsonView::String() const {
  if (!IsString()) return {};
  return value_->get_ref<const std::string&>();
}

// The library counts a plain value as size 1; here it is 0.
size_t JsonView::Size() const { return value_ && (value_->is_array() || value_->is_object()) ? value_->size() : 0; }

JsonView JsonView::At(size_t index) const {
  if (!IsArray() || index >= value_->size()) return JsonView();
  return JsonView(&(*value_)[index]);
}

std::optional<JsonView> JsonView::Find(std::string_view key) const {
  if (!IsObject()) return std::nullopt;
  auto it = value_->find(key);
  // None means the member is absent; a member that holds null comes back as a view whose IsNull is
  // true.
  if (it == value_->end()) return std::nullopt;
  return JsonView(&*it);
}

std::string JsonView::KindName() const {
  if (IsNull()) return "null";
  if (IsBool()) return "a truth value";
  // Asked before IsNumber, which holds for whole numbers as well.
  if (IsInteger()) return "a whole number";
  if (IsNumber()) return "a number";
  if (IsString()) return "a text";
  if (IsArray()) return "a list";
  return "an object";
}

// These are defined here because the header only forward-declares the JSON type, and unique_ptr
// needs it complete to delete it.
JsonDocument::JsonDocument() = default;
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(std::string_view text, std::string& error, const ParseLimits& limits) {
  // Dropped first, so after a refused text Root gives a null view and not the previous document.
  root_.reset();
  if (text.size() > limits.maxBytes) {
    error = fmt::format("is {} bytes, more than the {} allowed", text.size(), limits.maxBytes);
    return false;
  }
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  std::string prepared;
  if (!Prepare(text, limits.maxDepth, prepared, error)) return false;
  if (prepared.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = "is empty";
    return false;
  }
  // The reader's own failure stays inside this call; only its position is kept for the message.
  try {
    root_ = std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(prepared));
  } catch (const nlohmann::ordered_json::parse_error& e) {
    const size_t at = std::min(e.byte == 0 ? 0 : e.byte - 1, prepared.size());
    const auto line = 1 + std::count(prepared.begin(), prepared.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    error = fmt::format("is not valid JSON (line {})", line);
    return false;
  }
  return true;
}

JsonView JsonDocument::Root() const { return JsonView(root_.get()); }

}  // namespace larder
