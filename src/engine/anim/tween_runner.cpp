#include "engine/anim/tween_runner.h"

namespace engine {
namespace {

// A tween of nothing: the body of timers and sequence gaps.
class EmptyTween final : public TweenCore {
 protected:
  void Render(float, bool) override {}
};

}  // namespace

TweenRunner::~TweenRunner() {
  auto tweens = std::move(tweens_);
  tweens_.clear();
  for (auto& t : tweens) t->Abandon();
}

void TweenRunner::Update(World& world) {
  const GameTime& time = world.Time();
  const uint64_t frame = time.FrameCount();
  // By index over a growing list: callbacks add tweens, which get their start pass now.
  for (size_t i = 0; i < tweens_.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows as it is walked
    const std::shared_ptr<TweenCore> t = tweens_[i];
    if (t->Nested() || t->Done()) continue;
    const float delta = t->createdFrame == frame ? 0 : (t->unscaled ? time.UnscaledDeltaTime() : time.DeltaTime());
    t->Advance(delta * t->timeScale);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->Nested() || t->Done(); });
}

Tween TweenRunner::Start(std::shared_ptr<TweenCore> core) {
  core->createdFrame = world_.Time().FrameCount();
  tweens_.push_back(core);
  return Tween(std::move(core));
}

Tween TweenRunner::Timer(float seconds, std::function<void()> done) {
  auto core = std::make_shared<EmptyTween>();
  core->duration = seconds > 0 ? seconds : 0;
  core->onComplete = std::move(done);
  return Start(std::move(core));
}

Sequence TweenRunner::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  Start(core);
  return Sequence(std::move(core));
}

int TweenRunner::KillTweensOf(const Object& target, bool complete) {
  int killed = 0;
  // Kills run callbacks that may start tweens: walk a copy.
  const auto tweens = tweens_;
  for (const auto& t : tweens) {
    if (!t->Nested() && !t->Done()) killed += t->KillTarget(target, complete);
  }
  return killed;
}

size_t TweenRunner::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->Nested() && !t->Done(); }));
}

TweenRunner& Tweens(World& world) {
  if (auto* runner = world.GetSystem<TweenRunner>()) return *runner;
  auto runner = std::make_shared<TweenRunner>(world);
  TweenRunner& ref = *runner;
  world.AddSystem(std::move(runner));
  return ref;
}

}  // namespace engine
