/*
 * Looks config rows up through the table manager, giving null while there is no manager, and
 * converts the text in `val` anew at each call.
 */
#include "data/config/rows/config_json.h"

#include "data/config/tables/table_manager.h"
#include "data/text_numbers.h"

namespace data {

ConfigJson* ConfigJson::Get(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<ConfigJson>(id) : nullptr;
}

int ConfigJson::GetIntVal() const { return ToInt(val); }

std::optional<float> ConfigJson::GetFloatValue() const { return ToFloat(val); }

std::string ConfigJson::Check() const { return id.empty() ? "a value without id" : ""; }

}  // namespace data
