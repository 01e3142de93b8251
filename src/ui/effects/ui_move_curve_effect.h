// Moves its node to a target (a UI rectangle followed every frame, or a fixed world position) along a path bent
// by two curves drawn at random from designer lists, then raises its finish event and may destroy itself. It
// can carry one object for whoever started the flight. Belongs to the moving node.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/curve.h"
#include "engine/component.h"
#include "engine/node.h"
#include "framework/core/game_object_event.h"

namespace larder {

class UIMoveCurveEffect : public engine::Component {
 public:
  enum class MoveStyle { MoveByTime = 0, MoveByStep = 1 };

  // The mover of one flight.
  class MoveAdapter {
   public:
    virtual ~MoveAdapter() = default;
    engine::Ref<engine::Node> moveElement;
    bool isFinish = false;
    float timing = 0;
    float moveSpeed = 1;
    float minDistance = 1;
    const engine::Curve* xCurve = nullptr;
    const engine::Curve* yCurve = nullptr;
    glm::vec3 startPos{0};

    virtual void OnStart(engine::Node& element);
    virtual void OnUpdate(glm::vec3 target, float dt) = 0;
    void CallFinish() { isFinish = true; }
    bool IsFinish() const { return isFinish; }

   protected:
    void Arrive(engine::Node& element, glm::vec3 target);
  };
  class MoveByTimeAdapter : public MoveAdapter {
   public:
    void OnUpdate(glm::vec3 target, float dt) override;
  };
  class MoveByStepAdapter : public MoveAdapter {
   public:
    void OnUpdate(glm::vec3 target, float dt) override;
  };

  MoveStyle moveStyle = MoveStyle::MoveByTime;
  bool useMoveSpeed = true;
  float moveSpeed = 1;
  float moveTimes = 1;
  float minDis = 0.1f;
  bool autoDestory = false;
  engine::Ref<engine::Node> moveToTarget;
  glm::vec3 moveToPos{0};
  std::vector<engine::Curve> xCurves;
  std::vector<engine::Curve> yCurves;
  bool isRunning = false;
  bool isFinish = false;
  std::unique_ptr<MoveAdapter> moveAdapter;
  std::any userObject;

  void ReStart();
  GameObjectEvent<>& GetOnFinishEvent();
  template <class T>
  T* GetUserObject() {
    return std::any_cast<T>(&userObject);
  }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Prepare();
  std::unique_ptr<GameObjectEvent<>> OnFinishEvent;
};

}  // namespace larder
