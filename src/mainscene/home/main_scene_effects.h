// The home scene's reward flights: stars and collected goods earned in a level fly from the middle of the screen
// to their widgets when the player comes home (the star-wheel and collect-wheel features start them from their
// pop-up tasks), and a reward slot flies to the collect widget when a wheel is full. It also steps a list of
// effect packs every frame. One per home scene; the flying objects are made per flight and go when they land.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "data/config/rows/tol.h"
#include "engine/component.h"
#include "framework/core/singleton.h"

namespace larder {

class GameEffectPack;
class UIMoveEffect;

class UIMainSceneEffectManager : public engine::Component, public Singleton<UIMainSceneEffectManager> {
 public:
  engine::Ref<engine::Node> effectFolder, starStartEffectPos, starEndEffectPos, collectEndEffectPos;
  engine::Ref<engine::Node> collectItemStart, collectItemEnd;
  // The star widget's bounce when a star lands.
  std::function<void()> starJumpEffect;
  // The goods kind of today's collect wheel, for the collect icon's picture ("" for none).
  std::function<std::string()> collectSprite;
  std::vector<std::shared_ptr<GameEffectPack>> effectPacks;
  float flightSeconds = 0.7f;
  int starJumps = 0;

  int ExecutionOrder() const override { return -1; }

  // `startCount` stars leave 0.1 s apart; the first to land runs the action.
  void PlayStarEffect(int startCount, const std::function<void()>& OnFirstFinishAction);
  void PlayStarEffect(const std::function<void()>& OnFinishAction);
  void PlayCollectEffect(int count, std::function<void()> OnFinishAction);
  void PlayCollectFull(const Tol& tol, std::function<void()> OnFinishAction);
  std::shared_ptr<UIMoveEffect> MoveUIElement(engine::Node& moveElement, glm::vec3 moveStartPos, glm::vec3 moveEndPos,
                                              float speed, std::function<void()> onFinish);

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnUpdate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  engine::Node& Fly(const std::string& sprite, const std::string& label, glm::vec3 from, engine::Node* to,
                    std::function<void()> onLand);
};

}  // namespace larder
