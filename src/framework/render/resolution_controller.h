// Lowers the rendering resolution once on slow machines. Over the first seconds of its scene it counts frames;
// below the target rate it has the whole frame drawn into a texture at a fraction of the screen's size, shown
// full-screen, for the rest of the scene. Code that turns screen points into world rays, or world points into
// screen points, goes through its conversions so that presses and effects stay aligned with the reduced render.
// One lives in a scene that wants it (the newest is Ins); the scene owns it.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/prefs.h"
#include "framework/core/singleton.h"

namespace larder {

class ResolutionController : public engine::Component, public Singleton<ResolutionController> {
 public:
  static constexpr float p720 = 0.66f;
  static constexpr float p1080 = 1.0f;
  static constexpr std::string_view kKey = "ResolutionController.dynamicOptimize";

  float changeToScale = p720;
  int dynamicOptimizeFrame = 21;  // target frames per second
  float startOptimizeTime = 3;    // measuring window in seconds
  bool dynamicOptimize = true;
  bool isRunning = false;  // a reduced render is in force
  int screenWidth = 0;
  int screenHeight = 0;

  // The scale in force while a reduced render runs, else 1.
  static float GetCurrentScale();
  // The main camera's screen point of a world point; while a reduced render runs z is 0. Our cameras answer in
  // screen units whatever their target, so x and y need no correction.
  static glm::vec3 WorldToScreenPoint(engine::World& world, glm::vec3 worldPo);
  // The main camera's ray through a point of the reduced render target, that is a screen point multiplied by
  // GetCurrentScale() as the drag code does.
  static engine::Ray ScreenPointToRay(engine::World& world, glm::vec2 scaledPoint);
  // Whether the preference asks for the automatic step; read once a process.
  static bool IsDynamicOptimize(const engine::Prefs& prefs);

  // Fixed scales chosen by hand; they end the measuring.
  void Set640p() { SetCurrentScale(0.5f); }
  void Set720p() { SetCurrentScale(p720); }
  void Set1080p() { SetCurrentScale(p1080); }
  void CreateRenderTexture(float scale);
  // Switches to the automatic step's scale at once, to try it by hand.
  void Test() { CreateRenderTexture(changeToScale); }
  float CurrentScale() const { return currentScale_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void SetCurrentScale(float scale) {
    dynamicOptimize = false;
    CreateRenderTexture(scale);
  }
  void ShowOnOverlay(float scale);

  float currentScale_ = 1;
  float currentFrame_ = 0;
  float currentFrameTime_ = 0;
};

}  // namespace larder
