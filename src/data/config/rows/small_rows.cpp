/*
 * Reaches the pop-up priority rows through the table manager and names key prefabs, with every id
 * other than key_001 and key_002 sharing one default name.
 */
#include "data/config/rows/small_rows.h"

#include "data/config/tables/table_manager.h"

namespace data {

Rows<APUWJson>* APUWJson::GetAPUWJsons() { return MainRows<APUWJson>(); }

APUWJson* APUWJson::GetAPUWJson(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<APUWJson>(id) : nullptr;
}

std::string KeyJson::GetKeyPrefabName() const {
  if (id == "key_001") return "奖杯";
  if (id == "key_002") return "星星";
  return "钥匙";
}

}  // namespace data
