// The small start-up logics of the home scene: the first-level redirect with the home music (GuideLogic), the
// seed of the decoration record (RoleThemeInitLogic), the reset of the level's revive flag (MainBaseLogic), and
// the repeating timers that make lives recover and timed items expire (GlobalTimeLogic, kept across scenes, and
// OnLineLogic, the online-time counter).
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "mainscene/home/main_scene_tasks.h"

namespace larder {

class GuideLogic : public MainSceneBaseLogic {
 public:
  bool isRunning = true;

  // A pop-up that leads from home into the level a second after it starts.
  class GuideTask : public MainSceneTask {
   public:
    explicit GuideTask(GuideLogic& logic) : logic_(&logic) {}
    void OnStart() override;
    std::string TypeName() const override { return "GuideLogic::GuideTask"; }

   private:
    engine::Ref<GuideLogic> logic_;
  };

  void SetRunning() { isRunning = true; }
  void DoReset() { isRunning = true; }
  void OnLogicStart() override;
};

class RoleThemeInitLogic : public MainSceneBaseLogic, public Singleton<RoleThemeInitLogic> {
 public:
  void OnLogicInit() override;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

class MainBaseLogic : public engine::Component {
 protected:
  void OnStart() override;
};

// A bench for trying a home logic by hand; it does nothing itself.
class MainSceneLogicTest : public engine::Component {};

// Ticks the life recovery and the expiry of timed items every half second, first on its first frame.
class GlobalTimeLogic : public engine::Component, public Singleton<GlobalTimeLogic> {
 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::DestroyNewcomer); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

// Counts online time once a second; the online-prize clock stands still while a home tutorial runs.
class OnLineLogic : public engine::Component, public Singleton<OnLineLogic> {
 public:
  std::function<bool()> tutorialRunning;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::FirstWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
