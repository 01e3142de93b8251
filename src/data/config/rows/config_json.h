// ConfigJson is one designer value of the "config" table, read as a whole number or a float by its caller.
#pragma once

#include <optional>

#include "data/config/tables/json_base.h"

namespace larder {

class ConfigJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"config"};
  std::string val;

  // The first config row with this id, or null.
  static ConfigJson* Get(std::string_view id);
  int GetIntVal() const;
  // "50%" reads 0.5; none when `val` is no number.
  std::optional<float> GetFloatValue() const;
  std::string Check() const;
};

BOOST_DESCRIBE_STRUCT(ConfigJson, (JsonBase), (val))

}  // namespace larder
