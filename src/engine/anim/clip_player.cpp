/*
 * Plays a state on the node's Animator and separately arms a timer for the callback. The public
 * calls end in Start, which takes the outcome of the play and hands it back. Nothing ties the
 * timer to the animator, so the callback's moment depends on the seconds alone.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/animator.h"
#include "engine/log.h"
#include "engine/node.h"

namespace engine {

bool ClipPlayer::Start(bool played, float seconds, std::function<void()> done) {
  if (!IsActiveAndEnabled() || IsDestroying()) return false;
  // Armed even when `played` is false; a negative span counts as 0.
  if (done) Delay(std::max(0.0f, seconds), std::move(done));
  return played;
}

bool ClipPlayer::Play(std::string_view state, float seconds, std::function<void()> done) {
  if (!IsActiveAndEnabled()) return false;
  auto* animator = Host().Get<Animator>();
  if (!animator) Log::Error("ClipPlayer on {}: no animator to play '{}'", Host().Path(), state);
  const bool played = animator && animator->Play(state);
  return Start(played, seconds, std::move(done));
}

bool ClipPlayer::Play(std::string_view state, std::function<void()> done) {
  auto* animator = Host().Get<Animator>();
  // Without an animator the span is 0, and the call below logs the error.
  const float seconds = animator ? animator->StateDuration(state) : 0;
  return Play(state, seconds, std::move(done));
}

bool ClipPlayer::PlayLike(std::string_view part, float seconds, std::function<void()> done) {
  if (!IsActiveAndEnabled()) return false;
  auto* animator = Host().Get<Animator>();
  if (!animator) Log::Error("ClipPlayer on {}: no animator to play '{}'", Host().Path(), part);
  const bool played = animator && animator->PlayLike(part);
  return Start(played, seconds, std::move(done));
}

}  // namespace engine
