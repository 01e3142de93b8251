// Writes the compact JSON of the save files: no blanks, members in the order given, texts with the escapes the
// save format fixes (\a and \0 included, everything above 127 as lowercase \uXXXX of its UTF-16 units), and
// floating numbers that always read back as floating. Driven by the field lists in fields.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class SaveWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);
  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void Float(double value);
  void String(std::string_view value);
  // An already formed JSON value, written as it stands.
  void Raw(std::string_view json);

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void AppendQuoted(std::string_view value);
  std::string out_;
  std::vector<bool> first_;  // per open container: no member or element written yet
  bool afterKey_ = false;
};

}  // namespace data
