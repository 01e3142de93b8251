/*
 * Turns the JSON tables into checked rows that the round can use without testing them again. Load
 * reads the files and hands their text to LoadBatter and LoadText, which can also be called
 * directly with text. Rows unwraps a table and Counts reads the id lists inside a round. Elements
 * are read before rounds, because the ids in a round are checked against them. A bad entry or row
 * is left out by itself, while a table that is not a list of rows fails its load.
 */
#include "mode3d/round_table.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "mode3d/look/object_looks.h"

namespace mode3d {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path);
  // Only a file that cannot be opened gives nothing; an empty one gives empty text, which Rows
  // then refuses as JSON.
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The rows of a table file, a list as the game's shared tables are or a {"rows": [...]} object as the mode's rounds
// are; none (logged) when it is neither.
std::optional<Json> Rows(const std::string& text, const char* table) {
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value that
  // has to be tested before use.
  Json doc = Json::parse(text, nullptr, false);
  if (!doc.is_discarded() && doc.is_array()) return doc;
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) {
    engine::Log::Error("table {}: not a list of rows", table);
    return std::nullopt;
  }
  return doc["rows"];
}

std::vector<IdCount> Counts(const Json& row, const char* field, const std::string& where,
                            const std::function<bool(const std::string&)>& known) {
  std::vector<IdCount> out;
  if (!row.contains(field)) return out;
  if (!row[field].is_array()) {
    engine::Log::Error("{}: {} is not a list", where, field);
    return out;
  }
  for (const Json& item : row[field]) {
    const std::string id = item.is_object() ? item.value("id", "") : "";
    // A missing count or one such as 2.5 becomes -1 and is refused below, while 0 is a valid
    // count.
    const int num =
        item.is_object() && item.contains("num") && item["num"].is_number_integer() ? item["num"].get<int>() : -1;
    if (id.empty() || num < 0) {
      engine::Log::Error("{}: {} holds an entry without an id and a count", where, field);
      continue;
    }
    if (!known(id)) {
      engine::Log::Error("{}: {} names {}, which no row defines", where, field, id);
      continue;
    }
    // Repeated ids are not merged: a heap with 2 and then 1 of the same id keeps both entries and
    // lays out three objects.
    out.push_back({id, num});
  }
  return out;
}

}  // namespace

bool RoundTable::Load(const std::string& folder) {
  // The elements are the game's table "ele", the combo's rows its shared "batter"; the rounds are the mode's own.
  const auto elements = ReadFile(folder + "/ele.json");
  const auto rounds = ReadFile(folder + "/mode3d_rounds.json");
  if (!elements || !rounds) {
    engine::Log::Error("tables ele and mode3d_rounds: cannot read them in {}", folder);
    return false;
  }
  // The combo's table is optional. Its result does not decide that of Load, and without usable
  // rows batter_ keeps what it held, at first one row of add 1 and time 8.
  if (const auto batter = ReadFile(folder + "/batter.json")) {
    LoadBatter(*batter);
  } else {
    engine::Log::Error("table batter: cannot read it in {}; the combo waits 8 s a link", folder);
  }
  return LoadText(*elements, *rounds);
}

bool RoundTable::LoadBatter(const std::string& text) {
  const auto rows = Rows(text, "batter");
  if (!rows) return false;
  std::vector<BatterRow> read;
  for (size_t i = 0; i < rows->size(); ++i) {
    const Json& r = (*rows)[i];
    const int add = r.is_object() ? r.value("add", -1) : -1;
    const int time = r.is_object() ? r.value("time", -1) : -1;
    if (add < 0 || time <= 0) {
      engine::Log::Error("table batter, row {}: needs add of 0 or more and a time above 0", i + 1);
      continue;
    }
    read.push_back({add, time});
  }
  // The rows are gathered aside and replace batter_ only when at least one is good, so the combo
  // is never left with an empty list.
  if (read.empty()) return false;
  batter_ = std::move(read);
  return true;
}

bool RoundTable::LoadText(const std::string& elementsText, const std::string& roundsText) {
  // Clearing first means a failed load leaves no elements and no rounds, not the old ones. It also
  // ends the life of pointers handed out earlier by Round and Element.
  elements_.clear();
  rounds_.clear();
  const auto elementRows = Rows(elementsText, "ele");
  const auto roundRows = Rows(roundsText, "mode3d_rounds");
  if (!elementRows || !roundRows) return false;
  for (size_t i = 0; i < elementRows->size(); ++i) {
    const Json& r = (*elementRows)[i];
    ElementRow row{r.is_object() ? r.value("id", "") : "", r.is_object() ? r.value("na", "") : ""};
    if (row.id.empty() || !FindLook(row.na)) {
      engine::Log::Error("table ele, row {}: needs an id and the name of a look", i + 1);
      continue;
    }
    elements_.push_back(std::move(row));
  }
  // Looks in elements_, so it works only because the loop above has already filled it.
  auto known = [this](const std::string& id) { return Element(id) != nullptr; };
  // Tools have no element rows to be checked against, so the prefix of the id is the whole test.
  auto anyTool = [](const std::string& id) { return id.starts_with("tol_"); };
  for (size_t i = 0; i < roundRows->size(); ++i) {
    const Json& r = (*roundRows)[i];
    const std::string where = fmt::format("table mode3d_rounds, row {}", i + 1);
    if (!r.is_object() || r.value("id", "").empty()) {
      engine::Log::Error("{}: has no id", where);
      continue;
    }
    RoundRow row;
    row.id = r.value("id", "");
    row.time = r.value("time", 120);
    row.slots = r.value("slots", 7);
    // A row of fewer than three slots could never hold three alike, so nothing in it would ever
    // merge.
    if (row.time <= 0 || row.slots < 3) {
      engine::Log::Error("{}: needs a time above 0 and at least 3 slots", where);
      continue;
    }
    // A faulty entry costs only itself: the round is kept even if one of these lists ends up
    // empty.
    row.targets = Counts(r, "targets", where, known);
    row.heap = Counts(r, "heap", where, known);
    row.props = Counts(r, "props", where, known);
    row.keys = Counts(r, "keys", where, known);
    row.tools = Counts(r, "tools", where, anyTool);
    if (r.contains("startProps") && r["startProps"].is_array()) {
      for (const Json& p : r["startProps"]) {
        if (p.is_string()) row.startProps.push_back(p.get<std::string>());
      }
    }
    rounds_.push_back(std::move(row));
  }
  // Success means both tables were lists of rows; single rows may have been dropped, even all of
  // them.
  return true;
}

// The first row with the id wins if it occurs twice, and an unknown id gives null. The pointer
// leads into rounds_, so it holds only until the next LoadText; Element works alike.
const RoundRow* RoundTable::Round(const std::string& id) const {
  for (const auto& r : rounds_) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

const ElementRow* RoundTable::Element(const std::string& id) const {
  for (const auto& e : elements_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

}  // namespace mode3d
