// The level HUD's displays, each bound to one part of the running level: the level number, the countdown with
// its alarm and the counting-up of added time, the combo bar, the star counter, the activities' collect tasks,
// the level's collect goods and the no-ads tile. UILogicManager hands them the running state once, in list
// order, on its first frame; from then on each follows the state's events or reads it every frame. They only
// display. Components of the HUD's nodes, owned by the level scene.
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/level/game_running_data.h"
#include "shop/no_ad_offer.h"

namespace engine {
class Label;
class Image;
}  // namespace engine

namespace larder {

class GameRunningData;
class GameObjectState;
class UITexts;
class UINumbers;
class UIItemPanel;
class UITimeCounter;

class UILogic : public engine::Component {
 public:
  engine::Ref<GameRunningData> gameRunningData;
  void SetGameRunningData(GameRunningData& running) { gameRunningData = &running; }
  virtual void OnLogicStart() {}
};

class UILogicManager : public engine::Component {
 public:
  int ExecutionOrder() const override { return 1; }
  std::vector<engine::Ref<UILogic>> logics;
  engine::Ref<GameRunningData> gameRunningData;

 protected:
  void OnStart() override;
};

class UIGameLevelLogic : public UILogic {
 public:
  engine::Ref<UITexts> levelName;
  void OnLogicStart() override;
  // The number the HUD shows for the level being played.
  static int ShownLevel(const GameRunningData& running);
  void Refresh();
};

class UIGameTimeLogic : public UILogic {
 public:
  static constexpr float kAlarmSeconds = 5.0f;
  engine::Ref<UITimeCounter> timeCounter;
  // The clock's card: pulses while the alarm runs and swells as time is added.
  engine::Ref<engine::Node> card;
  engine::Ref<engine::Node> alarmGlow;
  float addTimeSeconds = 0.8f;
  bool isAddingTime = false;
  float fromTime = 0, toTime = 0, addTimeSpeed = 1, addTimeTiming = 0;
  int lastGameTiming = -1;
  bool isTimeLimit = false;
  // How often the time-up sound has played, for tests.
  int timeUpSounds = 0;

  void OnLogicStart() override;
  void PlayAddTimeEffect(int addTime);

 protected:
  void OnUpdate() override;

 private:
  void Show(float seconds);
  void CheckAlarm(float seconds);
  float shown_ = 0;
};

// The combo bar: the count over a bar that empties as the combo window runs out.
class UIGameComboBar : public engine::Component {
 public:
  // A kit bar: its fill and label.
  engine::Ref<engine::Node> bar;
  std::string shownText;
  void PlayEffect();
};

class UIGameStarHitLogic : public UILogic {
 public:
  engine::Ref<UIGameComboBar> comboBar;
  void OnLogicStart() override;
  void Refresh();
};

class UIGameStarsLogic : public UILogic {
 public:
  engine::Ref<UINumbers> starCount;
  void OnLogicStart() override;
  void Refresh();
};

class UIGameTaskCollectLogic : public UILogic {
 public:
  static UIGameTaskCollectLogic* Ins() { return ins_.Get(); }
  engine::Ref<UIItemPanel> itemPanel;
  std::vector<Tol> tasks;

  void OnLogicStart() override;
  engine::Node* GetTaskPos(const std::string& taskId) const;
  void UpdateTaskCollects(const std::string& taskId);
  void PlayAnimation(const std::string& taskId);

 protected:
  void OnCreate() override {
    if (!ins_) ins_ = this;
  }

 private:
  static inline engine::Ref<UIGameTaskCollectLogic> ins_;
};

class UIGameCollectItemLogic : public UILogic {
 public:
  engine::Ref<GameObjectState> state;
  engine::Ref<engine::Image> collectImage;
  void OnLogicStart() override;
};

class UINoAdLogic : public UILogic {
 public:
  // The no-ads tile; hidden where it must not show.
  engine::Ref<UINoADItem> noADItem;
  void OnLogicStart() override;
  void Refresh();
  void HideNoAd();
};

}  // namespace larder
