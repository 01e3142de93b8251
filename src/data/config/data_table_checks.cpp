/*
 * Registers checks for the data tables with TableChecks; nothing is checked while registering.
 * Each check later receives the table manager and returns a text, where an empty one means no
 * problem and anything else describes the first problem found. A table first gets a plain check
 * that its rows load, and some get further ones for required ids, value ranges or references to
 * other tables. Those further checks stay quiet when their own table fails to load, so they depend
 * on the plain check being registered too.
 */
#include "data/config/data_table_checks.h"

#include <set>

#include <fmt/format.h>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/level/lv_config.h"
#include "data/config/level/lv_layout.h"
#include "data/config/rows/config_json.h"
#include "data/config/rows/reward_rows.h"
#include "data/config/rows/small_rows.h"
#include "data/config/rows/tol_pack_json.h"
#include "data/config/rows/tool_json.h"
#include "data/config/rows/wheel_rows.h"
#include "data/config/tables/table_manager.h"
#include "data/records/liveops/activity_checks.h"
#include "data/records/offers/offer_checks.h"

namespace larder {
namespace {

// Takes the table's name from the row type, so a new table needs only its type added to the list
// in AddDataTableChecks.
template <class T>
void AddRows() {
  TableChecks::Add(std::string(T::kTable), [](TableManager& m) { return TableChecks::RowsOf<T>(m); });
}

// Runs `check` on the parsed rows of T when they parse (RowsOf reports the parse errors).
template <class T, class F>
void AddTableCheck(F check) {
  // The check is copied into the stored function, since it runs long after this call has returned.
  TableChecks::Add(std::string(T::kTable), [check](TableManager& m) -> std::string {
    auto* rows = m.GetJsonObjectArray<T>();
    if (!rows) return "";
    std::string problem = check(*rows, m);
    // Checks return only the bare problem; the table's name is put in front here, giving for
    // example "table ...: the row conf_03 is missing".
    return problem.empty() ? "" : "table " + std::string(T::kTable) + ": " + problem;
  });
}

// Reports the first missing id in the order listed, so several missing rows come to light one at a
// time. Extra rows are accepted.
template <class T>
std::string RequireIds(const Rows<T>& rows, std::initializer_list<const char*> ids) {
  for (const char* id : ids) {
    bool found = false;
    for (const auto& row : rows) found = found || row->id == id;
    if (!found) return fmt::format("the row {} is missing", id);
  }
  return "";
}

// Works from presence to content: the required rows first, then each value, then the pair that
// must agree.
std::string CheckConfig(const Rows<ConfigJson>& rows, TableManager&) {
  if (auto problem =
          RequireIds(rows, {"conf_03", "conf_04", "conf_05", "conf_06", "conf_07", "conf_08", "conf_09", "conf_9",
                            "conf_10", "conf_11", "conf_12", "conf_13", "conf_15", "passRefresh", "flowerPassSKU",
                            "WaterDrop", "Video_Of_Universal", "Video_Of_Failure", "Video_Of_Level"});
      !problem.empty()) {
    return problem;
  }
  for (const auto& row : rows) {
    // This row holds a product id, so it only has to be non-empty; every other row of the table
    // must read as a number.
    const bool text = row->id == "flowerPassSKU";
    if (text) {
      if (row->val.empty()) return "row flowerPassSKU has no product id";
    } else if (!row->GetFloatValue()) {
      return fmt::format("row {}: \"{}\" is not a number", row->id, row->val);
    }
    // A stricter rule for three rows: "-5" passes as a number above but is turned down here.
    if ((row->id == "conf_03" || row->id == "conf_04" || row->id == "passRefresh") && row->GetIntVal() <= 0) {
      return fmt::format("row {} must be a positive whole number", row->id);
    }
  }
  // The advertised and the granted streak seconds are read under two ids; they must agree.
  auto value = [&](std::string_view id) {
    for (const auto& row : rows) {
      if (row->id == id) return row->val;
    }
    return std::string();
  };
  // Compares the stored texts, not the numbers, so "60" and "60.0" count as different. Both rows
  // are known to exist by now; otherwise two missing ones would compare equal as empty strings.
  if (value("conf_09") != value("conf_9")) return "rows conf_09 and conf_9 must hold the same seconds";
  return "";
}

// Follows the references downwards, from roles to themes and from themes to sub-elements. Both id
// sets are filled first, so the order of rows does not matter to the look-ups.
std::string CheckDecoration(const Rows<RoleJson>& roles, TableManager& m) {
  auto* themes = m.GetJsonObjectArray<ThemeJson>();
  auto* subs = m.GetJsonObjectArray<SubEleJson>();
  // Here a missing table is an error, not a skip, because the references could not be checked
  // without it.
  if (!themes || !subs) return "the theme and subele tables must load with it";
  std::set<std::string> themeIds, subIds;
  for (const auto& t : *themes) themeIds.insert(t->id);
  for (const auto& s : *subs) subIds.insert(s->id);
  // Position matters: role_01 further down the table does not satisfy this. An empty role table
  // passes this line.
  if (!roles.empty() && roles.front()->id != "role_01") return "the first role must be role_01";
  if (!themeIds.contains("theme_01_01")) return "theme_01_01 is missing";
  if (!subIds.contains("subele_01")) return "subele_01 is missing";
  for (const auto& role : roles) {
    for (const auto& id : role->themes) {
      if (!themeIds.contains(id)) return fmt::format("role {} names the unknown theme {}", role->id, id);
    }
  }
  for (const auto& theme : *themes) {
    for (const auto& entry : theme->subeles) {
      // One entry can parse into several sub-elements, and each of them must exist.
      for (const auto& need : ParseSubEleEntry(entry)) {
        if (!subIds.contains(need.id))
          return fmt::format("theme {} names the unknown sub-element {}", theme->id, need.id);
      }
    }
  }
  return "";
}

// Ids must be unique across the id-addressed tables: the id look-up would silently answer the first.
std::string CheckUniqueIds(const Rows<ConfigJson>& config, TableManager& m) {
  // One set is shared by all the tables entered below, so an id is compared with those of every
  // earlier table and of its own.
  std::set<std::string> seen;
  std::string problem;
  auto enter = [&](std::string_view table, const auto* rows) {
    // A table that did not load is left to its own row check. Once a problem is found, the
    // remaining calls do nothing, so the first one is what gets reported.
    if (!rows || !problem.empty()) return;
    for (const auto& row : *rows) {
      // The insert fails on a repeat: an id already entered from "tool" and met again in "config"
      // is reported under "config", the later table.
      if (!seen.insert(row->GetID()).second) {
        problem = fmt::format("the id {} of table {} is used by another id table", row->GetID(), table);
        return;
      }
    }
  };
  enter("tool", m.GetJsonObjectArray<ToolJson>());
  enter("key", m.GetJsonObjectArray<KeyJson>());
  enter("shop", m.GetJsonObjectArray<ShopIdRow>());
  enter("pass", m.GetJsonObjectArray<PassIdRow>());
  enter("config", &config);
  enter("player", m.GetJsonObjectArray<PlayerJson>());
  enter("role", m.GetJsonObjectArray<RoleJson>());
  enter("theme", m.GetJsonObjectArray<ThemeJson>());
  enter("subele", m.GetJsonObjectArray<SubEleJson>());
  return problem;
}

}  // namespace

void AddDataTableChecks() {
  // Makes repeated calls harmless: the second one returns before anything is registered twice.
  static bool added = false;
  if (added) return;
  added = true;
  AddRows<ConfigJson>();
  AddRows<ToolJson>();
  AddRows<TolPackJson>();
  AddRows<ThemeJson>();
  AddRows<RoleJson>();
  AddRows<SubEleJson>();
  AddRows<StageJson>();
  AddRows<KeyJson>();
  AddRows<PlayerJson>();
  AddRows<EleJson>();
  AddRows<SignJson>();
  AddRows<OnLineJson>();
  AddRows<CollectionJson>();
  AddRows<StarJson>();
  AddRows<VictoryJson>();
  AddRows<BatterJson>();
  AddRows<TaskJson>();
  AddRows<APUWJson>();
  AddRows<GridItem>();
  AddRows<LvConfig>();
  AddRows<LvGrid>();
  AddRows<LvLayout>();
  AddRows<DifficultyAdjustment>();
  AddRows<ShopIdRow>();
  AddRows<PassIdRow>();
  AddRows<ActivityJson>();

  AddTableCheck<ConfigJson>(CheckConfig);
  // The uniqueness check covers nine tables but hangs on the config table, so it runs only when
  // that one parses.
  AddTableCheck<ConfigJson>(CheckUniqueIds);
  AddTableCheck<ToolJson>([](const Rows<ToolJson>& rows, TableManager&) {
    return RequireIds(rows, {"tol_02", "tol_03", "tol_04", "tol_05", "tol_06", "tol_07", "tol_08", "tol_09", "tol_12"});
  });
  AddTableCheck<TolPackJson>([](const Rows<TolPackJson>& rows, TableManager&) {
    if (auto problem = RequireIds(rows, {"tolP41", "tolP42", "tolP43", "tolP60", "tolP61", "tolP62"});
        !problem.empty()) {
      return problem;
    }
    // The search for packs that contain each other in a circle comes after the id test, so a
    // missing pack is reported first.
    return CheckTolPackCycles(rows);
  });
  // The four tables have different row types but share one rule, so CheckWheelSteps is applied to
  // each through a small lambda.
  AddTableCheck<StarJson>([](const Rows<StarJson>& rows, TableManager&) { return CheckWheelSteps(rows); });
  AddTableCheck<CollectionJson>([](const Rows<CollectionJson>& rows, TableManager&) { return CheckWheelSteps(rows); });
  AddTableCheck<VictoryJson>([](const Rows<VictoryJson>& rows, TableManager&) { return CheckWheelSteps(rows); });
  AddTableCheck<BatterJson>([](const Rows<BatterJson>& rows, TableManager&) { return CheckWheelSteps(rows); });
  AddTableCheck<RoleJson>(CheckDecoration);
  AddTableCheck<StageJson>([](const Rows<StageJson>& stages, TableManager& m) -> std::string {
    // Every theme needs its stage, or the home would show another role's place under its name.
    std::set<std::string> staged;
    // A stage is matched to its theme by having the same id. If the themes do not load, this check
    // passes and the theme table's own row check reports it.
    for (const auto& stage : stages) staged.insert(stage->id);
    if (auto* themes = m.GetJsonObjectArray<ThemeJson>()) {
      for (const auto& theme : *themes) {
        if (!staged.contains(theme->id)) return fmt::format("theme {} has no stage", theme->id);
      }
    }
    return "";
  });
  // The ids are compared as exact text, so a row renamed in the table must be renamed here as
  // well.
  AddTableCheck<APUWJson>([](const Rows<APUWJson>& rows, TableManager&) {
    return RequireIds(rows, {"每日任务", "竞速活动", "鲜花小屋", "小屋礼包", "闪电挑战赛", "周挑战", "国王的宝藏",
                             "星星交易所", "星星挑战", "海岛", "小猪", "通关赛"});
  });
  AddTableCheck<ActivityJson>(CheckActivityTable);
  AddOfferTableChecks();
  AddTableCheck<ShopIdRow>([](const Rows<ShopIdRow>& rows, TableManager&) { return RequireIds(rows, {"1"}); });
  // Any first row will do here, whatever its id; only an empty table is refused.
  AddTableCheck<PassIdRow>([](const Rows<PassIdRow>& rows, TableManager&) {
    return rows.empty() ? std::string("it needs a first row") : "";
  });
  AddTableCheck<LvConfig>([](const Rows<LvConfig>& rows, TableManager& m) {
    // CheckLevelTables gets null when the LvGrid table is not served, so it must accept a missing
    // grid.
    return CheckLevelTables(rows, m.Serves(LvGrid::kTable) ? m.GetJsonObjectArray<LvGrid>() : nullptr);
  });
  // The adjustment needs a row for each direction: steps of 1, 2 and -1 fail, because no row has a
  // step of 0.
  AddTableCheck<DifficultyAdjustment>([](const Rows<DifficultyAdjustment>& rows, TableManager&) -> std::string {
    bool up = false, down = false, zero = false;
    for (const auto& row : rows) {
      up = up || row->ls > 0;
      down = down || row->ls < 0;
      zero = zero || row->ls == 0;
    }
    return up && down && zero ? "" : "it needs rows for positive, negative and zero steps";
  });
}

}  // namespace larder
