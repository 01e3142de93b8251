// Progress bars. UIProgress sizes its own rectangle (or fills its image) to a value from 0 to 1, and is the bar
// the loading screens see; UIProgressWidget does the same for a bar image inside it, with a label, an end mark
// and an animated fill; UIDynamicProgress only fills an image. Each belongs to its bar's node.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/canvas/image.h"
#include "engine/component.h"
#include "engine/node.h"
#include "framework/ports.h"

namespace larder {

class UITexts;

enum class ImageType { Simple, Sliced, Tiled, Filled };

class UIProgress : public engine::Component, public ProgressBarPort {
 public:
  ImageType imageType = ImageType::Sliced;
  glm::vec2 imageSize{0, 0};
  float value = 0.5f;
  // A drawn bar with round ends is never narrower than this; an empty one hides.
  float minWidth = 0;

  void SetValue(float newValue) override;

 protected:
  void OnStart() override;
};

class UIProgressWidget : public engine::Component {
 public:
  engine::Ref<UITexts> progressText;
  engine::Ref<engine::Node> progressImage;
  ImageType imageType = ImageType::Sliced;
  glm::vec2 imageSize{0, 0};
  float value = 0.5f;
  engine::Ref<engine::Node> progressMark;
  bool isPlayAnimation = false;
  float animationSpeed = 1;
  float startValue = 0;
  float targetValue = 0;
  float timming = 0;
  float minWidth = 0;

  void SetProgressValue(float newValue);
  void SetProgressValue(int current, int max);
  void SetProgressText(const std::string& text);
  void SetProgressTextVisiable(bool visible);
  void PlayAnimationProgress(float target, float speed);

 protected:
  void OnUpdate() override;
};

class UIDynamicProgress : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  float lastValue = 0;
  void SetValue(float val);
  void SetValue(int val, int max);
};

}  // namespace larder
