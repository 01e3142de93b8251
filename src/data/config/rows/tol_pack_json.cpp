/*
 * Looks up item boxes and validates them at two levels. Check judges one box by itself: its
 * prefix, its contents and each entry. CheckTolPackCycles needs the whole table, since it follows
 * box entries from row to row.
 */
#include "data/config/rows/tol_pack_json.h"

#include <functional>
#include <map>

#include "data/config/tables/table_manager.h"

namespace data {

Rows<TolPackJson>* TolPackJson::GetAllTolPackJsons() { return MainRows<TolPackJson>(); }

TolPackJson* TolPackJson::GetTolPackJson(std::string_view id) {
  return JsonMgr::Ins() ? JsonMgr::Ins()->FindById<TolPackJson>(id) : nullptr;
}

bool TolPackJson::HasTol(std::string_view tolId) const {
  for (const auto& t : tol) {
    // Entries without an id are skipped, so an empty tolId finds nothing.
    if (!t.id.empty() && t.id == tolId) return true;
  }
  return false;
}

std::string TolPackJson::Check() const {
  if (!id.starts_with(kBoxPrefix)) return "box " + id + " does not begin with " + std::string(kBoxPrefix);
  if (tol.empty()) return "box " + id + " holds nothing";
  for (const auto& t : tol) {
    if (auto problem = t.Check(); !problem.empty()) return "box " + id + ": " + problem;
  }
  return "";
}

// Walks the boxes depth first and stops at the first problem. If box A holds B and B holds A,
// visiting A marks it 1, goes on to B, and finds A still at 1, which is a cycle.
std::string CheckTolPackCycles(const Rows<TolPackJson>& packs) {
  std::map<std::string, const TolPackJson*, std::less<>> byId;
  // emplace keeps the first row of a repeated id, and later rows with that id are not walked.
  for (const auto& p : packs) byId.emplace(p->id, p.get());
  std::map<std::string, int, std::less<>> state;  // 1 visiting, 2 done
  std::string problem;
  std::function<bool(const TolPackJson&)> visit = [&](const TolPackJson& pack) {
    state[pack.id] = 1;
    for (const auto& t : pack.tol) {
      if (!t.id.starts_with(TolPackJson::kBoxPrefix)) continue;
      auto it = byId.find(t.id);
      if (it == byId.end()) {
        problem = "box " + pack.id + " holds the unknown box " + t.id;
        return false;
      }
      if (state[t.id] == 1) {
        problem = "box " + pack.id + " contains itself through " + t.id;
        return false;
      }
      if (state[t.id] == 0 && !visit(*it->second)) return false;
    }
    // State 2 lets a box that several others hold be walked once without being taken for a cycle.
    state[pack.id] = 2;
    return true;
  };
  for (const auto& p : packs) {
    if (state[p->id] == 0 && !visit(*p)) return problem;
  }
  return "";
}

}  // namespace data
