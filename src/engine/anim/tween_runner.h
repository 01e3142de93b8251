// The TweenRunner plays every tween of a World, once a frame after the routines and before the late update.
// Whoever creates the World registers it; Tweens(world) finds it or adds it.
//
// Timing: a tween's clock starts on the frame after the one it was created in. A tween created before the
// runner's pass of its frame, or by a callback inside that pass, is shown at its start in that same pass, so it
// never shows a frame late; a zero-length tween therefore completes in the pass of the frame it was created in.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/sequence.h"
#include "engine/anim/tween.h"
#include "engine/world.h"

namespace engine {

class TweenRunner final : public FrameSystem {
 public:
  explicit TweenRunner(World& world) : world_(world) {}
  ~TweenRunner() override;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  void Update(World& world) override;

  // Animates from the getter's value when the delay has passed to `to`.
  template <class T>
  Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration);
  template <class T>
  Tween FromTo(T from, T to, std::function<void(const T&)> setter, float duration);
  // Nothing but time: OnComplete after `seconds`. Bind it to a target so it dies with it.
  Tween Timer(float seconds, std::function<void()> done);
  Sequence NewSequence();
  // Registers a core built elsewhere (paths, punches) and hands back its handle.
  Tween Start(std::shared_ptr<TweenCore> core);

  // Kills the tweens bound to `target` (and the parts of sequences bound to it); returns how many.
  int KillTweensOf(const Object& target, bool complete = false);
  // Tweens still playing or waiting, sequences counted once.
  size_t ActiveCount() const;

  World& GetWorld() const { return world_; }

 private:
  World& world_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

TweenRunner& Tweens(World& world);

template <class T>
Tween TweenRunner::To(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration) {
  auto core = std::make_shared<ValueTween<T>>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->to = to;
  core->duration = duration > 0 ? duration : 0;
  return Start(std::move(core));
}

template <class T>
Tween TweenRunner::FromTo(T from, T to, std::function<void(const T&)> setter, float duration) {
  auto core = std::make_shared<ValueTween<T>>();
  core->SetFrom(from);
  core->setter = std::move(setter);
  core->to = to;
  core->duration = duration > 0 ? duration : 0;
  return Start(std::move(core));
}

}  // namespace engine
