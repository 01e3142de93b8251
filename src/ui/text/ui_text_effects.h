// Reveals a label letter by letter in real time (so also while the game is paused), at most one letter a frame.
// The text widget that names it replays it on every new text. Belongs to the label's node.
#pragma once

#include "engine/canvas/label.h"
#include "engine/component.h"

namespace larder {

class UITextEffects : public engine::Component {
 public:
  engine::Ref<engine::Label> textMesh;
  bool autoStart = false;
  float worldPerSecond = 12;
  bool isPlaying = false;
  float charTime = 0;
  float timing = 0;
  int showCharCount = 0;

  void PlayEffect();
  void ShowAll();
  bool HasFinishShowAll() const { return !isPlaying; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  int Letters() const;
};

}  // namespace larder
