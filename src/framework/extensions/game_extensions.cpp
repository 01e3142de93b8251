/*
 * Starts timed callbacks on components, writes numbers and colour tags into labels, and moves
 * scroll views. The timed starters share one check of the host and then hand the action to it; the
 * repeating one wraps the action in a coroutine that keeps its own schedule. The scroll helpers
 * that measure an item first force a layout pass, because their arithmetic reads positions and
 * sizes that layout writes. Nothing is stored here between calls: state lives in the objects
 * passed in and in the running coroutines.
 */
#include "framework/extensions/game_extensions.h"

#include <cmath>
#include <utility>

#include "engine/canvas/layout.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "framework/extensions/invariant_number.h"

namespace larder {
namespace {

bool CanHost(engine::Component& host) {
  // An enabled host that is already being destroyed is refused as well.
  if (host.IsActiveAndEnabled() && !host.IsDestroying()) return true;
  engine::Log::Warning("Delayed action not started: {} is inactive", host.Host().Path());
  return false;
}

// `action` is held by value in the coroutine frame, but `time` is only a reference, so the world's
// clock must outlive the routine.
engine::Routine Repeat(float firstDelay, float period, std::function<void()> action, engine::TimeKind kind,
                       const engine::GameTime& time) {
  const auto now = [&time, kind] { return kind == engine::TimeKind::Game ? time.Time() : time.UnscaledTime(); };
  const auto wait = [kind](double seconds) {
    const auto s = static_cast<float>(seconds);
    return kind == engine::TimeKind::Game ? engine::Seconds(s) : engine::RealSeconds(s);
  };
  // The due time advances by whole periods from here rather than from each wake-up, so small frame
  // delays do not add up.
  double next = now() + firstDelay;
  if (firstDelay > 0) co_await wait(firstDelay);
  for (;;) {
    action();
    next += period;
    // With a period of 1, a tick due at 11 that runs at 13.2 moves `next` to 12, already past, so
    // the schedule restarts at 14.2. Missed ticks are dropped, and the wait below stays positive.
    if (next <= now()) next = now() + period;
    co_await wait(next - now());
  }
}

void ForceLayout(engine::World& world) { engine::LayoutSystem::Of(world).Update(world); }

int Channel(float c, bool round) {
  // For c = 0.5 the product is 127.5: rounding gives 128 (80 in hex), truncation 127 (7F). The
  // clamps hold the result within 0 to 255, so it fits two hex digits.
  const float scaled = round ? std::nearbyint(c * 255.0f) : std::clamp(c, 0.0f, 1.0f) * 255.0f;
  return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

void GameExtensions::StartDelayAction(engine::Component& host, float delay, std::function<void()> action) {
  if (CanHost(host)) host.Delay(delay, std::move(action), engine::TimeKind::Game);
}

void GameExtensions::StartRealtimeDelayAction(engine::Component& host, float delay, std::function<void()> action) {
  if (CanHost(host)) host.Delay(delay, std::move(action), engine::TimeKind::Real);
}

void GameExtensions::StartRepeatingAction(engine::Component& host, float firstDelay, float period,
                                          std::function<void()> action, engine::TimeKind kind) {
  if (!action || !CanHost(host)) return;
  // A period of 0 would never move the due time past the present.
  if (period <= 0) {
    engine::Log::Error("Repeating action on {} needs a period above 0, not {}", host.Host().Path(), period);
    return;
  }
  host.Run(Repeat(firstDelay, period, std::move(action), kind, host.GetWorld().Time()));
}

void GameExtensions::RunOnce(std::function<void()>& action) {
  // The callable is moved into a local, so it stays alive while it runs even if it assigns a new
  // action to the same variable.
  if (auto run = std::exchange(action, {})) run();
}

void GameExtensions::SetText(engine::Label& text, int num, std::string_view format) {
  text.SetText(format.empty() ? fmt::format("{}", num) : InvariantNumber::Format(num, format));
}

void GameExtensions::SetText(engine::Label& text, float num, std::string_view format) {
  // The empty pattern is handled here because Format takes a double: 0.66f widened would print as
  // 0.6600000262260437.
  text.SetText(format.empty() ? InvariantNumber::Shortest(num) : InvariantNumber::Format(num, format));
}

void GameExtensions::AddText(engine::Label& text, std::string_view more) {
  text.SetText(text.Text() + std::string(more));
}

// A second call wraps the text in a second pair of tags.
void GameExtensions::ShowLines(engine::Label& text) { text.SetText("<s>" + text.Text() + "</s>"); }

std::string GameExtensions::ToHex(const engine::Color& color) {
  return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r, false), Channel(color.g, false), Channel(color.b, false));
}

std::string GameExtensions::ToColorText(std::string_view text, const engine::Color& color) {
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Channel(color.r, true), Channel(color.g, true),
                     Channel(color.b, true), text);
}

std::string GameExtensions::ToColorText(std::string_view text, std::string_view colorText) {
  return fmt::format("<color={}>{}</color>", colorText, text);
}

engine::Node* GameExtensions::NewInstantiatePrefab(engine::World& world, const NamedTemplate& prefab) {
  if (!prefab.build) {
    engine::Log::Warning("NewInstantiatePrefab: no template {}", prefab.name);
    return nullptr;
  }
  return &world.Instantiate(world.SceneRoot(), prefab.build, prefab.name);
}

float GameExtensions::GetAnimationTime2(const engine::Animator& animator, std::string_view stateName, float def) {
  const engine::Clip* clip = animator.FindClip(stateName);
  // A clip of length 0 yields 0; `def` stands only for a clip not found.
  return clip ? clip->Length() : def;
}

std::string GameExtensions::GetAnimationName(const engine::Animator& animator) {
  const engine::Clip* clip = animator.IsActiveAndEnabled() ? animator.CurrentClip() : nullptr;
  return clip ? clip->Name() : std::string();
}

void GameExtensions::SnapToTop(engine::ScrollRect* view) {
  if (!view) return;
  // The view is a parameter, not a capture: parameters are kept in the coroutine frame, while a
  // captured value would go with the closure when SnapToTop returns.
  auto routine = [](engine::ScrollRect& scroll) -> engine::Routine {
    co_await engine::EndOfFrame();
    if (engine::Node* content = scroll.content.Get()) engine::Layout::Rebuild(*content);
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    scroll.SetVerticalNormalizedPosition(1);
  };
  view->Run(routine(*view));
}

void GameExtensions::SnapTo(engine::ScrollRect* view, const engine::Component* item, float upperMargin,
                            float lowerMargin) {
  if (!view || !item) return;
  engine::Log::Warning("SnapTo {}", view->Host().Path());
  SnapTo(*view, item->Host(), upperMargin, lowerMargin);
}

void GameExtensions::SnapTo(engine::ScrollRect& view, const engine::Node& item, float upperMargin, float lowerMargin) {
  ForceLayout(view.GetWorld());
  engine::Node* content = view.content.Get();
  if (!content) return;
  // The item's position in the view's own space, where the sums below take 0 as the view's middle
  // and y as the item's centre.
  const float y = view.Host().InverseTransformPoint(item.WorldPosition()).y;
  const float hv = view.Host().Size().y * 0.5f;
  const float hi = item.Size().y * 0.5f;
  glm::vec2 position = content->AnchoredPosition();
  // With hv 100, lowerMargin 10, y -120 and hi 20, the item's bottom is at -140 and the limit at
  // -90, so the content moves up by 50. The bottom is tested first, so it wins when the item
  // overruns both edges.
  if (lowerMargin - hv > y - hi) {
    position.y += (lowerMargin - hv) - (y - hi);
  } else if (y + hi > hv - upperMargin) {
    position.y -= (y + hi) - (hv - upperMargin);
  } else {
    return;
  }
  content->SetAnchoredPosition(position);
}

float GameExtensions::GetCenterNormalizedPositionY(engine::ScrollRect* view, const engine::Component* item,
                                                   float offsetY) {
  if (!view || !item || !view->content) return 0;
  ForceLayout(view->GetWorld());
  const engine::Node& node = item->Host();
  const float contentHeight = view->content->SizeDelta().y;
  // With a content height of 1000, an anchored y of -300, an item height of 100 and a pivot of
  // 0.5, this is 750, giving 0.75. The offset is added after the absolute value, in content units.
  const float cy =
      std::fabs(node.AnchoredPosition().y + contentHeight + node.SizeDelta().y * node.GetRectTransform().pivot.y) +
      offsetY;
  engine::Log::Warning("--- GetCenterNormalizedPositionY ---");
  engine::Log::Warning("cy : {}", cy);
  const float p = contentHeight == 0 ? 0 : std::clamp(cy / contentHeight, 0.0f, 1.0f);
  engine::Log::Warning("p : {}", p);
  return p;
}

}  // namespace larder
