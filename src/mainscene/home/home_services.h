// The home scene's small standing services: a list of one-shot timers (TimeLogic), a chance service
// (RandomNumLogic), the sign-in icon that shows while the "SignDialogShow" preference is set (SignIconLogic), a
// daily pop-up clock with nothing yet to do (DialogPopLogic), and two placeholders of the scene's logic object
// (ShopLogic, TaskLogic).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class TimerClip;

// One-shot timers by id: each fires its listener once when its time is up and leaves the list.
class TimeLogic : public engine::Component, public Singleton<TimeLogic> {
 public:
  std::vector<std::shared_ptr<TimerClip>> timerClips;

  void AddTimer(const std::string& id, int secs, std::function<void()> listener);
  std::shared_ptr<TimerClip> GetTimerClip(const std::string& id) const;
  void RemoveTimer(const std::string& id);

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnUpdate() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

// Draws from the game's one generator.
class RandomNumLogic : public engine::Component, public Singleton<RandomNumLogic> {
 public:
  int ExecutionOrder() const override { return -8; }

  float GetRandomFloat01();
  // The draw times 100, rounded to the nearest whole number, halves to the even one: 0 to 100.
  int GetRandomFloat0100();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

// Shows `showNode` exactly while the preference "SignDialogShow" is not 0, checked once a second.
class SignIconLogic : public engine::Component {
 public:
  static constexpr const char* kPref = "SignDialogShow";
  engine::Ref<engine::Node> showNode;

  bool IsOpen() const;
  bool IsShowEnable() const { return IsOpen(); }
  void UpdateUI();
  void InitEvent() {}

 protected:
  void OnStart() override;
};

// The daily pop-up clock: ticks once a second, and has nothing to check yet.
class DialogPopLogic : public engine::Component, public Singleton<DialogPopLogic> {
 public:
  void UpdateTime() {}
  void InitDailyData() {}

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

class ShopLogic : public engine::Component {
 public:
  int ExecutionOrder() const override { return -8; }
};

class TaskLogic : public engine::Component {};

}  // namespace larder
