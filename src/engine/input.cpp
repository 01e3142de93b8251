/*
 * Queues raw events in arrival order and turns them into one frame's state. BeginFrame clears the
 * per-frame results, then consumes events until the queue is empty or a second button change comes
 * up; the held flag and pointer position carry over between frames.
 */
#include "engine/input.h"

namespace engine {

void Input::QueuePointerMove(glm::vec2 window) { queue_.push_back({Event::Kind::Move, window}); }
void Input::QueuePointerDown(glm::vec2 window) { queue_.push_back({Event::Kind::Down, window}); }
void Input::QueuePointerUp(glm::vec2 window) { queue_.push_back({Event::Kind::Up, window}); }
void Input::QueueWheel(float steps) { queue_.push_back({Event::Kind::Wheel, {}, steps}); }
void Input::QueueBack() { queue_.push_back({Event::Kind::Back}); }
void Input::QueueText(const std::string& utf8) { queue_.push_back({Event::Kind::Text, {}, 0, utf8}); }
void Input::QueueKey(int key) { queue_.push_back({Event::Kind::Key, {}, static_cast<float>(key)}); }
void Input::QueueFocusLost() { queue_.push_back({Event::Kind::FocusLost}); }

void Input::BeginFrame() {
  pressed_ = released_ = back_ = false;
  wheel_ = 0;
  text_.clear();
  keys_.clear();
  // At most one change of the button a frame: whatever follows a press or a release waits for the next frame.
  while (!queue_.empty()) {
    Event& e = queue_.front();
    bool stop = false;
    switch (e.kind) {
      case Event::Kind::Move:
        pointer_ = e.position;
        break;
      case Event::Kind::Down:
        // The event stays at the front for the next frame. Down, Up, Down queued together thus
        // take three frames: pressed, released, pressed.
        if (pressed_ || released_) {
          stop = true;
          break;
        }
        pointer_ = e.position;
        // A second press while held moves the pointer but reports nothing new.
        if (!held_) {
          held_ = true;
          pressed_ = true;
        }
        break;
      case Event::Kind::Up:
      case Event::Kind::FocusLost:
        if (pressed_ || released_) {
          stop = true;
          break;
        }
        // Losing focus carries no position, so the pointer stays where it was.
        if (e.kind == Event::Kind::Up) pointer_ = e.position;
        if (held_) {
          held_ = false;
          released_ = true;
        }
        break;
      case Event::Kind::Wheel:
        wheel_ += e.amount;
        break;
      case Event::Kind::Back:
        back_ = true;
        break;
      case Event::Kind::Text:
        text_ += e.text;
        break;
      case Event::Kind::Key:
        // The key code travelled in the event's float amount.
        keys_ += static_cast<char>(static_cast<int>(e.amount));
        break;
    }
    if (stop) break;
    queue_.pop_front();
  }
}

}  // namespace engine
