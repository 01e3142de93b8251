/*
 * Builds a curve, then walks along it once to tabulate distance against parameter, so that later
 * lookups by fraction of length land at evenly spaced places. Both factories store the points and
 * then run Measure, which fills two parallel tables through Raw; At searches those tables and
 * calls Raw for the final point. The tables hold only for the points they were measured from, so a
 * change to points_ or kind_ must be followed by Measure.
 */
#include "engine/anim/path_curve.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr int kSamplesPerSegment = 24;
}  // namespace

PathCurve PathCurve::CatmullRom(std::vector<glm::vec3> points) {
  PathCurve c;
  c.kind_ = Kind::CatmullRom;
  c.points_ = std::move(points);
  c.Measure();
  return c;
}

PathCurve PathCurve::Bezier(glm::vec3 start, glm::vec3 control1, glm::vec3 control2, glm::vec3 end) {
  PathCurve c;
  c.kind_ = Kind::Bezier;
  c.points_ = {start, control1, control2, end};
  c.Measure();
  return c;
}

int PathCurve::Segments() const {
  if (kind_ == Kind::Bezier) return 1;
  // Fewer than two points give no segment, which leaves the tables empty and makes At fall back to
  // the lone point or the origin.
  return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1;
}

glm::vec3 PathCurve::Raw(float s) const {
  if (points_.empty()) return glm::vec3(0);
  if (kind_ == Kind::Bezier) {
    const float t = std::clamp(s, 0.0f, 1.0f), u = 1 - t;
    return u * u * u * points_[0] + 3 * u * u * t * points_[1] + 3 * u * t * t * points_[2] + t * t * t * points_[3];
  }
  const int n = Segments();
  if (n == 0) return points_.front();
  // At the very end s equals n, so the index is held at n - 1 and t becomes 1: with 4 points, s =
  // 3 gives i = 2 and t = 1, the last point.
  const int i = std::clamp(static_cast<int>(s), 0, n - 1);
  const float t = std::clamp(s - static_cast<float>(i), 0.0f, 1.0f);
  const glm::vec3& p1 = points_[static_cast<size_t>(i)];
  const glm::vec3& p2 = points_[static_cast<size_t>(i) + 1];
  // The ends continue straight, as if mirrored points lay beyond them.
  const glm::vec3 p0 = i > 0 ? points_[static_cast<size_t>(i) - 1] : 2.0f * p1 - p2;
  const glm::vec3 p3 = i + 2 <= n ? points_[static_cast<size_t>(i) + 2] : 2.0f * p2 - p1;
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void PathCurve::Measure() {
  lengths_.clear();
  params_.clear();
  const int n = Segments();
  if (n == 0) return;
  const int samples = n * kSamplesPerSegment;
  glm::vec3 last = Raw(0);
  float total = 0;
  lengths_.push_back(0);
  params_.push_back(0);
  for (int k = 1; k <= samples; ++k) {
    const float s = static_cast<float>(k) / kSamplesPerSegment;
    const glm::vec3 p = Raw(s);
    total += glm::length(p - last);
    last = p;
    lengths_.push_back(total);
    params_.push_back(s);
  }
}

glm::vec3 PathCurve::At(float t) const {
  if (lengths_.size() < 2) return points_.empty() ? glm::vec3(0) : points_.front();
  t = std::clamp(t, 0.0f, 1.0f);
  const float total = lengths_.back();
  if (total <= 0) return Raw(t * static_cast<float>(Segments()));
  const float d = t * total;
  auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
  if (it == lengths_.begin()) return Raw(0);
  if (it == lengths_.end()) return Raw(params_.back());
  // The search found the first sample at or past d, so d lies between samples k - 1 and k. With
  // lengths 0, 1, 3 and t = 0.5, d is 1.5, k is 2 and f is 0.25.
  const size_t k = static_cast<size_t>(it - lengths_.begin());
  const float span = lengths_[k] - lengths_[k - 1];
  const float f = span > 0 ? (d - lengths_[k - 1]) / span : 0;
  return Raw(params_[k - 1] + (params_[k] - params_[k - 1]) * f);
}

}  // namespace engine
