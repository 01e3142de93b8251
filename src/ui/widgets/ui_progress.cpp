/*
 * Draws values clamped to 0..1 as bars, either by resizing a node or by setting an image's fill
 * amount. UIProgress and UIProgressWidget share Show for this, and the widget also moves its end
 * mark. Its animation uses the same setter: PlayAnimationProgress stores a course, and OnUpdate
 * feeds SetProgressValue until the clock reaches 1.
 */
#include "ui/widgets/ui_progress.h"

#include <algorithm>

#include "engine/world.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Sliced bars grow from their left edge; filled ones fill their image.
void Show(engine::Node& bar, ImageType type, glm::vec2 full, float value, float minWidth) {
  if (type == ImageType::Sliced) {
    bar.SetActive(minWidth <= 0 || value > 0.001f);
    // At full width 400 and minWidth 40, a value of 0.05 gives 20 and is raised to 40, while 0
    // stays 0. A minWidth above the full width is cut down to it.
    bar.SetSize({std::max(value * full.x, value > 0 ? std::min(minWidth, full.x) : 0.0f), full.y});
  } else if (auto* image = bar.Get<engine::Image>()) {
    image->options.fillAmount = value;
  }
}

}  // namespace

void UIProgress::OnStart() {
  if (imageType == ImageType::Simple || imageType == ImageType::Tiled) imageType = ImageType::Sliced;
}

void UIProgress::SetValue(float newValue) {
  value = std::clamp(newValue, 0.0f, 1.0f);
  const ImageType type = imageType == ImageType::Filled ? ImageType::Filled : ImageType::Sliced;
  Show(Host(), type, imageSize, value, minWidth);
}

void UIProgressWidget::SetProgressValue(float newValue) {
  value = std::clamp(newValue, 0.0f, 1.0f);
  if (engine::Node* bar = progressImage.Get()) Show(*bar, imageType, imageSize, value, minWidth);
  if (imageType == ImageType::Sliced && progressMark) {
    progressMark->SetAnchoredPosition({value * imageSize.x, progressMark->AnchoredPosition().y});
  }
}

void UIProgressWidget::SetProgressValue(int current, int max) {
  SetProgressValue(static_cast<float>(current) / static_cast<float>(max));
}

void UIProgressWidget::SetProgressText(const std::string& text) {
  if (UITexts* label = progressText.Get()) label->SetText(text);
}

void UIProgressWidget::SetProgressTextVisiable(bool visible) {
  if (UITexts* label = progressText.Get()) label->Host().SetActive(visible);
}

void UIProgressWidget::PlayAnimationProgress(float target, float speed) {
  startValue = 0;
  targetValue = target;
  // Each play runs its whole course, however many played before.
  timming = 0;
  animationSpeed = speed;
  isPlayAnimation = true;
}

void UIProgressWidget::OnUpdate() {
  if (!isPlayAnimation) return;
  // The clock counts shares of the course, not seconds: at speed 2 the fill takes half a second.
  timming += GetWorld().Time().DeltaTime() * animationSpeed;
  // The clamp makes the last frame land on targetValue before the play stops.
  SetProgressValue(startValue + (targetValue - startValue) * std::clamp(timming, 0.0f, 1.0f));
  if (timming >= 1) isPlayAnimation = false;
}

void UIDynamicProgress::SetValue(float val) {
  lastValue = std::clamp(val, 0.0f, 1.0f);
  if (engine::Image* i = image.Get()) i->options.fillAmount = lastValue;
}

void UIDynamicProgress::SetValue(int val, int max) { SetValue(static_cast<float>(val) / static_cast<float>(max)); }

}  // namespace larder
