/*
 * Ties a component's routines to its life: starting one drops finished ones from the list, and
 * destruction cancels the rest. Delay is itself such a routine, so it is cancelled with them. The
 * World is told of a change to the enabled flag after the flag is set.
 */
#include "engine/component.h"

#include "engine/node.h"
#include "engine/routine.h"
#include "engine/world.h"

namespace engine {
namespace {

Routine DelayRoutine(float seconds, TimeKind kind, std::function<void()> action) {
  if (kind == TimeKind::Game) {
    co_await Seconds(seconds);
  } else {
    co_await RealSeconds(seconds);
  }
  if (action) action();
}

}  // namespace

Component::~Component() { CancelRoutines(); }

World& Component::GetWorld() const { return node_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetWorld().OnActivityChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return created_ && enabled_ && node_->ActiveInHierarchy(); }

void Component::Run(Routine routine) {
  // A routine given to an inactive component is dropped, not kept for later.
  if (!enabled_ || !node_->ActiveInHierarchy() || IsDestroying()) return;
  std::erase_if(routines_, [](const auto& s) { return s->done || s->cancelled; });
  routines_.push_back(GetWorld().Routines().Start(*this, std::move(routine)));
}

void Component::StopAllRoutines() { CancelRoutines(); }

bool Component::HasRoutines() const {
  return std::any_of(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done && !s->cancelled; });
}

void Component::Delay(float seconds, std::function<void()> action, TimeKind kind) {
  Run(DelayRoutine(seconds, kind, std::move(action)));
}

void Component::CancelRoutines() {
  // The list is emptied first, so a Cancel that leads back into this component does not change the
  // vector being walked.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& s : routines) s->Cancel();
}

}  // namespace engine
