// The small rules the offers' records share: unlock levels read from configuration rows, the step lists of the
// ladders ("pt:0;sku:x,pt:1.99"), item packs by id, grants under an analytics source, and the day stamps. Every
// record here grants and marks in one call; what a screen does afterwards only tells of it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/clock.h"

namespace larder {

class TolPackJson;
class RecordMgr;

class OfferRules {
 public:
  // The digits of the configuration row's value; 0 when the row is missing (logged once per id).
  static int ConfigInt(std::string_view id);
  // The level number of a level id (its digits) reaches the configured level of `configId`.
  static bool ReachesLevel(std::string_view levelId, std::string_view configId);
  // "k:v;k:v" into a map; a pair without ":" is skipped, a value ends at a second ":".
  static std::map<std::string, std::string> ParsePairs(std::string_view step);
  static const TolPackJson* Pack(std::string_view id);
  static std::vector<Tol> PackEntries(std::string_view id);
  // Grants under the coin and item sources (an empty source leaves them as they are); nothing without a record
  // manager or for an empty list.
  static void Grant(const std::vector<Tol>& rewards, std::string_view source);
  static RecordMgr* Mgr();
  static engine::LocalTime Now();
  static std::string Today();
  // A stored time text, or now when it does not read.
  static engine::LocalTime ReadTime(std::string_view text);
};

}  // namespace larder
