// Polled input for one frame. Mouse and touch are one pointer; a press and a release that arrive in the same
// frame are delivered on two frames, so every press is seen as held at least once. Escape is the Back key. The
// application (or the drive) queues raw events; BeginFrame turns them into this frame's state.
#pragma once

#include <deque>
#include <string>

#include <glm/vec2.hpp>

#include "engine/screen.h"

namespace engine {

class Input {
 public:
  // Raw events in window pixels.
  void QueuePointerMove(glm::vec2 window);
  void QueuePointerDown(glm::vec2 window);
  void QueuePointerUp(glm::vec2 window);
  void QueueWheel(float steps);
  void QueueBack();
  void QueueText(const std::string& utf8);
  void QueueKey(int key);  // editing keys for text fields, below
  // Losing focus releases a held pointer.
  void QueueFocusLost();

  void BeginFrame();

  void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
  const ScreenMapping& Mapping() const { return mapping_; }

  glm::vec2 PointerWindow() const { return pointer_; }
  glm::vec2 PointerDesign() const { return mapping_.WindowToDesign(pointer_); }
  bool PointerHeld() const { return held_; }
  bool PointerPressed() const { return pressed_; }
  bool PointerReleased() const { return released_; }
  float Wheel() const { return wheel_; }
  bool BackPressed() const { return back_; }
  const std::string& Text() const { return text_; }
  const std::string& Keys() const { return keys_; }
  bool HasPendingEvents() const { return !queue_.empty(); }

  // Editing keys delivered through QueueKey and read back from Keys().
  static constexpr char kBackspace = '\b';
  static constexpr char kEnter = '\n';

 private:
  struct Event {
    enum class Kind { Move, Down, Up, Wheel, Back, Text, Key, FocusLost } kind;
    glm::vec2 position{0};
    float amount = 0;
    std::string text;
  };
  std::deque<Event> queue_;
  ScreenMapping mapping_;
  glm::vec2 pointer_{0};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  float wheel_ = 0;
  bool back_ = false;
  std::string text_;
  std::string keys_;
};

}  // namespace engine
