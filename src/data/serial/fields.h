// The one serialiser of records and rows, driven by each type's field list (Boost.Describe). Writing follows
// the save format: the type's own fields in declaration order, then those of each base; enumerations by name;
// events as empty shells. Reading is tolerant of what the format allows (missing members keep the constructor's
// value, unknown members are ignored, null reads as an absent text, list or object) and strict about the rest: a
// member of the wrong kind fails the read with a message naming the field, so a damaged file is never half
// believed.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>

#include "data/serial/json_view.h"
#include "data/serial/save_writer.h"
#include "data/serial/text.h"
#include "framework/core/game_object_event.h"
#include "framework/core/plain_event.h"

namespace larder {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

// The engine-event shell the save format writes for an event that carries its listeners elsewhere.
inline constexpr std::string_view kEngineEventJson = R"({"m_PersistentCalls":{"m_Calls":[]}})";

// ---- writing

inline void WriteValue(SaveWriter& w, bool v) { w.Bool(v); }
inline void WriteValue(SaveWriter& w, int v) { w.Int(v); }
inline void WriteValue(SaveWriter& w, int64_t v) { w.Int(v); }
inline void WriteValue(SaveWriter& w, float v) { w.Float(v); }
inline void WriteValue(SaveWriter& w, double v) { w.Float(v); }
inline void WriteValue(SaveWriter& w, const std::string& v) { w.String(v); }
inline void WriteValue(SaveWriter& w, const Text& v) {
  if (v.IsNull()) {
    w.Null();
  } else {
    w.String(v.Str());
  }
}

template <DescribedEnum E>
void WriteValue(SaveWriter& w, E v) {
  if (const char* name = boost::describe::enum_to_string(v, nullptr)) {
    w.String(name);
  } else {
    w.String(std::to_string(static_cast<int64_t>(v)));
  }
}

template <class Owner, class... A>
void WriteValue(SaveWriter& w, const std::shared_ptr<OwnerKeyedEvent<Owner, A...>>& v) {
  if (v) {
    w.Raw("{}");
  } else {
    w.Null();
  }
}

template <class... A>
void WriteValue(SaveWriter& w, const std::shared_ptr<PlainEvent<A...>>& v) {
  if (v) {
    w.Raw(kEngineEventJson);
  } else {
    w.Null();
  }
}

template <Described T>
void WriteValue(SaveWriter& w, const T& v);
template <class T>
void WriteValue(SaveWriter& w, const std::vector<T>& v);

// A value that may be absent altogether (a list created on first use) is null until then.
template <class T>
void WriteValue(SaveWriter& w, const std::optional<T>& v) {
  if (v) {
    WriteValue(w, *v);
  } else {
    w.Null();
  }
}

template <class T>
void WriteValue(SaveWriter& w, const std::vector<T>& v) {
  w.BeginArray();
  for (const auto& item : v) WriteValue(w, item);
  w.EndArray();
}

template <Described T>
void WriteValue(SaveWriter& w, const std::shared_ptr<T>& v) {
  if (v) {
    WriteValue(w, *v);
  } else {
    w.Null();
  }
}

// Members of T's own field list, then of its bases.
template <Described T>
void WriteMembers(SaveWriter& w, const T& v) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_public>>([&](auto d) {
    w.Key(d.name);
    WriteValue(w, v.*d.pointer);
  });
  boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto b) {
    using Base = typename decltype(b)::type;
    if constexpr (Described<Base>) WriteMembers(w, static_cast<const Base&>(v));
  });
}

template <Described T>
void WriteValue(SaveWriter& w, const T& v) {
  w.BeginObject();
  WriteMembers(w, v);
  w.EndObject();
}

// ---- reading

// The first failure of a read, as "field: expected ..., found ...".
struct ReadError {
  std::string message;
  // Saves only (tables stay strict): a whole number beyond what its field holds is pinned to the nearer end, and
  // a null where a number belongs leaves the field as it was, so that one damaged number does not cost the whole
  // record. Each is noted as "field is ...; read as ...", the field's path filled in as the read returns; the
  // record's own range checks then bring the value within what the game allows.
  bool pinNumbers = false;
  std::vector<std::string> pinned;
  bool Failed() const { return !message.empty(); }
};

// Puts `step` (a member's name or an element's "[i]") before the notes made since `from`.
inline void PrefixPinned(ReadError& err, size_t from, std::string_view step) {
  for (size_t i = from; i < err.pinned.size(); ++i) {
    std::string& note = err.pinned[i];
    const bool joined = note.starts_with("[") || note.starts_with(" ");
    note = std::string(step) + (joined ? "" : ".") + note;
  }
}

inline bool Mismatch(ReadError& err, JsonView v, std::string_view expected) {
  err.message = "expected " + std::string(expected) + ", found " + v.KindName();
  return false;
}

inline bool ReadValue(JsonView v, bool& out, ReadError& err) {
  if (!v.IsBool()) return Mismatch(err, v, "true or false");
  out = v.Bool();
  return true;
}

template <class I>
  requires(std::is_same_v<I, int> || std::is_same_v<I, int64_t>)
bool ReadValue(JsonView v, I& out, ReadError& err) {
  const auto n = v.Integer();
  if (!n || *n < std::numeric_limits<I>::min() || *n > std::numeric_limits<I>::max()) {
    if (err.pinNumbers && v.IsNull()) {
      err.pinned.push_back(fmt::format(" is null, not a number; left at {}", out));
      return true;
    }
    // Beyond 64 bits a whole number reads as a floating one; so does one written with a point ("5.0"), which
    // within the field's range is read as itself.
    if (err.pinNumbers && v.IsNumber() && (n || std::trunc(v.Number()) == v.Number())) {
      constexpr double kLow = static_cast<double>(std::numeric_limits<I>::min());
      constexpr double kHigh = static_cast<double>(std::numeric_limits<I>::max());
      const double d = v.Number();
      const bool below = n ? *n < 0 : d <= kLow;
      const bool above = n ? *n > 0 : d >= kHigh;
      out = below ? std::numeric_limits<I>::min() : above ? std::numeric_limits<I>::max() : static_cast<I>(d);
      err.pinned.push_back(below || above
                               ? fmt::format(" is {}, beyond what a whole number holds; read as {}",
                                             n ? fmt::format("{}", *n) : fmt::format("{}", d), out)
                               : fmt::format(" is {:.1f}, a whole number written with a point; read as {}", d, out));
      return true;
    }
    if (!v.IsNumber()) return Mismatch(err, v, "a whole number");
    // A number of the wrong size or with a fraction says which, rather than "found a whole number".
    err.message = fmt::format("expected a whole number from {} to {}, found {}", std::numeric_limits<I>::min(),
                              std::numeric_limits<I>::max(), v.Number());
    return false;
  }
  out = static_cast<I>(*n);
  return true;
}

template <class F>
  requires std::is_floating_point_v<F>
bool ReadValue(JsonView v, F& out, ReadError& err) {
  // A number beyond what the field holds would not convert: in a table it is as wrong as a text; in a save it
  // leaves the field as it was, as a null does (the type's end would only overflow at the next sum).
  const bool beyond = v.IsNumber() && std::abs(v.Number()) > static_cast<double>(std::numeric_limits<F>::max());
  if (err.pinNumbers && (v.IsNull() || beyond)) {
    err.pinned.push_back(v.IsNull() ? fmt::format(" is null, not a number; left at {}", out)
                                    : fmt::format(" is {}, beyond what a number holds; left at {}", v.Number(), out));
    return true;
  }
  if (!v.IsNumber() || std::abs(v.Number()) > static_cast<double>(std::numeric_limits<F>::max())) {
    return Mismatch(err, v, "a number");
  }
  out = static_cast<F>(v.Number());
  return true;
}

inline bool ReadValue(JsonView v, std::string& out, ReadError& err) {
  if (v.IsNull()) {
    out.clear();
    return true;
  }
  if (!v.IsString()) return Mismatch(err, v, "a text");
  out = std::string(v.String());
  return true;
}

inline bool ReadValue(JsonView v, Text& out, ReadError& err) {
  if (v.IsNull()) {
    out.SetNull();
    return true;
  }
  if (!v.IsString()) return Mismatch(err, v, "a text");
  out = Text(v.String());
  return true;
}

template <DescribedEnum E>
bool ReadValue(JsonView v, E& out, ReadError& err) {
  if (v.IsString() && boost::describe::enum_from_string(std::string(v.String()).c_str(), out)) return true;
  if (const auto n = v.Integer()) {
    const E read = static_cast<E>(*n);
    // In a save, a number that names no member would be written back as a text no later read accepts, costing
    // the whole record then: it leaves the field as it was.
    if (err.pinNumbers && !boost::describe::enum_to_string(read, nullptr)) {
      err.pinned.push_back(
          fmt::format(" is {}, not one of its names; left at {}", *n, boost::describe::enum_to_string(out, "?")));
      return true;
    }
    out = read;
    return true;
  }
  if (err.pinNumbers && (v.IsNull() || v.IsNumber())) {
    err.pinned.push_back(fmt::format(" is {}, not one of its names; left at {}",
                                     v.IsNull() ? std::string("null") : fmt::format("{}", v.Number()),
                                     boost::describe::enum_to_string(out, "?")));
    return true;
  }
  return Mismatch(err, v, "a member name");
}

// Events are rebuilt after loading: whatever the file holds is not used.
template <class Owner, class... A>
bool ReadValue(JsonView, std::shared_ptr<OwnerKeyedEvent<Owner, A...>>&, ReadError&) {
  return true;
}
template <class... A>
bool ReadValue(JsonView, std::shared_ptr<PlainEvent<A...>>&, ReadError&) {
  return true;
}

template <Described T>
bool ReadValue(JsonView v, T& out, ReadError& err);
template <class T>
bool ReadValue(JsonView v, std::vector<T>& out, ReadError& err);

template <class T>
bool ReadValue(JsonView v, std::optional<T>& out, ReadError& err) {
  if (v.IsNull()) {
    out.reset();
    return true;
  }
  T value{};
  if (!ReadValue(v, value, err)) return false;
  out = std::move(value);
  return true;
}

template <class T>
bool ReadValue(JsonView v, std::vector<T>& out, ReadError& err) {
  if (v.IsNull()) return true;
  if (!v.IsArray()) return Mismatch(err, v, "a list");
  std::vector<T> items;
  items.reserve(v.Size());
  for (size_t i = 0; i < v.Size(); ++i) {
    T item{};
    const size_t notes = err.pinned.size();
    if (!ReadValue(v.At(i), item, err)) {
      err.message = "[" + std::to_string(i) + "]: " + err.message;
      return false;
    }
    PrefixPinned(err, notes, "[" + std::to_string(i) + "]");
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

template <Described T>
bool ReadValue(JsonView v, std::shared_ptr<T>& out, ReadError& err) {
  if (v.IsNull()) {
    out.reset();
    return true;
  }
  auto made = std::make_shared<T>();
  if (!ReadValue(v, *made, err)) return false;
  out = std::move(made);
  return true;
}

template <Described T>
bool ReadMembers(JsonView v, T& out, ReadError& err) {
  using namespace boost::describe;
  bool ok = true;
  boost::mp11::mp_for_each<describe_members<T, mod_public>>([&](auto d) {
    if (!ok) return;
    if (auto member = v.Find(d.name)) {
      const size_t notes = err.pinned.size();
      if (!ReadValue(*member, out.*d.pointer, err)) {
        err.message = std::string(d.name) + (err.message.starts_with("[") ? "" : ": ") + err.message;
        ok = false;
      }
      PrefixPinned(err, notes, d.name);
    }
  });
  boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto b) {
    using Base = typename decltype(b)::type;
    if constexpr (Described<Base>) {
      if (ok) ok = ReadMembers(v, static_cast<Base&>(out), err);
    }
  });
  return ok;
}

template <Described T>
bool ReadValue(JsonView v, T& out, ReadError& err) {
  if (!v.IsObject()) return Mismatch(err, v, "an object");
  return ReadMembers(v, out, err);
}

}  // namespace larder
