// A one-line text field: a press gives it the keyboard, typed text goes in up to `maxLength` characters (a
// longer text set by the program stays whole, and typing adds nothing to it),
// Backspace takes the last character off and Enter (or a press elsewhere) ends the editing. It shows its text,
// or the placeholder, through a label on its node or below it.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"

namespace engine {

class Label;

class TextInput : public Graphic, public PointerClickHandler {
 public:
  std::string placeholder;
  int maxLength = 24;
  std::function<void(const std::string&)> onChanged;
  std::function<void(const std::string&)> onSubmit;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  bool Focused() const { return focused_; }
  void Focus();
  void Blur();

  void OnPointerClick(PointerEvent& e) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override { focused_ = false; }

 private:
  void Show();
  Label* Target() const;
  std::string text_;
  bool focused_ = false;
  bool caretOn_ = false;
  double caretTime_ = 0;
  uint64_t focusFrame_ = 0;
};

// Characters (code points) in a UTF-8 string, and the string without its last one.
size_t Utf8Length(std::string_view text);
std::string Utf8DropLast(std::string_view text);

}  // namespace engine
