// Makes rewards visibly travel: spawns copies of a small icon (a star, a coin, a key, a booster) scattered
// around a start point, flies them one after the other to a target and gives the target a short punch as they
// land. One per scene, on the UI canvas; the last one made serves. Callers keep the parent, the target and the
// punched node alive until the flight ends.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "framework/core/singleton.h"

namespace larder {

class UIPrizeMgr : public engine::Component, public Singleton<UIPrizeMgr> {
 public:
  enum class FlyPrizeType { Gold, Power, PowerUnlimited, Blow, Frozen, Pop, Star, DoubleStar, Time, Key };

  glm::vec2 leftbottom{-120, -120};
  glm::vec2 righttop{120, 120};
  float duration = 0.55f;
  engine::Template goldTemplate;
  engine::Template unlimitpowerTemplate;
  engine::Template blowTemplate;
  engine::Template frozenTemplate;
  engine::Template popTemplate;
  engine::Template starTemplate;
  engine::Template doubledstarTemplate;
  engine::Template timeTemplate;
  engine::Template keyTemplate;
  glm::vec3 defaultPos{0, 0, 0};
  std::vector<engine::Ref<engine::Node>> reactDic;

  static UIPrizeMgr* GetEdiorIns(engine::World& world);
  const engine::Template& TemplateOf(FlyPrizeType type) const;

  // Fire and forget.
  void PlayFlyPrize(int num, FlyPrizeType prizetype, engine::Node* parent, engine::Node* from, engine::Node* to,
                    engine::Node* react);
  // Awaitable: ends when every icon has landed and its punch is over. Without `from`, from the screen centre.
  engine::Routine PlayNodeFlyEffect(int num, int scope, engine::Template iconTemplate, engine::Node* parent,
                                    engine::Node* from, engine::Node* to, engine::Node* react);
  engine::Routine PlayNodeFlyEffect(int num, int scope, engine::Template iconTemplate, engine::Node* parent,
                                    glm::vec3 from, engine::Node* to, engine::Node* react);

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override { defaultPos = {0, 0, 0}; }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
