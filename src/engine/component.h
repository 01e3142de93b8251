// Base of every behaviour attached to a node. The World calls the hooks in ascending execution order: creation
// as soon as the node's template is complete, enable/disable with activity, the first frame once active, then
// update and late update every frame, destroy at the end of the frame in which Destroy was asked for.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Node;
class World;
class Routine;
struct RoutineState;

enum class TimeKind { Game, Real };

class Component : public Object {
 public:
  ~Component() override;

  Node& Host() const { return *node_; }
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool Started() const { return started_; }

  // Lower runs first; ties keep creation order.
  virtual int ExecutionOrder() const { return 0; }

  // Starts a routine owned by this component; it runs at once up to its first wait and ends silently when this
  // component is disabled, deactivated or destroyed.
  void Run(Routine routine);
  void StopAllRoutines();
  bool HasRoutines() const;
  // Calls `action` after `seconds` (game or real time), unless this component is deactivated first.
  void Delay(float seconds, std::function<void()> action, TimeKind kind = TimeKind::Game);

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() { wantsUpdate_ = false; }
  virtual void OnLateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class World;
  friend class Node;
  void CancelRoutines();

  Node* node_ = nullptr;
  uint64_t seq_ = 0;
  int order_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
