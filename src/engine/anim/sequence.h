// A sequence: tweens, intervals and callbacks placed on one timeline, played as one tween (with its own delay,
// loops and callbacks). The sequence owns what is added to it; the runner no longer plays those on their own.
//
// Built before it first plays. Append places after everything so far (a child's delay counts), Join at the
// start of the last placed tween, Insert at a given time. Callbacks fire on forward passes only, once each, in
// time order, also when one frame step passes several; a restart loop puts every child back to its start.
#pragma once

#include "engine/anim/tween.h"

namespace engine {

class SequenceCore final : public TweenCore {
 public:
  // A tween, a callback, or (with neither) an empty span of `span` seconds.
  void Place(float at, std::shared_ptr<TweenCore> child, std::function<void()> callback, float span = 0);
  float EndOfContent() const { return end_; }
  float LastStart() const { return lastStart_; }
  int KillTarget(const Object& target, bool complete) override;

 protected:
  void Render(float eased, bool fire) override;
  void Rewind() override;
  void Release() override;

 private:
  struct Entry {
    float at = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    float span = 0;
    bool fired = false;  // a callback, in this pass
  };
  void Measure();
  bool Stopped() const { return Done() || Killed(); }

  // By start time, ties in placing order. Never changes while the sequence renders: building is closed once
  // it has begun, and a kill inside a pass is held until the pass is over.
  std::vector<Entry> entries_;
  float end_ = 0;
  float lastStart_ = 0;
  float lastPos_ = 0;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  SequenceCore* Seq() const { return static_cast<SequenceCore*>(core_.get()); }
  bool Open(const char* what) const;
};

}  // namespace engine
