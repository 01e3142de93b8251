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

class KeyObj final : public ClickObj {
 public:
  std::string keyId;
  glm::vec3 normalRotate{410, -360, 0};

  void SetUp(std::string id);
  void DoClick() override;
  const std::string& Id() const override { return keyId; }

 private:
  engine::Sequence flight_;
};

class PropObj : public ClickObj {
 public:
  std::string propId;
  glm::vec3 normalRotate{410, -360, 0};

  void SetUp(std::string id);
  void DoClick() override;
  const std::string& Id() const override { return propId; }

 protected:
  // What the prop does once it has flown up, turned and shaken.
  virtual void Burst() = 0;

 private:
  engine::Sequence flight_;
};

class FunnelObj final : public PropObj {
 public:
  static constexpr int kAddSeconds = 10;

 protected:
  void Burst() override;
};

class RocketObj final : public PropObj {
 public:
  RocketObj() { normalRotate = {410, 360, 0}; }

 protected:
  void Burst() override;
};

// Rockets claim their three at once and fly to them; each removes what it reaches.
void LaunchRockets(EleLogic& board, engine::Node& from, const std::vector<EleObj*>& claimed);

// The start props, played once at the opening of a round over the heap.
class StartPropPlayer final : public engine::Component {
 public:
  engine::Ref<EleLogic> board;
  glm::vec3 point{0, 4, -2};

  void PlayFunnel(std::function<void()> done = {});
  void PlayRocket(std::function<void()> done = {});

 private:
  engine::Routine Funnel(std::function<void()> done);
  engine::Routine Rocket(std::function<void()> done);
};

}  // namespace mode3d
