/*
 * Ties callbacks and routines to one shared state, which Cancel empties, ending the routines
 * before it runs the callbacks. What arrives after a cancel is run or ended on the spot; what
 * arrives after a dispose alone is not stored.
 */
#include "framework/core/cancellation.h"

#include "engine/log.h"

namespace larder {

void CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return;
  if (state_->cancelled) {
    callback();
  } else if (!state_->disposed) {
    state_->callbacks.push_back(std::move(callback));
  }
}

bool CancellationToken::HoldAwaiter::await_suspend(engine::Routine::Handle routine) const {
  const std::shared_ptr<engine::RoutineState>& held = routine.promise().state;
  if (!held) return false;
  if (state->cancelled) {
    // Suspended for good: the scheduler frees the frames once this step returns.
    held->Cancel();
    return true;
  }
  if (!state->disposed) {
    // Entries whose routine state is gone are swept here, so the list of a long-lived token does
    // not grow with every routine that once held it.
    std::erase_if(state->routines, [](const auto& weak) { return weak.expired(); });
    state->routines.push_back(held);
  }
  return false;
}

void CancellationTokenSource::Cancel() {
  if (state_->disposed) {
    engine::Log::Warning("Cancel of a disposed cancellation source is ignored");
    return;
  }
  if (state_->cancelled) return;
  // Set before anything runs, so a callback that calls Cancel again returns at the check above.
  state_->cancelled = true;
  // Taken out first: a callback may register more, which then run at once.
  auto routines = std::move(state_->routines);
  auto callbacks = std::move(state_->callbacks);
  for (const auto& weak : routines) {
    if (auto routine = weak.lock()) routine->Cancel();
  }
  for (const auto& callback : callbacks) callback();
}

void CancellationTokenSource::Dispose() {
  state_->disposed = true;
  state_->routines.clear();
  state_->callbacks.clear();
}

}  // namespace larder
