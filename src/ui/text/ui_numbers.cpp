/*
 * Writes integers to a label, optionally shortened with a unit letter, and animates the change
 * from one number to another. UINumbersEffects computes an intermediate value each frame and shows
 * it through UINumbers::SetNum, so a running count is formatted like a final one. The start and
 * end clips are played around the count, and the change callback comes last in each step.
 */
#include "ui/text/ui_numbers.h"

#include <cmath>

#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/invariant_number.h"
#include "ui/states/animator_clip.h"
#include "ui/text/ui_text_base.h"

namespace larder {

std::string UINumbers::UpdateBMK(int value, const std::string& pattern) {
  std::string unit;
  int size = 1;
  if (value >= minBMK) {
    if (value >= B) {
      unit = "B", size = B;
    } else if (value >= M) {
      unit = "M", size = M;
    } else if (value >= K) {
      unit = "K", size = K;
    }
  }
  if (pattern.empty()) {
    // Without a pattern the integer division drops the remainder rather than rounding.
    baseString = std::to_string(value / size);
  } else {
    const double quotient = static_cast<double>(value) / size;
    // A whole quotient skips the pattern, so it gets no decimals.
    if (quotient == std::trunc(quotient)) {
      baseString = InvariantNumber::Format(quotient, "0");
    } else {
      std::string used = pattern;
      // nearbyint rounds half to even in the default rounding mode.
      if (pattern == "#0.00" && static_cast<long long>(std::nearbyint(quotient * 100)) % 10 == 0) used = "#0.0";
      baseString = CommonExtensions::ClearFloatString(InvariantNumber::Format(quotient, used));
    }
  }
  unitString = unit;
  return baseString + unitString;
}

UINumbers& NumbersInPlaceOf(UITexts& texts) {
  auto& numbers = texts.Host().Add<UINumbers>();
  numbers.textmesh = texts.textmesh;
  numbers.prefix = texts.prefix;
  numbers.suffix = texts.suffix;
  numbers.text = texts.text;
  // Destroyed last, since the fields above are copied from it; callers should go on with the
  // returned widget.
  texts.GetWorld().Destroy(texts);
  return numbers;
}

void UINumbers::SetNum(int value) {
  if (useBMK) {
    SetText(UpdateBMK(value, format));
  } else if (format.empty()) {
    SetText(std::to_string(value));
  } else {
    SetText(InvariantNumber::Format(value, format));
  }
}

engine::Curve UINumbersEffects::DefaultCurve() {
  engine::Curve c;
  // The keys span time 0 to 1, the same range `timing` runs through in OnUpdate.
  c.Add({.time = 0, .value = 0, .shape = engine::KeyShape::Hermite});
  c.Add({.time = 1, .value = 1, .shape = engine::KeyShape::Hermite});
  return c;
}

void UINumbersEffects::PlayStart() {
  if (AnimatorState* state = animatorState.Get(); state && !startClipName.empty()) state->Play(startClipName, {});
}

void UINumbersEffects::PlayEnd() {
  AnimatorState* state = animatorState.Get();
  if (!state) return;
  if (endClipName.empty()) {
    state->Rebind();
  } else {
    state->Play(endClipName, {});
  }
}

void UINumbersEffects::SetNumbers(int newValue, bool immediately) {
  UINumbers* widget = numbers.Get();
  if (immediately) {
    isRunning = false;
    if (widget) widget->SetNum(newValue);
    PlayEnd();
    if (OnNumberChangeAction) OnNumberChangeAction(newValue);
    return;
  }
  // The count starts from the text now on the widget, so a call during a run continues from the
  // number shown. Text that does not parse as an integer starts at 0.
  startValue = widget ? InvariantNumber::ParseInt(widget->text).value_or(0) : 0;
  endValue = newValue;
  curretValue = startValue;
  timing = 0;
  isRunning = true;
  PlayStart();
  if (OnNumberChangeAction) OnNumberChangeAction(startValue);
}

void UINumbersEffects::OnUpdate() {
  if (!isRunning) return;
  // A run lasts 1 / speed seconds, so speed 2 takes half a second.
  timing += GetWorld().Time().DeltaTime() * speed;
  const float shaped = std::clamp(curve.Evaluate(timing), 0.0f, 1.0f);
  // The clamp above keeps the value between both ends, and the cast truncates towards the start:
  // from 10 to 20 at 0.37 gives 13, from 20 to 10 gives 17.
  curretValue = static_cast<int>(shaped * static_cast<float>(endValue - startValue)) + startValue;
  UINumbers* widget = numbers.Get();
  if (widget) widget->SetNum(curretValue);
  if (timing >= 1) {
    // The end value is set outright, so the count finishes exact whatever the curve returns at its
    // end.
    startValue = curretValue = endValue;
    timing = 0;
    if (widget) widget->SetNum(endValue);
    PlayEnd();
    isRunning = false;
  }
  // Called after all state is settled, so on the last step a listener can start the next count
  // from here.
  if (OnNumberChangeAction) OnNumberChangeAction(curretValue);
}

}  // namespace larder
