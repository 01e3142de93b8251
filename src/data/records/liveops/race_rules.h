// The rules that the star races (lightning challenge, star challenge, island race) share: unlocking by level
// under a key, the daily stamp, the once-a-day pop-up, the rivals' shares of the player's gains and their growth
// with time, the standings with the player's own entry, and grants under an analytics source.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"

namespace engine {
class Random;
}

namespace larder {

class TolPackJson;

// What a race's home entry and pop-ups should do after a refresh: show or hide the entry (or leave it as it is),
// queue the start or the result pop-up, and watch a cool-down for its end.
struct HomeOffer {
  std::optional<bool> showEntry;
  bool startPopUp = false;
  bool resultPopUp = false;
  bool watchCoolDown = false;
};

class RaceRules {
 public:
  static bool IsUnlock(std::string_view key);
  // Adds the key once `level` reaches the row's stlv; nothing without a row.
  static void CheckUnlock(std::string_view key, const ActivityJson* row, int level);
  // True on the first call of a calendar day later than `stored`, which then holds today.
  static bool IsNewDay(std::string& stored);
  static std::string Today();
  static std::string Now();
  // Idle (neither started nor ended) and not yet popped up today.
  static bool ShouldAutoPop(bool isStart, bool isEnd, bool isAutoPop, const std::string& iconToday);
  static engine::LocalTime ReadTime(const std::string& text);

  // Each rival in order takes a weight out of the row's data1 pool (0 once it is empty) and gains the whole part
  // of weight x stars.
  static void ShareGain(NpcList& rivals, const ActivityJson& row, int stars, engine::Random& rng);
  // Each rival in order takes a speed out of the row's data2 pool and makes its 150-second step; true when one
  // changed.
  static bool GrowWithTime(NpcList& rivals, const ActivityJson& row, engine::Random& rng);
  // The rivals and a new entry for the player, ranked.
  static NpcList RankWithUser(const NpcList& rivals, int userStars);
  static int UserPlace(const NpcList& ranked);

  // Grants under the coin and item sources (the resource record saves); nothing for an empty list.
  static void Grant(const std::vector<Tol>& rewards, std::string_view source);
  static std::vector<Tol> PackRewards(const TolPackJson* pack);
  static void SendBehavior(std::string_view bhType, std::string_view behavior, int rank = 0);
};

}  // namespace larder
