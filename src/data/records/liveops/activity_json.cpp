/*
 * Turns the text columns of an activity row into periods, durations and key/value data, and
 * formats countdowns. The schedule type itp decides how the start text is read: 2 is a list of
 * weekday entries, 5 a daily time, while 0 and 3 need no start. The query methods build their
 * periods from the current time on each call, but the data columns are parsed once and cached.
 * Parsers answer malformed text with none, which most queries turn into an empty result, 0 or now,
 * so Check is what reports a badly written row.
 */
#include "data/records/liveops/activity_json.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/rows/tol_pack_json.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_env.h"
#include "engine/random.h"
#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so the
// result is never empty. The views point into the caller's text.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

int Digits(std::string_view text) { return CommonExtensions::GetIntNumber(text); }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

struct WeekEntry {
  int day = 0;
  int secondsOfDay = 0;
};

std::optional<WeekEntry> ParseWeekEntry(std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  auto time = ActivityJson::ParseTimeOfDay(text.substr(blank + 1));
  if (!time) return std::nullopt;
  const int n = Digits(text.substr(0, blank));
  // Day 7 becomes 0, so both spellings name the same day and the result can be compared with
  // Weekday().
  return WeekEntry{n < 7 ? n : n - 7, *time};
}

std::vector<std::string_view> WeekEntries(std::string_view iStart) {
  return iStart.find(',') == std::string_view::npos ? std::vector<std::string_view>{iStart} : Split(iStart, ',');
}

std::string TwoDigits(int64_t n) { return fmt::format("{:02}", n); }

struct SpanParts {
  int64_t days, hours, minutes, seconds;
};

// Negative time counts as 0 and fractions are dropped. 93784 seconds become 1 day, 2 hours, 3
// minutes and 4 seconds.
SpanParts PartsOf(double seconds) {
  const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
  return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

}  // namespace

std::shared_ptr<ActivityJson> ActivityJson::Find(std::string_view id) {
  auto* rows = MainRows<ActivityJson>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row->id == id) return row;
  }
  return nullptr;
}

// Needs exactly three parts but sets no upper limit on the hours, so "48:30:00" is 174600 seconds.
// ParseTimeOfDay is the strict form for clock times.
std::optional<int64_t> ActivityJson::ParseDuration(std::string_view text) {
  const auto parts = Split(text, ':');
  if (parts.size() != 3) return std::nullopt;
  return int64_t{Digits(parts[0])} * 3600 + int64_t{Digits(parts[1])} * 60 + Digits(parts[2]);
}

// Empty text is a valid empty list, while one item without a colon rejects the whole text. Parts
// after the second are ignored: "a:1:x" gives a with 1.
std::optional<std::vector<KeyVal>> ActivityJson::ParseKeyValues(std::string_view text) {
  std::vector<KeyVal> items;
  if (text.empty()) return items;
  for (auto item : Split(text, ',')) {
    const auto parts = Split(item, ':');
    if (parts.size() < 2) return std::nullopt;
    items.push_back({std::string(parts[0]), std::string(parts[1])});
  }
  return items;
}

// Both digits of each field are required: "09:30:00" gives 34200 and "9:30:00" gives none.
std::optional<int> ActivityJson::ParseTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  const auto h = text.substr(0, 2), m = text.substr(3, 2), s = text.substr(6, 2);
  if (!AllDigits(h) || !AllDigits(m) || !AllDigits(s)) return std::nullopt;
  const int hh = Digits(h), mm = Digits(m), ss = Digits(s);
  if (hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  return hh * 3600 + mm * 60 + ss;
}

// Splits at the first dash, so "10-20" gives 10 and 20, but a negative number such as "-5" has an
// empty left side and gives none.
std::optional<std::pair<int, int>> ActivityJson::ParseRange(std::string_view text) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto lo = text.substr(0, dash), hi = text.substr(dash + 1);
  if (!AllDigits(lo) || !AllDigits(hi)) return std::nullopt;
  return std::pair{Digits(lo), Digits(hi)};
}

bool ActivityJson::IsJsonArray(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '[';
}

// Keeps the order of the entries in iStart and skips those that do not parse. Callers that stop at
// the first match depend on that order.
std::vector<ActivityJson::TimePeriod> ActivityJson::ParserWeekTimes() const {
  std::vector<TimePeriod> periods;
  for (auto entry : WeekEntries(iStart)) {
    if (auto period = ParserWeekTime(entry)) periods.push_back(*period);
  }
  return periods;
}

std::optional<ActivityJson::TimePeriod> ActivityJson::ParserWeekTime(std::string_view timeStr) const {
  auto parsed = ParseWeekEntry(timeStr);
  if (!parsed) return std::nullopt;
  const engine::LocalTime now = RecordEnv::Now();
  // Moves from today to the entry's day by the difference of day numbers: if today is 5, an entry
  // for day 3 starts two days ago and one for day 6 starts tomorrow.
  const engine::LocalTime start = now.Date().AddDays(parsed->day - now.Weekday()).AddSeconds(parsed->secondsOfDay);
  return TimePeriod{start, start.AddSeconds(static_cast<double>(ParserEndTimeSpan()))};
}

// Gives today's window whether or not the given moment lies in it; callers that need an open
// window test Contains themselves.
std::optional<ActivityJson::TimePeriod> ActivityJson::TodayWindow(engine::LocalTime now) const {
  auto time = ParseTimeOfDay(iStart);
  if (!time) return std::nullopt;
  const engine::LocalTime start = now.Date().AddSeconds(*time);
  return TimePeriod{start, start.AddSeconds(static_cast<double>(ParserEndTimeSpan()))};
}

bool ActivityJson::IsOpen() const {
  // A negative join closes the activity whatever its schedule says.
  if (join < 0) return false;
  const engine::LocalTime now = RecordEnv::Now();
  switch (itp) {
    case 0:
    case 3:
      return true;
    case 2:
      for (const auto& p : ParserWeekTimes()) {
        if (p.Contains(now)) return true;
      }
      return false;
    case 5: {
      auto window = TodayWindow(now);
      return window && window->Contains(now);
    }
    default:
      return false;
  }
}

// Differs from IsOpen in two ways: join is not looked at, and types 0 and 3, which count as open
// at any time, show no icon by this rule.
bool ActivityJson::ShouldShowIcon() const {
  const engine::LocalTime now = RecordEnv::Now();
  if (itp == 2) {
    for (const auto& p : ParserWeekTimes()) {
      if (p.Contains(now)) return true;
    }
    return false;
  }
  if (itp == 5) {
    auto window = TodayWindow(now);
    return window && window->Contains(now);
  }
  return false;
}

std::optional<ActivityJson::TimePeriod> ActivityJson::GetOpenTimePeriod() const {
  const engine::LocalTime now = RecordEnv::Now();
  switch (itp) {
    case 0:
    case 3:
      // These types have no authored start, so the period begins at the moment of the call and
      // GetOpenStartTime gives about 0 for them.
      return TimePeriod{now, now.AddDays(kLongPeriodDays)};
    case 2:
      for (const auto& p : ParserWeekTimes()) {
        if (p.Contains(now)) return p;
      }
      return std::nullopt;
    case 5:
      // Unlike the weekly case, this is not limited to a window that contains now, so a result
      // does not by itself mean the activity is open.
      return TodayWindow(now);
    default:
      return std::nullopt;
  }
}

int64_t ActivityJson::GetOpenStartTime() const {
  auto period = GetOpenTimePeriod();
  if (!period) return 0;
  return static_cast<int64_t>(RecordEnv::Now().seconds - period->start.seconds);
}

// Now stands for "no end known", which leaves a caller with no time remaining.
engine::LocalTime ActivityJson::GetEndDateTime() const {
  const engine::LocalTime now = RecordEnv::Now();
  switch (itp) {
    case 2:
      for (const auto& p : ParserWeekTimes()) {
        if (p.Contains(now)) return p.end;
      }
      return now;
    case 3:
      // The end is counted from the call and moves along with it, so a caller that needs a fixed
      // end has to store the first answer.
      return now.AddSeconds(static_cast<double>(ParserEndTimeSpan()));
    case 5: {
      auto window = TodayWindow(now);
      return window ? window->end : now;
    }
    default:
      return now;
  }
}

// Takes the first entry in iStart's order that still lies ahead. When none of the computed periods
// does, now is returned, which callers must not read as a real start.
engine::LocalTime ActivityJson::GetNextTimePeriodStartDateTime() const {
  const engine::LocalTime now = RecordEnv::Now();
  for (const auto& p : ParserWeekTimes()) {
    if (p.start > now) return p.start;
  }
  return now;
}

engine::LocalTime ActivityJson::GetTimePeriodEndDateTime() const {
  const engine::LocalTime now = RecordEnv::Now();
  for (const auto& p : ParserWeekTimes()) {
    if (p.Contains(now)) return p.end;
  }
  return now;
}

// The default applies only to an empty cd: with defminute 30 that is 1800 seconds. Text that does
// not parse gives 0 and not the default.
int64_t ActivityJson::ParserCDTimeSpan(int defminute) const {
  if (cd.empty()) return int64_t{defminute} * 60;
  return ParseDuration(cd).value_or(0);
}

engine::LocalTime ActivityJson::GetCDDateTime() const {
  const engine::LocalTime now = RecordEnv::Now();
  if (cd.empty()) return now;
  const int64_t span = ParseDuration(cd).value_or(0);
  return span > 0 ? now.AddSeconds(static_cast<double>(span)) : now;
}

// Parsed on the first call and kept, so a later change of data1 is not seen. The reference, and
// the pointers GetData1 hands out, last no longer than the row. JSON arrays and malformed text
// give an empty list.
const std::vector<KeyVal>& ActivityJson::ParserData1() const {
  if (!data1Cache_)
    data1Cache_ = IsJsonArray(data1) ? std::vector<KeyVal>{} : ParseKeyValues(data1).value_or(std::vector<KeyVal>{});
  return *data1Cache_;
}

const std::vector<KeyVal>& ActivityJson::ParserData2() const {
  if (!data2Cache_)
    data2Cache_ = IsJsonArray(data2) ? std::vector<KeyVal>{} : ParseKeyValues(data2).value_or(std::vector<KeyVal>{});
  return *data2Cache_;
}

const KeyVal* ActivityJson::GetData1(std::string_view key) const {
  for (const auto& kv : ParserData1()) {
    if (kv.key == key) return &kv;
  }
  return nullptr;
}

const KeyVal* ActivityJson::GetData2(std::string_view key) const {
  for (const auto& kv : ParserData2()) {
    if (kv.key == key) return &kv;
  }
  return nullptr;
}

RandomList<float> ActivityJson::GetData1() const {
  RandomList<float> pool;
  // A value that is not a number goes in as 0 and is not skipped, so the pool has one entry for
  // each key.
  for (const auto& kv : ParserData1()) pool.Add(CommonExtensions::ToFloat(kv.value).value_or(0), 1);
  return pool;
}

RandomList<int> ActivityJson::GetData2(engine::Random& rng) const {
  RandomList<int> pool;
  for (const auto& kv : ParserData2()) {
    auto range = ParseRange(kv.value);
    // The number is drawn while the pool is filled, so each call rolls new values from the same
    // ranges. A value that is not a range goes in as 0.
    pool.Add(range ? rng.Range(range->first, range->second) : 0, 1);
  }
  return pool;
}

std::vector<TolPackJson*> ActivityJson::GetTolPackJsons() const {
  std::vector<TolPackJson*> packs;
  packs.reserve(tol.size());
  // Results are not filtered, so pack i belongs to tol[i]; the lookup can give null for an id
  // without a row.
  for (const auto& t : tol) packs.push_back(TolPackJson::GetTolPackJson(t.id));
  return packs;
}

// A colon or a blank anywhere rules the text out, which keeps key:value lists such as "a:1,b:2"
// from passing as ids.
bool ActivityJson::IsIdList(std::string_view text) {
  if (text.empty() || text.find_first_of(": ") != std::string_view::npos) return false;
  for (auto entry : CommonExtensions::Split(text, ",")) {
    if (entry.empty()) return false;
  }
  return true;
}

// The semicolon tells a step list from a plain key:value list. "1:5;2:3,1:8;2:4" passes as two
// steps of two pairs; a pair with no key or with a second colon fails.
bool ActivityJson::IsStepList(std::string_view text) {
  if (text.find(';') == std::string_view::npos) return false;
  for (auto step : CommonExtensions::Split(text, ",")) {
    for (auto pair : CommonExtensions::Split(step, ";")) {
      const size_t colon = pair.find(':');
      if (colon == 0 || colon == std::string_view::npos || pair.find(':', colon + 1) != std::string_view::npos) {
        return false;
      }
    }
  }
  return true;
}

// Returns the first problem found, or an empty string. The duration texts are tested before the
// open period is measured, so a malformed iEnd is reported as such and not as a missing one.
std::string ActivityJson::Check() const {
  if (id.empty()) return "a row has no id";
  for (const auto* text : {&aEnd, &iEnd, &cd}) {
    if (!text->empty() && !ParseDuration(*text)) {
      return fmt::format("row {}: \"{}\" is not a duration hours:minutes:seconds", id, *text);
    }
  }
  if (itp != 0 && itp != 2 && itp != 3 && itp != 5) return fmt::format("row {}: unknown schedule type {}", id, itp);
  if (itp == 2) {
    for (auto entry : WeekEntries(iStart)) {
      if (!ParseWeekEntry(entry)) return fmt::format("row {}: \"{}\" is not a day and {}", id, entry, DFHHMMSS);
    }
  }
  if (itp == 5 && !ParseTimeOfDay(iStart)) return fmt::format("row {}: \"{}\" is not {}", id, iStart, DFHHMMSS);
  if ((itp == 2 || itp == 5) && ParserEndTimeSpan() <= 0) return fmt::format("row {}: an open period needs iEnd", id);
  for (const auto* text : {&data1, &data2}) {
    // The offers' ladders list pack ids and "k:v;k:v" steps; the offers' checks read those.
    if (IsJsonArray(*text) || IsIdList(*text) || IsStepList(*text)) continue;
    if (!ParseKeyValues(*text)) return fmt::format("row {}: \"{}\" is not a list of key:value", id, *text);
  }
  // JSON arrays and step lists are swapped for an empty text, which parses to no items. An id list
  // does not parse as pairs and also ends up with nothing to test.
  const bool plain = !IsJsonArray(data2) && !IsStepList(data2);
  for (const auto& kv : ParseKeyValues(plain ? data2 : "").value_or(std::vector<KeyVal>{})) {
    // Only a value with a dash is held to the range form, so "5" passes and "-5" is reported.
    if (kv.value.find('-') != std::string::npos && !ParseRange(kv.value)) {
      return fmt::format("row {}: \"{}\" is not a range min-max", id, kv.value);
    }
  }
  for (const auto& t : tol) {
    if (t.id.empty()) return fmt::format("row {}: a reward has no id", id);
  }
  return "";
}

// Shows the two largest units and leaves out a second one that is 0: 93784 seconds give "1D 2H"
// and 7200 give "2H". Under an hour it is minutes and seconds with a trailing blank, so 65 gives
// "01:05 ".
std::string ActivityCountdown::IconText(double seconds) {
  const SpanParts p = PartsOf(seconds);
  if (p.days > 0) return p.hours > 0 ? fmt::format("{}D {}H", p.days, p.hours) : fmt::format("{}D", p.days);
  if (p.hours > 0) return p.minutes > 0 ? fmt::format("{}H {}M", p.hours, p.minutes) : fmt::format("{}H", p.hours);
  return TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds) + " ";
}

// Follows the same steps as IconText but pads hours and minutes to two digits, though not days:
// 93784 seconds give "1D 02H" and 7500 give "02H 05M".
std::string ActivityCountdown::DialogText(double seconds) {
  const SpanParts p = PartsOf(seconds);
  if (p.days > 0) return p.hours > 0 ? fmt::format("{}D {}H", p.days, TwoDigits(p.hours)) : fmt::format("{}D", p.days);
  if (p.hours > 0) {
    return p.minutes > 0 ? TwoDigits(p.hours) + "H " + TwoDigits(p.minutes) + "M" : TwoDigits(p.hours) + "H";
  }
  return TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds) + " ";
}

}  // namespace larder
