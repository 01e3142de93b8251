// Waiting on the main loop: C++20 coroutines owned by a component. A routine starts at once, runs to its first
// wait, and resumes on a later frame; it ends silently when its owner is disabled, deactivated or destroyed.
//
//   Routine Blink(Node& lamp) { for (;;) { lamp.SetActive(!lamp.ActiveSelf()); co_await Seconds(0.5f); } }
//   component.Run(Blink(lamp));
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class Scheduler;

// Shared by a root routine and every routine it awaits; the scheduler holds it weakly.
struct RoutineState {
  Component* owner = nullptr;
  std::coroutine_handle<> root;
  bool running = false;
  bool cancelled = false;
  bool done = false;
  ~RoutineState();
  // Ends the routine silently: at once, or, while it runs, as soon as it next suspends.
  void Cancel();
  void DestroyFrames();
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<RoutineState> state;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    [[noreturn]] void unhandled_exception() const noexcept { std::terminate(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it as a child of the awaiting one, under the same owner.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended routine waits for.
struct WaitSpec {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> until;
};

// The awaitable of every wait; the scheduler resumes it on a later frame, never inside the call that waited.
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitAwaiter Seconds(float s) { return {{WaitSpec::Kind::GameSeconds, s, {}}}; }
inline WaitAwaiter RealSeconds(float s) { return {{WaitSpec::Kind::RealSeconds, s, {}}}; }
inline WaitAwaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0, {}}}; }
inline WaitAwaiter EndOfFrame() { return {{WaitSpec::Kind::EndOfFrame, 0, {}}}; }
// Resumes on the first frame on which the test holds (tested once a frame, from the next frame on).
inline WaitAwaiter Until(std::function<bool()> test) { return {{WaitSpec::Kind::Until, 0, std::move(test)}}; }

// Resumes waiting routines at the right phase of each frame. Owned by the World.
class Scheduler {
 public:
  // Starts a root routine for its owner and runs it to its first wait.
  std::shared_ptr<RoutineState> Start(Component& owner, Routine routine);
  void Wait(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> h, WaitSpec spec);

  // Fixes the frame that new waits are queued in, so a wait begun this frame never resumes in it.
  void BeginFrame(uint64_t frame, double gameTime, double realTime) {
    frame_ = frame;
    gameTime_ = gameTime;
    realTime_ = realTime;
  }
  // Resumes whatever is due; `endOfFrame` selects the end-of-frame waits.
  void Step(bool endOfFrame);
  size_t Pending() const { return waits_.size(); }

  static void Resume(const std::shared_ptr<RoutineState>& state, std::coroutine_handle<> h);

 private:
  struct Entry {
    std::weak_ptr<RoutineState> state;
    std::coroutine_handle<> handle;
    WaitSpec spec;
    uint64_t queuedFrame = 0;
    double deadline = 0;
  };
  std::vector<Entry> waits_;
  uint64_t frame_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
};

}  // namespace engine
