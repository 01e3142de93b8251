// The strip area under the level-start dialog. Each running activity that wants a place there supplies a strip
// derived from LvStartBottomClip; LvStartBottomDialog lets each prepare itself, shows the one with the best
// priority and hides the rest, and any strip may ask for the whole area to stay hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {

class LvStartBottomClip : public engine::Component {
 public:
  // Wins over every strip without the flag whenever its priority is positive.
  bool maxPriority = false;

  // 0 or less: the strip does not ask to be shown; larger wins.
  virtual int64_t GetPriority() = 0;
  virtual bool IsHideBottom() { return false; }
  // Runs before GetPriority, so the strip can bind its records and choose its inner panel.
  virtual void OnInitClip() {}
};

class LvStartBottomDialog : public engine::Component {
 public:
  std::vector<engine::Ref<LvStartBottomClip>> clips;

  void InitBottomClips(bool showBottomClips);
  bool IsHideBottom();
  void Hide();
};

}  // namespace larder
