#include "framework/render/resolution_controller.h"

#include <cmath>

#include "engine/app/scene_drawer.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/ports.h"

namespace larder {

float ResolutionController::GetCurrentScale() {
  const ResolutionController* ins = Ins();
  return ins && ins->isRunning ? ins->currentScale_ : 1.0f;
}

glm::vec3 ResolutionController::WorldToScreenPoint(engine::World& world, glm::vec3 worldPo) {
  engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) {
    engine::Log::Warning("WorldToScreenPoint: no camera");
    return worldPo;
  }
  glm::vec3 point = camera->WorldToScreenPoint(worldPo);
  if (GetCurrentScale() != 1.0f) point.z = 0;
  return point;
}

engine::Ray ResolutionController::ScreenPointToRay(engine::World& world, glm::vec2 scaledPoint) {
  engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return {};
  return camera->ScreenPointToRay(scaledPoint / GetCurrentScale());
}

bool ResolutionController::IsDynamicOptimize(const engine::Prefs& prefs) {
  static int currentValue = -1;
  if (currentValue == -1) currentValue = prefs.GetInt(std::string(kKey), 0);
  return currentValue == 1;
}

void ResolutionController::OnCreate() {
  ClaimIns(*this, SingletonRule::LastWins);
  // The letterboxed game area in pixels, which the reduced texture is a fraction of; the renderer sizes the
  // texture from the current window each frame, so a resize needs nothing here.
  const engine::Rect area = GetWorld().GetInput().Mapping().box.Viewport();
  screenWidth = static_cast<int>(std::ceil(area.w));
  screenHeight = static_cast<int>(std::ceil(area.h));
  engine::Log::Warning("ResolutionController : {} x {}", screenWidth, screenHeight);
}

void ResolutionController::OnStart() {
  ClaimIns(*this, SingletonRule::LastWins);
  ShowOnOverlay(currentScale_);
}

void ResolutionController::OnLateUpdate() {
  if (!dynamicOptimize || isRunning) return;
  currentFrame_ += 1;
  // The capped, scaled frame step: one stall must not lower the resolution for the whole scene.
  currentFrameTime_ += GetWorld().Time().DeltaTime();
  if (currentFrameTime_ < startOptimizeTime || startOptimizeTime <= 0) return;
  const float rate = currentFrame_ / startOptimizeTime;
  if (rate >= static_cast<float>(dynamicOptimizeFrame)) {
    dynamicOptimize = false;
    return;
  }
  currentFrame_ = 0;
  currentFrameTime_ = 0;
  if (currentScale_ > changeToScale) CreateRenderTexture(changeToScale);
}

void ResolutionController::CreateRenderTexture(float scale) {
  if (!Enabled() || scale == currentScale_) return;
  currentScale_ = scale;
  isRunning = scale != 1.0f;
  const float s = std::min(scale, 1.0f);
  const int width = static_cast<int>(std::ceil(s * static_cast<float>(screenWidth)));
  const int height = static_cast<int>(std::ceil(s * static_cast<float>(screenHeight)));
  engine::RenderSettings::Of(GetWorld()).renderScale = s;
  engine::Log::Warning("分辨率 : {}    {}x{}", s, width, height);
  ShowOnOverlay(s);
}

void ResolutionController::OnDestroy() {
  // The texture goes with the controller; the next scene draws at full size until its own controller decides.
  if (Ins() == this) {
    engine::RenderSettings::Of(GetWorld()).renderScale = 1;
    ShowOnOverlay(1);
  }
  ReleaseIns(*this);
}

void ResolutionController::ShowOnOverlay(float scale) {
  if (DebugOverlayPort* overlay = FrameworkPorts::Of(GetWorld()).DebugOverlay()) overlay->SetResolution(scale);
}

}  // namespace larder
