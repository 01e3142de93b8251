/*
 * Walks the activity rows the races depend on and returns the first problem as text, or an empty
 * string. Presence is tested first, because the later steps dereference RowOf without a null test;
 * schedules, run lengths, rewards and rival data follow. Pack names are compared with a set of ids
 * gathered once at the start, and row 16, whose data columns hold JSON, has a checker of its own
 * at the end.
 */
#include "data/records/liveops/activity_checks.h"

#include <set>

#include <fmt/format.h>

#include "data/config/rows/tol_pack_json.h"
#include "data/config/tables/table_manager.h"
#include "data/config/tables/table_text.h"
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/liveops/speed_racing_record.h"
#include "data/records/liveops/star_rich_list_record.h"

namespace larder {
namespace {

// Gives the first row with the id, or null. The pointer belongs to the table's rows and must not
// outlive them.
const ActivityJson* RowOf(const Rows<ActivityJson>& rows, std::string_view id) {
  for (const auto& row : rows) {
    if (row->id == id) return row.get();
  }
  return nullptr;
}

std::string CheckPacks(const ActivityJson& row, const std::set<std::string>& packs) {
  for (const auto& t : row.tol) {
    if (!packs.contains(t.id)) return fmt::format("row {} names the unknown item pack {}", row.id, t.id);
  }
  return "";
}

// Parses both JSON columns of row 16: the steps in data1, which must be there, and the rivals in
// data2, which may be absent. A parse failure returns the parser's own error text.
std::string CheckSpeedRows(const ActivityJson& row, const std::set<std::string>& packs) {
  std::string error;
  auto steps = ParserJsonObjectArray<SpeedRacingStepJson>(SpeedRacingStepJson::kTable, row.data1, error);
  if (!steps) return error;
  for (int sid : {1, 2}) {
    const SpeedRacingStepJson* step = nullptr;
    for (const auto& s : *steps) {
      // The scan does not stop at a match, so of several steps with the same sid the last one is
      // checked.
      if (s->sid == sid) step = s.get();
    }
    if (!step) return fmt::format("row 16 has no step {}", sid);
    // The chance may be exactly 0 or exactly 1; the finish count and the time must be above 0.
    if (step->itemId.empty() || step->itemCount <= 0 || step->time <= 0 || step->gp < 0 || step->gp > 1) {
      return fmt::format("row 16, step {}: it needs an item id, a finish count, a time and a chance 0 to 1", sid);
    }
    if (step->rewards.size() < 3) return fmt::format("row 16, step {}: it needs three reward packs", sid);
    for (const auto& id : step->rewards) {
      if (!packs.contains(id)) return fmt::format("row 16, step {} names the unknown item pack {}", sid, id);
    }
  }
  // Empty text means no rivals are given and passes, whereas a list that parses to no rows is
  // reported below.
  if (row.data2.empty()) return "";
  auto rivals = ParserJsonObjectArray<NpcConfigJson>(NpcConfigJson::kTable, row.data2, error);
  if (!rivals) return error;
  std::set<int> nids;
  for (const auto& r : *rivals) {
    // The insert comes first in the test, so each id is recorded as it is checked: ids 1, 2, 2
    // fail at the third row, and 0 or a negative id fails at once.
    if (!nids.insert(r->nid).second || r->nid <= 0) return fmt::format("row 16: rival row {} is not unique", r->nid);
    if (r->time < 1 || r->timeValMax < r->timeValMin) return fmt::format("row 16: rival row {} is malformed", r->nid);
  }
  return rivals->empty() ? "row 16 has no rival rows" : "";
}

}  // namespace

std::string CheckActivityTable(const Rows<ActivityJson>& rows, TableManager& m) {
  std::set<std::string> packs;
  // If the pack table is not served the set stays empty, and every pack named by the rows checked
  // below counts as unknown.
  if (auto* packRows = m.Serves(TolPackJson::kTable) ? m.GetJsonObjectArray<TolPackJson>() : nullptr) {
    for (const auto& p : *packRows) packs.insert(p->id);
  }
  for (const char* id : {"6", "7", "10", "11", "13", "16"}) {
    // Everything after this loop relies on it: a row left off this list could be null where it is
    // dereferenced.
    if (!RowOf(rows, id)) return fmt::format("the row {} is missing", id);
  }
  // The races that offer a start by schedule need a weekly or daily one.
  for (const char* id : {"7", "10", "11", "13", "16"}) {
    const int itp = RowOf(rows, id)->itp;
    if (itp != 2 && itp != 5) return fmt::format("row {} needs a weekly (2) or daily (5) schedule", id);
  }
  for (const char* id : {"10", "11", "13", "16"}) {
    if (RowOf(rows, id)->ParserAEndTimeSpan() <= 0) return fmt::format("row {} needs the length of a run", id);
  }
  if (RowOf(rows, "6")->tol.size() != 4) return "row 6 needs four rewards: places 1, 2, 3 and the rest";
  const ActivityJson& star = *RowOf(rows, "10");
  if (star.tol.size() != 10) return "row 10 needs ten rewards";
  for (size_t i = 0; i < star.tol.size(); ++i) {
    // The sm column holds the place here, so the first reward must carry 1 and the tenth 10; a
    // swapped pair is reported.
    if (star.tol[i].sm != static_cast<int>(i) + 1) return "row 10 must list its rewards by place, 1 to 10";
  }
  for (const char* id : {"10", "13"}) {
    if (auto problem = CheckPacks(*RowOf(rows, id), packs); !problem.empty()) return problem;
  }
  if (RowOf(rows, "13")->tol.size() < 3) return "row 13 needs the packs of places 1 to 3";
  const ActivityJson& island = *RowOf(rows, "11");
  if (island.tol.empty() || island.tol.front().sm <= 0) return "row 11 needs its coin pool";
  // Both pools are drawn without repetition for each rival in turn, so a rival left without an entry would never
  // move.
  for (const auto& [id, rivals] :
       {std::pair{"7", LightningChallengeRecords::kRivals}, std::pair{"10", StarRichListRecord::kRivals}}) {
    const ActivityJson& row = *RowOf(rows, id);
    // Parsed entries are counted, not text. A column holding a JSON array parses to none and so
    // fails here as well.
    if (static_cast<int>(row.ParserData1().size()) < rivals || static_cast<int>(row.ParserData2().size()) < rivals) {
      return fmt::format("row {} needs a share and a speed for each of its {} rivals", id, rivals);
    }
  }
  return CheckSpeedRows(*RowOf(rows, "16"), packs);
}

}  // namespace larder
