// A level scene for rule tests: a world with the data managers over a copy of the shipped tables, the persistent
// hub and the gameplay half of "GameScene" for one level and seed, with helpers to run frames and press, drag
// and release through the real pointer path in board coordinates.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/clock.h"
#include "engine/world.h"

namespace larder {
class GameRunningData;
class Grid;
}  // namespace larder

namespace larder::testing {

class LevelWorld {
 public:
  LevelWorld();
  ~LevelWorld();

  std::string dir;
  std::unique_ptr<engine::World> world;

  // Builds the level; `unlockAll` unlocks and stocks every booster.
  void Open(const std::string& levelId, int seed, bool unlockAll = false);
  void Close();
  void Run(float seconds);
  void Frames(int n);
  GameRunningData& Running();
  // Pointer at a world point of the board.
  void Press(glm::vec3 at);
  void Move(glm::vec3 at);
  void Release(glm::vec3 at);
  void Drag(glm::vec3 from, glm::vec3 to);
  // A quick drag: the last move arrives in the release's frame.
  void Flick(glm::vec3 from, glm::vec3 to);
  void DragSlot(Grid& from, Grid& to);
  void SetDifficultyStep(int ls);
};

}  // namespace larder::testing
