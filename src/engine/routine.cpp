/*
 * Runs coroutines as chains under one shared state. Start takes over the root frame and resumes
 * it; a wait hands the innermost handle to the scheduler, and Step later resumes it through
 * Resume. An awaited routine runs as a child and passes control back to its parent when it ends.
 */
#include "engine/routine.h"

#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"

namespace engine {

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::Cancel() {
  cancelled = true;
  if (!running) DestroyFrames();
}

void RoutineState::DestroyFrames() {
  if (root) {
    // The root is cleared first because the frame's promise holds a reference to this state:
    // destroying the frame may release the last one and re-enter here through the destructor.
    // Child frames go too, since each belongs to a Routine object living in its parent's frame.
    auto h = std::exchange(root, {});
    h.destroy();
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // A finished child jumps straight to its parent. A finished root only sets done and returns
  // control to Resume, which frees the frame.
  if (p.continuation) return p.continuation;
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  const auto& state = h.promise().state;
  if (!state || !state->owner) return;
  state->owner->GetWorld().Routines().Wait(state, h, spec);
}

std::shared_ptr<RoutineState> Scheduler::Start(Component& owner, Routine routine) {
  auto handle = routine.Release();
  auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  // The state must be in the promise before the first resume, as the first wait reads its owner
  // from there.
  state->root = handle;
  handle.promise().state = state;
  Resume(state, handle);
  return state;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> h) {
  if (state->cancelled || state->done) return;
  // The owner may drop its reference while the routine runs.
  const auto keep = state;  // NOLINT(performance-unnecessary-copy-initialization)
  keep->running = true;
  h.resume();
  keep->running = false;
  // A running frame cannot be destroyed from within, so a Cancel made during the run takes effect
  // here.
  if (keep->cancelled || keep->done) keep->DestroyFrames();
}

void Scheduler::Wait(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> h, WaitSpec spec) {
  Entry e{state, h, std::move(spec), frame_, 0};
  // Counted from the time at the start of the frame: half a second asked for at 10.0 is due on the
  // first later frame at or past 10.5.
  if (e.spec.kind == WaitSpec::Kind::GameSeconds) e.deadline = gameTime_ + e.spec.seconds;
  if (e.spec.kind == WaitSpec::Kind::RealSeconds) e.deadline = realTime_ + e.spec.seconds;
  waits_.push_back(std::move(e));
}

void Scheduler::Step(bool endOfFrame) {
  const uint64_t frame = frame_;
  const double gameTime = gameTime_;
  const double realTime = realTime_;
  // Take the due entries out first: resuming, or a test of Until, may add new waits, which belong to later frames.
  std::vector<Entry> current = std::move(waits_);
  waits_.clear();
  std::vector<Entry> due;
  std::vector<Entry> keep;
  keep.reserve(current.size());
  for (auto& e : current) {
    auto state = e.state.lock();
    if (!state || state->cancelled || state->done) continue;
    bool ready = false;
    const bool later = e.queuedFrame < frame;
    switch (e.spec.kind) {
      case WaitSpec::Kind::NextFrame:
        ready = !endOfFrame && later;
        break;
      case WaitSpec::Kind::GameSeconds:
        ready = !endOfFrame && later && gameTime >= e.deadline;
        break;
      case WaitSpec::Kind::RealSeconds:
        ready = !endOfFrame && later && realTime >= e.deadline;
        break;
      case WaitSpec::Kind::EndOfFrame:
        // No check for a later frame, so a wait begun during the updates ends in the same frame.
        ready = endOfFrame;
        break;
      case WaitSpec::Kind::Until:
        ready = !endOfFrame && later && (!e.spec.until || e.spec.until());
        break;
    }
    (ready ? due : keep).push_back(std::move(e));
  }
  for (auto& e : waits_) keep.push_back(std::move(e));
  waits_ = std::move(keep);
  for (auto& e : due) {
    // Looked up again, since a routine resumed earlier in this loop may have ended this one and
    // freed its frame.
    if (auto state = e.state.lock()) Resume(state, e.handle);
  }
}

}  // namespace engine
