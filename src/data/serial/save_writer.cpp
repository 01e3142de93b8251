/*
 * Builds JSON in one growing string and places the commas and colons, so callers supply only keys,
 * values and container bounds. first_ holds a flag for each open container, and afterKey_ marks a
 * value still owed to a key; BeforeValue consults them ahead of each key and value. Callers must
 * pair every Begin with its End and follow every Key with exactly one value.
 */
#include "data/serial/save_writer.h"

#include <fmt/format.h>

namespace data {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, uint32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `i`; a malformed one reads as U+FFFD and consumes one byte.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3;
    cp = b0 & 0x07;
  } else if (b0 >= 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xC2 && b0 < 0xE0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The last byte of the sequence must lie inside the text. Refusals here and below move on by one
  // byte only, so in C3 41 the letter A survives after the U+FFFD.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // E0 80 80 would spell U+0000 in three bytes, and a surrogate half has no UTF-8 form of its own;
  // both are refused.
  const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace

void SaveWriter::BeforeValue() {
  // Key has already placed the comma, so its value takes none: for a second member b, Key writes
  // the comma, the name and the colon, and Int adds just the number.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

void SaveWriter::BeginObject() {
  // Runs before the push, so the enclosing container decides about the comma and not the new one.
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
}

void SaveWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
}

void SaveWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
}

void SaveWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
}

void SaveWriter::Key(std::string_view name) {
  BeforeValue();
  AppendQuoted(name);
  out_ += ':';
  afterKey_ = true;
}

void SaveWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void SaveWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void SaveWriter::Int(int64_t value) {
  BeforeValue();
  fmt::format_to(std::back_inserter(out_), "{}", value);
}

void SaveWriter::Float(double value) {
  BeforeValue();
  const size_t start = out_.size();
  fmt::format_to(std::back_inserter(out_), "{}", value);
  // A result of 3 becomes 3.0, while 1e+20 stays as it is. The search begins at start because
  // earlier values may hold a dot or an e.
  if (out_.find_first_of(".eE", start) == std::string::npos) out_ += ".0";
}

void SaveWriter::Raw(std::string_view json) {
  BeforeValue();
  out_ += json;
}

void SaveWriter::String(std::string_view value) {
  BeforeValue();
  AppendQuoted(value);
}

void SaveWriter::AppendQuoted(std::string_view value) {
  out_ += '"';
  for (size_t i = 0; i < value.size();) {
    const char c = value[i];
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      const uint32_t cp = DecodeUtf8(value, i);
      if (cp >= 0x10000) {
        // Beyond 16 bits a character takes two units: U+1F600 leaves 0xF600, whose upper bits give
        // d83d and lower ten bits de00.
        const uint32_t v = cp - 0x10000;
        AppendUnit(out_, 0xD800 + (v >> 10));
        AppendUnit(out_, 0xDC00 + (v & 0x3FF));
      } else {
        AppendUnit(out_, cp);
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      // Standard JSON has neither \a nor \0; Prepare in json_view.cpp translates both when
      // reading, so the two sides must change together.
      case '\a':
        out_ += "\\a";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      case '\0':
        out_ += "\\0";
        break;
      default:
        if (u < 0x20) {
          AppendUnit(out_, u);
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

}  // namespace data
