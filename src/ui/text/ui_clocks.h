// The three clocks of the UI. UITimeCounter runs a seconds counter down in game time (the level timer);
// UITimeString shows the time left until a date; UIDateTimeWidget shows a date, or counts down to it and tells
// once when it has passed. A time left is never shown below zero. Each belongs to its label's node.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/label.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "framework/core/game_object_event.h"

namespace larder {

class UITexts;

// Time-span texts: a custom pattern ("mm\:ss", "hh\:mm\:ss", "d\.hh") or, when empty, [-][d.]hh:mm:ss[.fffffff].
std::string FormatTimeSpan(double seconds, std::string_view pattern);
// The short countdown forms: "1D 5H", "5H", "5H 3M", "04:07 " (UITimeString) and "1D 05H", "05H", "05H 03M"
// (UIDateTimeWidget, with two-digit hours and minutes). Negative spans show as zero.
std::string DhmText(double seconds, bool twoDigitHours);

class UITimeCounter : public engine::Component {
 public:
  static constexpr const char* MMSS = "mm\\:ss";
  engine::Ref<engine::Label> textMesh;
  float updateTime = 1;
  std::string formate = MMSS;
  float seconds = 0;
  bool isRunning = false;
  float timming = 0;

  void SetSeconds(float sec, float update);
  void StartRunning() { isRunning = true; }
  void UpdateText();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

class UITimeString : public engine::Component {
 public:
  static constexpr const char* DFDHM = "DHM";
  engine::Ref<engine::Label> textMesh;
  float updateTime = 1;
  std::string formate = DFDHM;
  engine::LocalTime targetDate;
  bool isRunning = false;
  float timming = 0;

  void SetTargetDate(engine::LocalTime dateTime, float update);
  void UpdateText();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

class UIDateTimeWidget : public engine::Component {
 public:
  engine::Ref<UITexts> dateTimeText;
  engine::LocalTime dateTime;
  bool isCountDown = false;
  bool isSetTime = false;
  float timming = 0;

  void SetDateTime(engine::LocalTime value);
  void SetDateTimeCountDown(engine::LocalTime value);
  GameObjectEvent<>& GetOnPassTimeEvent();
  void UpdateText();

 protected:
  void OnUpdate() override;

 private:
  std::unique_ptr<GameObjectEvent<>> OnPassTimeEvent;
};

}  // namespace larder
