// Between the canvases and a camera's world: a canvas point (design units, centre origin, as the HUD's nodes
// stand) to the world point at a distance from the camera, and back. For effects that fly from the board into
// the HUD and from the HUD onto the board.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/camera.h"

namespace engine {

glm::vec3 CanvasPointToWorld(const Camera& camera, glm::vec2 canvasPoint, float depth = 10);
// The canvas point over a world point; z holds its distance in front of the camera.
glm::vec3 WorldToCanvasPoint(const Camera& camera, glm::vec3 world);

}  // namespace engine
