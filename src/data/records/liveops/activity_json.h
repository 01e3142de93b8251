// ActivityJson is one row of the "activity" table: the schedule of a time-limited activity (when it is open, how
// long a run and a cool-down last, from which level it unlocks) and its parameters and rewards in small text
// formats. The activity records ask it their questions against the local wall clock; nothing is cached but the
// parsed parameter lists. The rows are checked when the table loads, so a malformed text never reaches a race.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"
#include "engine/clock.h"
#include "framework/extensions/key_val.h"
#include "framework/extensions/random_list.h"

namespace engine {
class Random;
}

namespace larder {

class TolPackJson;

class ActivityJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"activity"};
  static constexpr double kLongPeriodDays = 36135;
  // The text form of a time of day in the row's schedule.
  static constexpr std::string_view DFHHMMSS = "HH:mm:ss";

  struct TimePeriod {
    engine::LocalTime start;
    engine::LocalTime end;
    bool Contains(engine::LocalTime t) const { return start <= t && t <= end; }
  };

  std::string data1;
  std::string data2;
  std::string data3;
  int backToMain = 0;
  int stlv = 0;
  int join = 0;
  int atp = 0;
  std::string aStart;
  std::string aEnd;
  int itp = 0;
  std::string iStart;
  std::string iEnd;
  std::string cd;
  int loop = 0;
  std::vector<Tol> tol;

  // The row with that id, shared with the table; null when the table or the row is missing.
  static std::shared_ptr<ActivityJson> Find(std::string_view id);

  // Schedule, evaluated afresh against the current time.
  bool IsOpen() const;
  bool ShouldShowIcon() const;
  std::optional<TimePeriod> GetOpenTimePeriod() const;
  int64_t GetOpenStartTime() const;
  engine::LocalTime GetEndDateTime() const;
  engine::LocalTime GetNextTimePeriodStartDateTime() const;
  // The end of the first weekly period open now; now when none is.
  engine::LocalTime GetTimePeriodEndDateTime() const;
  // The whole hours of one open period.
  int GetEndHours() const { return static_cast<int>(ParserEndTimeSpan() / 3600); }
  std::vector<TimePeriod> ParserWeekTimes() const;
  // The period of one weekly entry ("N HH:mm:ss") in the current week; none for a malformed entry.
  std::optional<TimePeriod> ParserWeekTime(std::string_view timeStr) const;

  // Durations in whole seconds.
  int64_t ParserAEndTimeSpan() const { return ParseDuration(aEnd).value_or(0); }
  int64_t ParserEndTimeSpan() const { return ParseDuration(iEnd).value_or(0); }
  int64_t ParserCDTimeSpan(int defminute) const;
  engine::LocalTime GetCDDateTime() const;

  // Parameters: the key-value lists of data1 and data2 (parsed once), the weight pool of data1 and the range
  // pool of data2 (built, and drawn, at every call).
  // A new list from a key-value text; an empty list when the text is malformed (which the row's check refuses).
  static std::vector<KeyVal> Parser(std::string_view str) {
    return ParseKeyValues(str).value_or(std::vector<KeyVal>{});
  }
  const std::vector<KeyVal>& ParserData1() const;
  const std::vector<KeyVal>& ParserData2() const;
  const KeyVal* GetData1(std::string_view key) const;
  const KeyVal* GetData2(std::string_view key) const;
  RandomList<float> GetData1() const;
  RandomList<int> GetData2(engine::Random& rng) const;
  // One item-pack row per tol entry, null where the entry names no pack.
  std::vector<TolPackJson*> GetTolPackJsons() const;
  bool IsBackToMain() const { return backToMain == 1; }

  // "" when every text of the row is well formed.
  std::string Check() const;

  // The text formats: "h:m:s" (digits only are read, three parts), "k:v,k:v", "N HH:mm:ss", "min-max".
  static std::optional<int64_t> ParseDuration(std::string_view text);
  static std::optional<std::vector<KeyVal>> ParseKeyValues(std::string_view text);
  static std::optional<int> ParseTimeOfDay(std::string_view text);
  static std::optional<std::pair<int, int>> ParseRange(std::string_view text);
  static bool IsJsonArray(std::string_view text);
  // "a,b,c": ids without pairs. "k:v;k:v,k:v": steps of pairs, at least one with two.
  static bool IsIdList(std::string_view text);
  static bool IsStepList(std::string_view text);

 private:
  std::optional<TimePeriod> TodayWindow(engine::LocalTime now) const;
  mutable std::optional<std::vector<KeyVal>> data1Cache_;
  mutable std::optional<std::vector<KeyVal>> data2Cache_;
};

BOOST_DESCRIBE_STRUCT(ActivityJson, (JsonBase),
                      (data1, data2, data3, backToMain, stlv, join, atp, aStart, aEnd, itp, iStart, iEnd, cd, loop,
                       tol))

// The time left before an activity ends, as its entries and dialogs write it; a span below zero reads as zero.
class ActivityCountdown {
 public:
  // "1D 2H", "1D", "3H 5M", "3H", "07:05 ".
  static std::string IconText(double seconds);
  // The same with two-digit hours and minutes: "2D 03H", "01H 05M", "01H", "07:05 ".
  static std::string DialogText(double seconds);
};

}  // namespace larder
