// The tween of one value of type T (float, vec2, vec3, vec4 or quat) through a setter: the core behind
// TweenRunner::To and the node tweens. Included by tween.h.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/tween.h"
#include "engine/log.h"

namespace engine {

// The factor is not clamped: from 0 to 10, a factor of 1.1 gives 11, so an ease that overshoots
// carries the value past its end.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
// Rotations go along the arc, so the result stays a unit quaternion between unit inputs; a
// component-wise blend would shorten it.
template <>
inline glm::quat TweenLerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::slerp(a, b, t);
}
template <class T>
T TweenAdd(const T& a, const T& b) {
  return a + b;
}
// Quaternion products apply the right-hand factor first: the start rotation `a`, then the offset
// `b` on top. Swapping them would turn the offset into the start's own axes.
template <>
inline glm::quat TweenAdd(const glm::quat& a, const glm::quat& b) {
  return b * a;
}

template <class T>
class ValueTween final : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T to{};

  void SetFrom(const T& value) {
    from_ = value;
    hasFrom_ = true;
  }
  const T& StartValue() const { return from_; }

 protected:
  // The getter is read here, not when the tween is built, and is ignored once SetFrom has given a
  // start. With `relative`, `to` is an offset: from 2 with `to` 3 ends at 5.
  void Begin() override {
    if (!hasFrom_ && getter) from_ = getter();
    end_ = relative ? TweenAdd(from_, to) : to;
  }
  void Render(float eased, bool) override {
    if (setter) setter(TweenLerp(from_, end_, eased));
  }
  // Without an explicit start, `from_` may not have been read yet, so nothing is written rather
  // than a default value.
  void ShowStart() override {
    if (hasFrom_ && setter) setter(from_);
  }
  void Release() override {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
  }

 private:
  T from_{};
  T end_{};
  bool hasFrom_ = false;
};

// The exact type is tried first; a float then fills every component of a vector tween, so 0.5 on a
// vec3 starts at (0.5, 0.5, 0.5). An empty handle is a silent no-op, while a mismatch is logged
// and changes nothing.
template <class T>
Tween& Tween::From(const T& value) {
  if (!core_) return *this;
  if (auto* v = dynamic_cast<ValueTween<T>*>(core_.get())) {
    v->SetFrom(value);
    return *this;
  }
  if constexpr (std::is_same_v<T, float>) {
    if (auto* v2 = dynamic_cast<ValueTween<glm::vec2>*>(core_.get())) {
      v2->SetFrom(glm::vec2(value));
      return *this;
    }
    if (auto* v3 = dynamic_cast<ValueTween<glm::vec3>*>(core_.get())) {
      v3->SetFrom(glm::vec3(value));
      return *this;
    }
    if (auto* v4 = dynamic_cast<ValueTween<glm::vec4>*>(core_.get())) {
      v4->SetFrom(glm::vec4(value));
      return *this;
    }
  }
  Log::Error("Tween.From: the start value's type does not match the tween's value");
  return *this;
}

}  // namespace engine
