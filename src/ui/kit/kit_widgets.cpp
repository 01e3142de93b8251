// The kit's counters, bars, switches, tabs, reward cells, rank rows and clocks.
#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/states/game_object_state.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_progress.h"
#include "ui/widgets/ui_switch.h"

namespace larder::kit {
namespace {

// Builds the kit's live pieces: counters, progress bars, switches, tabs, reward cells, item boxes,
// rank rows and clocks. Each builder lays out its nodes and then attaches the component that holds
// the state, such as the tab choice or the switch, and later changes go through that component or
// through SetBar and SelectTab. Click handlers capture Refs and test them, so they do nothing once
// their target is gone. Several lookups go by child name ("face", "icon", "tab_label", "bubble"),
// so these names are part of how the pieces work together.
constexpr Color kShade{0.18f, 0.1f, 0.06f, 0.45f};

// Remembers a tab row's choice and whom to tell.
class Choice : public engine::Component {
 public:
  // The index chosen last. A tap is compared with it, so that onChange is called only when the
  // choice really moves.
  int value = 0;
  std::function<void(int)> onChange;
  TabLabels labels = TabLabels::Chosen;
};

// Repaints the row from scratch for one index. Children are counted in order, so the row may hold
// nothing but tabs; an index outside the range, such as -1, leaves none of them chosen.
void PaintTabs(Node& tabs, int selected) {
  const auto* choice = tabs.Get<Choice>();
  const bool allLabels = choice && choice->labels == TabLabels::All;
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
    if (auto* label = tab->FindDeep("tab_label")) label->SetActive(chosen || allLabels);
    if (auto* icon = tab->FindDeep("icon")) {
      // The icon moves up by 22 only where a label is shown beneath it. When all labels are shown,
      // the chosen tab still stands out by its scale of 1.1 against 0.9.
      icon->SetAnchoredPosition({0, chosen || allLabels ? 22.0f : 0.0f});
      icon->SetLocalScale(chosen ? 1.1f : 0.9f);
    }
  }
}

}  // namespace

Node& Pill(Node& parent, const std::string& name, const PillOptions& o) {
  Node& n = Sized(parent, name, {o.width, 76});
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(kShade, 38)).raycastTarget = false;
  Node& icon = Icon(n, o.icon, 92);
  // The icon is 92 wide with its centre 30 from the left end, so it overhangs the pill by 16 and
  // ends at 76, which is where the text begins.
  icon.SetAnchors({0, 0.5f}, {0, 0.5f});
  icon.SetAnchoredPosition({30, 2});
  Node& text = n.AddUiChild("amount");
  // With a plus button the text gives up 70 on the right instead of 16, so that long amounts do
  // not run under it.
  text.Stretch(76, 4, o.onPlus ? 70 : 16, 4);
  Title(text, o.text, 46, kInk);
  if (o.onPlus) {
    // A small plus, with a full-size touch target around it.
    UIButton& plus = Button(n, name + "_plus", {.label = "+", .size = {96, 96}, .onClick = o.onPlus, .pop = false});
    Node& p = plus.Host();
    p.SetAnchors({1, 0.5f}, {1, 0.5f});
    p.SetAnchoredPosition({-34, 0});
    // Only the visible parts shrink: the node stays 96 wide for the finger while the face is drawn
    // 64 wide.
    if (Node* face = p.FindDeep("face")) face->Stretch(16, 16, 16, 16);
    if (Node* content = p.FindDeep("content")) content->Stretch(16, 22, 16, 16);
  }
  return n;
}

Node& Bar(Node& parent, const std::string& name, const BarOptions& o) {
  Node& n = Sized(parent, name, o.size);
  n.Add<engine::Shape>(engine::ShapeStyle::Flat(kShade, o.size.y * 0.5f)).raycastTarget = false;
  // A rim of 5 is left on each side: a bar of 300 by 50 has a fill of 290 by 40, which is then
  // never meant to be narrower than 40.
  const glm::vec2 inner = o.size - glm::vec2(10);
  Node& fill = n.AddUiChild("fill");
  fill.Place({0, 0.5f}, {5, 0}, inner);
  const ToneColors c = ColorsOf(o.tone);
  engine::ShapeStyle s = engine::ShapeStyle::Gradient(c.top, c.bottom, inner.y * 0.5f);
  s.highlight = {Color{1, 1, 1, 0.35f}, 4, 0.45f};
  fill.Add<engine::Shape>(s).raycastTarget = false;
  auto& progress = fill.Add<UIProgress>();
  progress.imageSize = inner;
  // Never narrower than its own rounded ends.
  progress.minWidth = inner.y;
  Node& text = n.AddUiChild("text");
  text.Stretch(0, 2, 0, 0);
  auto& widget = n.Add<UIProgressWidget>();
  // The widget on the outer node and the progress on the fill get the same size and least width,
  // so that both work out the same fill.
  widget.progressImage = &fill;
  widget.imageSize = inner;
  widget.minWidth = inner.y;
  widget.progressText = &Title(text, o.text, o.size.y * 0.62f, kInk);
  // Must come after the widget has its image and text, because SetBar reaches the fill through
  // them.
  SetBar(n, o.value, o.text);
  return n;
}

void SetBar(Node& bar, float value, const std::string& text) {
  auto* widget = bar.Get<UIProgressWidget>();
  // A node that was not made by Bar is left alone without an error.
  if (!widget) return;
  widget->SetProgressValue(value);
  if (auto* fill = widget->progressImage.Get()) {
    // Takes the value back from the widget, not from the argument, so the fill shows exactly what
    // the widget has stored.
    if (auto* progress = fill->Get<UIProgress>()) progress->value = widget->value;
  }
  // An empty text means "leave the label as it is"; pass a space to blank it, as CostTag does.
  if (!text.empty()) widget->SetProgressText(text);
}

namespace {

// One face of a switch: its colour and the knob on its side.
Node& SwitchFace(Node& shell, const char* name, bool on) {
  Node& face = shell.AddUiChild(name);
  const ToneColors c = ColorsOf(on ? Tone::Green : Tone::Grey);
  engine::ShapeStyle body = engine::ShapeStyle::Gradient(c.top, c.bottom);
  body.kind = engine::ShapeKind::Pill;
  body.lip = {10, c.lip};
  body.outlineWidth = 3;
  body.outlineColor = c.lip;
  body.highlight = {Color{1, 1, 1, 0.3f}, 8, 0.4f};
  face.Add<engine::Shape>(body).raycastTarget = false;
  Node& knob = face.AddUiChild("knob");
  // Anchor and pivot are the same side, so the knob keeps 8 from its end of the pill. It is raised
  // by 4 to sit on the face above the lip.
  knob.Place({on ? 1.0f : 0.0f, 0.5f}, {on ? -8.0f : 8.0f, 4}, {70, 70});
  engine::ShapeStyle k = engine::ShapeStyle::Gradient(kWhite, Color::Rgb(0xEDE6DE));
  k.kind = engine::ShapeKind::Circle;
  k.shadow = {Color{0, 0, 0, 0.25f}, {0, -4}, 6, 0};
  knob.Add<engine::Shape>(k).raycastTarget = false;
  return face;
}

}  // namespace

UISwitch& Toggle(Node& parent, const std::string& name, bool on) {
  engine::ShapeStyle none = engine::ShapeStyle::Flat(Color{0, 0, 0, 0});
  // The button's own face is transparent but still takes the tap, since the two drawn faces and
  // their knobs have their raycast targets off.
  ButtonParts parts = MakeButton(parent, name, {170, 96}, none, {}, false);
  Node& node = parts.button->Host();
  Node& onFace = SwitchFace(*parts.shell, "on", true);
  Node& offFace = SwitchFace(*parts.shell, "off", false);
  auto& state = node.Add<GameObjectState>();
  // Both faces exist all the time; each mark lists first the face to show and then the one to
  // hide. A part added to one face only must be listed with it.
  state.objectMarks = {{ObjectState::On, {&onFace}, {&offFace}}, {ObjectState::Off, {&offFace}, {&onFace}}};
  auto& sw = node.Add<UISwitch>();
  sw.state = &state;
  engine::Ref<UISwitch> ref(&sw);
  parts.button->OnClickEvent.AddListener([ref] {
    if (ref) ref->Click();
  });
  // The starting position is set once the state is linked to the switch, because the faces change
  // through that state.
  if (on) {
    sw.On(false);
  } else {
    sw.Off(false);
  }
  return sw;
}

UISwitch& SwitchRow(Node& parent, const std::string& name, const std::string& icon, const std::string& label,
                    float width) {
  Node& row = Sized(parent, name + "_row", {width, 124});
  engine::ShapeStyle s = engine::ShapeStyle::Flat(kWhite.WithAlpha(0.7f), 30);
  s.outlineWidth = 3;
  s.outlineColor = Color::Rgb(0xEBD9BA);
  row.Add<engine::Shape>(s).raycastTarget = false;
  Node& i = Icon(row, icon, 84);
  i.SetAnchors({0, 0.5f}, {0, 0.5f});
  i.SetAnchoredPosition({70, 0});
  Node& caption = row.AddUiChild("label");
  // The icon ends at 112 from the left and the toggle starts 190 from the right, so insets of 130
  // and 210 keep the label clear of both.
  caption.Stretch(130, 8, 210, 8);
  Text(caption, label, {.size = 48, .color = kInk, .align = engine::TextHAlign::Left});
  UISwitch& sw = Toggle(row, name);
  sw.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  sw.Host().SetAnchoredPosition({-105, 0});
  // The caller gets the switch; the framed row is the parent of its node.
  return sw;
}

Node& Tabs(Node& parent, const std::vector<std::string>& names, const std::vector<std::string>& labels,
           const std::vector<std::string>& icons, std::function<void(int)> onSelect, int selected, TabLabels shown) {
  Node& row = parent.AddUiChild("tabs");
  auto& layout = row.Add<engine::HorizontalLayout>();
  // The row sizes its tabs and shares the width out evenly, so the 200 by 170 given to each button
  // below is only a starting size.
  layout.controlChildWidth = layout.controlChildHeight = layout.forceExpandWidth = layout.forceExpandHeight = true;
  auto& choice = row.Add<Choice>();
  choice.value = selected;
  choice.onChange = std::move(onSelect);
  choice.labels = shown;
  engine::Ref<Choice> ref(&choice);
  engine::Ref<Node> rowRef(&row);
  for (size_t i = 0; i < names.size(); ++i) {
    UIButton& tab = Button(row, names[i], {.tone = Tone::Blue, .size = {200, 170}, .pop = false});
    // Tabs lie flat in their bar, so the lip that Button gives its face is removed.
    if (auto* face = tab.Host().FindDeep("face")) face->Get<engine::Shape>()->style.lip.height = 0;
    Node* shell = tab.Host().Find(UIButton::kShellName);
    if (i < icons.size()) Icon(*shell, icons[i], 110);
    Node& label = shell->AddUiChild("tab_label");
    label.SetAnchors({0, 0}, {1, 0});
    label.SetPivot({0.5f, 0});
    label.SetSizeDelta({0, 56});
    label.SetAnchoredPosition({0, 8});
    // Icons and labels may be shorter lists than names: a tab without an icon has none, and one
    // without a label shows its name.
    Title(label, i < labels.size() ? labels[i] : names[i], 40, ColorsOf(Tone::Blue).lip);
    const int index = static_cast<int>(i);
    tab.OnClickEvent.AddListener([ref, rowRef, index] {
      if (!ref || !rowRef) return;
      // The new value is stored and painted before the callback runs, so a handler that reads the
      // row, or calls SelectTab to go back, works on the current state. Tapping the chosen tab
      // repaints it but tells no one.
      const bool changed = ref->value != index;
      ref->value = index;
      PaintTabs(*rowRef, index);
      if (changed && ref->onChange) ref->onChange(index);
    });
  }
  // Paints the first choice without calling onChange, so the caller must show the matching page
  // itself.
  PaintTabs(row, selected);
  return row;
}

// Changes the tab from code without calling onChange. The value is stored too, so a following tap
// on the same tab does not count as a change.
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
  // A small cell still gives its amount and duration the least text height.
  const float line = std::max(size * 0.32f, kMinText + 6);
  text.SetSizeDelta({-size * 0.14f, line});
  text.SetAnchoredPosition({0, 2});
  UITexts& label = Title(text, amount, size * 0.26f, kInk);
  // Right aligned, so that the amount stands in the corner and covers less of the icon.
  label.Mesh()->Style().hAlign = engine::TextHAlign::Right;
  // A timed reward's duration covers the amount, which then carries raw seconds.
  Node& time = n.AddUiChild("time");
  time.SetAnchors({0, 0}, {1, 0});
  time.SetPivot({0.5f, 0});
  time.SetSizeDelta({-16, line});
  time.SetAnchoredPosition({0, 6});
  engine::ShapeStyle pill = engine::ShapeStyle::Gradient(ColorsOf(Tone::Blue).top, ColorsOf(Tone::Blue).bottom);
  pill.kind = engine::ShapeKind::Pill;
  pill.outlineWidth = 3;
  pill.outlineColor = kWhite;
  time.Add<engine::Shape>(pill).raycastTarget = false;
  Title(time, "", size * 0.22f, ColorsOf(Tone::Blue).lip);
  // Hidden until a caller fills it and turns it on. It lies over the same strip as the amount and
  // is made later, so it covers it when shown.
  time.SetActive(false);
  return n;
}

UIButton& PressTile(Node& parent, const std::string& name, glm::vec2 size, std::function<void()> onClick) {
  ButtonParts parts =
      MakeButton(parent, name, size, engine::ShapeStyle::Flat(Color{0, 0, 0, 0}, 0), std::move(onClick), false);
  // Shell and face follow the tile, so content put into the shell takes part in the press
  // animation. The face is neither visible nor a raycast target.
  parts.shell->Stretch();
  parts.face->Host().Stretch();
  parts.face->raycastTarget = false;
  return *parts.button;
}

namespace {

// The side of the tile the box stands on: its tail at the tile's edge, the bubble growing away from it.
void PlaceItemBox(Node& box, Node& bubble, bool below) {
  // The box is a point 30 outside the tile's lower or upper edge. The bubble's pivot is on the
  // side nearest the tile, so it grows away from it; its current size is passed back in because
  // the layout has already set it.
  box.Place({0.5f, below ? 0.0f : 1.0f}, {0, below ? -30.0f : 30.0f}, {0, 0});
  bubble.Place({0.5f, below ? 1.0f : 0.0f}, {0, 0}, bubble.SizeDelta());
}

// Keeps an item box's bubble inside the screen: it stands on its chosen side of the tile while there is room,
// takes the other side where there is not, and slides along the tile's edge away from the screen's sides. The
// tail stays on the tile.
class ItemBoxFit : public engine::Component {
 public:
  static constexpr float kMargin = 16;
  // The side to try first. Fit may use the other one but does not change this choice.
  bool below = false;

  void Fit() {
    Node& box = Host();
    Node* bubble = box.Find("bubble");
    // Without a bubble or a root canvas above there is nothing to measure against, and the box
    // stays where it was placed.
    const Node* screen = ScreenOf(box);
    if (!bubble || !screen) return;
    // The contents may have just changed, so the layout is brought up to date before the size is
    // read.
    engine::Layout::Rebuild(*bubble);
    // Placed already for where the tile stands and what the bubble holds.
    const glm::vec3 at = box.Parent() ? box.Parent()->WorldPosition() : glm::vec3{};
    // Fit runs every frame; this skips the work until the tile moves or the bubble changes its
    // size.
    if (fitted_ && at == fittedAt_ && bubble->SizeDelta() == fittedSize_) return;
    fitted_ = true;
    fittedAt_ = at;
    fittedSize_ = bubble->SizeDelta();
    const auto s = screen->WorldCorners();
    const float left = s[0].x + kMargin, right = s[2].x - kMargin, bottom = s[0].y + kMargin, top = s[2].y - kMargin;
    PlaceItemBox(box, *bubble, below);
    // Tries the chosen side, then the other, and goes back to the chosen one if neither has room.
    // In that last case the vertical shift below pushes the bubble into the screen.
    if (Overflows(*bubble, bottom, top)) {
      PlaceItemBox(box, *bubble, !below);
      if (Overflows(*bubble, bottom, top)) PlaceItemBox(box, *bubble, below);
    }
    // Read again here, because the placing above may have moved the bubble.
    const auto b = bubble->WorldCorners();
    glm::vec3 shift{0, 0, 0};
    // A bubble wider than the free space is lined up with the left margin, so its start stays
    // readable. Otherwise it moves by just the overhang: with a right limit of 1064, a bubble
    // ending at 1100 moves 36 to the left.
    if (b[2].x - b[0].x > right - left || b[0].x < left) {
      shift.x = left - b[0].x;
    } else if (b[2].x > right) {
      shift.x = right - b[2].x;
    }
    if (b[0].y < bottom) {
      shift.y = bottom - b[0].y;
    } else if (b[2].y > top) {
      shift.y = top - b[2].y;
    }
    if (shift.x == 0 && shift.y == 0) return;
    // The shift is in world units and has to be turned into the box's own space. Only the bubble
    // is moved, so the tail keeps pointing at the tile.
    const glm::vec3 local = box.InverseTransformPoint(bubble->WorldPosition() + shift);
    bubble->SetLocalPosition({local.x, local.y, bubble->LocalPosition().z});
  }

 protected:
  void OnEnable() override {
    // Forgets the last placement, so a box that is opened again is placed at once, before its
    // first late update.
    fitted_ = false;
    Fit();
  }
  void OnLateUpdate() override { Fit(); }

 private:
  bool fitted_ = false;
  glm::vec3 fittedAt_{};
  glm::vec2 fittedSize_{};
  static const Node* ScreenOf(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
      // The item box has a canvas of its own, so the search must go on until it meets a root
      // canvas.
      if (const auto* canvas = n->Get<engine::Canvas>(); canvas && canvas->IsRoot()) return n;
    }
    return nullptr;
  }
  static bool Overflows(const Node& bubble, float bottom, float top) {
    const auto b = bubble.WorldCorners();
    return b[0].y < bottom || b[2].y > top;
  }
};

}  // namespace

Node& ItemBox(Node& tile, bool below) {
  Node& box = tile.AddUiChild("item_box");
  box.Place({0.5f, below ? 0.0f : 1.0f}, {0, below ? -30.0f : 30.0f}, {0, 0});
  // Its own sorting lets the box be drawn over tiles that come after this one in the tree.
  box.Add<engine::Canvas>().overrideSorting = true;
  // A tap anywhere puts the bubble away, so two never stand open together and nothing below is pressed by it.
  Node& shield = box.AddUiChild("box_close");
  // Far larger than the box, which has no size itself, so that it covers the screen. It is made
  // first and lies behind the tail and the bubble; both let taps through, so a tap on the bubble
  // closes it as well.
  shield.Place({0.5f, 0.5f}, {0, 0}, {8000, 8000});
  shield.Add<engine::Shape>(engine::ShapeStyle::Flat(Color{0, 0, 0, 0}, 0));
  auto& close = shield.Add<UIButton>();
  close.playPopActive = false;
  engine::Ref<Node> boxRef(&box);
  close.OnClickEvent.AddListener([boxRef] {
    if (boxRef) boxRef->SetActive(false);
  });
  engine::ShapeStyle s = engine::ShapeStyle::Flat(kCream, 30);
  s.outlineWidth = 5;
  s.outlineColor = kWoodDark;
  // The tail points at the tile; the bubble covers the half away from it.
  Node& tail = box.AddUiChild("tail");
  tail.Place({0.5f, 0.5f}, {0, 0}, {40, 40});
  tail.SetLocalEuler({0, 0, 45});
  // Copied before the bubble's shadow is added to the style, so the tail casts none.
  engine::ShapeStyle tailStyle = s;
  tailStyle.radii = engine::CornerRadii::All(6);
  tail.Add<engine::Shape>(tailStyle).raycastTarget = false;
  Node& bubble = box.AddUiChild("bubble");
  // The size starts at zero and comes from the fitter, once the caller has put its icons and texts
  // into the bubble.
  bubble.Place({0.5f, below ? 1.0f : 0.0f}, {0, 0}, {0, 0});
  s.shadow = {Color{0.3f, 0.15f, 0.05f, 0.3f}, {0, -8}, 12, 0};
  bubble.Add<engine::Shape>(s).raycastTarget = false;
  auto& row = bubble.Add<engine::HorizontalLayout>();
  row.SetPadding(18);
  row.spacing = 10;
  row.childAlignment = engine::Alignment::MiddleCenter;
  row.controlChildWidth = row.controlChildHeight = false;
  auto& fit = bubble.Add<engine::ContentSizeFitter>();
  fit.fitWidth = fit.fitHeight = true;
  box.Add<ItemBoxFit>().below = below;
  // Built closed. Turning the box on later runs the fit, so fill the bubble first.
  box.SetActive(false);
  return box;
}

Node& RankRow(Node& parent, const RankRowOptions& o, float width) {
  Node& n = Sized(parent, "rank_" + std::to_string(o.rank), {width, 120});
  engine::ShapeStyle s = engine::ShapeStyle::Flat(o.mine ? Color::Rgb(0xD9F5C0) : kWhite, 28);
  s.outlineWidth = o.mine ? 5 : 3;
  s.outlineColor = o.mine ? ColorsOf(Tone::Green).bottom : Color::Rgb(0xEBD9BA);
  n.Add<engine::Shape>(s).raycastTarget = false;
  static constexpr Color kMedals[] = {Color::Rgb(0xFFC93C), Color::Rgb(0xC9D3DC), Color::Rgb(0xE09B5B)};
  Node& place = n.AddUiChild("place");
  place.Place({0, 0.5f}, {58, 0}, {84, 84});
  // The test also guards the table: ranks 1 to 3 read entries 0 to 2, while 0 or 4 gets a plain
  // dark number without a medal.
  if (o.rank >= 1 && o.rank <= 3) {
    engine::ShapeStyle medal = engine::ShapeStyle::Flat(kMedals[o.rank - 1]);
    medal.kind = engine::ShapeKind::Circle;
    medal.outlineWidth = 4;
    medal.outlineColor = kWhite;
    place.Add<engine::Shape>(medal).raycastTarget = false;
  }
  const bool medal = o.rank >= 1 && o.rank <= 3;
  // A place text given by the caller replaces the number, though the medal still follows the rank.
  Text(place, o.place.empty() ? std::to_string(o.rank) : o.place,
       {.size = 44, .color = medal ? kWhite : kInk, .outline = medal ? 4.0f : 0, .outlineColor = kInkSoft});
  Node& avatar = Icon(n, o.avatar, 92);
  avatar.SetAnchors({0, 0.5f}, {0, 0.5f});
  avatar.SetAnchoredPosition({192, 0});
  Node& name = n.AddUiChild("name");
  name.SetAnchors({0, 0}, {1, 1});
  // The avatar ends at 192 + 46 = 238 from the left, so the name starts at 254. Names are literal:
  // one that looks like a text id is not translated, and one too long ends in an ellipsis.
  name.Stretch(254, 10, 230, 10);
  UITexts& nameText =
      Text(name, "", {.size = 42, .color = kInk, .align = engine::TextHAlign::Left, .ellipsis = true, .literal = true});
  nameText.SetText(o.name);
  Node& score = n.AddUiChild("score");
  score.SetAnchors({1, 0}, {1, 1});
  score.SetPivot({1, 0.5f});
  score.SetSizeDelta({200, -20});
  // The score ends 80 from the right edge; the 60 wide icon begins at 74, so the two do not touch.
  score.SetAnchoredPosition({-80, 0});
  Text(score, o.score, {.size = 44, .color = kInk, .align = engine::TextHAlign::Right});
  Node& star = Icon(n, o.scoreIcon, 60);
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
  // The widget sits on the returned node and writes into this label, so a caller can get the
  // widget from that node to run the clock. The text passed in shows until then.
  n.Add<UIDateTimeWidget>().dateTimeText = &Title(t, text, 40, c.lip);
  return n;
}

}  // namespace larder::kit
