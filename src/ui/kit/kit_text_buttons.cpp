// Texts and buttons of the kit.
#include <cctype>

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/anim/clip_set.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/localisation/language_text.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder::kit {
namespace {

// Press, release, pop-in, idle, hold and click, all played on the button's animation shell.
void AddButtonAnimator(UIButton& button) {
  engine::World& world = button.GetWorld();
  engine::ClipLibrary& clips = engine::ClipSet::Of(world);
  struct StateClip {
    const char* state;
    const char* clip;
  };
  static constexpr StateClip kStates[] = {
      {"Rest", "button_rest"},
      {"Pressed", "button_press"},
      {"Released", "button_release"},
      {UIButton::kPopState, "button_pop"},
      {UIButton::kIdleState, "button_idle"},
      {UIButton::kHoldState, "button_hold"},
      {UIButton::kClickState, "button_click"},
  };
  // All clips are looked up before any component is added, so a button gets either the full set of
  // states or no animator at all, not a half-built one.
  for (const auto& s : kStates) {
    if (!clips.Find(s.clip)) return;  // a world without the kit's clips gets still buttons
  }
  auto& animator = button.Host().Add<engine::Animator>();
  button.Host().Add<UIButtonAnimatorState>();
  for (const auto& s : kStates) animator.AddState(s.state, clips.Find(s.clip));
  animator.SetDefaultState("Rest");
  // Only press and release are driven by triggers here. The other states are entered by the names
  // that UIButton defines, so those names and the table must stay the same.
  animator.AddTransition({.to = "Pressed", .trigger = UIButton::kPressDown});
  animator.AddTransition({.to = "Released", .trigger = UIButton::kPressUp});
  // The callback holds a Ref instead of a plain pointer, so an event that arrives after the button
  // is gone does nothing. The event name is matched as a string and must be spelled exactly as the
  // clip spells it.
  engine::Ref<UIButton> ref(&button);
  animator.On("OnPopAnimationComlete", [ref] {
    if (UIButton* b = ref.Get()) b->OnPopAnimationComlete();
  });
}

}  // namespace

// An id is "tx" and four digits; what follows them is not looked at. So "tx0123" and "tx0123_a"
// pass, while "tx12" is too short and "tx12ab" fails at its fifth character. The length test comes
// first, because the loop reads up to index 5.
bool IsTextId(std::string_view text) {
  if (text.size() < 6 || text.substr(0, 2) != "tx") return false;
  for (size_t i = 2; i < 6; ++i) {
    // The cast is needed because isdigit is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Anchor and pivot are both the parent's centre. Callers that re-anchor the node afterwards keep
// the central pivot, so their positions refer to the node's middle.
Node& Sized(Node& parent, const std::string& name, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place({0.5f, 0.5f}, {0, 0}, size);
  return n;
}

ButtonParts MakeButton(Node& parent, const std::string& name, glm::vec2 size, const engine::ShapeStyle& face,
                       std::function<void()> onClick, bool pop) {
  // Each side is raised to the least touch size on its own, so a wide, low button becomes taller
  // without getting wider.
  Node& node = Sized(parent, name, glm::max(size, glm::vec2(kMinTouch)));
  auto& button = node.Add<UIButton>();
  // The kit pops its buttons by their shell alone, so a layout never jumps when they appear.
  button.playPopActive = false;
  // An empty handler is not registered, so a caller such as Toggle can pass none and add its own
  // listener later.
  if (onClick) button.OnClickEvent.AddListener(std::move(onClick));
  // The button sits on the outer node and the visible parts hang under the shell, so animation
  // moves the looks and not the layout slot. Pill and Tabs look up "face" by name, so renaming it
  // breaks them.
  Node& shell = node.AddUiChild(UIButton::kShellName);
  Node& faceNode = shell.AddUiChild("face");
  auto& shape = faceNode.Add<engine::Shape>(face);
  AddButtonAnimator(button);
  // The dialog is searched for once, now, so the parent must already hang inside it for the button
  // to join the dialog's list.
  if (UIDialog* dialog = parent.GetInParents<UIDialog>(); dialog && pop) dialog->buttons.emplace_back(&button);
  return {&button, &shell, &shape};
}

engine::ShapeStyle Chunky(Tone tone, float radius, float lip) {
  const ToneColors c = ColorsOf(tone);
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(c.top, c.bottom, radius);
  s.lip = {lip, c.lip};
  s.outlineWidth = 3;
  s.outlineColor = c.lip;
  s.highlight = {Color{1, 1, 1, 0.35f}, 10, 0.42f};
  s.shadow = {Color{0.2f, 0.1f, 0.05f, 0.28f}, {0, -10}, 14, 0};
  return s;
}

UITexts& Text(Node& parent, const std::string& text, const TextOptions& o) {
  Node& n = parent.AddUiChild("text");
  // Without a box of positive width and height the node is not placed here and keeps the geometry
  // that AddUiChild gave it.
  if (o.box.x > 0 && o.box.y > 0) n.Place({0.5f, 0.5f}, {0, 0}, o.box);
  auto& label = n.Add<engine::Label>();
  engine::TextStyle& style = label.Style();
  // Requested sizes below the kit's minimum are raised to it, and shrinking to fit stops at the
  // same limit, so a long text can still be too big for its box.
  style.size = std::max(o.size, kMinText);
  style.weight = o.bold ? engine::FontWeight::Bold : engine::FontWeight::Regular;
  style.color = o.color;
  style.hAlign = o.align;
  style.wrap = o.wrap;
  style.shrinkToFit = true;
  style.minSize = kMinText;
  // Wrapped text breaks into lines instead, so an ellipsis is used only on a single line.
  style.ellipsis = o.ellipsis && !o.wrap;
  // Literal text, such as a player's name, is shown as typed: no markup is read, and the id check
  // below is skipped too.
  style.richText = !o.literal;
  if (o.outline > 0) {
    label.paint.outlineWidth = o.outline;
    label.paint.outlineColor = o.outlineColor;
    label.paint.shadowColor = o.outlineColor.WithAlpha(0.9f);
    // The shadow falls straight down by nine tenths of the outline: an outline of 4 moves it 3.6.
    label.paint.shadowOffset = {0, -o.outline * 0.9f};
  }
  auto& texts = n.Add<UITexts>();
  texts.textmesh = &label;
  // A text made empty is filled in later, often with an id (a booster's line, a room's name): it translates too.
  if (!o.literal && (text.empty() || IsTextId(text))) n.Add<LanguageText>().transText = true;
  // Set last, once the label is linked and a translating component, if needed, is on the node.
  texts.SetText(text);
  return texts;
}

// The outline is 9 percent of the text size but at least 4: size 84 gives 7.56, while 34 would
// give 3.06 and gets 4.
UITexts& Title(Node& parent, const std::string& text, float size, Color outline, glm::vec2 box) {
  return Text(
      parent, text,
      {.size = size, .color = kWhite, .outline = std::max(4.0f, size * 0.09f), .outlineColor = outline, .box = box});
}

UITexts& Caption(Node& parent, const std::string& text, glm::vec2 box, float size, Color color) {
  Node& holder = Sized(parent, "caption", box);
  return Text(holder, text, {.size = size, .color = color, .wrap = true});
}

UIButton& Button(Node& parent, const std::string& name, const ButtonOptions& o) {
  // Both follow the height within limits. At 120 the lip is 14.4 and the radius 38.4; at 200 they
  // would be 24 and 64 and are held at 20 and 52.
  const float lip = std::clamp(o.size.y * 0.12f, 8.0f, 20.0f);
  const float radius = std::min(o.size.y * 0.32f, 52.0f);
  const engine::ShapeStyle face = Chunky(o.tone, radius, lip);
  ButtonParts parts = MakeButton(parent, name, o.size, face, o.onClick, o.pop);
  // The blocked look has the same radius and lip as the normal one, so blocking a button changes
  // its colour and not its shape. Only buttons made here get this style; those that call
  // MakeButton directly do not.
  auto& style = parts.button->Host().Add<UIButtonBlockStyle>();
  style.face = parts.face;
  style.okStyle = face;
  style.blockStyle = Chunky(Tone::Grey, radius, lip);
  parts.button->buttonBlockStyle = &style;
  const Color lipColor = ColorsOf(o.tone).lip;
  Node& content = parts.shell->AddUiChild("content");
  // The extra inset equal to the lip keeps the content centred on the raised face instead of on
  // the face and lip together.
  content.Stretch(o.size.y * 0.2f, lip + 6, o.size.y * 0.2f, 6);
  if (!o.icon.empty() && o.label.empty()) {
    Icon(content, o.icon, o.size.y * 0.62f);
    return *parts.button;
  }
  const float textSize = std::clamp(o.size.y * 0.5f, kMinText, 96.0f);
  // This also catches a button with neither icon nor label, which gets an empty title. Tabs relies
  // on that and adds its own icon and label to the shell.
  if (o.icon.empty()) {
    Title(content, o.label, textSize, lipColor);
    return *parts.button;
  }
  auto& row = content.Add<engine::HorizontalLayout>();
  row.spacing = 14;
  row.childAlignment = engine::Alignment::MiddleCenter;
  row.controlChildWidth = row.controlChildHeight = false;
  const float iconSize = o.size.y * 0.62f;
  Icon(content, o.icon, iconSize);
  // The row does not size its children, so the label needs the remaining space worked out. For 400
  // by 120 the width is 400 - 48 - 74.4 - 14 = 263.6 and the height 120 - 14.4 - 12 = 93.6.
  const glm::vec2 box{o.size.x - o.size.y * 0.4f - iconSize - 14, o.size.y - lip - 12};
  UITexts& label = Title(content, o.label, textSize * 0.86f, lipColor, box);
  // Left aligned, so that a short label stays next to its icon instead of floating in the middle
  // of the box.
  label.Mesh()->Style().hAlign = engine::TextHAlign::Left;
  return *parts.button;
}

UIButton& PriceButton(Node& parent, const std::string& name, int price, std::function<void()> onClick, glm::vec2 size) {
  // The price is written as plain digits without separators, so 1500 reads "1500".
  return Button(parent, name,
                {.label = fmt::format("{}", price),
                 .tone = Tone::Orange,
                 .size = size,
                 .icon = "coin",
                 .onClick = std::move(onClick)});
}

UIButton& VideoButton(Node& parent, const std::string& name, const VideoOptions& o) {
  UIButton& button =
      Button(parent, name,
             {.label = o.label, .tone = Tone::Purple, .size = o.size, .icon = "clapper_board", .onClick = o.onClick});
  button.Host().Add<UIADButtoBlockAdapter>().eventPage = o.placement;
  // Until its first frame asks for a video the button shows as unavailable.
  button.SetBlock(true);
  return button;
}

UIButton& CloseButton(Node& parent, std::function<void()> onClick) {
  engine::ShapeStyle face = Chunky(Tone::Red, 0, 8);
  face.kind = engine::ShapeKind::Circle;
  face.outlineWidth = 7;
  face.outlineColor = kWhite;
  ButtonParts parts = MakeButton(parent, "close", {112, 112}, face, std::move(onClick), false);
  Node& node = parts.button->Host();
  node.SetAnchors({1, 1}, {1, 1});
  // The centre lies 20 inside the corner, so the 112 wide button reaches 36 past both edges of its
  // parent.
  node.SetAnchoredPosition({-20, -20});
  Node& cross = parts.shell->AddUiChild("cross");
  cross.Stretch(0, 6, 0, 0);
  Title(cross, "×", 84, ColorsOf(Tone::Red).lip);
  return *parts.button;
}

UIButton& IconButton(Node& parent, const std::string& name, const std::string& sprite, Tone tone, float size,
                     std::function<void()> onClick) {
  // With no label, Button takes its icon-only path and centres the sprite on the face.
  return Button(parent, name,
                {.tone = tone, .size = {size, size}, .icon = sprite, .onClick = std::move(onClick), .pop = false});
}

ActivityIconParts ActivityIcon(Node& parent, const std::string& name, const std::string& sprite,
                               std::function<void()> onClick, float size) {
  engine::ShapeStyle ring = engine::ShapeStyle::Gradient(kWhite, kCreamDeep, 0);
  ring.kind = engine::ShapeKind::Circle;
  ring.outlineWidth = size * 0.055f;
  ring.outlineColor = ColorsOf(Tone::Orange).bottom;
  ring.shadow = {Color{0.2f, 0.1f, 0.05f, 0.28f}, {0, -8}, 12, 0};
  ButtonParts parts = MakeButton(parent, name, {size, size}, ring, std::move(onClick), false);
  // The sprite is raised by a tenth of the size to make room for the pill at the foot: at 150 it
  // is 90 across and 15 above the centre.
  Icon(*parts.shell, sprite, size * 0.6f).SetAnchoredPosition({0, size * 0.1f});
  // The pill overlaps the ring's foot, as a tag hung on the button; its label is its own child.
  const ToneColors c = ColorsOf(Tone::Purple);
  const glm::vec2 pillSize{size * 1.1f, 46};
  // A child of the button's node and not of the shell, so the tag stays still while the shell
  // plays its press.
  Node& pill = parts.button->Host().AddUiChild("time");
  // The pivot is at the bottom, so the 46 high pill reaches from 8 below the ring's foot to 38
  // above it.
  pill.Place({0.5f, 0}, {0, -8}, pillSize);
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(c.bottom, c.lip, pillSize.y * 0.5f);
  s.outlineWidth = 4;
  s.outlineColor = kWhite;
  pill.Add<engine::Shape>(s).raycastTarget = false;
  UITexts& label = Title(pill, "", 34, c.lip, pillSize - glm::vec2(16, 6));
  // The label starts empty; the widget is given it as the place to write the time.
  pill.Add<UIDateTimeWidget>().dateTimeText = &label;
  return {parts.button, &pill, &label};
}

UIButton& LinkButton(Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick,
                     glm::vec2 size) {
  // Half the height as radius rounds the ends fully.
  engine::ShapeStyle face = engine::ShapeStyle::Flat(kWhite.WithAlpha(0.55f), size.y * 0.5f);
  face.outlineWidth = 3;
  face.outlineColor = ColorsOf(Tone::Blue).bottom.WithAlpha(0.6f);
  ButtonParts parts = MakeButton(parent, name, size, face, std::move(onClick), false);
  Node& content = parts.shell->AddUiChild("content");
  content.Stretch(24, 8, 24, 8);
  Text(content, label, {.size = 38, .color = ColorsOf(Tone::Blue).lip});
  return *parts.button;
}

}  // namespace larder::kit
