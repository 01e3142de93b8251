// Helpers that scene scripts share: the one-shot delayed action and the repeating tick (both owned by a host
// component and ended silently with it), number labels, colour mark-up, instances of templates, animator queries
// and scroll-view positioning.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/component.h"
#include "engine/gfx/color.h"
#include "framework/core/named_template.h"

namespace larder {

class GameExtensions {
 public:
  GameExtensions() = delete;

  // Calls `action` once, `delay` seconds of game time from now, on a later frame even for a delay of 0. Nothing
  // but the end or deactivation of `host` cancels it; an inactive host starts nothing (logged).
  static void StartDelayAction(engine::Component& host, float delay, std::function<void()> action);
  // The same in unscaled real time, which runs on while the game is paused by a time scale of 0.
  static void StartRealtimeDelayAction(engine::Component& host, float delay, std::function<void()> action);
  // Calls `action` after `firstDelay` seconds (at once for 0) and then every `period` seconds, for as long as
  // `host` is active. A frame that spans several periods calls it once.
  static void StartRepeatingAction(engine::Component& host, float firstDelay, float period,
                                   std::function<void()> action, engine::TimeKind kind = engine::TimeKind::Game);
  // Runs a stored one-shot action (a dialog's close action, a task's finish) and leaves it empty; it is emptied
  // before it runs, so an action that stores a new one keeps it.
  static void RunOnce(std::function<void()>& action);

  // The label shows the number in a numeric pattern ("#0.00", "D2"), or plainly when the pattern is empty.
  static void SetText(engine::Label& text, int num, std::string_view format);
  static void SetText(engine::Label& text, float num, std::string_view format);
  static void AddText(engine::Label& text, std::string_view more);
  // Struck through.
  static void ShowLines(engine::Label& text);

  // "#RRGGBB", each channel truncated.
  static std::string ToHex(const engine::Color& color);
  // "<color=#RRGGBB>text</color>", each channel rounded half to even.
  static std::string ToColorText(std::string_view text, const engine::Color& color);
  static std::string ToColorText(std::string_view text, std::string_view colorText);

  // A new instance of the template at the top of the scene, its creation steps run; null, logged, for a missing
  // template.
  static engine::Node* NewInstantiatePrefab(engine::World& world, const NamedTemplate& prefab);

  // Seconds of one pass of the first of the animator's clips named `stateName` (the clip's name, not its
  // state's), else `def`.
  static float GetAnimationTime2(const engine::Animator& animator, std::string_view stateName, float def);
  // The clip now playing, or "" while the animator plays nothing.
  static std::string GetAnimationName(const engine::Animator& animator);
  // These two answer nothing whatever they are asked, and their callers expect just that.
  static float GetAnimationTime(const engine::Animator& /*animator*/, std::string_view /*stateName*/) { return 0; }
  static const engine::Clip* GetAnimations(const engine::Animator& /*animator*/, std::string_view /*def*/) {
    return nullptr;
  }

  // Scrolls to the top once the content's layout has settled, three frame ends from now.
  static void SnapToTop(engine::ScrollRect* view);
  // Scrolls vertically by the least amount that brings the item inside the view less the two margins.
  static void SnapTo(engine::ScrollRect* view, const engine::Component* item, float upperMargin, float lowerMargin);
  static void SnapTo(engine::ScrollRect& view, const engine::Node& item, float upperMargin, float lowerMargin);
  static float GetCenterNormalizedPositionY(engine::ScrollRect* view, const engine::Component* item, float offsetY);
};

}  // namespace larder
