// Cancellation for work on the main loop. A source hands out tokens to the routines and callbacks that are to
// stop together; cancelling it stops them at once, inside the call. A routine holds a token by awaiting
// token.Hold(): from then on a cancel ends it silently, with every routine it awaits, just as switching its owner
// off would. A source and its tokens share one small state; every copy keeps it alive.
//
//   Routine Countdown(CancellationToken token) { co_await token.Hold(); for (;;) { ...; co_await Seconds(1); } }
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace larder {

struct CancellationState {
  bool cancelled = false;
  bool disposed = false;
  std::vector<std::weak_ptr<engine::RoutineState>> routines;
  std::vector<std::function<void()>> callbacks;
};

class CancellationToken {
 public:
  // A token that no source can cancel.
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  bool CanBeCanceled() const { return state_ != nullptr; }
  // Runs `callback` when the source is cancelled, or at once when it already is.
  void Register(std::function<void()> callback) const;

  struct HoldAwaiter {
    std::shared_ptr<CancellationState> state;
    bool await_ready() const noexcept { return !state; }
    // Never waits: the routine goes on at once unless the token is already cancelled, in which case it ends here.
    bool await_suspend(engine::Routine::Handle routine) const;
    void await_resume() const noexcept {}
  };
  // Awaited inside a routine: ties the routine to this token.
  HoldAwaiter Hold() const { return {state_}; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}
  std::shared_ptr<CancellationState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->cancelled; }
  // Ends the routines that hold the token, then runs the registered callbacks in the order given. Only the first
  // cancel does anything; one asked for after Dispose is refused with a log line.
  void Cancel();
  // Lets go of every routine and callback registered; the token keeps its state.
  void Dispose();

 private:
  std::shared_ptr<CancellationState> state_;
};

}  // namespace larder
