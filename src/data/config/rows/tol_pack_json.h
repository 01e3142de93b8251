// TolPackJson is one item box of the "tolPack" table: the rewards a box id ("tolP...") expands into.
#pragma once

#include "data/config/key_words.h"
#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"

namespace larder {

class TolPackJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"tolPack"};
  static constexpr std::string_view kBoxPrefix = KeyWords::ItemBox;
  std::vector<Tol> tol;

  static Rows<TolPackJson>* GetAllTolPackJsons();
  static TolPackJson* GetTolPackJson(std::string_view id);
  bool HasTol(std::string_view id) const;
  std::string Check() const;
};

BOOST_DESCRIBE_STRUCT(TolPackJson, (JsonBase), (tol))

// "" when no box contains itself, directly or through other boxes, and every box entry names a row.
std::string CheckTolPackCycles(const Rows<TolPackJson>& packs);

}  // namespace larder
