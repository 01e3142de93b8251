// The kit's counters, bars, switches, tabs, reward cells, rank rows and clocks.
#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "ui/kit/kit.h"

namespace larder::kit {
namespace {

constexpr Color kShade{0.18f, 0.1f, 0.06f, 0.45f};

Node& Sized(Node& parent, const std::string& name, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place({0.5f, 0.5f}, {0, 0}, size);
  return n;
}

// Remembers a switch's or a tab row's choice and whom to tell.
class Choice : public engine::Component {
 public:
  int value = 0;
  std::function<void(int)> onChange;
};

void PaintToggle(Node& toggle, bool on) {
  if (auto* face = toggle.FindDeep("face")) {
    const ToneColors c = ColorsOf(on ? Tone::Green : Tone::Grey);
    auto* shape = face->Get<engine::Shape>();
    shape->style.top = c.top;
    shape->style.bottom = c.bottom;
    shape->style.outlineColor = c.lip;
    shape->style.lip.color = c.lip;
  }
  if (auto* knob = toggle.FindDeep("knob")) {
    knob->SetAnchors({on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f});
    knob->SetPivot({0.5f, 0.5f});
    knob->SetAnchoredPosition({on ? -44.0f : 44.0f, 3});
  }
}

void PaintTabs(Node& tabs, int selected) {
  int i = 0;
  for (const auto& tab : tabs.Children()) {
    const bool chosen = i == selected;
    ++i;
    if (auto* face = tab->FindDeep("face")) {
      auto* shape = face->Get<engine::Shape>();
      const ToneColors c = ColorsOf(Tone::Blue);
      // Only the chosen tab stands up from the bar; the others are icons on it.
      shape->style.top = chosen ? c.top : c.top.WithAlpha(0);
      shape->style.bottom = chosen ? Color::Rgb(0x4FB0FA) : c.bottom.WithAlpha(0);
      shape->style.outlineColor = chosen ? c.lip : c.lip.WithAlpha(0);
      shape->style.highlight.color.a = chosen ? 0.35f : 0;
      shape->style.shadow.color.a = chosen ? 0.28f : 0;
    }
    if (auto* label = tab->FindDeep("tab_label")) label->SetActive(chosen);
    if (auto* icon = tab->FindDeep("icon")) {
      icon->SetAnchoredPosition({0, chosen ? 22.0f : 0.0f});
      icon->SetLocalScale(chosen ? 1.1f : 0.9f);
    }
  }
}

}  // namespace

Node& Pill(Node& parent, const std::string& name, const PillOptions& o) {
  Node& n = Sized(parent, name, {o.width, 76});
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(kShade, 38)).raycastTarget = false;
  Node& icon = Icon(n, o.icon, 92);
  icon.SetAnchors({0, 0.5f}, {0, 0.5f});
  icon.SetAnchoredPosition({30, 2});
  Node& text = n.AddUiChild("amount");
  text.Stretch(76, 4, o.onPlus ? 70 : 16, 4);
  Title(text, o.text, 46, kInk);
  if (o.onPlus) {
    // A small plus, with a full-size touch target around it.
    UIButton& plus = Button(n, name + "_plus", {.label = "+", .size = {96, 96}, .onClick = o.onPlus});
    Node& p = plus.Host();
    p.SetAnchors({1, 0.5f}, {1, 0.5f});
    p.SetAnchoredPosition({-34, 0});
    if (Node* face = p.FindDeep("face")) face->Stretch(16, 16, 16, 16);
    if (Node* content = p.FindDeep("content")) content->Stretch(16, 22, 16, 16);
  }
  return n;
}

Node& Bar(Node& parent, const std::string& name, const BarOptions& o) {
  Node& n = Sized(parent, name, o.size);
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(kShade, o.size.y * 0.5f)).raycastTarget = false;
  Node& fill = n.AddUiChild("fill");
  fill.Stretch(5, 5, 5, 5);
  const ToneColors c = ColorsOf(o.tone);
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(c.top, c.bottom, (o.size.y - 10) * 0.5f);
  s.highlight = {Color{1, 1, 1, 0.35f}, 4, 0.45f};
  fill.Add<engine::Shape>(s).raycastTarget = false;
  Node& text = n.AddUiChild("text");
  text.Stretch(0, 2, 0, 0);
  Title(text, o.text, o.size.y * 0.62f, kInk);
  SetBar(n, o.value, o.text);
  return n;
}

void SetBar(Node& bar, float value, const std::string& text) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (Node* fill = bar.Find("fill")) {
    fill->SetActive(value > 0.001f);
    // Never narrower than its own rounded ends.
    const float minimum = bar.Size().y / std::max(1.0f, bar.Size().x);
    fill->SetAnchors({0, 0}, {std::max(value, minimum), 1});
  }
  if (!text.empty()) {
    if (Node* t = bar.Find("text")) {
      if (auto* label = t->GetInChildren<engine::Label>()) label->SetText(text);
    }
  }
}

UIButton& Toggle(Node& parent, const std::string& name, const ToggleOptions& o) {
  UIButton& button = Button(parent, name, {.tone = Tone::Green, .size = {170, 96}});
  Node& n = button.Host();
  auto& choice = n.Add<Choice>();
  choice.value = o.on ? 1 : 0;
  if (o.onChange) choice.onChange = [cb = o.onChange](int v) { cb(v != 0); };
  Node* shell = n.Find(UIButton::kShellName);
  Node& knob = shell->AddUiChild("knob");
  knob.Place({1, 0.5f}, {0, 0}, {70, 70});
  engine::ShapeStyle k = engine::ShapeStyle::Gradient(kWhite, Color::Rgb(0xEDE6DE));
  k.kind = engine::ShapeKind::Circle;
  k.shadow = {Color{0, 0, 0, 0.25f}, {0, -4}, 6, 0};
  knob.Add<engine::Shape>(k).raycastTarget = false;
  engine::Ref<Choice> ref(&choice);
  engine::Ref<Node> node(&n);
  button.OnClickEvent.AddListener([ref, node] {
    if (!ref || !node) return;
    ref->value = ref->value ? 0 : 1;
    PaintToggle(*node, ref->value != 0);
    if (ref->onChange) ref->onChange(ref->value);
  });
  PaintToggle(n, o.on);
  return button;
}

void SetToggle(Node& toggle, bool on) {
  if (auto* choice = toggle.Get<Choice>()) choice->value = on ? 1 : 0;
  PaintToggle(toggle, on);
}

Node& Tabs(Node& parent, const std::vector<std::string>& names, const std::vector<std::string>& labels,
           const std::vector<std::string>& icons, std::function<void(int)> onSelect, int selected) {
  Node& row = parent.AddUiChild("tabs");
  auto& layout = row.Add<engine::HorizontalLayout>();
  layout.controlChildWidth = layout.controlChildHeight = layout.forceExpandWidth = layout.forceExpandHeight = true;
  auto& choice = row.Add<Choice>();
  choice.value = selected;
  choice.onChange = std::move(onSelect);
  engine::Ref<Choice> ref(&choice);
  engine::Ref<Node> rowRef(&row);
  for (size_t i = 0; i < names.size(); ++i) {
    UIButton& tab = Button(row, names[i], {.tone = Tone::Blue, .size = {200, 170}});
    if (auto* face = tab.Host().FindDeep("face")) face->Get<engine::Shape>()->style.lip.height = 0;
    Node* shell = tab.Host().Find(UIButton::kShellName);
    if (i < icons.size()) Icon(*shell, icons[i], 110);
    Node& label = shell->AddUiChild("tab_label");
    label.SetAnchors({0, 0}, {1, 0});
    label.SetPivot({0.5f, 0});
    label.SetSizeDelta({0, 56});
    label.SetAnchoredPosition({0, 8});
    Title(label, i < labels.size() ? labels[i] : names[i], 40, ColorsOf(Tone::Blue).lip);
    const int index = static_cast<int>(i);
    tab.OnClickEvent.AddListener([ref, rowRef, index] {
      if (!ref || !rowRef) return;
      const bool changed = ref->value != index;
      ref->value = index;
      PaintTabs(*rowRef, index);
      if (changed && ref->onChange) ref->onChange(index);
    });
  }
  PaintTabs(row, selected);
  return row;
}

void SelectTab(Node& tabs, int index) {
  if (auto* choice = tabs.Get<Choice>()) choice->value = index;
  PaintTabs(tabs, index);
}

Node& RewardCell(Node& parent, const std::string& sprite, const std::string& amount, float size) {
  Node& n = Sized(parent, "reward", {size, size});
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(kWhite, kCreamDeep, size * 0.18f);
  s.outlineWidth = 4;
  s.outlineColor = Color::Rgb(0xE7CFA5);
  s.shadow = {Color{0.3f, 0.15f, 0.05f, 0.2f}, {0, -6}, 8, 0};
  n.Add<engine::Shape>(s).raycastTarget = false;
  Node& icon = Icon(n, sprite, size * 0.7f);
  icon.SetAnchoredPosition({0, size * 0.06f});
  Node& text = n.AddUiChild("amount");
  text.SetAnchors({0, 0}, {1, 0});
  text.SetPivot({0.5f, 0});
  text.SetSizeDelta({-12, size * 0.32f});
  text.SetAnchoredPosition({0, 2});
  engine::Label& label = Title(text, amount, size * 0.26f, kInk);
  label.Style().hAlign = engine::TextHAlign::Right;
  return n;
}

Node& RankRow(Node& parent, const RankRowOptions& o, float width) {
  Node& n = Sized(parent, "rank_" + std::to_string(o.rank), {width, 120});
  engine::ShapeStyle s = engine::ShapeStyle::Flat(o.mine ? Color::Rgb(0xD9F5C0) : kWhite, 28);
  s.outlineWidth = o.mine ? 5 : 3;
  s.outlineColor = o.mine ? ColorsOf(Tone::Green).bottom : Color::Rgb(0xEBD9BA);
  n.Add<engine::Shape>(s).raycastTarget = false;
  static constexpr Color kMedals[] = {Color::Rgb(0xFFC93C), Color::Rgb(0xC9D3DC), Color::Rgb(0xE09B5B)};
  Node& place = n.AddUiChild("place");
  place.Place({0, 0.5f}, {70, 0}, {84, 84});
  if (o.rank >= 1 && o.rank <= 3) {
    engine::ShapeStyle medal = engine::ShapeStyle::Flat(kMedals[o.rank - 1]);
    medal.kind = engine::ShapeKind::Circle;
    medal.outlineWidth = 4;
    medal.outlineColor = kWhite;
    place.Add<engine::Shape>(medal).raycastTarget = false;
  }
  Text(place, std::to_string(o.rank),
       {.size = 44, .color = o.rank <= 3 ? kWhite : kInk, .outline = o.rank <= 3 ? 4.0f : 0, .outlineColor = kInkSoft});
  Node& avatar = Icon(n, o.avatar, 92);
  avatar.SetAnchors({0, 0.5f}, {0, 0.5f});
  avatar.SetAnchoredPosition({184, 0});
  Node& name = n.AddUiChild("name");
  name.SetAnchors({0, 0}, {1, 1});
  name.Stretch(246, 10, 230, 10);
  Text(name, o.name, {.size = 42, .color = kInk, .align = engine::TextHAlign::Left});
  Node& score = n.AddUiChild("score");
  score.SetAnchors({1, 0}, {1, 1});
  score.SetPivot({1, 0.5f});
  score.SetSizeDelta({200, -20});
  score.SetAnchoredPosition({-80, 0});
  Text(score, o.score, {.size = 44, .color = kInk, .align = engine::TextHAlign::Right});
  Node& star = Icon(n, "star", 60);
  star.SetAnchors({1, 0.5f}, {1, 0.5f});
  star.SetAnchoredPosition({-44, 0});
  return n;
}

Node& Countdown(Node& parent, const std::string& text, Tone tone, float width) {
  Node& n = Sized(parent, "countdown", {width, 64});
  const ToneColors c = ColorsOf(tone);
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(c.bottom, c.lip, 32);
  s.outlineWidth = 4;
  s.outlineColor = kWhite;
  n.Add<engine::Shape>(s).raycastTarget = false;
  Node& t = n.AddUiChild("text");
  t.Stretch(10, 2, 10, 2);
  Title(t, text, 40, c.lip);
  return n;
}

}  // namespace larder::kit
