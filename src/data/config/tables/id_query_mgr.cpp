/*
 * Gathers the rows of several tables into one map keyed by GetID and serves look-ups by id from
 * it. The first query builds the map and then links roles, themes and sub-elements through that
 * same map. The map shares ownership of the rows with their tables, so the links are written into
 * the table rows themselves.
 */
#include "data/config/tables/id_query_mgr.h"

#include <map>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/rows/config_json.h"
#include "data/config/rows/small_rows.h"
#include "data/config/rows/tool_json.h"
#include "data/config/tables/table_manager.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"

namespace larder {
namespace {

template <class T>
IDQueryMgr::Source RowsOf() {
  // The rows are fetched when the source is called, not when it is registered, so a source can be
  // listed before its table is loaded.
  return [] {
    std::vector<std::shared_ptr<JsonBase>> out;
    if (auto* rows = MainRows<T>()) out.assign(rows->begin(), rows->end());
    return out;
  };
}

std::map<std::string, IDQueryMgr::Source, std::less<>>& Sources() {
  // A function-local static exists from its first use, so SetSource works before any manager has
  // been created.
  static std::map<std::string, IDQueryMgr::Source, std::less<>> sources{
      {"tool", RowsOf<ToolJson>()},  {"key", RowsOf<KeyJson>()},       {"shop", RowsOf<ShopIdRow>()},
      {"pass", RowsOf<PassIdRow>()}, {"config", RowsOf<ConfigJson>()}, {"player", RowsOf<PlayerJson>()},
      {"role", RowsOf<RoleJson>()},  {"theme", RowsOf<ThemeJson>()},   {"subele", RowsOf<SubEleJson>()},
  };
  return sources;
}

}  // namespace

void IDQueryMgr::SetSource(std::string_view table, Source source) { Sources()[std::string(table)] = std::move(source); }

void IDQueryMgr::OnCreate() { ClaimIns(*this, SingletonRule::DestroyNewcomer); }
void IDQueryMgr::OnDestroy() { ReleaseIns(*this); }

void IDQueryMgr::BuildMap() {
  idsMap_.emplace();
  for (const char* table : kTables) {
    auto it = Sources().find(table);
    if (it == Sources().end() || !it->second) continue;
    for (auto& row : it->second()) {
      if (!row) continue;
      const std::string key = row->GetID();
      if (key.empty()) engine::Log::Error("AddToIdCache id is null");
      // try_emplace leaves an existing entry alone, which makes the first table in kTables order
      // win when ids repeat.
      idsMap_->try_emplace(key, row);
    }
  }
}

void IDQueryMgr::LinkThemes() {
  // Set before the loop because Get runs GetJsonData, which would otherwise enter LinkThemes again
  // without end.
  initThemeidRelevance_ = true;
  auto* roles = MainRows<RoleJson>();
  MainRows<ThemeJson>();
  if (!roles) return;
  std::string previous;
  for (const auto& role : *roles) {
    for (const auto& themeId : role->themes) {
      auto* theme = Get<ThemeJson>(themeId);
      if (!theme) {
        engine::Log::Error("Role {} names the unknown theme {}", role->id, themeId);
        continue;
      }
      theme->roleid = role->id;
      theme->subeleids.clear();
      // The chain runs on across roles: with themes a and b in the first role and c in the second,
      // a gets "", b gets a and c gets b. Unknown themes are left out of it.
      theme->prethemeid = previous;
      if (!theme->subeles.empty()) {
        // Only the last subeles entry is linked. An id without a row is logged but still goes into
        // subeleids.
        for (const auto& need : ParseSubEleEntry(theme->subeles.back())) {
          if (auto* sub = Get<SubEleJson>(need.id)) {
            sub->themeid = theme->id;
          } else {
            engine::Log::Error("Theme {} names the unknown sub-element {}", theme->id, need.id);
          }
          theme->subeleids.push_back(need.id);
        }
      }
      previous = theme->id;
    }
  }
}

JsonBase* IDQueryMgr::GetJsonData(std::string_view id) {
  // The map has to come first, since LinkThemes looks its rows up in it.
  if (!idsMap_) BuildMap();
  if (!initThemeidRelevance_) LinkThemes();
  if (!idsMap_) return nullptr;  // built above; only ClearCaches drops it
  auto it = idsMap_->find(std::string(id));
  return it == idsMap_->end() ? nullptr : it->second.get();
}

// The next query builds the map again, and sources replaced in the meantime take effect then.
void IDQueryMgr::ClearCaches() { idsMap_.reset(); }

}  // namespace larder
