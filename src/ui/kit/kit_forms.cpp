// The kit's pickers, text field and tip bubble.
#include "engine/canvas/shape.h"
#include "engine/canvas/text_input.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/localisation/language_mgr.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_single_choice.h"

namespace larder::kit {
namespace {

// Turns a finished button into a choice with two faces, one for each state. The choice component
// sits on the button's own node, and the click listener reaches it through a Ref, so a click after
// it is gone does nothing. It starts in the off state, so a caller has to select the initial
// option itself.
UISingleChoice& MakeChoice(ButtonParts parts, Node& on, Node& off) {
  auto& choice = parts.button->Host().Add<UISingleChoice>();
  choice.onNodes = {&on};
  choice.offNodes = {&off};
  engine::Ref<UISingleChoice> ref(&choice);
  parts.button->OnClickEvent.AddListener([ref] {
    if (ref) ref->Click();
  });
  choice.Off();
  return choice;
}

}  // namespace

// The button's own shape is transparent; what the player sees are the two faces under the shell.
// Each face carries its own copy of the label, because the text style differs between the states.
UISingleChoice& ChoiceRow(Node& parent, const std::string& name, const std::string& label, glm::vec2 size) {
  const engine::ShapeStyle none = engine::ShapeStyle::Flat(Color{0, 0, 0, 0});
  ButtonParts parts = MakeButton(parent, name, size, none, {}, false);
  // The corner radius is 30% of the height, capped at 40: a row 100 high gets 30, one 160 high
  // gets 40 rather than 48.
  const float radius = std::min(size.y * 0.3f, 40.0f);
  Node& off = parts.shell->AddUiChild("off");
  engine::ShapeStyle plain = engine::ShapeStyle::Gradient(kWhite, kCreamDeep, radius);
  plain.lip = {8, Color::Rgb(0xE2C99E)};
  plain.outlineWidth = 3;
  plain.outlineColor = Color::Rgb(0xE2C99E);
  off.Add<engine::Shape>(plain).raycastTarget = false;
  Node& offText = off.AddUiChild("label");
  offText.Stretch(24, 12, 24, 6);
  Text(offText, label, {.size = 46, .color = kInk});
  Node& on = parts.shell->AddUiChild("on");
  on.Add<engine::Shape>(Chunky(Tone::Green, radius, 8)).raycastTarget = false;
  Node& onText = on.AddUiChild("label");
  // The right margin is 70 instead of 24 to leave room for the tick.
  onText.Stretch(24, 12, 70, 6);
  Title(onText, label, 46, ColorsOf(Tone::Green).lip);
  Node& tick = Icon(on, "check_mark", size.y * 0.5f);
  // Anchored to the middle of the right edge and scaled with the height: a row 100 high gets a
  // tick of 50, placed 36 in from that edge.
  tick.SetAnchors({1, 0.5f}, {1, 0.5f});
  tick.SetAnchoredPosition({-size.y * 0.36f, 4});
  return MakeChoice(parts, on, off);
}

UISingleChoice& PictureChoice(Node& parent, const std::string& name, const std::string& sprite, float size) {
  const engine::ShapeStyle none = engine::ShapeStyle::Flat(Color{0, 0, 0, 0});
  ButtonParts parts = MakeButton(parent, name, {size, size}, none, {}, false);
  Node& off = parts.shell->AddUiChild("off");
  engine::ShapeStyle plain = engine::ShapeStyle::Gradient(kWhite, kCreamDeep);
  plain.kind = engine::ShapeKind::Circle;
  plain.outlineWidth = 5;
  plain.outlineColor = Color::Rgb(0xE2C99E);
  off.Add<engine::Shape>(plain).raycastTarget = false;
  Node& on = parts.shell->AddUiChild("on");
  engine::ShapeStyle ring = engine::ShapeStyle::Gradient(Color::Rgb(0xF3FFE6), Color::Rgb(0xD9F5C0));
  ring.kind = engine::ShapeKind::Circle;
  ring.outlineWidth = 10;
  ring.outlineColor = ColorsOf(Tone::Green).bottom;
  on.Add<engine::Shape>(ring).raycastTarget = false;
  // The picture goes on the shell, not inside either face, so a single copy serves both states.
  Icon(*parts.shell, sprite, size * 0.74f);
  return MakeChoice(parts, on, off);
}

engine::TextInput& InputField(Node& parent, const std::string& name, const std::string& placeholder, glm::vec2 size) {
  Node& field = Sized(parent, name, size);
  engine::ShapeStyle s = engine::ShapeStyle::Flat(kWhite, size.y * 0.3f);
  s.outlineWidth = 5;
  s.outlineColor = kWoodDark;
  s.shadow = {Color{0.3f, 0.15f, 0.05f, 0.18f}, {0, 4}, 4, 0};
  field.Add<engine::Shape>(s);
  auto& input = field.Add<engine::TextInput>();
  LanguageMgr* mgr = LanguageMgr::Ins();
  // Translated once, when the field is built. Text that is not an id, or any text while there is
  // no language manager, is used as given.
  input.placeholder = mgr && IsTextId(placeholder) ? mgr->Translate(placeholder) : placeholder;
  input.maxLength = 16;
  Node& text = field.AddUiChild("value");
  // The right margin keeps the text clear of the clear button: in the default field, 120 high, it
  // is 130, while the button is placed 60 in from the edge.
  text.Stretch(36, 8, size.y + 10, 8);
  // A stored name longer than a player may type stays whole in the field and ends in dots at its edge.
  Text(text, "", {.size = 52, .color = kInk, .align = engine::TextHAlign::Left, .ellipsis = true, .literal = true});
  engine::ShapeStyle cross = engine::ShapeStyle::Gradient(ColorsOf(Tone::Grey).top, ColorsOf(Tone::Grey).bottom);
  cross.kind = engine::ShapeKind::Circle;
  ButtonParts clear = MakeButton(field, name + "_clear", {kMinTouch, kMinTouch}, cross, {}, false);
  clear.button->Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  clear.button->Host().SetAnchoredPosition({-size.y * 0.5f, 0});
  // Only the drawn circle is inset, by 18 on each side; the button node keeps its full kMinTouch
  // size.
  if (Node* face = clear.face ? &clear.face->Host() : nullptr) face->Stretch(18, 18, 18, 18);
  Node& x = clear.shell->AddUiChild("x");
  x.Stretch(0, 4, 0, 0);
  Title(x, "×", 56, ColorsOf(Tone::Grey).lip);
  engine::Ref<engine::TextInput> ref(&input);
  clear.button->OnClickEvent.AddListener([ref] {
    if (!ref) return;
    // Taken before the text is cleared, since afterwards it would always be empty. A tap on an
    // already empty field focuses it but reports no change.
    const bool changed = !ref->Text().empty();
    ref->SetText("");
    ref->Focus();
    // Emptied by the player as surely as by Backspace: whoever follows the text hears of it.
    if (changed && ref->onChanged) ref->onChanged(ref->Text());
  });
  input.SetText("");
  return input;
}

// The size is only a starting one, as SaveNotice resizes the returned node to 900 by 200. The text
// is stretched with margins of 40 and 10, so it follows, to 820 by 180. The shape takes no
// raycasts, so the bubble's background does not catch taps meant for what lies below it.
Node& TipBubble(Node& parent, const std::string& text) {
  Node& n = Sized(parent, "tip", {820, 128});
  engine::ShapeStyle s = engine::ShapeStyle::Flat(kTipFill, 64);
  s.outlineWidth = 4;
  s.outlineColor = kWhite.WithAlpha(0.8f);
  s.shadow = {Color{0, 0, 0, 0.3f}, {0, -8}, 12, 0};
  n.Add<engine::Shape>(s).raycastTarget = false;
  Node& t = n.AddUiChild("text");
  t.Stretch(40, 10, 40, 10);
  Text(t, text, {.size = 50, .color = kWhite});
  return n;
}

}  // namespace larder::kit
