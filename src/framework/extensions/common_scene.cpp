// Scene-object, delay, scroll and folder helpers of CommonExtensions.
#include <filesystem>
#include <limits>

#include "engine/log.h"
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/game_extensions.h"

namespace larder {
namespace {

// The scroll view's own node serves as the viewport, so the boxes measured below are in that
// node's local space.
const engine::Node& Viewport(const engine::ScrollRect& view) { return view.Host(); }

}  // namespace

void CommonExtensions::SetActive(engine::Component& obj, bool isActive,
                                 std::span<const engine::Ref<engine::Node>> objects) {
  // Only the length of the list decides: a list of nothing but empty handles switches nothing, not
  // even the component's own object.
  if (objects.empty()) {
    obj.Host().SetActive(isActive);
    return;
  }
  SetActive(objects, isActive);
}

void CommonExtensions::SetActive(std::span<const engine::Ref<engine::Node>> objs, bool isActive) {
  for (const auto& node : objs) {
    if (node) node->SetActive(isActive);
  }
}

void CommonExtensions::DelayCallBack(engine::Component& host, float delay, std::function<void()> callback) {
  GameExtensions::StartDelayAction(host, delay, std::move(callback));
}

// Converts each world corner by itself and fits the box around the results, so a source rotated
// against the target is still fully enclosed. A null source gives a box of zero size at the
// origin.
Bounds CommonExtensions::TransformBoundsTo(const engine::Node* source, const engine::Node& target) {
  Bounds box;
  if (!source) return box;
  // The range starts inverted so that the first corner sets both ends. lowest() is the most
  // negative float; min() would be a tiny positive one and spoil boxes that lie wholly below zero.
  glm::vec3 min(std::numeric_limits<float>::max());
  glm::vec3 max(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : source->WorldCorners()) {
    const glm::vec3 local = target.InverseTransformPoint(corner);
    min = glm::min(min, local);
    max = glm::max(max, local);
  }
  box.SetMinMax(min, max);
  return box;
}

std::optional<float> CommonExtensions::NormalizeScrollDistance(const engine::ScrollRect& view, int axis,
                                                               float distance) {
  if (axis < 0 || axis > 2) return std::nullopt;
  const engine::Node& viewport = Viewport(view);
  const glm::vec3 viewSize(viewport.Size(), 0);
  const Bounds content = TransformBoundsTo(view.content.Get(), viewport);
  // The scrollable length is the content's full size, twice its half-size, less the viewport's.
  // Content 1000 high in a viewport of 400 leaves 600, so a distance of 150 gives 0.25.
  return distance / (content.extents[axis] * 2 - viewSize[axis]);
}

void CommonExtensions::ScrollToCeneter(engine::ScrollRect& view, const engine::Node& target) {
  const engine::Node& viewport = Viewport(view);
  const Bounds box = TransformBoundsTo(&target, viewport);
  // Positive when the target's top lies below the viewport's: tops at 50 and 200 give 150.
  const float offset = viewport.LocalRect().Max().y - (box.center.y + box.extents.y);
  const float share = NormalizeScrollDistance(view, 1, offset).value_or(0);
  // With a share of 0.25, position 1 becomes 0.75. The clamp keeps the view within its ends when
  // the target is too close to one of them to reach the top edge.
  view.SetVerticalNormalizedPosition(std::clamp(view.VerticalNormalizedPosition() - share, 0.0f, 1.0f));
}

Bounds CommonExtensions::Expand(Bounds me, const Bounds& other) {
  const glm::vec3 oldMin = me.Min();
  const glm::vec3 oldMax = me.Max();
  // Only x and y grow; z keeps the range of `me`. With x from -1 to 1 and the other box from 0 to
  // 3, the result spans -1 to 3, centre 1 and half-size 2.
  const glm::vec3 newMin(std::min(oldMin.x, other.Min().x), std::min(oldMin.y, other.Min().y), oldMin.z);
  const glm::vec3 newMax(std::max(oldMax.x, other.Max().x), std::max(oldMax.y, other.Max().y), oldMax.z);
  const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
  if (near(newMin, oldMin) && near(newMax, oldMax)) return me;
  me.SetMinMax(newMin, newMax);
  return me;
}

void CommonExtensions::SearchFolder(const std::string& filePath,
                                    const std::function<void(const std::string&)>& onFilePath) {
  namespace fs = std::filesystem;
  // With an error code these tests answer false on failure instead of throwing, so a path that
  // does not exist ends the search without a callback.
  std::error_code ec;
  if (fs::is_regular_file(filePath, ec)) {
    onFilePath(filePath);
    return;
  }
  if (!fs::is_directory(filePath, ec)) return;
  // Sub-folders are put aside so that the files directly in this folder are all reported before
  // the search goes deeper.
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(filePath, ec)) {
    if (entry.is_directory(ec)) {
      folders.push_back(entry.path().string());
    } else if (entry.is_regular_file(ec)) {
      onFilePath(entry.path().string());
    }
  }
  for (const auto& folder : folders) SearchFolder(folder, onFilePath);
}

}  // namespace larder
