// The small icons that fly to a counter: a star to the star counter, a collected goods to its slot, an activity's
// task item to its cell, a booster into its button. A flight has three phases: the intro ("Start": the icon swells
// where it appears), the flight to the target, and on landing the outro ("End": it shrinks into the target) before
// the caller's finish action runs. Each is a component of the flying node, made by MakeFlyingIcon; who destroys
// the node is the caller's choice (or `autoDestroy`).
#pragma once

#include <functional>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/image.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace larder {

struct GridItem;
class UITexts;

class StarCollectEffectPrefab : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  // A label beside the icon (a count), when it has one.
  engine::Ref<UITexts> textMesh;
  // The intro and outro: their lengths (0 for none) and the scales they end at.
  float startSeconds = 0;
  float startScale = 1;
  float endSeconds = 0;
  float flySeconds = 0.55f;
  float flyScale = 1;
  // Plays the star sound on landing.
  bool playStarSound = false;
  // Destroys the icon once the finish action has run.
  bool autoDestroy = false;

  // From world point `startPos` to world point `endPos`; `onFinish` after the landing (and its outro).
  void PlayAnimation(glm::vec3 startPos, glm::vec3 endPos, std::function<void()> onFinish);
  // As above, the end taken from `target` when it lands (a counter that may move meanwhile).
  void PlayAnimation(glm::vec3 startPos, const engine::Ref<engine::Node>& target, std::function<void()> onFinish);

 protected:
  virtual void OnLanded(std::function<void()> onFinish);

 private:
  void Fly(glm::vec3 endPos, const engine::Ref<engine::Node>& target, std::function<void()> onFinish);
};

// The flying icon of a collected goods: it shows the goods kind's picture.
class GoodCollectEffectPrefab : public StarCollectEffectPrefab {
 public:
  void UpdateGoodsItem(const GridItem* gridItem);
};

// The flying icon of an activity task's item: no sound and no outro; its picture by task id.
class GameTaskCollectEffect : public StarCollectEffectPrefab {
 public:
  std::map<std::string, std::string> sprites;
  std::string fallbackSprite = "gift";
  void SetTask(const std::string& taskId);

 protected:
  void OnLanded(std::function<void()> onFinish) override;
};

// A flying node under `folder` with an image of `sprite`, `size` units, and the flight component `T`.
template <class T>
T& MakeFlyingIcon(engine::Node& folder, const std::string& name, const std::string& sprite, glm::vec2 size) {
  engine::Node& node = folder.AddChild(name);
  node.EnableRect();
  node.SetSizeDelta(size);
  auto& image = node.Add<engine::Image>(sprite);
  image.raycastTarget = false;
  T& icon = node.Add<T>();
  icon.image = &image;
  return icon;
}

}  // namespace larder
