// The HUD's star counter under the clock: the stars the combo wins land on `starNode` and are counted.
#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
class UITexts;
}  // namespace larder

namespace mode3d {

class GameStarUI final : public engine::Component {
 public:
  engine::Ref<engine::Node> starNode;  // where the stars land
  engine::Ref<larder::UITexts> starNumText;
  int starNum = 0;

  void UpdateUI();
  // A star has landed: the counter jumps.
  void PlayLand();
  // One star flies from the middle of the screen to the counter, which jumps as it lands; nothing counts it.
  void PlayDoubleAction();
  void Test() { PlayDoubleAction(); }
  glm::vec2 FlyTo() const;
};

}  // namespace mode3d
