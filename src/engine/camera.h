// A camera draws the world-space objects of its layers. "Screen" points are in design units from the bottom-left
// corner of the design area (0..1080 across), the same space for every window size.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  using TrackedAs = Camera;
  bool orthographic = true;
  float orthographicSize = 960;  // half the visible height in world units
  float fieldOfView = 60;        // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 5000;
  int depth = 0;  // cameras draw in ascending depth, before the screen canvases
  uint32_t cullingMask = 0xFFFFFFFFu;
  glm::vec4 clearColor{0, 0, 0, 0};
  bool clear = false;

  // Set once a frame by the application from the screen mapping.
  static void SetScreenSize(glm::vec2 designSize) { screenSize_ = designSize; }
  static glm::vec2 ScreenSize() { return screenSize_; }
  // Canvas units (centre origin) and screen units (bottom-left origin) differ by half the screen.
  static glm::vec2 CanvasToScreen(glm::vec2 canvas) { return canvas + screenSize_ * 0.5f; }
  static glm::vec2 ScreenToCanvas(glm::vec2 screen) { return screen - screenSize_ * 0.5f; }

  glm::mat4 View() const;
  glm::mat4 Projection() const;
  glm::mat4 ViewProjection() const { return Projection() * View(); }
  // World point to screen (design units, bottom-left origin) with the view depth in z.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // Screen point (z = distance from the camera) back to the world.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  bool Sees(uint32_t layer) const { return (cullingMask >> layer) & 1u; }
  // Whether a world point falls inside the view (without drawing).
  bool IsVisible(glm::vec3 world) const;

  // The camera with the lowest depth that is active, if any.
  static Camera* Main(World& world);

 private:
  static inline glm::vec2 screenSize_{1080, 1920};
};

}  // namespace engine
