/*
 * Checks the content of the offers' tables and answers each problem as a text, where an empty text
 * means that nothing was found. AddOfferTableChecks registers a function for each table it covers.
 * The activity check first makes sure that the rows it needs exist, then hands them to their own
 * checkers, and the first problem found ends the work. The checkers of ladders, daily tasks and
 * flowers share one map from pack id to pack, so a row that names an unknown pack is caught at
 * this point.
 */
#include "data/records/offers/offer_checks.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "data/config/rows/tol_pack_json.h"
#include "data/config/tables/table_manager.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/offers/daily/daily_tasks_record.h"
#include "data/records/offers/flowers/flower_house_record.h"
#include "data/records/offers/offer_rules.h"
#include "data/records/offers/pass/pass_json.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// A row of the flower shop as far as its content is checked here; the shop reads it as a shop row.
struct FlowerShopRow : JsonBase {
  static constexpr JsonClassLink kTable{"flowershop"};
  std::string sp;
  int type = 0;
  std::string skuID;
  std::vector<Tol> tol;
  // Type 0 marks a pack that is bought, so that type must carry a product id. Each entry is then
  // tested by its own Check, and the first complaint is passed on with the pack's id in front.
  std::string Check() const {
    if (tol.empty()) return fmt::format("pack {} holds nothing", id);
    if (type == 0 && skuID.empty()) return fmt::format("pack {} is bought but has no product id", id);
    for (const auto& t : tol) {
      if (auto p = t.Check(); !p.empty()) return fmt::format("pack {}: {}", id, p);
    }
    return "";
  }
};
BOOST_DESCRIBE_STRUCT(FlowerShopRow, (JsonBase), (sp, type, skuID, tol))

using Packs = std::map<std::string, const TolPackJson*>;

// The map borrows the table's rows, so it must not outlive them. When two packs share an id,
// emplace keeps the first. When the pack table is not served the map stays empty, and every pack
// id that a row names then counts as unknown.
Packs PacksOf(TableManager& m) {
  Packs packs;
  if (auto* rows = m.Serves(TolPackJson::kTable) ? m.GetJsonObjectArray<TolPackJson>() : nullptr) {
    for (const auto& p : *rows) packs.emplace(p->id, p.get());
  }
  return packs;
}

const ActivityJson* RowOf(const Rows<ActivityJson>& rows, std::string_view id) {
  for (const auto& row : rows) {
    if (row->id == id) return row.get();
  }
  return nullptr;
}

// The name built here, such as "activity 15 data2", is what the parser is given to call the text
// by. Callers take a null result as failure and return the text left in error.
template <class T>
std::shared_ptr<Rows<T>> Parse(const ActivityJson& row, int data, const std::string& text, std::string& error) {
  return ParserJsonObjectArray<T>(fmt::format("activity {} data{}", row.id, data), text, error);
}

// Steps in data2 and packs in data1 are matched by position, so data1 may be longer than data2 but
// not shorter. With stars set, a step at price 0 needs a cost in stars and one below 0 needs a
// video placement; without it, a step above 0 needs a product. On the star ladder "pt:0;star:30"
// passes, while "pt:0;star:0" is refused.
std::string CheckLadder(const ActivityJson& row, const Packs& packs, size_t least, bool stars) {
  const auto steps = CommonExtensions::Split(row.data2, ",");
  const auto rewards = CommonExtensions::Split(row.data1, ",");
  if (steps.size() < least) return fmt::format("row {} needs at least {} steps", row.id, least);
  if (rewards.size() < steps.size()) return fmt::format("row {} needs a pack for each step", row.id);
  for (size_t i = 0; i < steps.size(); ++i) {
    // The pairs are a map of this step alone, so asking for an absent key just adds an empty text
    // to it and leaves the row untouched. Messages count steps from 1, the index from 0.
    auto pairs = OfferRules::ParsePairs(steps[i]);
    auto pt = CommonExtensions::ToFloat(pairs["pt"]);
    if (!pt) return fmt::format("row {}, step {}: no price \"pt\"", row.id, i + 1);
    if (stars && *pt == 0 && CommonExtensions::ToInt(pairs["star"]) <= 0) {
      return fmt::format("row {}, step {}: a star step needs its cost", row.id, i + 1);
    }
    if (stars && *pt < 0 && pairs["es"].empty())
      return fmt::format("row {}, step {}: a video needs its placement", row.id, i + 1);
    if (!stars && *pt > 0 && pairs["sku"].empty())
      return fmt::format("row {}, step {}: a paid step needs a product", row.id, i + 1);
    if (!packs.contains(std::string(rewards[i]))) {
      return fmt::format("row {}, step {} names the unknown item pack {}", row.id, i + 1, rewards[i]);
    }
  }
  return "";
}

// The chests are entries of the row's own tol list, where sm holds the step number and id the
// pack. The ladder must have at least 20 steps, or the chest of step 20 could not be reached.
std::string CheckKing(const ActivityJson& row, const Packs& packs) {
  if (auto p = CheckLadder(row, packs, 20, false); !p.empty()) return p;
  for (int chest : {6, 12, 20}) {
    bool found = false;
    for (const auto& t : row.tol) found = found || (t.sm == chest && packs.contains(t.id));
    if (!found) return fmt::format("row 8 needs an item pack for the chest of step {}", chest);
  }
  return "";
}

// The null tests come first because the number tests dereference a1 and a2. With a1 at 20 and a2
// at 60 the row goes on to the next test; 60 and 20 fail, while equal values are allowed.
std::string CheckPiggy(const ActivityJson& row) {
  const KeyVal* a1 = row.GetData1("a1");
  const KeyVal* a2 = row.GetData1("a2");
  if (!a1 || !a2 || CommonExtensions::GetIntNumber(a1->value) <= 0 ||
      CommonExtensions::GetIntNumber(a2->value) < CommonExtensions::GetIntNumber(a1->value)) {
    return "row 12 needs data1 a1 and a2 with 0 < a1 <= a2";
  }
  if (!row.GetData2("sku")) return "row 12 needs the product \"sku\" in data2";
  if (row.ParserAEndTimeSpan() <= 0) return "row 12 needs the buying time of a full bank (aEnd)";
  return "";
}

// The challenge number each level shows in its HUD (its lvNum), by level id.
using LevelNumbers = std::map<std::string, int>;

// An empty map tells CheckDaily that no level data is at hand; it then skips its level tests
// instead of refusing every level.
LevelNumbers LevelNumbersOf(TableManager& m) {
  LevelNumbers numbers;
  if (auto* rows = m.Serves(LvConfig::kTable) ? m.GetJsonObjectArray<LvConfig>() : nullptr) {
    for (const auto& lv : *rows) numbers.emplace(lv->lv, CommonExtensions::GetIntNumber(lv->lvNum));
  }
  return numbers;
}

// Goes through tasks, clips and milestones in that order, since the milestones are held against
// the points that the clips add up to.
std::string CheckDaily(const ActivityJson& row, const Packs& packs, const LevelNumbers& levels) {
  using R = DailyTasksRecord;
  std::string error;
  // Each text is parsed only if the one before it succeeded, so error keeps the first failure and
  // one null test on clips covers all three.
  auto tasks = Parse<R::DailyTaskJson>(row, 1, row.data1, error);
  auto miles = tasks ? Parse<R::DailyTaskRewardJson>(row, 2, row.data2, error) : nullptr;
  auto clips = miles ? Parse<R::DailyTaskClipJson>(row, 3, row.data3, error) : nullptr;
  if (!clips) return error;
  std::set<int> taskIds;
  for (const auto& t : *tasks) {
    taskIds.insert(t->taskId);
    if (!packs.contains(t->rewards))
      return fmt::format("row 15, task {} names the unknown item pack {}", t->taskId, t->rewards);
  }
  // Comparing whole sets means that a missing task and an extra one both fail, while the order of
  // the rows does not matter.
  if (taskIds != std::set<int>{1, 2, 3}) return "row 15 needs the tasks 1, 2 and 3";
  std::set<int> tids;
  std::map<int, int> perTask;
  int points = 0;
  for (const auto& c : *clips) {
    if (!tids.insert(c->tid).second) return fmt::format("row 15: clip {} is not unique", c->tid);
    ++perTask[c->taskId];
    if (c->itemCount < 1) return fmt::format("row 15, clip {}: its target must be at least 1", c->tid);
    // Task 3 is made of level clips. Lists such as "12,,14" or "12," are refused for the blank
    // they hold.
    if (c->taskId == 3) {
      if (c->Levels().empty() || c->levels.find(",,") != std::string::npos || c->levels.back() == ',') {
        return fmt::format("row 15, clip {}: a level clip needs levels without blanks", c->tid);
      }
      // A challenge level is played by its id and shown by its number; without the level tables nothing is known.
      for (const std::string& lv : c->Levels()) {
        if (levels.empty()) break;
        auto it = levels.find(lv);
        if (it == levels.end()) return fmt::format("row 15, clip {} names the unknown level {}", c->tid, lv);
        if (it->second <= 0) return fmt::format("row 15, clip {}: level {} has no challenge number", c->tid, lv);
      }
      // A level clip ends here, so it needs no payout item and its value adds nothing to the
      // points that milestones are measured against.
      continue;
    }
    if (c->reItemId.empty() || c->reItemCount <= 0) return fmt::format("row 15, clip {} pays nothing", c->tid);
    if (c->action == "ad" && c->itemId != "tol_ad")
      return fmt::format("row 15, clip {}: a video clip counts tol_ad", c->tid);
    points += c->value;
  }
  // Indexing perTask creates a 0 for a task that no clip has named, so such a task is caught as
  // well.
  for (int task : {1, 2, 3}) {
    if (perTask[task] == 0) return fmt::format("row 15: task {} has no clips", task);
  }
  // If the clips give 100 points in all, a milestone at 100 passes and one at 120 is refused.
  for (const auto& m : *miles) {
    if (m->value > points)
      return fmt::format("row 15, milestone {} cannot be reached ({} points in all)", m->id, points);
  }
  return "";
}

std::string CheckFlowers(const ActivityJson& row, const Packs& packs) {
  using F = FlowerHouseRecord;
  std::string error;
  auto orders = Parse<F::FlowerBillClip>(row, 1, row.data1, error);
  auto steps = orders ? Parse<F::FlowerStep>(row, 2, row.data2, error) : nullptr;
  if (!steps) return error;
  if (row.ParserAEndTimeSpan() <= 0) return "row 17 needs the length of a run (aEnd)";
  int guide = 0, first = 0;
  bool firstWithout = false;
  for (const auto& o : *orders) {
    if (!packs.contains(o->rewards))
      return fmt::format("row 17, order {} names the unknown item pack {}", o->fid, o->rewards);
    if (o->Needs().empty() || o->sec <= 0) return fmt::format("row 17, order {} needs flowers and a time", o->fid);
    // Round 0 counts as tutorial orders. In round 1 only orders with an fid other than 0 count;
    // there must be two or more, and at least one has to do without the guide flower.
    if (o->round == 0) ++guide;
    if (o->round == 1 && o->fid != 0) {
      ++first;
      firstWithout = firstWithout || !o->Has(F::GuideFlower);
    }
  }
  if (guide == 0 || first < 2 || !firstWithout) {
    return "row 17 needs a tutorial order (round 0) and two orders of round 1, one without ZH01";
  }
  // Regroups the flat list by flower and level so that gaps show. A second step for the same
  // flower and level overwrites the first, so the tests below see the later one.
  std::map<std::string, std::map<int, const F::FlowerStep*>> flowers;
  for (const auto& s : *steps) flowers[s->fid][s->round] = s.get();
  for (const auto& [fid, levels] : flowers) {
    for (int lv = 0; lv <= F::kMaxLevel; ++lv) {
      auto it = levels.find(lv);
      if (it == levels.end()) return fmt::format("row 17: flower {} has no step {}", fid, lv);
      const F::FlowerStep& s = *it->second;
      // 86400 is the number of seconds in a day, so 1 to 86399 pass.
      if (s.sec <= 0 || s.sec >= 86400) return fmt::format("row 17: flower {} step {} must take under a day", fid, lv);
      for (const std::string* id : {&s.rewdst, &s.rewded}) {
        if (!id->empty() && !packs.contains(*id))
          return fmt::format("row 17: flower {} step {} names the unknown pack {}", fid, lv, *id);
      }
      // The loop above has already returned for an unknown pack, so at() cannot throw here. The
      // pack that ends a step must contain the flower it belongs to.
      if (!s.rewded.empty() && !packs.at(s.rewded)->HasTol(fid)) {
        return fmt::format("row 17: flower {} step {} finishes with no flowers of its own", fid, lv);
      }
    }
    // The loop has proved that every step from 0 to kMaxLevel exists, which is what allows at()
    // here; placed before the loop, a gap would throw instead of being reported.
    if (levels.at(F::kMaxLevel)->rewded.empty())
      return fmt::format("row 17: flower {} yields no flowers at level 5", fid);
    if (!levels.at(0)->rewdst.empty() && levels.at(1)->rewdst.empty()) {
      return fmt::format("row 17: flower {} has a start reward at step 0 but none at step 1", fid);
    }
  }
  if (!flowers.contains(std::string(F::GuideFlower))) return "row 17 needs the tutorial flower ZH01";
  if (!packs.contains(row.data3)) return fmt::format("row 17: the first-opening gift {} is no item pack", row.data3);
  return "";
}

// The required rows are looked up before anything else because the calls below dereference RowOf
// without a test. Each later check runs only while problem is still empty, so the message names
// the first problem in this order.
std::string CheckOfferRows(const Rows<ActivityJson>& rows, TableManager& m) {
  const Packs packs = PacksOf(m);
  // The daily challenge carries a row of its own for a table without one; the others have none.
  for (const char* id : {"8", "9", "12", "17"}) {
    if (!RowOf(rows, id)) return fmt::format("table activity: the row {} is missing", id);
  }
  std::string problem = CheckKing(*RowOf(rows, "8"), packs);
  if (problem.empty()) problem = CheckLadder(*RowOf(rows, "9"), packs, 1, true);
  if (problem.empty()) problem = CheckPiggy(*RowOf(rows, "12"));
  if (const ActivityJson* daily = RowOf(rows, "15"); daily && problem.empty()) {
    problem = CheckDaily(*daily, packs, LevelNumbersOf(m));
  }
  if (problem.empty()) problem = CheckFlowers(*RowOf(rows, "17"), packs);
  return problem.empty() ? "" : "table activity: " + problem;
}

// Tier numbers must rise, though gaps are allowed, and the ranges must join without holes. Totals
// of 10, 25 and 45 need sm values of 10, 15 and 20.
std::string CheckFlowerPass(const Rows<FlowerPassJson>& rows) {
  if (rows.empty()) return "table flowerPass needs a first tier";
  int previous = 0, step = 0;
  for (const auto& r : rows) {
    if (r->GetIntId() <= step) return fmt::format("table flowerPass, tier {}: the tiers must count up", r->id);
    if (r->total - previous != r->sm)
      return fmt::format("table flowerPass, tier {}: sm must be total minus the last total", r->id);
    previous = r->total;
    step = r->GetIntId();
  }
  return "";
}

}  // namespace

void AddOfferTableChecks() {
  TableChecks::Add(std::string(PassJson::kTable), [](TableManager& m) { return TableChecks::RowsOf<PassJson>(m); });
  // The row-by-row check comes first, so CheckFlowerPass compares only tiers that have passed on
  // their own.
  TableChecks::Add(std::string(FlowerPassJson::kTable), [](TableManager& m) -> std::string {
    if (auto p = TableChecks::RowsOf<FlowerPassJson>(m); !p.empty()) return p;
    auto* rows = m.GetJsonObjectArray<FlowerPassJson>();
    return rows ? CheckFlowerPass(*rows) : "";
  });
  TableChecks::Add(std::string(FlowerShopRow::kTable),
                   [](TableManager& m) { return TableChecks::RowsOf<FlowerShopRow>(m); });
  TableChecks::Add(std::string(ActivityJson::kTable), [](TableManager& m) -> std::string {
    auto* rows = m.GetJsonObjectArray<ActivityJson>();
    return rows ? CheckOfferRows(*rows, m) : "";
  });
}

}  // namespace larder
