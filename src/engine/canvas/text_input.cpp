#include "engine/canvas/text_input.h"

#include "engine/canvas/label.h"
#include "engine/canvas/ui_events.h"
#include "engine/node.h"

namespace engine {

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Utf8DropLast(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end > 0 ? end - 1 : 0));
}

Label* TextInput::Target() const { return Host().GetInChildren<Label>(true); }

void TextInput::SetText(std::string text) {
  // The cap is for typing: a text the program puts in (a stored name) is kept whole.
  text_ = std::move(text);
  Show();
}

void TextInput::Focus() {
  focused_ = true;
  caretOn_ = true;
  caretTime_ = GetWorld().Time().UnscaledTime();
  focusFrame_ = GetWorld().Time().FrameCount();
  Show();
}

void TextInput::Blur() {
  if (!focused_) return;
  focused_ = false;
  Show();
}

void TextInput::OnPointerClick(PointerEvent&) { Focus(); }

void TextInput::Show() {
  Label* label = Target();
  if (!label) return;
  // What was typed shows as typed: a tag in a name is letters, not markup.
  label->Style().richText = false;
  if (text_.empty() && !focused_) {
    label->SetText(placeholder);
    return;
  }
  label->SetText(focused_ && caretOn_ ? text_ + "|" : text_);
}

void TextInput::OnUpdate() {
  if (!focused_) return;
  Input& in = GetWorld().GetInput();
  // A press that does not land on this field ends the editing (the press that focused it is its own).
  if (in.PointerPressed() && GetWorld().Time().FrameCount() != focusFrame_ &&
      !UiEvents::WouldReach(GetWorld(), Host(), in.PointerDesign())) {
    Blur();
    return;
  }
  bool changed = false;
  for (char c : in.Keys()) {
    if (c == Input::kBackspace && !text_.empty()) {
      text_ = Utf8DropLast(text_);
      changed = true;
    } else if (c == Input::kEnter) {
      Blur();
      if (onSubmit) onSubmit(text_);
      return;
    }
  }
  if (!in.Text().empty()) {
    std::string next = text_ + in.Text();
    const size_t cap = std::max(Utf8Length(text_), static_cast<size_t>(std::max(0, maxLength)));
    while (Utf8Length(next) > cap) next = Utf8DropLast(next);
    changed |= next != text_;
    text_ = std::move(next);
  }
  const double now = GetWorld().Time().UnscaledTime();
  if (now - caretTime_ >= 0.5) {
    caretTime_ = now;
    caretOn_ = !caretOn_;
    Show();
  }
  if (changed) {
    Show();
    if (onChanged) onChanged(text_);
  }
}

}  // namespace engine
