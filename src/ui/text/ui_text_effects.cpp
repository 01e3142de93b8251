/*
 * PlayEffect hides the letters and restarts the count; OnUpdate then shows one more each time
 * charTime has passed, until the count reaches the laid-out length and ShowAll ends the run.
 */
#include "ui/text/ui_text_effects.h"

#include "engine/node.h"
#include "engine/world.h"

namespace larder {

void UITextEffects::OnCreate() {
  if (!textMesh) textMesh = Host().Get<engine::Label>();
}

void UITextEffects::OnStart() {
  if (autoStart) PlayEffect();
}

int UITextEffects::Letters() const {
  engine::Label* label = textMesh.Get();
  return label ? label->CurrentLayout().characterCount : 0;
}

void UITextEffects::PlayEffect() {
  engine::Label* label = textMesh.Get();
  if (!label || label->Text().empty()) return;
  timing = 0;
  showCharCount = 0;
  // At 12 letters a second this is about 0.083 s. A rate of 0 or less keeps the earlier charTime
  // and avoids a division by zero.
  if (Letters() > 0 && worldPerSecond > 0) charTime = 1.0f / worldPerSecond;
  isPlaying = true;
  label->Style().visibleCharacters = 0;
}

void UITextEffects::ShowAll() {
  isPlaying = false;
  if (engine::Label* label = textMesh.Get()) label->Style().visibleCharacters = -1;
}

void UITextEffects::OnUpdate() {
  if (!isPlaying) return;
  timing += GetWorld().Time().UnscaledDeltaTime();
  if (timing < charTime) return;
  // The excess is dropped, not carried over: with frames of 0.05 s a letter comes every second
  // frame.
  timing = 0;
  ++showCharCount;
  engine::Label* label = textMesh.Get();
  if (!label) {
    isPlaying = false;
    return;
  }
  if (showCharCount >= Letters()) {
    ShowAll();
  } else {
    label->Style().visibleCharacters = showCharCount;
  }
}

}  // namespace larder
