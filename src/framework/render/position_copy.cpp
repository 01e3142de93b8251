/*
 * Each update copies the chosen position axes first, then the chosen size sides, the latter only
 * if OnStart found a rectangle on the host.
 */
#include "framework/render/position_copy.h"

namespace larder {

void PositionCopy::OnStart() {
  if (Host().HasRect()) rtf_ = &Host();
}

void PositionCopy::OnUpdate() {
  if (posTarget && (copyX || copyY)) {
    const glm::vec3 own = Host().WorldPosition();
    const glm::vec3 target = posTarget->WorldPosition();
    // Axes not copied, and z, keep their own value; target x 10 with offset 2 gives 12.
    Host().SetWorldPosition({copyX ? target.x + offsetPos.x : own.x, copyY ? target.y + offsetPos.y : own.y, own.z});
  }
  if (sizeTarget && rtf_) {
    const glm::vec2 own = rtf_->Size();
    const glm::vec2 target = sizeTarget->Size();
    const glm::vec2 d = target - own;
    if (glm::dot(d, d) < 9.99999944e-11f) return;
    rtf_->SetSize({copyWidth ? target.x + offsetSize.x : own.x, copyHeight ? target.y + offsetSize.y : own.y});
  }
}

}  // namespace larder
