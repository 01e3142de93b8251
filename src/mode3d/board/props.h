// The other things on the heap: keys, counted into the HUD's key target, and the props that burst when
// tapped, the funnel (time) and the rocket (three elements of a kind that is not a target). Also the start
// props, the same funnel and rocket played once as a round opens, outside the heap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/sequence.h"
#include "engine/routine.h"
#include "mode3d/board/click_obj.h"

namespace mode3d {

class EleObj;
class GlowParticle;

class KeyObj final : public ClickObj {
 public:
  engine::Ref<GlowParticle> glowParticle;
  std::string keyid;
  glm::vec3 normalrotate{410, -360, 0};

  void SetUpData(std::string paramid);
  void DOClick() override;
  const std::string& Id() const override { return keyid; }
  // Above the object, at its depth.
  static glm::vec3 GetMiddleVector3(glm::vec3 from) { return {from.x, 5, from.z}; }

 protected:
  void OnStart() override;

 private:
  // Up to the props' point, spinning, then into the HUD's key target, where it is counted.
  void CollectKey();
  engine::Sequence flyquence_;
};

class PropObj : public ClickObj {
 public:
  engine::Ref<GlowParticle> glowParticle;
  std::string propid;
  glm::vec3 normalrotate{410, -360, 0};

  void SetUpData(std::string paramid);
  void DOClick() override;
  const std::string& Id() const override { return propid; }
  static glm::vec3 GetMiddleVector3(glm::vec3 from) { return {from.x, 5, from.z}; }

 protected:
  void OnStart() override;
  // What the prop does once it has flown up, turned and shaken.
  virtual void Burst() = 0;

 private:
  void CollectProp();
  engine::Sequence flyquence_;
};

class FunnelObj final : public PropObj {
 public:
  static constexpr int kAddSeconds = 10;

 protected:
  void Burst() override;
};

class RocketObj final : public PropObj {
 public:
  RocketObj() { normalrotate = {410, 360, 0}; }

 protected:
  void Burst() override;
};

// Rockets claim their three at once and fly to them; each removes what it reaches.
void LaunchRockets(EleLogic& board, engine::Node& from, const std::vector<EleObj*>& claimed);

// The start props: the funnel and the rocket played once as a round opens, over the heap at the board's start
// point and outside it. Each shows while it plays.
class GameStartFunnelObj final : public engine::Component {
 public:
  engine::Ref<EleLogic> board;
  glm::vec3 normalrotate{410, -360, 0};

  // Spins, swells and shakes, sends its time to the clock and bursts; then `finishAction`.
  void PlayPropAction(std::function<void()> finishAction = {});
  void Test() { PlayPropAction(); }

 private:
  engine::Routine Play(std::function<void()> finishAction);
};

class GameStartRocketObj final : public engine::Component {
 public:
  engine::Ref<EleLogic> board;
  glm::vec3 normalrotate{410, 360, 0};

  // Spins, swells, shakes and bursts, then sends three volleys of rockets; then `finishAction`.
  void PlayPropAction(std::function<void()> finishAction = {});
  void Test() { PlayPropAction(); }

 private:
  engine::Routine Play(std::function<void()> finishAction);
};

}  // namespace mode3d
