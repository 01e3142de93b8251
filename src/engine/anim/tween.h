// Tweens: a value driven over time by a setter, with delay, ease, loops and callbacks. TweenCore is the shared
// state, owned by the TweenRunner while it plays (or by the sequence it was added to); a Tween is the caller's
// handle to it, cheap to copy and safe to keep after the tween has ended.
//
// A tween bound to a target (SetTarget) dies silently, without OnComplete, once the target is being destroyed.
// Callbacks run on a copy, so they may kill this or any tween, start new ones or destroy the target. Once a
// tween has ended it lets go of its callbacks and setter, so a callback may capture its own handle.
//
//   co_await TweenScale(node, glm::vec3(1), 0.25f).SetEase(Ease::OutBack);  // in a routine
#pragma once

#include <coroutine>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

enum class LoopType : uint8_t { Restart, Yoyo };

class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // Settings. Loops below zero repeat forever.
  float delay = 0;
  float duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  std::shared_ptr<const Curve> customEase;
  float timeScale = 1;
  bool unscaled = false;
  bool relative = false;  // value tweens: the end is start + value
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  void SetTarget(const Object* target);
  const Object* Target() const { return targetToken_ && targetToken_->alive ? target_ : nullptr; }
  bool TargetAlive() const;

  bool Infinite() const { return loops < 0; }
  // Delay plus every loop; infinity for endless loops.
  float FullDuration() const;
  float Elapsed() const { return elapsed_; }
  bool Begun() const { return begun_; }
  // The time last shown, on the tween's own timeline.
  float LastTime() const { return lastTime_; }
  bool Done() const { return done_; }
  bool Paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool Nested() const { return nested_; }

  // Runner side: moves the clock of a top-level tween on; dt already carries the time scale.
  void Advance(float dt);
  // Puts the tween at `time` on its own timeline (delay included); `fire` runs callbacks on the way.
  void Goto(float time, bool fire);
  // Ends the tween; with `complete` it first jumps to its end, firing what lies on the way and OnComplete.
  void Kill(bool complete);
  // Ends without callbacks or resuming waiters: the runner is going away with the World.
  void Abandon();
  // Kills this tween if it is bound to `target`, and nested ones bound to it.
  virtual int KillTarget(const Object& target, bool complete);

  // Routines waiting for this tween to end, resumed when it completes, is killed or dies with its target.
  void AddWaiter(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> handle);

  // Frame of creation: the runner starts a tween's clock on the frame after it.
  uint64_t createdFrame = 0;

 protected:
  friend class SequenceCore;
  // Captures start values; called once, when the delay has passed.
  virtual void Begin() {}
  // Shows the tween at eased progress (0..1 within one cycle, beyond for overshooting eases).
  virtual void Render(float eased, bool fire) = 0;
  // Back to the start of a cycle when a restart loop wraps (sequences put their children back).
  virtual void Rewind() {}
  // Shown while the delay runs, before Begin: tweens with an explicit start show it.
  virtual void ShowStart() {}
  // Drops callbacks and captured state once the tween has ended.
  virtual void Release();
  float EasedAt(float u) const;
  void SetNested() { nested_ = true; }
  bool Killed() const { return killed_; }

 private:
  void GotoNow(float time, bool fire);
  void RenderCycle(int cycle, float u, bool fire);
  void Finish();
  void AfterUpdate();
  void FireUpdate(bool fire);

  const Object* target_ = nullptr;
  std::shared_ptr<LifeToken> targetToken_;
  float elapsed_ = 0;
  float lastTime_ = 0;
  int cycle_ = 0;
  int depth_ = 0;
  bool begun_ = false;
  bool done_ = false;
  bool killed_ = false;
  bool completeAsked_ = false;
  bool completedFired_ = false;
  bool paused_ = false;
  bool nested_ = false;
  struct Waiter {
    std::weak_ptr<RoutineState> state;
    std::coroutine_handle<> handle;
  };
  std::vector<Waiter> waiters_;
};

// The awaitable of `co_await tween`: resumes the routine when the tween ends (completed, killed, or its target
// gone), inside the runner's pass or the Kill call, never inside the co_await that waited. An ended or empty
// tween does not suspend at all. A routine whose owner is being destroyed is left to end with it.
class TweenAwaiter {
 public:
  explicit TweenAwaiter(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
  bool await_ready() const noexcept { return !core_ || core_->Done(); }
  bool await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<TweenCore> core_;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(Curve curve);  // evaluated over 0..1
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetTimeScale(float scale);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetTarget(const Object& target);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  // For value tweens: the end is the start plus the given value.
  Tween& SetRelative(bool relative = true);
  // For value tweens: starts from `value` instead of the current value, shown at once (also during the delay).
  // A float broadcasts to vector values.
  template <class T>
  Tween& From(const T& value);

  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool IsValid() const { return core_ != nullptr; }
  // Running (or waiting out its delay) and not paused.
  bool IsPlaying() const { return core_ && !core_->Done() && !core_->Paused(); }
  bool IsDone() const { return !core_ || core_->Done(); }
  float Duration() const { return core_ ? core_->duration : 0; }
  float Elapsed() const { return core_ ? core_->Elapsed() : 0; }
  const std::shared_ptr<TweenCore>& Core() const { return core_; }

  TweenAwaiter operator co_await() const { return TweenAwaiter(core_); }

 protected:
  std::shared_ptr<TweenCore> core_;
};

inline TweenAwaiter WaitFor(const Tween& tween) { return TweenAwaiter(tween.Core()); }

}  // namespace engine

#include "engine/anim/value_tween.h"
