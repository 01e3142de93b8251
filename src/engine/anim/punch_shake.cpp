/*
 * Displaces one channel of a node about the value captured at the start and puts that value back
 * at the end. WobbleTween does the reading and writing, while its subclasses supply only the
 * offset for a given progress: a damped sine for a punch, straight legs between prepared points
 * for a shake. The random numbers are drawn in the factory, so the same progress gives the same
 * offset however often it is rendered.
 */
#include "engine/anim/punch_shake.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

glm::vec3 Read(const Node& n, NodeChannel channel) {
  switch (channel) {
    case NodeChannel::Position:
      return n.LocalPosition();
    case NodeChannel::Scale:
      return n.LocalScale();
    case NodeChannel::Euler:
      return n.LocalEuler();
  }
  return glm::vec3(0);
}

void Write(Node& n, NodeChannel channel, glm::vec3 v) {
  switch (channel) {
    case NodeChannel::Position:
      n.SetLocalPosition(v);
      break;
    case NodeChannel::Scale:
      n.SetLocalScale(v);
      break;
    case NodeChannel::Euler:
      n.SetLocalEuler(v);
      break;
  }
}

// An offset about the node's value when it begins, given by progress 0..1.
class WobbleTween : public TweenCore {
 public:
  WobbleTween(Node& node, NodeChannel channel) : node_(node), channel_(channel) {}

 protected:
  virtual glm::vec3 Offset(float t) const = 0;
  void Begin() override {
    // Captured once and kept across loops, so repeated cycles wobble about the same value and do
    // not drift.
    if (Node* n = node_.Get()) base_ = Read(*n, channel_);
  }
  void Render(float eased, bool) override {
    Node* n = node_.Get();
    if (!n) return;
    // The end writes the stored value itself, so no rounding from the offset stays on the node. It
    // also cuts off eases that overshoot 1.
    Write(*n, channel_, eased >= 1 ? base_ : base_ + Offset(eased));
  }

 private:
  Ref<Node> node_;
  NodeChannel channel_;
  glm::vec3 base_{0};
};

class PunchTween final : public WobbleTween {
 public:
  PunchTween(Node& node, NodeChannel channel, glm::vec3 punch, int vibrato, float elasticity)
      : WobbleTween(node, channel),
        punch_(punch),
        vibrato_(static_cast<float>(std::max(vibrato, 1))),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  glm::vec3 Offset(float t) const override {
    // The sine crosses zero at multiples of 1 / vibrato. With vibrato 4 and elasticity 0.5, t =
    // 0.125 gives a factor of 1 * 0.875, and t = 0.375 gives -1 * 0.5 * 0.625 = -0.3125.
    const float wave = std::sin(std::numbers::pi_v<float> * vibrato_ * t);
    const float swing = wave >= 0 ? wave : wave * elasticity_;
    return punch_ * swing * (1 - t);
  }

 private:
  glm::vec3 punch_;
  float vibrato_;
  float elasticity_;
};

class ShakeTween final : public WobbleTween {
 public:
  ShakeTween(Node& node, NodeChannel channel, std::vector<glm::vec3> points)
      : WobbleTween(node, channel), points_(std::move(points)) {}

 protected:
  // Straight between the drawn points, from and back to no offset.
  glm::vec3 Offset(float t) const override {
    // n points make n + 1 legs, because a zero offset is added at both ends. With 3 points, t =
    // 0.375 gives s = 1.5, halfway between points_[0] and points_[1].
    const float steps = static_cast<float>(points_.size() + 1);
    const float s = std::clamp(t, 0.0f, 1.0f) * steps;
    const auto i = static_cast<size_t>(s);
    const float f = s - static_cast<float>(i);
    // At t = 1 the index i is already points_.size() + 1; reading zero past the last point keeps
    // both lookups inside the vector.
    auto at = [&](size_t k) { return k == 0 || k > points_.size() ? glm::vec3(0) : points_[k - 1]; };
    return at(i) + (at(i + 1) - at(i)) * f;
  }

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace

Tween Punch(Node& node, NodeChannel channel, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  auto core = std::make_shared<PunchTween>(node, channel, punch, vibrato, elasticity);
  core->duration = std::max(0.0f, duration);
  core->SetTarget(&node);
  return Tweens(node.GetWorld()).Start(std::move(core));
}

Tween Shake(Node& node, NodeChannel channel, glm::vec3 strength, float duration, Random& random, int vibrato,
            bool fadeOut) {
  // Vibrato 10 over 0.5 seconds gives 5 points; a zero or very short duration still gets one.
  const int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * duration)));
  std::vector<glm::vec3> points;
  points.reserve(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    // The first point keeps full strength: with 5 points the factors are 1, 0.8, 0.6, 0.4 and 0.2.
    const float fade = fadeOut ? 1 - static_cast<float>(k) / static_cast<float>(count) : 1;
    const glm::vec3 r(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    points.push_back(r * strength * fade);
  }
  auto core = std::make_shared<ShakeTween>(node, channel, std::move(points));
  core->duration = std::max(0.0f, duration);
  core->SetTarget(&node);
  return Tweens(node.GetWorld()).Start(std::move(core));
}

}  // namespace engine
