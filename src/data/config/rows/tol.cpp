/*
 * Formats, names and validates a single reward entry from its own three fields, without touching
 * any manager.
 */
#include "data/config/rows/tol.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace data {

std::string Tol::GetTimeStr(float mul) const {
  const auto total = static_cast<int64_t>(std::trunc(static_cast<double>(time) * mul));
  // At most the two largest neighbouring units are shown and the rest is cut off: 93784 seconds
  // are 1d 2h 3m 4s and read "1d2h", and 3605 seconds read "1h".
  const int64_t d = total / 86400, h = total % 86400 / 3600, m = total % 3600 / 60, s = total % 60;
  if (d >= 1) return h == 0 ? fmt::format("{}d", d) : fmt::format("{}d{}h", d, h);
  if (h >= 1) return m == 0 ? fmt::format("{}h", h) : fmt::format("{}h{}m", h, m);
  if (m >= 1) return s == 0 ? fmt::format("{}m", m) : fmt::format("{}m{}s", m, s);
  return fmt::format("{:02}:{:02}", 0, s);
}

std::string Tol::GetPrizeKey() const {
  struct Name {
    const char* id;
    const char* key;
    bool timedForm;
  };
  static constexpr Name kNames[] = {
      {"conf_04", "体力上限", false}, {"tol_01", "金币", false},         {"tol_02", "体力", true},
      {"tol_03", "普通消除", false},  {"tol_04", "时间道具", true},      {"tol_05", "双倍星星", true},
      {"tol_06", "高级消除", true},   {"tol_07", "弹出道具", false},     {"tol_08", "冰冻道具", false},
      {"tol_09", "吹风道具", false},  {"tol_10", "普通时间道具", false},
  };
  for (const auto& name : kNames) {
    // The prefix needs both a timed entry and a row that allows it: tol_02 with time 600 reads
    // "无限体力", while tol_01 stays "金币" whatever its time.
    if (id == name.id) return (name.timedForm && IsTime() ? std::string("无限") : std::string()) + name.key;
  }
  return "";
}

std::string Tol::Check() const {
  if (id.empty()) return "a reward without id";
  if (sm < 0 || time < 0) return "reward " + id + " has a negative amount";
  // One of the two amounts is enough, so a purely timed reward may leave sm at 0.
  if (sm == 0 && time == 0) return "reward " + id + " grants nothing";
  return "";
}

}  // namespace data
