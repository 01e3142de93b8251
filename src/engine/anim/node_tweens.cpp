/*
 * Builds each tween from a getter, a setter and a target, and gives it to the world's tween
 * runner. The transform tweens share one helper and differ in the property they read and write;
 * alpha goes through callbacks instead.
 */
#include "engine/anim/node_tweens.h"

#include "engine/anim/alpha_group.h"

namespace engine {
namespace {

// Getter and setter of one node property through a checked handle.
template <class T, class Get, class Set>
Tween NodeTween(Node& node, T to, float duration, Get get, Set set) {
  // The lambdas outlive this call, so they hold a handle instead of the reference. Once the node
  // is gone, reads give a default value and writes do nothing.
  Ref<Node> ref(node);
  auto getter = [ref, get]() -> T { return ref ? get(*ref) : T{}; };
  auto setter = [ref, set](const T& v) {
    if (Node* n = ref.Get()) set(*n, v);
  };
  return Tweens(node.GetWorld()).To<T>(getter, setter, to, duration).SetTarget(node);
}

}  // namespace

Tween TweenPosition(Node& node, glm::vec3 to, float duration) {
  return NodeTween(
      node, to, duration, [](Node& n) { return n.LocalPosition(); },
      [](Node& n, const glm::vec3& v) { n.SetLocalPosition(v); });
}

Tween TweenAnchored(Node& node, glm::vec2 to, float duration) {
  return NodeTween(
      node, to, duration, [](Node& n) { return n.AnchoredPosition(); },
      [](Node& n, const glm::vec2& v) { n.SetAnchoredPosition(v); });
}

Tween TweenScale(Node& node, glm::vec3 to, float duration) {
  return NodeTween(
      node, to, duration, [](Node& n) { return n.LocalScale(); },
      [](Node& n, const glm::vec3& v) { n.SetLocalScale(v); });
}

// Spreads one number over the three axes, z included: 0.5 becomes (0.5, 0.5, 0.5).
Tween TweenScale(Node& node, float to, float duration) { return TweenScale(node, glm::vec3(to), duration); }

Tween TweenEuler(Node& node, glm::vec3 degrees, float duration) {
  return NodeTween(
      node, degrees, duration, [](Node& n) { return n.LocalEuler(); },
      [](Node& n, const glm::vec3& v) { n.SetLocalEuler(v); });
}

Tween TweenRotation(Node& node, glm::quat to, float duration) {
  return NodeTween(
      node, to, duration, [](Node& n) { return n.LocalRotation(); },
      [](Node& n, const glm::quat& v) { n.SetLocalRotation(v); });
}

Tween TweenAlpha(Node& node, float to, float duration) {
  auto* group = node.Get<AlphaGroup>();
  // The group is added during this call, not when the tween starts, and nothing here takes it off
  // again.
  if (!group) group = &node.Add<AlphaGroup>();
  Ref<AlphaGroup> ref(group);
  // The group is passed as the owner, so the tween's target is that component.
  return TweenAlpha(
      *group, [ref] { return ref ? ref->Alpha() : 0.0f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      to, duration);
}

Tween TweenAlpha(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
  // The callbacks are wrapped without a check of their own: whatever they capture must outlive the
  // tween or be tested inside them, as the overload above does with its Ref.
  return Tweens(owner.GetWorld())
      .To<float>(
          std::move(get), [set = std::move(set)](const float& a) { set(a); }, to, duration)
      .SetTarget(owner);
}

}  // namespace engine
