/*
 * Builds the round's HUD in code and plays its animations. Build lays out the clock, targets,
 * stars, combo bar, tools and full-screen effects, and keeps references to them, by id for targets
 * and tools; the later calls look these up, and mostly do nothing when one is missing or gone.
 * Tool effects share one path: PlayEffect stores a callback, and EndEffect hides the picture and
 * runs it. Flights travel over the effects layer and report their arrival through callbacks, so
 * the numbers shown are set by the caller, not by the animations.
 */
#include "mode3d/hud/game_ui.h"

#include "engine/anim/alpha_group.h"
#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/path_tween.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "engine/world.h"
#include "mode3d/board/prop_group_ui.h"
#include "mode3d/hud/combo_text.h"
#include "mode3d/hud/game_star_ui.h"
#include "mode3d/hud/prop_item_ui.h"
#include "mode3d/hud/target_item_ui.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {
namespace {

namespace kit = larder::kit;
using engine::Node;
using larder::UITexts;

Node& Box(Node& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Node& n = parent.AddUiChild(name);
  n.Place(anchor, at, size);
  return n;
}

// Any id other than the three named here gets the snowflake.
const char* ToolSprite(const std::string& tool) {
  return tool == larder::KeyWords::Item_Search    ? "magnifier"
         : tool == larder::KeyWords::Item_Change  ? "gloves"
         : tool == larder::KeyWords::Item_Refresh ? "wind"
                                                  : "snowflake";
}

// A screen effect's one state: it pops in, turns by `spin` degrees, and pops out; its end calls "End".
std::shared_ptr<const engine::Clip> PopClip(const std::string& name, float length, float spin) {
  auto clip = std::make_shared<engine::Clip>(name);
  clip->SetLength(length);
  // The last shrink begins 0.25 seconds before the end: at length 1.2 the keys fall at 0, 0.25,
  // 0.4, 0.95 and 1.2. A length under 0.65 would put them out of order.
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

// Passes null through, so a Find that misses simply leaves the label unset.
UITexts* TextsIn(Node* node) { return node ? node->GetInChildren<UITexts>(true) : nullptr; }

}  // namespace

// Must run before the other calls have anything to act on. `onTool` is copied into each button, so
// the caller's function need not outlive this call.
void GameUI::Build(const std::vector<HudTarget>& targets, const std::vector<HudTool>& tools,
                   const std::function<void(const std::string& tool)>& onTool) {
  Node& root = Host();

  // The top band: the clock on its panel, then each target, whose element the previews show over its spot,
  // with what is left to collect of it.
  Node& top = kit::Panel(root, "top", {430, 200}, kit::kCream, 44);
  top.SetAnchors({0, 1}, {0, 1});
  top.SetPivot({0, 1});
  top.SetAnchoredPosition({20, -34});
  if (auto* shape = top.Get<engine::Shape>()) {
    shape->style.outlineWidth = 6;
    shape->style.outlineColor = kit::kWoodLight;
    shape->style.shadow = {kit::kInk.WithAlpha(0.25f), {0, -10}, 16, 0};
    shape->raycastTarget = true;
  }
  Node& pill = kit::Pill(top, "time", {.icon = "alarm_clock", .text = "00:00", .width = 260});
  pill.SetLocalScale(1.4f);
  time_ = TextsIn(pill.Find("amount"));
  timePill_ = &pill;

  Node& band = Box(root, "targets", {1, 1}, {-20, -34}, {600, 200});
  band.SetPivot({1, 1});
  // The band's left edge and middle height on the canvas, for the points that the previews and flights use.
  const glm::vec2 half = root.Size() * 0.5f;
  // The band sits 20 in from the right and 34 down, and 100 is half its height. On a root of 1080
  // by 1920 this gives (-80, 826), measured from the middle of the canvas.
  const glm::vec2 bandLeftMiddle{half.x - 20 - 600, half.y - 34 - 100};
  // Up to three targets take 160 each; more share the 600, so five take 120. The row is pushed to
  // the right edge: two targets start at x = 280 and 440, five at 0.
  const float step = targets.empty() ? 0 : std::min(160.0f, 600 / static_cast<float>(targets.size()));
  float x = 600 - step * static_cast<float>(targets.size());
  for (const auto& t : targets) {
    Node& item = Box(band, t.kind.c_str(), {0, 0.5f}, {x, 0}, {step, 200});
    Node& picture = kit::Icon(item, t.sprite, std::min(step - 20, 128.0f));
    picture.SetName("picture");
    // Hidden because the 3D preview normally stands here; ShowTargetPicture turns it on for a kind
    // that needs the flat icon.
    picture.SetActive(false);
    Node& badge = kit::Badge(item, std::to_string(t.wanted), kit::Tone::Blue);
    badge.SetAnchors({1, 0}, {1, 0});
    badge.SetAnchoredPosition({-22, 34});
    Node& tick = kit::Icon(item, "check_mark", 76);
    tick.SetAnchors({1, 0}, {1, 0});
    tick.SetAnchoredPosition({-22, 34});
    // The tick shares the badge's place, so it starts hidden.
    tick.SetActive(false);
    auto& target = item.Add<TargetItemUI>();
    target.numText = TextsIn(&badge);
    target.finishNode = &tick;
    target.targetColEffect = &item.Add<TargetColEffect>();
    // Worked out from the layout figures rather than read from the node, so it must change with
    // them. With two targets on a 1080 by 1920 root the centres are x = 280 and 440, y = 826.
    target.centre = bandLeftMiddle + glm::vec2(x + step * 0.5f, 0);
    target.SetUpData(t.kind, t.wanted);
    engine::Ref<GameUI> self(this);
    // `onTargetShown` is looked up when the callback fires, so it may be assigned after Build. The
    // Ref keeps a late call from touching a destroyed HUD.
    target.onShown = [self](const std::string& kind, bool shown) {
      if (self && self->onTargetShown) self->onTargetShown(kind, shown);
    };
    // The map serves lookups by kind; the list keeps the given order, which PlayShowTarget needs
    // for its left-to-right entrance.
    targets_[t.kind] = &target;
    targetOrder_.emplace_back(t.kind, &target);
    x += step;
  }

  // The stars the combo wins, counted under the clock.
  Node& stars = kit::Pill(root, "stars", {.icon = "star", .text = "0", .width = 220});
  stars.SetAnchors({0, 1}, {0, 1});
  stars.SetPivot({0, 1});
  stars.SetAnchoredPosition({40, -256});
  auto& starUI = stars.Add<GameStarUI>();
  starUI.starNode = &stars;
  starUI.starNumText = TextsIn(stars.Find("amount"));
  starUI_ = &starUI;

  // The combo: a bar of the time the chain still waits, under the pop-up that shows its length.
  Node& combo = kit::Bar(root, "combo", {.size = {420, 44}, .tone = kit::Tone::Purple, .value = 1});
  combo.SetAnchors({0.5f, 1}, {0.5f, 1});
  combo.SetAnchoredPosition({0, -420});
  combo.SetActive(false);
  combo_ = &combo;
  Node& popups = Box(root, "combo_popups", {0.5f, 1}, {0, -250}, {600, 140});
  comboPopups_ = &popups;

  // The tools: a band along the bottom with a button each, its count and its name.
  Node& bottom = kit::Panel(root, "tools", {1080, kBottomBand - 60}, kit::kBoardTray, 0);
  bottom.SetAnchors({0.5f, 0}, {0.5f, 0});
  bottom.SetPivot({0.5f, 0});
  bottom.SetAnchoredPosition({0, 0});
  if (auto* shape = bottom.Get<engine::Shape>()) {
    shape->style.radii = {48, 48, 0, 0};
    shape->raycastTarget = true;
  }
  const float width = 200, gap = 50;
  // Centres a row of four at a pitch of 250: -375, -125, 125 and 375. The 1.5 depends on there
  // being four tools.
  float bx = -(width + gap) * 1.5f;
  for (const auto& tool : tools) {
    Node& slot = Box(bottom, tool.id.c_str(), {0.5f, 0.5f}, {bx, 0}, {width, 230});
    const std::string id = tool.id;
    larder::UIButton& button = kit::IconButton(slot, id, ToolSprite(id), kit::Tone::Purple, 180, [onTool, id] {
      if (onTool) onTool(id);
    });
    button.Host().SetAnchoredPosition({0, 22});
    Node* icon = button.Host().FindDeep("icon");
    Node& badge = kit::Badge(button.Host(), "0");
    // 244 wide at a pitch of 250, so neighbouring names keep 6 units between them.
    Node& name = Box(slot, "name", {0.5f, 0}, {0, 22}, {width + gap - 6, 46});
    kit::Title(name, tool.name, 34, kit::ColorsOf(kit::Tone::Blue).lip);
    auto& item = slot.Add<PropItemUI>();
    item.propNode = icon;
    item.propNum = TextsIn(&badge);
    item.numBadge = &badge;
    item.SetUpData(tool.id);
    tools_[tool.id] = &item;
    bx += width + gap;
  }

  Node& effects = root.AddUiChild("effects");
  effects_ = &effects;
  Node& frost = effects.AddUiChild("frost");
  // The freeze's tint over the whole screen, paler towards the top, as far as every edge.
  engine::ShapeStyle ice =
      engine::ShapeStyle::Gradient(kit::kWhite.WithAlpha(0.3f), kit::ColorsOf(kit::Tone::Blue).top.WithAlpha(0.22f));
  frost.Add<engine::Shape>(ice).raycastTarget = false;
  // Starts clear, so the first freeze fades in from nothing.
  frost.Add<engine::AlphaGroup>(0.0f);
  frost.SetActive(false);
  frost_ = &frost;
  for (const auto& tool : tools) {
    Node& fx = Box(effects, tool.id.c_str(), {0.5f, 0.5f}, {0, 120}, {420, 420});
    kit::Icon(fx, ToolSprite(tool.id), 420);
    const float spin = tool.id == larder::KeyWords::Item_Refresh  ? 900.0f
                       : tool.id == larder::KeyWords::Item_Change ? -360.0f
                       : tool.id == larder::KeyWords::Item_Frozen ? 180.0f
                                                                  : -20.0f;
    auto& animator = fx.Add<engine::Animator>();
    animator.AddState(tool.id, PopClip(tool.id, tool.id == larder::KeyWords::Item_Frozen ? 1.0f : 1.2f, spin), 1,
                      false);
    engine::Ref<GameUI> self(this);
    // The magnifier ends through its public hide call, the gloves and wind directly. The freeze
    // gets no handler, because its end comes from the frost's fade in PlayForzenShowEffect.
    if (tool.id == larder::KeyWords::Item_Search) {
      animator.On("End", [self] {
        if (self) self->PlayMagnifierHideEffect();
      });
    } else if (tool.id != larder::KeyWords::Item_Frozen) {
      animator.On("End", [self, id = tool.id] {
        if (self) self->EndEffect(id);
      });
    }
    fx.SetActive(false);
    toolEffects_[tool.id] = &fx;
  }
}

void GameUI::ShowTargetPicture(const std::string& kind) {
  auto it = targets_.find(kind);
  if (it == targets_.end() || !it->second) return;
  if (Node* picture = it->second->Host().Find("picture")) picture->SetActive(true);
}

void GameUI::SetTime(const std::string& text, bool frozen) {
  UITexts* label = time_.Get();
  if (!label) return;
  // Unchanged text is not set again, while the outline below is refreshed on every call, since
  // freezing can change without the text changing.
  if (label->text != text) label->SetText(text);
  if (engine::Label* mesh = label->Mesh()) {
    mesh->paint.outlineColor = frozen ? kit::ColorsOf(kit::Tone::Blue).lip : kit::kInk;
  }
}

void GameUI::SetTargetLeft(const std::string& kind, int left, bool counted) {
  auto it = targets_.find(kind);
  if (it == targets_.end() || !it->second) return;
  // The item counts what is collected, not what is left: with 9 wanted and 6 left it is given 3.
  it->second->SetRecNum(it->second->targetnum - left, counted);
}

void GameUI::ShowToolIcon(const std::string& tool, bool shown) {
  if (auto it = tools_.find(tool); it != tools_.end() && it->second) it->second->ShowIcon(shown);
}

void GameUI::SetToolCount(const std::string& tool, int count) {
  if (auto it = tools_.find(tool); it != tools_.end() && it->second) it->second->UpdateUI(count);
}

void GameUI::PlayEffect(std::string_view tool, std::function<void()> finishAction) {
  auto it = toolEffects_.find(tool);
  // With no picture to play, the callback still runs at once, so the tool's own action is not held
  // up.
  if (it == toolEffects_.end() || !it->second) {
    if (finishAction) finishAction();
    return;
  }
  Node& fx = *it->second.Get();
  fx.SetActive(true);
  // Stored before the animator starts, so the callback is in place when the clip's end event
  // arrives. One is kept per tool, and a new play replaces it.
  effectDone_[std::string(tool)] = std::move(finishAction);
  if (auto* animator = fx.Get<engine::Animator>()) animator->Play(std::string(tool));
}

void GameUI::EndEffect(std::string_view tool) {
  if (tool == larder::KeyWords::Item_Change || tool == larder::KeyWords::Item_Refresh) engine::Log::Info("完成动画");
  if (auto it = toolEffects_.find(tool); it != toolEffects_.end() && it->second) it->second->SetActive(false);
  // Taken out and cleared before it is called. The callback can then start the same effect again
  // without its new entry being wiped, and a second end for one play runs nothing.
  auto done = std::move(effectDone_[std::string(tool)]);
  effectDone_[std::string(tool)] = nullptr;
  if (done) done();
}

void GameUI::PlayMagnifierShowEffect(std::function<void()> finishAction) {
  PlayEffect(larder::KeyWords::Item_Search, std::move(finishAction));
}

void GameUI::PlayMagnifierHideEffect() { EndEffect(larder::KeyWords::Item_Search); }

void GameUI::PlayGlovesShowEffect(std::function<void()> finishAction) {
  PlayEffect(larder::KeyWords::Item_Change, std::move(finishAction));
}

void GameUI::PlayFanShowEffect(std::function<void()> finishAction) {
  PlayEffect(larder::KeyWords::Item_Refresh, std::move(finishAction));
}

void GameUI::PlayForzenShowEffect(std::function<void()> finishAction) {
  PlayEffect(larder::KeyWords::Item_Frozen, std::move(finishAction));
  if (!frost_) return;
  // The tint fades in over a second; then the freeze's picture goes and the tool's icon comes back.
  Node& frost = *frost_.Get();
  // Made active before the fade starts, as the node is switched off whenever no freeze is shown.
  frost.SetActive(true);
  engine::Ref<GameUI> self(this);
  engine::TweenAlpha(frost, 1.0f, 1.0f).SetEase(engine::Ease::OutQuad).OnComplete([self] {
    if (self) self->EndEffect(larder::KeyWords::Item_Frozen);
  });
}

void GameUI::PlayForzenHideEffect() {
  if (!frost_) return;
  engine::Ref<engine::Node> frost = frost_;
  // The node is switched off once it is fully clear, not before, or the fade would not be seen.
  engine::TweenAlpha(*frost.Get(), 0.0f, 1.0f).SetEase(engine::Ease::OutQuad).OnComplete([frost] {
    if (frost) frost->SetActive(false);
  });
}

void GameUI::PlayShowTarget() {
  float after = 0;
  for (const auto& [kind, item] : targetOrder_) {
    // Hidden items are skipped without using up a turn, so the shown ones still follow each other
    // at 0, 0.1, 0.2 seconds.
    if (!item || !item->Host().ActiveSelf()) continue;
    engine::Ref<TargetItemUI> ref = item;
    // Shrunk to nothing at once, so that an item waiting for its turn is not seen at full size
    // first.
    item->Host().SetLocalScale(0);
    Delay(after, [ref] {
      if (ref) ref->PlayShowAni();
    });
    after += 0.1f;
  }
}

void GameUI::PlayTimeFlight(glm::vec2 from, std::function<void()> arrived) {
  if (!effects_) return;
  Node& clock = Box(*effects_.Get(), "time_flight", {0.5f, 0.5f}, from, {120, 120});
  kit::Icon(clock, "alarm_clock", 120);
  const glm::vec2 to = TimePoint();
  // Bends the path to the upper left of the straight line: from (0, 0) to (-300, 800) it passes
  // through (-310, 520).
  const glm::vec2 mid = (from + to) * 0.5f + glm::vec2(-160, 120);
  engine::Ref<engine::Node> ref(&clock);
  engine::Ref<engine::Node> pill = timePill_;
  engine::TweenPath(clock, {glm::vec3(from, 0), glm::vec3(mid, 0), glm::vec3(to, 0)}, 0.75f,
                    {.fromCurrent = false, .anchored = true})
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([ref, pill, arrived = std::move(arrived)] {
        // Runs first, so time added by the callback is already counted when the clock jumps.
        if (arrived) arrived();
        if (pill) engine::Punch(*pill.Get(), engine::NodeChannel::Scale, glm::vec3(0.15f), 0.35f, 6, 0.5f);
        if (ref) ref->GetWorld().Destroy(*ref.Get());
      });
}

void GameUI::ShowResult(bool won, const std::string& icon, const std::string& detail, std::function<void()> retry) {
  // One result at a time: while one is up, a further call is ignored and its `retry` dropped.
  if (result_) return;
  Node& layer = (resultLayer ? *resultLayer.Get() : Host()).AddUiChild("result");
  // The dimmed backdrop takes the taps, so they do not reach the HUD behind it. This relies on Dim
  // putting a Shape on the node it returns.
  kit::Dim(layer).Get<engine::Shape>()->raycastTarget = true;
  result_ = &layer;
  Node& body = kit::Window(
      layer,
      {.title = won ? "tx1814" : "tx1815", .size = {860, 0}, .frame = won ? kit::Tone::Green : kit::Tone::Orange});
  kit::Icon(body, icon, kit::Size::Large);
  kit::Caption(body, detail, {760, 80}, 48, kit::kInk);
  kit::Button(body, "retry", {.label = "tx1816", .size = {480, 150}, .onClick = std::move(retry)});
  // Begins transparent once the window is built, so the whole result fades in together.
  layer.Add<engine::AlphaGroup>(0.0f);
  engine::TweenAlpha(layer, 1.0f, 0.25f);
}

void GameUI::GenNewCombo(int length, int popup) {
  Node* combo = combo_.Get();
  Node* popups = comboPopups_.Get();
  if (!combo || !popups) return;
  combo->SetActive(true);
  kit::SetBar(*combo, 1);
  // The pop-up on screen plays out as the next comes in.
  PlayMoveOutCombo();
  // Three sizes: small up to five links, medium for six and seven, large from eight on.
  struct Size {
    const char* name;
    float label, number;
    kit::Tone tone;
  };
  static constexpr Size kSizes[] = {{"combo_small", 44, 84, kit::Tone::Blue},
                                    {"combo_medium", 54, 112, kit::Tone::Purple},
                                    {"combo_large", 64, 144, kit::Tone::Orange}};
  // `popup` picks the size and `length` is just the number shown. An index outside 0 to 2 takes
  // the nearest size, so 5 gives the large one.
  const Size& size = kSizes[std::clamp(popup, 0, 2)];
  Node& text = Box(*popups, size.name, {0.5f, 0.5f}, {0, 0}, {600, 160});
  // The offsets grow with the fonts so the word and number stay side by side: the small size puts
  // them at -46.2 and 96.8, the large at -79.2 and 140.8.
  Node& label = Box(text, "label", {0.5f, 0.5f}, {-size.number * 0.55f, 0}, {300, size.label * 1.4f});
  kit::Title(label, "tx1820", size.label, kit::ColorsOf(size.tone).lip);
  Node& number = Box(text, "number", {0.5f, 0.5f}, {size.label * 2.2f, 0}, {300, size.number * 1.2f});
  auto& popupText = text.Add<ComboText>();
  popupText.numText = &kit::Title(number, "", size.number, kit::ColorsOf(size.tone).lip);
  popupText.SetText(length);
  popupText.PlayComboIn();
  // Remembered so that the next link, or PlayMoveOutCombo, can play this one out.
  comboPopup_ = &popupText;
}

void GameUI::PlayMoveOutCombo() {
  if (ComboText* previous = comboPopup_.Get()) previous->PlayComboOut();
  // Forgotten at once, so it is played out a single time; the pop-up removes its own node
  // afterwards.
  comboPopup_ = nullptr;
}

void GameUI::ClearComboPopups() {
  comboPopup_ = nullptr;
  if (Node* popups = comboPopups_.Get()) {
    // Takes every pop-up, including those still shrinking, which `comboPopup_` no longer refers
    // to.
    for (const auto& child : popups->Children()) GetWorld().Destroy(*child);
  }
}

void GameUI::PlayStarFlyAction(glm::vec2 from, int count, std::function<void()> arrived) {
  if (!effects_ || !starUI_) return;
  const glm::vec2 to = starUI_->FlyTo() + glm::vec2(-70, 0);
  engine::Random& rng = GetWorld().Rng();
  // Shared by all the stars' callbacks. It runs once per star that lands, not once per flight, so
  // three stars call it three times.
  auto each = std::make_shared<std::function<void()>>(std::move(arrived));
  engine::Ref<GameStarUI> counter = starUI_;
  for (int i = 0; i < count; ++i) {
    // Each from a point a little apart, one after the other.
    const glm::vec2 start = from + glm::vec2(rng.Range(-40.0f, 40.0f), rng.Range(-40.0f, 40.0f));
    Node& star = Box(*effects_.Get(), "combo_star", {0.5f, 0.5f}, start, {96, 96});
    kit::Icon(star, "star", 96);
    star.SetActive(false);
    const glm::vec2 mid = (start + to) * 0.5f + glm::vec2(120, 80);
    engine::Ref<engine::Node> ref(&star);
    // Stars leave 0.08 seconds apart and fly for 0.6: three of them land at about 0.6, 0.68 and
    // 0.76 seconds.
    Delay(0.08f * static_cast<float>(i), [ref, start, mid, to, each, counter] {
      if (!ref) return;
      ref->SetActive(true);
      engine::TweenPath(*ref.Get(), {glm::vec3(start, 0), glm::vec3(mid, 0), glm::vec3(to, 0)}, 0.6f,
                        {.fromCurrent = false, .anchored = true})
          .SetEase(engine::Ease::InSine)
          .OnComplete([ref, each, counter] {
            // The caller counts the star before the counter jumps, so the jump shows the new
            // number.
            if (*each) (*each)();
            if (counter) counter->PlayLand();
            if (ref) ref->GetWorld().Destroy(*ref.Get());
          });
    });
  }
}

void GameUI::SetStars(int stars) {
  if (GameStarUI* counter = starUI_.Get()) {
    // Sets the total outright instead of adding to it.
    counter->starNum = stars;
    counter->UpdateUI();
  }
}

void GameUI::SetComboTimeLeft(float share) {
  if (Node* combo = combo_.Get()) kit::SetBar(*combo, std::clamp(share, 0.0f, 1.0f));
}

void GameUI::HideCombo() {
  if (combo_) combo_->SetActive(false);
  // The pop-ups vanish at once here; they do not play out as they do when a new link replaces
  // them.
  ClearComboPopups();
}

glm::vec2 GameUI::TargetPoint(const std::string& kind) const {
  auto it = targets_.find(kind);
  // A kind without a target sends its flight to the clock.
  return it != targets_.end() && it->second ? it->second->centre : TimePoint();
}

glm::vec2 GameUI::ToolPoint(const std::string& tool) const {
  auto it = tools_.find(tool);
  // An unknown tool gives the middle of the canvas, which is the origin of these points.
  return it != tools_.end() && it->second ? glm::vec2(it->second->Host().WorldPosition()) : glm::vec2(0);
}

glm::vec2 GameUI::TimePoint() const { return timePill_ ? glm::vec2(timePill_->WorldPosition()) : glm::vec2(0); }

}  // namespace mode3d
