/*
 * Plays a sorted list of children, callbacks and gaps as one tween whose duration is the latest
 * end among them. Placing an entry keeps the order and measures again. Render turns progress into
 * a position and drives the children with Goto on their own timelines, in list order going forward
 * and in reverse going back. The Sequence handle checks that building is still open before it
 * places an entry, since the list must not change under a pass.
 */
#include "engine/anim/sequence.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

void SequenceCore::Place(float at, std::shared_ptr<TweenCore> child, std::function<void()> callback, float span) {
  at = std::max(0.0f, at);
  Entry e{.at = at, .tween = std::move(child), .callback = std::move(callback), .span = std::max(0.0f, span)};
  if (e.tween) {
    if (e.tween->Infinite()) {
      Log::Warning("Sequence: a tween with endless loops plays its loop once inside a sequence");
      // Endless loops would give an infinite span, and with it an infinite duration for the whole
      // sequence.
      e.tween->loops = 1;
    }
    e.tween->SetNested();
    // Read once, at placing, so the child's delay, duration and loops must be set before it is
    // added.
    e.span = e.tween->FullDuration();
    lastStart_ = at;
  }
  auto it = std::upper_bound(entries_.begin(), entries_.end(), at, [](float t, const Entry& x) { return t < x.at; });
  entries_.insert(it, std::move(e));
  Measure();
}

void SequenceCore::Measure() {
  end_ = 0;
  for (const auto& e : entries_) end_ = std::max(end_, e.at + e.span);
  duration = end_;
}

void SequenceCore::Render(float eased, bool fire) {
  const float pos = std::clamp(eased, 0.0f, 1.0f) * duration;
  const bool forward = pos >= lastPos_;
  lastPos_ = pos;
  // What has been done is marked on each entry, not read off positions: a pass cut short by a kill that asks for
  // completion is taken up again from where it stopped.
  if (forward) {
    for (size_t i = 0; i < entries_.size() && !Stopped(); ++i) {
      Entry& e = entries_[i];
      if (e.at > pos) break;
      if (!e.tween) {
        if (!e.fired) {
          // Marked before the call, so a pass resumed after a kill does not run the callback
          // twice. A silent pass marks it too.
          e.fired = true;
          if (fire && e.callback) {
            const auto callback = e.callback;
            callback();
          }
        }
        continue;
      }
      // A child already shown at its end is left alone, so a later child on the same value keeps it.
      if (e.tween->Done() || (e.tween->Begun() && e.tween->LastTime() >= e.span)) continue;
      // A child at 2 with span 1 gets time 0.5 at pos 2.5. At pos 4 it gets 1, so a long step
      // still shows its exact end.
      e.tween->Goto(std::min(pos - e.at, e.span), fire);
    }
    return;
  }
  // In reverse order the earliest child writes last, so its value stays when several drive the
  // same property.
  for (size_t i = entries_.size(); i-- > 0 && !Stopped();) {
    Entry& e = entries_[i];
    if (!e.tween) {
      // Passing back over a callback arms it again; the test for 0 covers one placed at 0, which
      // can never lie after pos.
      if (e.at > pos || pos <= 0) e.fired = false;
      continue;
    }
    if (e.tween->Done() || !e.tween->Begun()) continue;
    e.tween->Goto(std::max(0.0f, pos - e.at), false);
  }
}

void SequenceCore::Rewind() {
  // This takes children that have begun back to their start without callbacks; the resets below
  // make the next pass a fresh forward one.
  Render(0, false);
  for (auto& e : entries_) e.fired = false;
  lastPos_ = 0;
}

void SequenceCore::Release() {
  TweenCore::Release();
  // Taken out first, so code reached from a child's kill finds no entries here.
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto& e : entries) {
    if (e.tween) e.tween->Kill(false);
  }
}

int SequenceCore::KillTarget(const Object& target, bool complete) {
  int killed = TweenCore::KillTarget(target, complete);
  // If the sequence itself was hit, its children are released when it finishes, at once or after
  // the current pass.
  if (Done() || Killed()) return killed;
  for (auto& e : entries_) {
    if (e.tween) killed += e.tween->KillTarget(target, false);
  }
  return killed;
}

bool Sequence::Open(const char* what) const {
  if (!core_) return false;
  if (core_->Begun() || core_->Done() || core_->Nested()) {
    Log::Error("Sequence.{}: a sequence cannot change once it plays or has been nested", what);
    return false;
  }
  return true;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (!Open("Insert")) return *this;
  const auto& child = tween.Core();
  // Adding a sequence to itself would make it own itself and render without end.
  if (!child || child == core_ || child->Nested() || child->Begun() || child->Done()) {
    Log::Error("Sequence: only a fresh tween that belongs to no other sequence can be added");
    return *this;
  }
  Seq()->Place(at, child, nullptr);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return core_ ? Insert(Seq()->EndOfContent(), tween) : *this; }

Sequence& Sequence::Join(const Tween& tween) { return core_ ? Insert(Seq()->LastStart(), tween) : *this; }

Sequence& Sequence::AppendInterval(float seconds) {
  if (Open("AppendInterval")) Seq()->Place(Seq()->EndOfContent(), nullptr, nullptr, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return core_ ? InsertCallback(Seq()->EndOfContent(), std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (Open("InsertCallback")) Seq()->Place(at, nullptr, std::move(callback));
  return *this;
}

}  // namespace engine
