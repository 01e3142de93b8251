// Number widgets: UINumbers shows an integer in a pattern ("#0.00") or in short form with a unit letter (1.5K,
// 2M, 3B); UINumbersEffects counts one up or down to a new value along a curve, with optional start and end
// clips. Both belong to their label's node.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/curve.h"
#include "engine/component.h"
#include "ui/text/ui_text_base.h"

namespace larder {

class AnimatorState;

class UINumbers : public UITextBase {
 public:
  std::string format;
  bool useBMK = false;
  int minBMK = 1000;
  std::string baseString;
  std::string unitString;
  static constexpr int K = 1000;
  static constexpr int M = 1000000;
  static constexpr int B = 1000000000;

  void SetNum(int value);
  // The short form of `value`, which also sets baseString and unitString.
  std::string UpdateBMK(int value, const std::string& pattern);
};

class UITexts;
// A UINumbers in place of the text widget `texts` (the kit's texts are UITexts), on the same label with the same
// prefix and suffix; the text widget goes at the end of the frame.
UINumbers& NumbersInPlaceOf(UITexts& texts);

class UINumbersEffects : public engine::Component {
 public:
  engine::Curve curve = DefaultCurve();
  engine::Ref<UINumbers> numbers;
  float speed = 3;
  engine::Ref<AnimatorState> animatorState;
  std::string startClipName;
  std::string endClipName;
  int startValue = 0;
  int endValue = 0;
  int curretValue = 0;
  float timing = 0;
  bool isRunning = false;
  std::function<void(int)> OnNumberChangeAction;

  void SetNumbers(int newValue, bool immediately);
  static engine::Curve DefaultCurve();

 protected:
  void OnUpdate() override;

 private:
  void PlayStart();
  void PlayEnd();
};

}  // namespace larder
