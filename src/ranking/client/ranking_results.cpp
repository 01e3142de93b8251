/*
 * Formats the result objects as text for the log and replaces control bytes in such text.
 */
#include "ranking/client/ranking_results.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace larder::ranking {

std::string QvRankingInfo::toString() const {
  return fmt::format("RankingInfo{{user_id='{}', scores={}, extends_info='{}'}}", user_id, scores, extends_info);
}

std::string QvActivtyRoomInfo::toString() const {
  return fmt::format("ActivtyRoomInfo{{user_id='{}', extends_info='{}'}}", user_id, extends_info);
}

std::string QvRanking::Infos::QvHistoryRankingInfo::toString() const {
  return fmt::format("RankingInfo{{end_time='{}', player_list={}}}", end_time, player_list);
}

std::string LogSafe(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // A plain char may be signed; without this cast the bytes of UTF-8 letters would be negative,
    // fall below 0x20 and become '?'.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  return out;
}

}  // namespace larder::ranking
