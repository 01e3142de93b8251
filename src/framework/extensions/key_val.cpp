/*
 * Turns packed designer strings into pairs, triples and lists, and pairs back into JSON. The
 * single-item parsers share ParseParts, which fills a type's fields in order from the cut text,
 * optionally in an object taken from that type's pool. KeyValList keeps the source text beside its
 * parsed pairs, so CheckData can judge the text itself after a fill. Conversion to numbers waits
 * until a getter is called.
 */
#include "framework/extensions/key_val.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/invariant_number.h"

namespace larder {
namespace {

// Designer strings are cut the one way the whole game cuts texts.
constexpr auto Split = &CommonExtensions::Split;

std::string Part(const std::vector<std::string_view>& parts, size_t index) {
  return index < parts.size() ? std::string(parts[index]) : std::string();
}

// Into an existing text, keeping its buffer.
void AssignPart(std::string& to, const std::vector<std::string_view>& parts, size_t index) {
  if (index < parts.size()) {
    to.assign(parts[index]);
  } else {
    // A reused text must not keep its earlier contents when the part is missing.
    to.clear();
  }
}

bool IsJsonNumber(std::string_view v) {
  size_t i = 0;
  if (i < v.size() && v[i] == '-') ++i;
  const size_t digitsFrom = i;
  while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
  // JSON forbids leading zeros, so "0" and "0.5" pass but "03" does not. Exponents are not
  // recognised either, so "1e5" ends up quoted.
  if (i == digitsFrom || (v[digitsFrom] == '0' && i - digitsFrom > 1)) return false;
  if (i < v.size() && v[i] == '.') {
    const size_t fractionFrom = ++i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    if (i == fractionFrom) return false;
  }
  return i == v.size();
}

// Escaped and quoted; bytes that are not UTF-8 become U+FFFD rather than failing.
std::string Quote(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The parts at "_" fill `fields` in order, in a pair from the pool of its type (its buffers reused) or a new one.
template <class T, class... Fields>
T ParseParts(std::string_view text, bool usePool, Fields T::*... fields) {
  const auto parts = Split(text, "_");
  T kv = usePool ? T::Get() : T{};
  // The comma fold runs left to right, so the index keeps step with the fields: "a_b_c" gives a
  // pair a and b, and a triple all three.
  size_t index = 0;
  (AssignPart(kv.*fields, parts, index++), ...);
  return kv;
}

template <class T>
ObjectPool<T>& PoolOf() {
  // One pool for each T, created on first use and shared by every caller of that type.
  static ObjectPool<T> pools;
  return pools;
}

template <class T>
void ClearIntoPool(T& kv) {
  // Cleared before release, so a pooled object carries no old text to its next user.
  kv.Clear();
  PoolOf<T>().Release(kv);
}

}  // namespace

KeyVal KeyVal::Parser(std::string_view text, bool usePool) {
  return ParseParts(text, usePool, &KeyVal::key, &KeyVal::value);
}
ObjectPool<KeyVal>& KeyVal::Pools() { return PoolOf<KeyVal>(); }
void KeyVal::Release(KeyVal& kv) { ClearIntoPool(kv); }

std::vector<KeyVal> KeyVal::ParserList(std::string_view text, std::string_view pairSeparator,
                                       std::string_view kvSeparator, bool autoSkip) {
  const auto items = Split(text, pairSeparator);
  std::vector<KeyVal> out;
  out.reserve(items.size());
  for (const auto item : items) {
    const auto pieces = Split(item, kvSeparator);
    KeyVal kv{Part(pieces, 0), Part(pieces, 1)};
    // Only the key is tested, so an item with a key and no value stays. Repeated keys are all
    // kept, in text order.
    if (autoSkip && kv.key.empty()) continue;
    out.push_back(std::move(kv));
  }
  return out;
}

std::optional<int> KeyVal::GetIntKey() const { return InvariantNumber::ParseInt(key); }
std::optional<int> KeyVal::GetIntValue() const { return InvariantNumber::ParseInt(value); }
std::optional<float> KeyVal::GetFloatValue() const { return InvariantNumber::ParseFloat(value); }
std::optional<float> KeyVal::GetFloatValue2() const { return CommonExtensions::ToFloat(value); }

void KeyVal::Clear() {
  key.clear();
  value.clear();
}

std::string KeyVal::ToJson() const {
  // A value of 5 is written bare, while 05, null and the empty text are quoted.
  const bool bare = value == "true" || value == "false" || IsJsonNumber(value);
  return "{" + Quote(key) + ":" + (bare ? value : Quote(value)) + "}";
}

std::string KeyVal::GetStr() const { return "key = " + key + " value = " + value; }

KeyValVal KeyValVal::Parser(std::string_view text, bool usePool) {
  return ParseParts(text, usePool, &KeyValVal::key, &KeyValVal::value1, &KeyValVal::value2);
}
ObjectPool<KeyValVal>& KeyValVal::Pools() { return PoolOf<KeyValVal>(); }
void KeyValVal::Release(KeyValVal& kv) { ClearIntoPool(kv); }

// Stricter than the KeyVal getter: "-5" is nullopt here but reads as -5 there.
std::optional<int> KeyValVal::GetIntKey() const { return InvariantNumber::ParseDigits(key); }
std::optional<int> KeyValVal::GetIntValue1() const { return InvariantNumber::ParseDigits(value1); }
std::optional<float> KeyValVal::GetFloatValue1() const { return InvariantNumber::ParseFloat(value1); }

void KeyValVal::Clear() {
  key.clear();
  value1.clear();
  value2.clear();
}

std::string KeyValVal::GetStr() const { return "key = " + key + " value1 = " + value1 + " value2 = " + value2; }

// The null pointer means no filter, which differs from an empty key: every item starts with that.
bool KeyValList::InitData(std::string_view text) { return Fill(text, nullptr); }

bool KeyValList::InitDataWithOutStr(std::string_view text, std::string_view removekey) {
  return Fill(text, &removekey);
}

bool KeyValList::Fill(std::string_view text, const std::string_view* removekey) {
  keyVals.clear();
  // The whole text is stored, left-out items included, so CheckData examines those too.
  srcJson = std::string(text);
  for (const auto part : Split(text, "&")) {
    // The prefix is compared with the whole item, not just its key: "tol" also drops "tol2_5".
    if (!removekey || !part.starts_with(*removekey)) keyVals.push_back(KeyVal::Parser(part));
  }
  // True for any text; whether the items are complete is left to CheckData.
  return true;
}

bool KeyValList::CheckData() const {
  for (const auto part : Split(srcJson, "&")) {
    const auto pieces = Split(part, "_");
    // Reads the first piece unconditionally, so it relies on Split returning at least one piece
    // even for an empty item. The size test must come before pieces[1] is read.
    if (pieces[0].empty() || pieces.size() < 2 || pieces[1].empty()) {
      engine::Log::Error("CheckData srcJson = {} error", srcJson);
      return false;
    }
  }
  return true;
}

}  // namespace larder
