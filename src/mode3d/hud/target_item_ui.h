// One target of the HUD: what is left to collect of an element (or key), the little jump of each unit coming in
// (TargetColEffect), and once met the tick, the fade and the item gone.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
class UITexts;
}  // namespace larder

namespace mode3d {

// The jump of a unit arriving at its target.
class TargetColEffect final : public engine::Component {
 public:
  void PlayRecAction();
};

class TargetItemUI final : public engine::Component {
 public:
  engine::Ref<engine::Node> finishNode;  // the tick shown when the target is met
  engine::Ref<larder::UITexts> numText;  // the number still to collect
  engine::Ref<TargetColEffect> targetColEffect;
  std::string eleid;
  int targetnum = 0;
  int recnum = 0;
  glm::vec2 centre{0};  // canvas point of the item's middle
  // Told when the met item goes out of sight (false) and when one taken back comes again (true).
  std::function<void(const std::string& eleid, bool shown)> onShown;

  void SetUpData(const std::string& paramid, int num);
  void UpdateUI();
  int Left() const { return targetnum - recnum; }
  // The count the round keeps: `counted` is a unit coming in (its jump, and the finish once none is left),
  // otherwise a unit taken back, which shows the item again plainly.
  void SetRecNum(int collected, bool counted);
  void PlayRecAni();
  // The item pops in.
  void PlayShowAni();
  void PlayFinishAni();
  void PlayHideAni();
};

}  // namespace mode3d
