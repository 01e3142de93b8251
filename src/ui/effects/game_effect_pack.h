// Plain effects stepped once a frame by an effect runner until they report finished: a straight move between
// two world positions, a normalised clock for subclasses to draw with, and a group that finishes when all its
// packs have. The runner owns its packs; GameEffectRunner is the simple runner screens put on a node.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

class GameEffectPack {
 public:
  virtual ~GameEffectPack() = default;
  bool isFinish = false;
  std::function<void()> OnFinishAction;
  std::function<void()> OnDestoryAction;

  // One frame step of `dt` seconds.
  virtual void OnUpdate(float /*dt*/) {}
  virtual bool IsFinish() const { return isFinish; }
  void CallFinish();
  void CallDestory() {
    if (OnDestoryAction) OnDestoryAction();
  }
};

class UIMoveEffect : public GameEffectPack {
 public:
  engine::Ref<engine::Node> moveElement;
  glm::vec3 moveStartPos{0};
  glm::vec3 moveEndPos{0};
  bool autoDestory = false;
  float timing = 0;
  float speed = 1;
  void OnUpdate(float dt) override;
};

class UITimeEffectPack : public GameEffectPack {
 public:
  float timing = 0;
  float speed = 0;
  void OnUpdate(float dt) override;
  // The clock, unclamped: the last call may pass a value above 1.
  virtual void OnTiming(float /*value*/) {}
};

class GameEffectGroupPack : public GameEffectPack {
 public:
  std::vector<std::shared_ptr<GameEffectPack>> packs;
  bool finishLock = false;
  void AddGameEffectPack(std::shared_ptr<GameEffectPack> effectPack) { packs.push_back(std::move(effectPack)); }
  void OnUpdate(float dt) override;
  bool IsFinish() const override;
};

class GameEffectRunner : public engine::Component {
 public:
  std::vector<std::shared_ptr<GameEffectPack>> packs;
  void Add(std::shared_ptr<GameEffectPack> pack) { packs.push_back(std::move(pack)); }

 protected:
  // A finished (or missing) pack leaves without a further step, its destroy action called.
  void OnUpdate() override;
};

}  // namespace larder
