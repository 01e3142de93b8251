// A pair of texts read from designer strings ("name_value", "a=1,b=2") and kept in key-value records. The
// framework's key-value strings will take its place; only what tables and records need is here.
#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "data/serial/text.h"
#include "data/text_numbers.h"

namespace data {

struct KeyVal {
  Text key;
  Text value;

  int GetIntValue() const { return ToInt(value); }
  // Items split at `itemSep`, key and value at `pairSep`; items with an empty key are skipped, nothing trimmed.
  static std::vector<KeyVal> ParserList(std::string_view text, char itemSep, char pairSep);
};

BOOST_DESCRIBE_STRUCT(KeyVal, (), (key, value))

// Splits at every `sep`, keeping empty pieces ("a;;b" gives three).
std::vector<std::string_view> Split(std::string_view text, char sep);

}  // namespace data
