// Key and value pairs packed into designer strings: "name_value" pairs, "&"-joined lists of them, and lists with
// separators of the caller's choosing ("a=1,b=2"). Values stay text; the getters convert on demand and report a
// text they cannot read as nullopt. KeyVal is also a saved form ({"key":…,"value":…}) of the key-value records.
// A missing part reads as the empty text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "framework/extensions/object_pool.h"

namespace larder {

struct KeyVal {
  std::string key;
  std::string value;

  // Split at "_": the first part is the key, the second the value, further parts are ignored ("tol_03_5" gives
  // tol and 03). With usePool the pair comes from the pool, so its buffers are reused.
  static KeyVal Parser(std::string_view text, bool usePool = false);
  // Split at `pairSeparator`, each item at `kvSeparator`; with autoSkip, items with an empty key are dropped.
  static std::vector<KeyVal> ParserList(std::string_view text, std::string_view pairSeparator,
                                        std::string_view kvSeparator, bool autoSkip);

  // Integers with optional white space and sign.
  std::optional<int> GetIntKey() const;
  std::optional<int> GetIntValue() const;
  int GetIntValue(int def) const { return GetIntValue().value_or(def); }
  std::optional<float> GetFloatValue() const;
  // "25%" reads 0.25.
  std::optional<float> GetFloatValue2() const;
  void Clear();

  // The process-wide pool of idle pairs, for pairs parsed and dropped within one operation.
  static ObjectPool<KeyVal>& Pools();
  static KeyVal Get() { return Pools().Get(); }
  // Empties the pair and gives it to the pool, leaving `kv` empty.
  static void Release(KeyVal& kv);
  void Recycle() { Release(*this); }

  // {"key":value} with the value bare when it is true, false or a JSON number, else quoted; always valid JSON.
  std::string ToJson() const;
  std::string GetStr() const;
};
BOOST_DESCRIBE_STRUCT(KeyVal, (), (key, value))

struct KeyValVal {
  std::string key;
  std::string value1;
  std::string value2;

  static KeyValVal Parser(std::string_view text, bool usePool = false);
  // Digits only: no sign and no white space.
  std::optional<int> GetIntKey() const;
  std::optional<int> GetIntValue1() const;
  std::optional<float> GetFloatValue1() const;
  void Clear();

  static ObjectPool<KeyValVal>& Pools();
  static KeyValVal Get() { return Pools().Get(); }
  static void Release(KeyValVal& kv);
  void Recycle() { Release(*this); }
  std::string GetStr() const;
};
BOOST_DESCRIBE_STRUCT(KeyValVal, (), (key, value1, value2))

struct KeyValList {
  std::vector<KeyVal> keyVals;
  std::string srcJson;  // the text last parsed

  // "&"-joined pairs; an empty text gives one pair with an empty key.
  bool InitData(std::string_view text);
  // As InitData, leaving out the items that begin with `removekey` (all of them for an empty one).
  bool InitDataWithOutStr(std::string_view text, std::string_view removekey);
  // False, with an error line, at the first item without a key or a value.
  bool CheckData() const;

 private:
  bool Fill(std::string_view text, const std::string_view* removekey);
};
BOOST_DESCRIBE_STRUCT(KeyValList, (), (keyVals, srcJson))

struct IntStringPair {
  int ik = 0;
  std::string sv;
};
BOOST_DESCRIBE_STRUCT(IntStringPair, (), (ik, sv))

struct KeyBool {
  std::string key;
  bool value = false;
};
BOOST_DESCRIBE_STRUCT(KeyBool, (), (key, value))

}  // namespace larder
