// The text of an event as the data-agent service takes it: one JSON object of the payload's public fields, the
// payload's own first in declared order and then those of its bases. Texts are escaped, so any value keeps the
// object well formed; numbers are written in the invariant form with a decimal point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

namespace larder {

class EventTextWriter {
 public:
  void Field(std::string_view name, int32_t value);
  void Field(std::string_view name, int64_t value);
  void Field(std::string_view name, float value);
  void Field(std::string_view name, double value);
  void Field(std::string_view name, std::string_view value);
  void Field(std::string_view name, const std::string& value) { Field(name, std::string_view(value)); }
  // "{...}", or "" when no field was written.
  std::string Finish() const { return fields_ == 0 ? std::string() : text_ + "}"; }

  // A text as a quoted, escaped JSON string; bytes that are not UTF-8 become U+FFFD.
  static std::string Quote(std::string_view text);

 private:
  void Name(std::string_view name);
  std::string text_;
  int fields_ = 0;
};

template <class T>
void WriteEventFields(EventTextWriter& w, const T& payload) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_public>>([&](auto d) { w.Field(d.name, payload.*d.pointer); });
  boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto b) {
    using Base = typename decltype(b)::type;
    if constexpr (has_describe_members<Base>::value) WriteEventFields(w, static_cast<const Base&>(payload));
  });
}

template <class T>
std::string ToEventText(const T& payload) {
  EventTextWriter w;
  WriteEventFields(w, payload);
  return w.Finish();
}

}  // namespace larder
