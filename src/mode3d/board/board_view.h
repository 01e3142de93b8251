// What the board and its objects ask of the rest of the round: the HUD's reactions and effects, and the round's
// win and loss tests. The round implements it; the board holds it through a checked handle to its owner.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

namespace mode3d {

class BoardView {
 public:
  virtual ~BoardView() = default;
  virtual void OnCollected(const std::string& kind) = 0;
  virtual void OnUncollected(const std::string& kind) = 0;
  // An insertion into the row is done; `lost` when it left every slot holding a waiting element.
  virtual void OnRowChanged(bool lost) = 0;
  // Something was counted outside the row (a key, the magnifier's pick from the heap).
  virtual void OnCounted() = 0;
  virtual void PlayCombinationParticle(glm::vec3 world) = 0;
  virtual void PlayBurst(glm::vec3 world) = 0;
  // The funnel's time flying from where it burst to the clock, which gains `seconds` when it arrives.
  virtual void PlayTimeEffect(glm::vec3 world, int seconds) = 0;
  // Where keys fly to, at the HUD's depth in the world.
  virtual glm::vec3 KeyTargetPoint() = 0;
};

}  // namespace mode3d
