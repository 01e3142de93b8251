// A path through space for path tweens: a Catmull-Rom spline through points, or one cubic Bezier segment.
// Sampled by arc length, so a node moves along it at an even speed. Plain data, owned by its tween.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class PathCurve {
 public:
  static PathCurve CatmullRom(std::vector<glm::vec3> points);
  static PathCurve Bezier(glm::vec3 start, glm::vec3 control1, glm::vec3 control2, glm::vec3 end);

  // The point at fraction `t` (0..1) of the length.
  glm::vec3 At(float t) const;
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  bool Empty() const { return points_.empty(); }

 private:
  enum class Kind { CatmullRom, Bezier };
  // Point at a parameter across the whole path: segment i covers [i, i + 1].
  glm::vec3 Raw(float s) const;
  void Measure();
  int Segments() const;

  Kind kind_ = Kind::CatmullRom;
  std::vector<glm::vec3> points_;
  std::vector<float> lengths_;  // cumulative, one per sample
  std::vector<float> params_;
};

}  // namespace engine
