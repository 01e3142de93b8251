// Plays a state on the Animator of its node and calls back after a span of game time, the way dialogs and
// effects chain "show, then continue". The wait goes through this component's Delay, so a callback is dropped
// when the node is inactive at the time of play, or is deactivated or destroyed before it fires.
#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"

namespace engine {

class Animator;

class ClipPlayer final : public Component {
 public:
  // Calls `done` `seconds` after the state starts. An unknown state (or a missing animator) is logged and
  // returns false, but the callback still comes: the flow of the game goes on without the looks.
  bool Play(std::string_view state, float seconds, std::function<void()> done);
  // As long as one pass of the state at its speed.
  bool Play(std::string_view state, std::function<void()> done);
  bool PlayLike(std::string_view part, float seconds, std::function<void()> done);

 private:
  bool Start(bool played, float seconds, std::function<void()> done);
};

}  // namespace engine
