/*
 * Turns spans of seconds into text and refreshes the labels that show them. Both formatters take
 * their fields from Split, so they round alike. UITimeCounter subtracts frame time from its own
 * value, whereas the two date clocks work out the time left from the world clock at each refresh
 * and use frame time only to pace the redraws.
 */
#include "ui/text/ui_clocks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

struct Parts {
  bool negative = false;
  long long days = 0, hours = 0, minutes = 0, secs = 0, ticks = 0;  // ticks: 100 ns within the second
};

Parts Split(double seconds) {
  Parts p;
  // Rounding to whole milliseconds comes before the split, so a carry reaches every field: 59.9996
  // becomes 60000 ms, which is 1 minute and 0 seconds. 93784.5 splits into 1 day, 2 hours, 3
  // minutes, 4 seconds and 5000000 ticks.
  long long ms = std::llround(seconds * 1000.0);
  p.negative = ms < 0;
  ms = std::llabs(ms);
  p.ticks = (ms % 1000) * 10000;
  long long s = ms / 1000;
  p.secs = s % 60;
  p.minutes = (s / 60) % 60;
  p.hours = (s / 3600) % 24;
  p.days = s / 86400;
  return p;
}

std::string Padded(long long v, size_t width) {
  std::string s = std::to_string(v);
  // Pads but never cuts: 7 at width 2 gives "07", 123 stays "123".
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

}  // namespace

std::string FormatTimeSpan(double seconds, std::string_view pattern) {
  const Parts p = Split(seconds);
  if (pattern.empty()) {
    std::string out = p.negative ? "-" : "";
    if (p.days > 0) out += std::to_string(p.days) + ".";
    out += Padded(p.hours, 2) + ":" + Padded(p.minutes, 2) + ":" + Padded(p.secs, 2);
    if (p.ticks > 0) out += "." + Padded(p.ticks, 7);
    return out;
  }
  // With a pattern, only the fields it names appear and the sign is not written: 3725 seconds with
  // "mm\:ss" gives "02:05", without its hour. Callers that may hold a negative span clamp it
  // first.
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // A backslash copies the next character as it is; one at the very end falls through to the
    // default case and is written itself.
    if (c == '\\' && i + 1 < pattern.size()) {
      out += pattern[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'' || c == '"') {
      // Quoted text is copied without its quotes; if the closing quote is missing, the rest of the
      // pattern counts as quoted.
      const size_t end = pattern.find(c, i + 1);
      out += pattern.substr(i + 1, (end == std::string_view::npos ? pattern.size() : end) - i - 1);
      i = end == std::string_view::npos ? pattern.size() : end + 1;
      continue;
    }
    // Repeats of one letter form a single field, and their number sets its width. Days pad to the
    // full run, while hours, minutes and seconds stop at two digits.
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'd':
        out += Padded(p.days, run);
        break;
      case 'h':
        out += Padded(p.hours, std::min<size_t>(run, 2));
        break;
      case 'm':
        out += Padded(p.minutes, std::min<size_t>(run, 2));
        break;
      case 's':
        out += Padded(p.secs, std::min<size_t>(run, 2));
        break;
      case 'f':
      case 'F': {
        // The fraction is cut, not rounded, to the run's length: half a second gives "50" for
        // "ff", and "5" for "FF", which drops trailing zeros.
        std::string digits = Padded(p.ticks, 7).substr(0, std::min<size_t>(run, 7));
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        break;
      }
      default:
        out.append(run, c);
    }
    i += run;
  }
  return out;
}

std::string DhmText(double seconds, bool twoDigitHours) {
  const Parts p = Split(std::max(0.0, seconds));
  auto hours = [&] {
    return twoDigitHours ? CommonExtensions::D2(static_cast<int>(p.hours)) : std::to_string(p.hours);
  };
  // From one day up minutes are dropped, and zero hours too: 90000 seconds gives "1D 1H", while a
  // day and 30 minutes gives "1D".
  if (p.days > 0) return p.hours > 0 ? fmt::format("{}D {}H", p.days, hours()) : fmt::format("{}D", p.days);
  if (p.hours > 0) {
    if (p.minutes <= 0) return hours() + "H";
    const std::string minutes =
        twoDigitHours ? CommonExtensions::D2(static_cast<int>(p.minutes)) : std::to_string(p.minutes);
    return fmt::format("{}H {}M", hours(), minutes);
  }
  return CommonExtensions::D2(static_cast<int>(p.minutes)) + ":" + CommonExtensions::D2(static_cast<int>(p.secs)) + " ";
}

void UITimeCounter::OnCreate() {
  if (!textMesh) textMesh = Host().Get<engine::Label>();
}

void UITimeCounter::SetSeconds(float sec, float update) {
  seconds = sec;
  // Zero or a negative interval keeps the current one. Setting the seconds does not start the
  // counter; StartRunning does.
  if (update > 0) updateTime = update;
  UpdateText();
}

void UITimeCounter::UpdateText() {
  engine::Label* label = textMesh.Get();
  if (!label) return;
  // The counter itself runs on below zero (the level reads it); the player never sees a negative time.
  label->SetText(FormatTimeSpan(std::max(0.0f, seconds), formate));
}

void UITimeCounter::OnUpdate() {
  if (!isRunning) return;
  const float dt = GetWorld().Time().DeltaTime();
  timming += dt;
  // The value falls every frame while the label waits for updateTime, so `seconds` can be ahead of
  // the text.
  seconds -= dt;
  if (timming >= updateTime) {
    timming = 0;
    UpdateText();
  }
}

void UITimeString::OnCreate() {
  if (!textMesh) textMesh = Host().Get<engine::Label>();
}

void UITimeString::SetTargetDate(engine::LocalTime dateTime, float update) {
  targetDate = dateTime;
  if (update > 0) updateTime = update;
  UpdateText();
}

void UITimeString::UpdateText() {
  engine::Label* label = textMesh.Get();
  if (!label) return;
  const double left = std::max(0.0, targetDate.seconds - GetWorld().Clock().Now().seconds);
  std::string upper = formate;
  // The comparison ignores case, so "dhm" also selects the short form; other strings are used as
  // patterns.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  label->SetText(upper == DFDHM ? DhmText(left, false) : FormatTimeSpan(left, formate));
}

void UITimeString::OnUpdate() {
  if (!isRunning) return;
  const float dt = GetWorld().Time().DeltaTime();
  if (timming + dt >= updateTime) {
    timming = 0;
    UpdateText();
  } else {
    timming += dt;
  }
}

GameObjectEvent<>& UIDateTimeWidget::GetOnPassTimeEvent() {
  // Made on first request; UpdateText checks for null, so a widget nobody listens to needs no
  // event.
  if (!OnPassTimeEvent) OnPassTimeEvent = std::make_unique<GameObjectEvent<>>();
  return *OnPassTimeEvent;
}

void UIDateTimeWidget::SetDateTime(engine::LocalTime value) {
  dateTime = value;
  isCountDown = false;
  isSetTime = true;
  UpdateText();
}

void UIDateTimeWidget::SetDateTimeCountDown(engine::LocalTime value) {
  dateTime = value;
  isCountDown = true;
  isSetTime = true;
  timming = 0;
  // A date already past raises the event inside this call, so listeners must be added before it.
  UpdateText();
}

void UIDateTimeWidget::UpdateText() {
  UITexts* target = dateTimeText.Get();
  if (!isCountDown) {
    if (target) target->SetText(dateTime.FormatDate());
    return;
  }
  const double left = dateTime.seconds - GetWorld().Clock().Now().seconds;
  if (target) target->SetText(DhmText(left, true));
  if (left <= 0 && isSetTime) {
    // Cleared before the event, so it is raised once per countdown and a listener may set a new
    // date, whose flag then survives. It also stops OnUpdate from refreshing.
    isSetTime = false;
    if (OnPassTimeEvent) OnPassTimeEvent->Invoke();
  }
}

void UIDateTimeWidget::OnUpdate() {
  if (!isSetTime) return;
  timming += GetWorld().Time().DeltaTime();
  if (timming >= 1) {
    timming = 0;
    UpdateText();
  }
}

}  // namespace larder
