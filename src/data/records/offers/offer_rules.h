// The small rules the offers' records share: unlock levels read from configuration rows, the step lists of the
// ladders ("pt:0;sku:x,pt:1.99"), item packs by id, grants under an analytics source, and the day stamps. Every
// record here grants and marks in one call; what a screen does afterwards only tells of it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/tables/table_text.h"
#include "data/ports.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace larder {

class TolPackJson;
class RecordMgr;
class ActivityJson;

class OfferRules {
 public:
  // The digits of the configuration row's value; 0 when the row is missing (logged once per id).
  static int ConfigInt(std::string_view id);
  // The level number of a level id (its digits) reaches the configured level of `configId`.
  static bool ReachesLevel(std::string_view levelId, std::string_view configId);
  // "k:v;k:v" into a map; a pair without ":" is skipped, a value ends at a second ":".
  static std::map<std::string, std::string> ParsePairs(std::string_view step);
  // A ladder of an activity row: data2's steps ("k:v;k:v", separated by ",") with data1's pack id of each.
  struct LadderStep {
    int idx = 0;
    std::map<std::string, std::string> pairs;
    std::string rewards;
    const TolPackJson* pack = nullptr;
  };
  static std::vector<LadderStep> ParseLadder(const ActivityJson& row);
  // The rows of a JSON array text (an activity's data); none, logged, when it does not read.
  template <class T>
  static std::vector<T> ParseRows(std::string_view name, const std::string& text);
  // Unlock keys: held, added, and added once a level id's number reaches a configuration row's level, or the
  // player's level reaches a schedule row's (false when it did not, or was unlocked before).
  static bool IsUnlocked(std::string_view key);
  static void Unlock(std::string_view key);
  static bool UnlockAtConfigLevel(std::string_view key, std::string_view levelId);
  static bool UnlockAtRowLevel(std::string_view key, const ActivityJson* row);
  static const TolPackJson* Pack(std::string_view id);
  static std::vector<Tol> PackEntries(std::string_view id);
  // Grants under the coin and item sources (an empty source leaves them as they are); nothing without a record
  // manager or for an empty list.
  static void Grant(const std::vector<Tol>& rewards, std::string_view source);
  static RecordMgr* Mgr();
  // The offers' analytics port, when connected.
  template <class F>
  static void Events(F&& send);
  static engine::LocalTime Now();
  static std::string Today();
  // A stored time text, or now when it does not read.
  static engine::LocalTime ReadTime(std::string_view text);
};

template <class F>
void OfferRules::Events(F&& send) {
  WithPort(DataPorts().offerEvents, [&](OfferEventsPort& port) { send(port); });
}

template <class T>
std::vector<T> OfferRules::ParseRows(std::string_view name, const std::string& text) {
  std::vector<T> out;
  if (text.empty()) return out;
  std::string error;
  auto rows = ParserJsonObjectArray<T>(name, text, error);
  if (!rows) {
    engine::Log::Error("{}", error);
    return out;
  }
  for (const auto& row : *rows) out.push_back(*row);
  return out;
}

}  // namespace larder
