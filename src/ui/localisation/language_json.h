// One row of the "language" table: a text id and its text in each of the ten languages. A cell may be absent
// (null), which adds nothing to that language, or empty, which is a valid text.
#pragma once

#include <array>
#include <string_view>

#include <boost/describe.hpp>

#include "data/config/tables/json_base.h"
#include "data/serial/text.h"

namespace larder {

struct LanguageJson {
  static constexpr JsonClassLink kTable{"language"};
  Text id;
  Text English;
  Text Italian;
  Text French;
  Text Portuguese;
  Text CN;
  Text CNT;
  Text Korean;
  Text Spanish;
  Text German;
  Text Japanese;

  // The language columns in table order, each with its cell of this row.
  static constexpr std::array<std::string_view, 10> kColumns{"English", "Italian", "French",  "Portuguese", "CN",
                                                             "CNT",     "Korean",  "Spanish", "German",     "Japanese"};
  const Text& Cell(size_t column) const;
};

BOOST_DESCRIBE_STRUCT(LanguageJson, (),
                      (id, English, Italian, French, Portuguese, CN, CNT, Korean, Spanish, German, Japanese))

}  // namespace larder
