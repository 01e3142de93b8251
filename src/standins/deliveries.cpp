/*
 * Queues callbacks and runs them from the World's frame update. Of creates the queue on first use,
 * Post stamps each answer with the frame it is due, and Update counts frames and runs what has
 * come due.
 */
#include "standins/deliveries.h"

#include <algorithm>

namespace larder {

Deliveries& Deliveries::Of(engine::World& world) {
  if (auto* live = world.GetSystem<Deliveries>()) return *live;
  auto made = std::make_shared<Deliveries>();
  Deliveries& ref = *made;
  world.AddSystem(made, engine::SystemPhase::BeforeUpdate);
  return ref;
}

void Deliveries::Post(const std::function<void()>& answer) {
  const uint64_t due = frame_ + static_cast<uint64_t>(std::max(1, faults.delayFrames));
  // The loop includes its bound: repeat 0 queues one copy, repeat 2 queues three.
  for (int i = 0; i <= std::max(0, faults.repeat); ++i) queue_.push_back({due, answer});
}

void Deliveries::Release(bool reversed) {
  if (reversed) std::reverse(queue_.begin(), queue_.end());
  // Update raises frame_ before comparing, so this makes every waiting answer due at the next
  // update, whatever its delay was.
  for (auto& entry : queue_) entry.dueFrame = frame_ + 1;
  releasing_ = true;
}

void Deliveries::Update(engine::World& /*world*/) {
  ++frame_;
  if (faults.hold && !releasing_) return;
  releasing_ = false;
  // Answers posted by an answer wait for a later frame.
  std::vector<Entry> due;
  std::vector<Entry> later;
  for (auto& entry : queue_) (entry.dueFrame <= frame_ ? due : later).push_back(std::move(entry));
  // The queue is replaced before any answer runs, so an answer may call Post without disturbing
  // the loop.
  queue_ = std::move(later);
  for (const auto& entry : due) entry.answer();
}

}  // namespace larder
