/*
 * Moves a node along a measured curve and can turn it to face the direction of travel. The
 * factories wrap the points in a tween core, bind it to the node and hand it to the world's
 * runner. The curve is built only in Begin, when the node's start position is known, and Render
 * samples it at the eased progress. Both look the node up again and do nothing if it is gone.
 */
#include "engine/anim/path_tween.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/path_curve.h"

namespace engine {
namespace {

class PathTween final : public TweenCore {
 public:
  PathTween(Node& node, std::vector<glm::vec3> points, bool bezier, PathOptions options)
      : node_(node), points_(std::move(points)), bezier_(bezier), options_(options) {}

 protected:
  void Begin() override {
    Node* n = node_.Get();
    if (!n) return;
    std::vector<glm::vec3> pts = points_;
    if (options_.fromCurrent) {
      const glm::vec3 here = Here(*n);
      if (bezier_) {
        // A Bezier needs exactly four points, so the first is replaced; a spline gains a point in
        // front instead, so even a single given point makes a path.
        pts[0] = here;
      } else {
        pts.insert(pts.begin(), here);
      }
    }
    path_ = bezier_ ? PathCurve::Bezier(pts[0], pts[1], pts[2], pts[3]) : PathCurve::CatmullRom(std::move(pts));
  }
  void Render(float eased, bool) override {
    Node* n = node_.Get();
    if (!n || path_.Empty()) return;
    const glm::vec3 p = path_.At(eased);
    if (options_.anchored) {
      n->SetAnchoredPosition(glm::vec2(p));
    } else {
      n->SetLocalPosition(p);
    }
    if (options_.orient == PathOrient::None) return;
    const float ahead = std::max(options_.lookAhead, 0.0001f);
    // Near the end there is no room ahead, so the direction is taken from behind: with lookAhead
    // 0.01 and eased 0.995 it runs from 0.985 to 0.995.
    glm::vec3 dir = eased + ahead <= 1 ? path_.At(eased + ahead) - p : p - path_.At(eased - ahead);
    // Without a measurable step there is no direction to normalize, so the node keeps its last
    // rotation.
    if (glm::dot(dir, dir) < 1e-12f) return;
    if (options_.orient == PathOrient::Flat) {
      const float angle = glm::degrees(std::atan2(dir.y, dir.x));
      n->SetLocalEuler({0, 0, angle});
    } else {
      dir = glm::normalize(dir);
      // An up vector parallel to dir cannot define a rotation, so a nearly vertical path uses z as
      // up.
      const glm::vec3 up = std::abs(dir.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      n->SetLocalRotation(glm::quatLookAt(dir, up));
    }
  }
  void Release() override {
    TweenCore::Release();
    path_ = PathCurve();
  }

 private:
  glm::vec3 Here(const Node& n) const {
    return options_.anchored ? glm::vec3(n.AnchoredPosition(), 0) : n.LocalPosition();
  }
  Ref<Node> node_;
  std::vector<glm::vec3> points_;
  bool bezier_;
  PathOptions options_;
  PathCurve path_;
};

}  // namespace

Tween TweenPath(Node& node, std::vector<glm::vec3> points, float duration, PathOptions options) {
  auto core = std::make_shared<PathTween>(node, std::move(points), false, options);
  core->duration = std::max(0.0f, duration);
  core->SetTarget(&node);
  return Tweens(node.GetWorld()).Start(std::move(core));
}

Tween TweenBezier(Node& node, glm::vec3 start, glm::vec3 control1, glm::vec3 control2, glm::vec3 end, float duration,
                  PathOptions options) {
  auto core = std::make_shared<PathTween>(node, std::vector<glm::vec3>{start, control1, control2, end}, true, options);
  core->duration = std::max(0.0f, duration);
  core->SetTarget(&node);
  return Tweens(node.GetWorld()).Start(std::move(core));
}

}  // namespace engine
