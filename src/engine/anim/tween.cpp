/*
 * Runs a tween's clock and turns time into cycles, eased progress and callbacks. Advance adds up
 * elapsed time and calls Goto, which raises a depth count around GotoNow, so a kill made inside a
 * callback is only recorded; AfterUpdate carries it out once the outermost step has returned.
 * Finish marks the tween done, releases its callbacks and then resumes waiting routines. The Tween
 * handle forwards to this core and does nothing when empty.
 */
#include "engine/anim/tween.h"

#include <cmath>

#include "engine/component.h"
#include "engine/node.h"

namespace engine {
namespace {
// A huge step over many short cycles (a stall under unscaled time) shows only the last few of them.
constexpr int kMaxCyclesPerStep = 64;
}  // namespace

void TweenCore::SetTarget(const Object* target) {
  target_ = target;
  targetToken_ = target ? target->Token() : nullptr;
}

bool TweenCore::TargetAlive() const {
  if (!targetToken_) return true;
  // The token is tested first, because target_ may dangle once alive is false; the shared token
  // itself stays readable.
  return targetToken_->alive && !target_->IsDestroying();
}

float TweenCore::FullDuration() const {
  if (Infinite()) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(std::max(loops, 1));
}

float TweenCore::EasedAt(float u) const { return customEase ? customEase->Evaluate(u) : EaseValue(ease, u); }

void TweenCore::Advance(float dt) {
  if (done_) return;
  if (killed_ || !TargetAlive()) {
    // A lost target ends the tween like a plain kill: waiters can still resume, but onComplete
    // does not run.
    killed_ = true;
    AfterUpdate();
    return;
  }
  if (paused_) return;
  elapsed_ += dt;
  Goto(elapsed_, true);
  // Comes after Goto, so the end has been shown and onComplete has run before waiters resume.
  if (!done_ && !Infinite() && elapsed_ >= FullDuration()) Finish();
}

void TweenCore::Goto(float time, bool fire) {
  ++depth_;
  GotoNow(time, fire);
  --depth_;
  AfterUpdate();
}

void TweenCore::RenderCycle(int cycle, float u, bool fire) {
  // Odd cycles run backwards: cycle 1 at u = 0.25 is shown at 0.75. Flipping before the ease makes
  // the way back retrace the way out.
  if (loopType == LoopType::Yoyo && cycle % 2 == 1) u = 1 - u;
  Render(EasedAt(u), fire);
}

void TweenCore::FireUpdate(bool fire) {
  if (!fire || !onUpdate) return;
  const auto callback = onUpdate;
  callback();
}

void TweenCore::GotoNow(float time, bool fire) {
  if (done_ || killed_) return;
  if (!TargetAlive()) {
    killed_ = true;
    return;
  }
  const bool backward = time < lastTime_;
  if (time < delay) {
    // Going back into the delay shows the start of cycle 0 and lets completion happen again.
    // Before Begin there are no captured values to render, so only ShowStart runs.
    if (begun_ && backward) {
      cycle_ = 0;
      completedFired_ = false;
      RenderCycle(0, 0, false);
    } else if (!begun_) {
      ShowStart();
    }
    lastTime_ = time;
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
    if (killed_ || done_) return;
  }
  const int cycles = Infinite() ? std::numeric_limits<int>::max() : std::max(loops, 1);
  const float local = time - delay;
  int index = 0;
  float u = 1;
  if (duration <= 0) {
    index = Infinite() ? cycle_ : cycles - 1;
  } else if (!Infinite() && local >= duration * static_cast<float>(cycles)) {
    // u stays 1 here. Without this case the exact end would fall into a cycle that does not exist:
    // duration 2, 3 loops and local 6 would give index 3 and u = 0.
    index = cycles - 1;
  } else {
    // Duration 2 and local 5 give index 2 and u = 0.5. The limit below is applied before the cast,
    // since converting a value too large for int is undefined.
    const double whole = std::floor(static_cast<double>(local) / duration);
    index =
        whole >= std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1 : static_cast<int>(whole);
    u = static_cast<float>((local - static_cast<double>(index) * duration) / duration);
    u = std::clamp(u, 0.0f, 1.0f);
  }
  if (index > cycle_) {
    // A step from cycle 0 to 1000 moves on to 936 and plays the ends of the last 64 cycles.
    if (index - cycle_ > kMaxCyclesPerStep) cycle_ = index - kMaxCyclesPerStep;
    while (cycle_ < index) {
      // Each cycle being left is shown at its end first, so a sequence still reaches the callbacks
      // it had not yet passed. These may kill the tween, hence the check after the call.
      RenderCycle(cycle_, 1, fire);
      if (killed_ || done_) return;
      ++cycle_;
      if (loopType == LoopType::Restart) {
        Rewind();
        if (killed_ || done_) return;
      }
    }
  } else if (index < cycle_) {
    cycle_ = index;
  }
  RenderCycle(index, u, fire);
  if (killed_ || done_) return;
  // Set only after a render that was not cut short, because a sequence reads it to tell whether
  // this child has been shown at its end.
  lastTime_ = time;
  FireUpdate(fire);
  if (killed_ || done_) return;
  const bool atEnd = !Infinite() && time >= FullDuration();
  if (!atEnd) {
    completedFired_ = false;
  } else if (!completedFired_) {
    // Completion fires once per arrival at the end; a step to an earlier time arms it again. A
    // silent arrival uses it up as well.
    completedFired_ = true;
    if (fire && onComplete) {
      const auto callback = onComplete;
      callback();
    }
  }
}

void TweenCore::Kill(bool complete) {
  if (done_) return;
  if (complete) completeAsked_ = true;
  killed_ = true;
  AfterUpdate();
}

void TweenCore::AfterUpdate() {
  if (done_ || depth_ > 0) return;
  if (completeAsked_) {
    completeAsked_ = false;
    // Lifted for the jump, since GotoNow ignores a killed tween. The raised depth makes a kill
    // from a callback wait instead of entering this block again.
    killed_ = false;
    ++depth_;
    if (!Infinite()) {
      GotoNow(FullDuration(), true);
    } else if (TargetAlive()) {
      // An endless tween completes at the end of the cycle it is in.
      if (!begun_) {
        begun_ = true;
        Begin();
      }
      if (!killed_) RenderCycle(cycle_, 1, true);
      if (!killed_ && onComplete) {
        const auto callback = onComplete;
        callback();
      }
    }
    --depth_;
    // A completion asked for during the jump is dropped, as the tween ends here anyway.
    completeAsked_ = false;
    killed_ = true;
  }
  if (killed_) Finish();
}

void TweenCore::Finish() {
  if (done_) return;
  // Set before anything is released or resumed, so a Kill arriving from there returns at once. The
  // waiters are moved out so that the loop walks a list nobody else can change.
  done_ = true;
  auto waiters = std::move(waiters_);
  waiters_.clear();
  Release();
  for (auto& w : waiters) {
    auto state = w.state.lock();
    // Only a suspended routine may be resumed; resuming one that is running or finished is
    // undefined.
    if (!state || state->cancelled || state->done || state->running) continue;
    // An owner on its way out (destroyed at the end of this frame) takes its routines with it unresumed.
    if (!state->owner || state->owner->IsDestroying() || state->owner->Host().IsDestroying()) continue;
    Scheduler::Resume(state, w.handle);
  }
}

void TweenCore::Abandon() {
  if (done_) return;
  done_ = true;
  waiters_.clear();
  Release();
}

void TweenCore::Release() {
  onComplete = nullptr;
  onUpdate = nullptr;
}

int TweenCore::KillTarget(const Object& target, bool complete) {
  if (done_ || Target() != &target) return 0;
  Kill(complete);
  return 1;
}

void TweenCore::AddWaiter(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> handle) {
  waiters_.push_back({state, handle});
}

bool TweenAwaiter::await_suspend(Routine::Handle h) const {
  const auto& state = h.promise().state;
  // Returning false continues the routine at once. A finished tween has already gone through its
  // waiters, so one added now would never wake.
  if (!state || core_->Done()) return false;
  core_->AddWaiter(state, h);
  return true;
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) {
    core_->ease = ease;
    // EasedAt prefers the custom curve, so it must go for the named ease to take effect.
    core_->customEase.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  if (core_) core_->customEase = std::make_shared<const Curve>(std::move(curve));
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    core_->loops = loops;
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  if (core_) core_->timeScale = std::max(0.0f, scale);
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (core_) core_->SetTarget(&target);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // Release has already run on an ended tween, so a callback stored now would not be cleared, and
  // one holding its own handle would keep the core alive.
  if (core_ && !core_->Done()) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_ && !core_->Done()) core_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_) core_->relative = relative;
  return *this;
}

void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}

void Tween::Pause() {
  // Only Advance checks this flag, so Kill(true) still takes a paused tween to its end.
  if (core_) core_->SetPaused(true);
}

void Tween::Play() {
  if (core_) core_->SetPaused(false);
}

}  // namespace engine
