/*
 * Builds the play screen's HUD as a tree of UI nodes in code and then updates it in place as the
 * round goes on. Build must come first: it stores the nodes, labels and per-target and per-tool
 * records that the later calls look up, and those calls check that a part is there before they
 * touch it. Screen effects start in PlayToolEffect and finish in EndEffect, which is reached from
 * the animator's "End" event or, for the freeze, from the tint's tween. Work that finishes later
 * holds refs and tests them, since the HUD may be gone by then.
 */
#include "mode3d/hud/hud_view.h"

#include <glm/gtc/constants.hpp>

#include "engine/anim/alpha_group.h"
#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/path_tween.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "mode3d/board/tool_belt.h"
#include "mode3d/hud/hud_button.h"

namespace mode3d {
namespace {

using engine::Color;
using engine::Node;
using engine::ShapeStyle;

constexpr Color kCream = Color::Rgb(0xFFF6E3);
constexpr Color kInk = Color::Rgb(0x4A2A17);
constexpr Color kWood = Color::Rgb(0xD98E45);
constexpr Color kWhite = Color::Rgb(0xFFFFFF);

// The two gradient ends and a darker edge colour; the edge colour also outlines text that sits on
// the same palette.
struct Palette {
  Color top, bottom, lip;
};
constexpr Palette kPurple{Color::Rgb(0xB58CFF), Color::Rgb(0x8455E8), Color::Rgb(0x5632A8)};
constexpr Palette kGreen{Color::Rgb(0x8BE04A), Color::Rgb(0x4DB528), Color::Rgb(0x2F7F17)};
constexpr Palette kRed{Color::Rgb(0xFF7A6B), Color::Rgb(0xE8423A), Color::Rgb(0xA82420)};
constexpr Palette kTeal{Color::Rgb(0x3C93A3), Color::Rgb(0x24687A), Color::Rgb(0x17495A)};

// The look shared by the buttons and the tool tray. The outline takes the lip's colour, so the
// raised edge and the border read as one piece. The tray passes a zero lip and then overrides the
// radii and the highlight.
ShapeStyle Chunky(const Palette& p, float radius, float lip) {
  ShapeStyle s = ShapeStyle::Gradient(p.top, p.bottom, radius);
  s.lip = {lip, p.lip};
  s.outlineWidth = 3;
  s.outlineColor = p.lip;
  s.highlight = {Color{1, 1, 1, 0.3f}, 10, 0.42f};
  s.shadow = {Color{0.2f, 0.1f, 0.05f, 0.3f}, {0, -8}, 12, 0};
  return s;
}

Node& Box(Node& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place(anchor, at, size);
  return n;
}

// Shapes let presses through unless asked otherwise, so a badge or pill drawn over a button does
// not swallow its click. Panels, buttons and the result's backdrop pass true.
engine::Shape& Fill(Node& n, const ShapeStyle& style, bool catchesPointer = false) {
  auto& s = n.Add<engine::Shape>(style);
  s.raycastTarget = catchesPointer;
  return s;
}

// The size in px is an upper limit, because shrinkToFit reduces text that would not fit the box.
// With no outline width the label's paint is left at its defaults, so `outline` then has no
// effect. The returned label belongs to the new node and lives as long as it does.
engine::Label& Text(Node& parent, const char* name, glm::vec2 at, glm::vec2 size, const std::string& text, float px,
                    Color color, Color outline = {0, 0, 0, 0}, float outlineWidth = 0) {
  Node& n = Box(parent, name, {0.5f, 0.5f}, at, size);
  auto& label = n.Add<engine::Label>();
  label.SetText(text);
  auto& style = label.Style();
  style.size = px;
  style.weight = engine::FontWeight::Bold;
  style.shrinkToFit = true;
  style.color = color;
  if (outlineWidth > 0) {
    label.paint.outlineWidth = outlineWidth;
    label.paint.outlineColor = outline;
    label.paint.shadowColor = outline.WithAlpha(0.9f);
    label.paint.shadowOffset = {0, -outlineWidth};
  }
  return label;
}

engine::Image& Picture(Node& parent, const char* name, glm::vec2 at, glm::vec2 size, const std::string& sprite) {
  Node& n = Box(parent, name, {0.5f, 0.5f}, at, size);
  auto& image = n.Add<engine::Image>(sprite);
  image.options.preserveAspect = true;
  // Icons lie on top of buttons, so they must not take the press themselves.
  image.raycastTarget = false;
  return image;
}

// The fan has no picture of its own: three blades about a hub.
Node& Fan(Node& parent, const char* name, glm::vec2 at, float size) {
  Node& fan = Box(parent, name, {0.5f, 0.5f}, at, {size, size});
  for (int i = 0; i < 3; ++i) {
    Node& arm = Box(fan, "arm", {0.5f, 0.5f}, {0, 0}, {size, size});
    // The arms share one centre and are turned by 0, 120 and 240 degrees. Each blade is offset
    // along its own arm, so turning the arm carries the blade round the hub. At size 104 the
    // offset is 26 and the blade is about 31 by 50.
    arm.SetLocalEuler({0, 0, 120.0f * static_cast<float>(i)});
    Node& blade = Box(arm, "blade", {0.5f, 0.5f}, {0, size * 0.25f}, {size * 0.3f, size * 0.48f});
    ShapeStyle s = ShapeStyle::Gradient(Color::Rgb(0xC7F0FF), Color::Rgb(0x5CC8FF));
    s.kind = engine::ShapeKind::Pill;
    s.outlineWidth = size * 0.03f;
    s.outlineColor = Color::Rgb(0x1A62B0);
    Fill(blade, s);
  }
  ShapeStyle hub = ShapeStyle::Flat(Color::Rgb(0xFFC93C));
  hub.kind = engine::ShapeKind::Circle;
  hub.outlineWidth = size * 0.04f;
  hub.outlineColor = Color::Rgb(0xC46200);
  Fill(Box(fan, "hub", {0.5f, 0.5f}, {0, 0}, {size * 0.26f, size * 0.26f}), hub);
  return fan;
}

// A screen effect's one state: it pops in, turns by `spin` degrees, and pops out; its end calls "End".
std::shared_ptr<const engine::Clip> PopClip(const std::string& name, float length, float spin) {
  auto clip = std::make_shared<engine::Clip>(name);
  clip->SetLength(length);
  clip->AddTrack("", engine::ClipChannel::Scale)
      .Add(0, 0, engine::Ease::OutBack)
      .Add(0.25f, 1.1f, engine::Ease::InOutSine)
      .Add(0.4f, 1, engine::Ease::Linear)
      .Add(length - 0.25f, 1, engine::Ease::InBack)
      .Add(length, 0);
  clip->AddTrack("", engine::ClipChannel::EulerZ).Add(0, 0, engine::Ease::InOutSine).Add(length, spin);
  clip->AddEvent(length, "End");
  return clip;
}

}  // namespace

// Adds nodes without removing earlier ones, so it is meant to run once per host. Target kinds and
// tool ids are the keys of the lookup maps and must be distinct: a repeated one would take over
// the entry of the first.
void HudView::Build(const std::vector<HudTarget>& targets, const std::vector<HudTool>& tools,
                    std::function<void(const std::string& tool)> onTool) {
  Node& root = Host();

  Node& top = Box(root, "top", {0.5f, 1}, {0, -24}, {1040, 230});
  ShapeStyle panel = ShapeStyle::Gradient(kCream, Color::Rgb(0xFCEFD6), 40);
  panel.outlineWidth = 6;
  panel.outlineColor = kWood;
  panel.shadow = {Color{0.3f, 0.15f, 0.05f, 0.3f}, {0, -10}, 16, 0};
  Fill(top, panel, true);
  Node& pill = Box(top, "time", {0, 0.5f}, {34, 0}, {300, 150});
  ShapeStyle pillStyle = ShapeStyle::Gradient(Color::Rgb(0xFFFFFF), Color::Rgb(0xFFF1D8), 75);
  pillStyle.outlineWidth = 6;
  pillStyle.outlineColor = Color::Rgb(0xF2B872);
  Fill(pill, pillStyle);
  Picture(pill, "clock", {-92, 4}, {96, 96}, "alarm_clock");
  time_ = &Text(pill, "label", {40, 0}, {190, 100}, "00:00", 72, kInk);
  timePill_ = &pill;

  const float span = 660;
  // Each target gets an equal share of 660 units, capped at 220 so that a short list is not spread
  // wide: two targets get 220 each, four get 165. The empty check avoids a division by zero.
  const float step = targets.empty() ? 0 : std::min(220.0f, span / static_cast<float>(targets.size()));
  float x = 330;
  for (const auto& t : targets) {
    Node& item = Box(top, t.kind.c_str(), {0, 0.5f}, {x, 6}, {step, 200});
    Picture(item, "picture", {0, 16}, {124, 124}, t.sprite);
    Node& badge = Box(item, "left", {0.5f, 0.5f}, {44, -52}, {84, 64});
    ShapeStyle b = ShapeStyle::Gradient(kInk, Color::Rgb(0x2E190C), 32);
    b.outlineWidth = 4;
    b.outlineColor = kWhite;
    Fill(badge, b);
    auto& count = Text(badge, "count", {0, 2}, {70, 52}, std::to_string(t.wanted), 44, kWhite);
    Node& tick = Box(item, "done", {0.5f, 0.5f}, {44, -52}, {76, 76});
    tick.Add<engine::Image>("check_mark").raycastTarget = false;
    tick.SetActive(false);
    targets_[t.kind] = {&item, &count, &tick, t.wanted};
    x += step;
  }

  Node& combo = Box(root, "combo", {0.5f, 1}, {0, -270}, {460, 96});
  ShapeStyle comboStyle = ShapeStyle::Gradient(Color::Rgb(0x5A3A8A), Color::Rgb(0x3E2466), 48);
  comboStyle.outlineWidth = 5;
  comboStyle.outlineColor = kWhite;
  Fill(combo, comboStyle);
  Node& bar = Box(combo, "bar", {0, 0}, {16, 12}, {428, 16});
  ShapeStyle barStyle = ShapeStyle::Gradient(Color::Rgb(0xFFC93C), Color::Rgb(0xFF9416), 8);
  Fill(bar, barStyle);
  comboBar_ = &bar;
  comboText_ = &Text(combo, "label", {0, 10}, {420, 64}, "Combo x3", 48, kWhite, kPurple.lip, 4);
  combo.SetActive(false);
  combo_ = &combo;

  Node& bottom = Box(root, "tools", {0.5f, 0}, {0, 0}, {1080, kBottomBand - 60});
  ShapeStyle tray = Chunky(kTeal, 0, 0);
  tray.radii = {48, 48, 0, 0};
  tray.highlight = {};
  Fill(bottom, tray, true);
  const float width = 230, gap = 24;
  // Centres a row of four buttons: the centres fall at -381, -127, 127 and 381. Another number of
  // tools needs another factor than 1.5, namely half of the count less one.
  float bx = -(width + gap) * 1.5f;
  for (const auto& tool : tools) {
    Node& button = Box(bottom, tool.id.c_str(), {0.5f, 0.5f}, {bx, 6}, {width, 200});
    Fill(button, Chunky(kPurple, 40, 14), true);
    auto& press = button.Add<HudButton>();
    // The press outlives this loop and the caller's list, so it keeps its own copy of the id.
    const std::string id = tool.id;
    press.onClick = [onTool, id] {
      if (onTool) onTool(id);
    };
    Node* icon = nullptr;
    if (tool.id == kFan) {
      icon = &Fan(button, "icon", {0, 28}, 104);
    } else {
      // An id that is none of the fan, the magnifier or the gloves falls through to the snowflake.
      // The effect pictures below choose in the same way, so a new tool has to be added in both
      // places.
      const char* sprite = tool.id == kMagnifier ? "magnifier" : tool.id == kGloves ? "refresh" : "snowflake";
      icon = &Picture(button, "icon", {0, 28}, {110, 110}, sprite).Host();
    }
    Text(button, "name", {0, -56}, {206, 50}, tool.name, 36, kWhite, kPurple.lip, 4);
    Node& badge = Box(button, "badge", {0.5f, 0.5f}, {92, 84}, {64, 64});
    ShapeStyle r = ShapeStyle::Gradient(kRed.top, kRed.bottom);
    r.kind = engine::ShapeKind::Circle;
    r.outlineWidth = 5;
    r.outlineColor = kWhite;
    Fill(badge, r);
    auto& count = Text(badge, "count", {0, 1}, {50, 48}, "0", 38, kWhite);
    tools_[tool.id] = {&button, icon, &count, &badge};
    bx += width + gap;
  }

  Node& effects = root.AddUiChild("effects");
  effects_ = &effects;
  Node& frost = effects.AddUiChild("frost");
  ShapeStyle ice = ShapeStyle::Flat(Color{0.78f, 0.93f, 1, 0.16f});
  ice.outlineWidth = 44;
  ice.outlineColor = Color{0.86f, 0.96f, 1, 0.85f};
  Fill(frost, ice);
  // Starts fully transparent, so the first freeze fades in from nothing.
  frost.Add<engine::AlphaGroup>(0.0f);
  frost.SetActive(false);
  frost_ = &frost;
  for (const auto& tool : tools) {
    Node* fx = nullptr;
    if (tool.id == kFan) {
      fx = &Fan(effects, tool.id.c_str(), {0, 120}, 420);
    } else {
      const char* sprite = tool.id == kMagnifier ? "magnifier" : tool.id == kGloves ? "refresh" : "snowflake";
      fx = &Picture(effects, tool.id.c_str(), {0, 120}, {420, 420}, sprite).Host();
    }
    // Degrees turned over the whole clip: 900 gives the fan two and a half turns, and a negative
    // value turns the other way.
    const float spin = tool.id == kFan ? 900.0f : tool.id == kGloves ? -360.0f : tool.id == kFreeze ? 180.0f : -20.0f;
    auto& animator = fx->Add<engine::Animator>();
    animator.AddState(tool.id, PopClip(tool.id, tool.id == kFreeze ? 1.0f : 1.2f, spin), 1, false);
    // The freeze is left out because PlayToolEffect ends it when the tint has faded in. Hooking
    // its clip as well would call EndEffect twice for one play.
    if (tool.id != kFreeze) {
      engine::Ref<HudView> self(this);
      animator.On("End", [self, id = tool.id] {
        if (self) self->EndEffect(id);
      });
    }
    fx->SetActive(false);
    toolEffects_[tool.id] = fx;
  }
}

// The label's text is replaced only when it differs, but the colour is written on each call, so a
// freeze that starts or ends while the text stays the same still shows.
void HudView::SetTime(const std::string& text, bool frozen) {
  if (!time_) return;
  if (time_->Text() != text) time_->SetText(text);
  time_->Style().color = frozen ? Color::Rgb(0x2A92EE) : kInk;
}

// An unknown kind is ignored. A counted unit makes the item jump, and the last one also brings the
// tick after 0.3 seconds and dims the item to 0.35 from 0.7 to 1.5 seconds. An uncounted change
// sets the number at once and, if something is left, undoes the tick and the dimming.
void HudView::SetTargetLeft(const std::string& kind, int left, bool counted) {
  auto it = targets_.find(kind);
  if (it == targets_.end() || !it->second.node) return;
  TargetItem& item = it->second;
  // A negative remainder is shown as 0.
  if (item.count) item.count->SetText(std::to_string(std::max(left, 0)));
  Node& node = *item.node;
  if (!counted) {
    // A unit taken back: the item shows again, plainly, if it had gone.
    if (left > 0) {
      node.SetActive(true);
      // Build gives the items no AlphaGroup, so one that was never dimmed may have none.
      if (auto* alpha = node.Get<engine::AlphaGroup>()) alpha->SetAlpha(1);
      if (item.tick) item.tick->SetActive(false);
    }
    return;
  }
  engine::Punch(node, engine::NodeChannel::Scale, glm::vec3(0.18f), 0.3f, 6, 0.5f);
  if (left > 0) return;
  // The delayed steps hold refs to the nodes, not the map entry, and test them when they run.
  engine::Ref<engine::Node> tick = item.tick;
  engine::Ref<engine::Node> ref(&node);
  Delay(0.3f, [tick] {
    if (tick) tick->SetActive(true);
  });
  Delay(0.7f, [ref] {
    if (ref) engine::TweenAlpha(*ref.Get(), 0.35f, 0.8f);
  });
}

void HudView::ShowToolIcon(const std::string& tool, bool shown) {
  if (auto it = tools_.find(tool); it != tools_.end() && it->second.icon) it->second.icon->SetActive(shown);
}

// At zero the badge is hidden along with its number; the button itself stays visible and still
// forwards presses.
void HudView::SetToolCount(const std::string& tool, int count) {
  auto it = tools_.find(tool);
  if (it == tools_.end()) return;
  if (it->second.count) it->second.count->SetText(std::to_string(count));
  if (it->second.badge) it->second.badge->SetActive(count > 0);
}

// Needs a tool whose effect exists and is alive: at() throws for an unknown id and the ref is not
// tested. PlayToolEffect checks both before calling.
engine::Node& HudView::EffectNode(const std::string& tool) { return *toolEffects_.at(tool).Get(); }

void HudView::PlayToolEffect(const std::string& tool, std::function<void()> done) {
  auto it = toolEffects_.find(tool);
  if (it == toolEffects_.end() || !it->second) {
    // Without an effect to show, the action runs straight away, so a caller waiting for it is not
    // left hanging.
    if (done) done();
    return;
  }
  Node& fx = EffectNode(tool);
  fx.SetActive(true);
  // Stored before anything starts to play, so EndEffect finds it. Playing the same tool again
  // before the end replaces the waiting action, and the earlier one does not run.
  effectDone_[tool] = std::move(done);
  if (tool == kFreeze && frost_) {
    // The freeze: the tint fades in over a second; then its picture goes and the tool's icon comes back.
    Node& frost = *frost_.Get();
    frost.SetActive(true);
    engine::Ref<HudView> self(this);
    engine::TweenAlpha(frost, 1.0f, 1.0f).SetEase(engine::Ease::OutQuad).OnComplete([self, id = tool] {
      if (self) self->EndEffect(id);
    });
  }
  if (auto* animator = fx.Get<engine::Animator>()) animator->Play(tool);
}

void HudView::EndEffect(const std::string& tool) {
  if (auto it = toolEffects_.find(tool); it != toolEffects_.end() && it->second) it->second->SetActive(false);
  // The action is moved out and its slot cleared before the call, because it may play the same
  // tool again and store a new action there; clearing afterwards would wipe that one. The picture
  // is hidden first for the same reason. With no action waiting, this just hides the picture.
  auto done = std::move(effectDone_[tool]);
  effectDone_[tool] = nullptr;
  if (done) done();
}

// Fades the tint for a second and only then switches its node off, since doing so at once would
// cut the fade short. The callback needs just the tint's node, so it does not hold the HUD.
void HudView::HideFrozen() {
  if (!frost_) return;
  engine::Ref<engine::Node> frost = frost_;
  engine::TweenAlpha(*frost.Get(), 0.0f, 1.0f).SetEase(engine::Ease::OutQuad).OnComplete([frost] {
    if (frost) frost->SetActive(false);
  });
}

void HudView::PlayTimeFlight(glm::vec2 from, std::function<void()> arrived) {
  if (!effects_) return;
  Node& clock = Box(*effects_.Get(), "time_flight", {0.5f, 0.5f}, from, {120, 120});
  clock.Add<engine::Image>("alarm_clock").raycastTarget = false;
  const glm::vec2 to = TimePoint();
  // Bends the path by moving its midpoint left and up. From (0, 0) to (-300, 800) the midpoint
  // (-150, 400) becomes (-310, 520).
  const glm::vec2 mid = (from + to) * 0.5f + glm::vec2(-160, 120);
  engine::Ref<engine::Node> ref(&clock);
  engine::Ref<engine::Node> pill = timePill_;
  engine::TweenPath(clock, {glm::vec3(from, 0), glm::vec3(mid, 0), glm::vec3(to, 0)}, 0.75f,
                    {.fromCurrent = false, .anchored = true})
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([ref, pill, arrived = std::move(arrived)] {
        // Runs first, so the time can already be updated when the pill jumps. It may also tear the
        // HUD down, which is why the pill and the clock are tested after it.
        if (arrived) arrived();
        if (pill) engine::Punch(*pill.Get(), engine::NodeChannel::Scale, glm::vec3(0.15f), 0.35f, 6, 0.5f);
        if (ref) ref->GetWorld().Destroy(*ref.Get());
      });
}

void HudView::ShowResult(bool won, const std::string& detail, std::function<void()> retry) {
  // One result at a time: while a card is up, a further call is dropped together with its retry
  // action.
  if (result_) return;
  Node& dim = Host().AddUiChild("result");
  // The backdrop takes pointer input, so the tools beneath it cannot be pressed while the card is
  // up.
  Fill(dim, ShapeStyle::Flat(Color{0.16f, 0.08f, 0.1f, 0.55f}), true);
  result_ = &dim;
  Node& card = Box(dim, "card", {0.5f, 0.5f}, {0, 60}, {860, 640});
  ShapeStyle cardStyle = ShapeStyle::Gradient(kCream, Color::Rgb(0xFCEFD6), 56);
  cardStyle.outlineWidth = 8;
  cardStyle.outlineColor = won ? kGreen.lip : kWood;
  cardStyle.shadow = {Color{0.1f, 0.05f, 0.02f, 0.45f}, {0, -16}, 28, 4};
  Fill(card, cardStyle, true);
  Picture(card, "icon", {0, 180}, {170, 170}, won ? "trophy" : "hourglass");
  Text(card, "title", {0, 40}, {760, 110}, won ? "Well done!" : "Round over", 88, won ? kGreen.lip : kRed.lip);
  Text(card, "detail", {0, -60}, {760, 70}, detail, 46, kInk);
  Node& button = Box(card, "retry", {0.5f, 0.5f}, {0, -200}, {480, 150});
  Fill(button, Chunky(kGreen, 48, 18), true);
  button.Add<HudButton>().onClick = std::move(retry);
  Text(button, "label", {0, 8}, {420, 110}, "Retry", 80, kWhite, kGreen.lip, 7);
  // The group sits on the backdrop, so the card and its button fade in together with it.
  dim.Add<engine::AlphaGroup>(0.0f);
  engine::TweenAlpha(dim, 1.0f, 0.25f);
}

void HudView::ShowComboLink(int length, int popup) {
  if (!combo_ || !comboText_) return;
  combo_->SetActive(true);
  comboText_->SetText("Combo x" + std::to_string(length));
  // A popup of 2 or more gives the largest text, 1 the middle one, and anything else the smallest.
  comboText_->Style().size = popup >= 2 ? 60.0f : popup == 1 ? 54.0f : 48.0f;
  engine::Punch(*combo_.Get(), engine::NodeChannel::Scale, glm::vec3(0.2f), 0.3f, 6, 0.5f);
  SetComboTimeLeft(1);
}

void HudView::SetComboTimeLeft(float share) {
  // The share is clamped to 0 to 1 so the bar stays within its full 428 units, the panel's 460
  // less 16 on each side; 0.5 gives 214.
  if (comboBar_) comboBar_->SetSizeDelta({428 * std::clamp(share, 0.0f, 1.0f), 16});
}

void HudView::HideCombo() {
  if (combo_) combo_->SetActive(false);
}

// A kind without a live item falls back to the clock's position, so a flight still has somewhere
// on the HUD to go. ToolPoint and TimePoint fall back to the origin instead.
glm::vec2 HudView::TargetPoint(const std::string& kind) const {
  auto it = targets_.find(kind);
  return it != targets_.end() && it->second.node ? glm::vec2(it->second.node->WorldPosition()) : TimePoint();
}

glm::vec2 HudView::ToolPoint(const std::string& tool) const {
  auto it = tools_.find(tool);
  return it != tools_.end() && it->second.node ? glm::vec2(it->second.node->WorldPosition()) : glm::vec2(0);
}

glm::vec2 HudView::TimePoint() const { return timePill_ ? glm::vec2(timePill_->WorldPosition()) : glm::vec2(0); }

}  // namespace mode3d
