/*
 * Plays props, keys and rockets from the tap or the start of the round up to their removal. A
 * tapped prop or key leaves the waiting state, loses its body and runs a sequence; at the end the
 * prop bursts or the key is counted, and the object unlists and destroys itself. Tapped rockets
 * and the start rocket share LaunchRockets, which claims elements and sends a FlyRocket to each.
 * Callbacks and routines hold refs and test them, since nodes and board can go while a tween runs.
 */
#include "mode3d/board/props.h"

#include "engine/anim/node_tweens.h"
#include "engine/anim/path_tween.h"
#include "engine/anim/punch_shake.h"
#include "engine/anim/tween_runner.h"
#include "engine/node.h"
#include "engine/world.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/ele_obj.h"
#include "mode3d/board/layers.h"
#include "mode3d/effects/particles.h"
#include "mode3d/rules/arc_path.h"

namespace mode3d {
namespace {

// The point is converted once, so a flight does not follow a parent that moves meanwhile.
glm::vec3 InParent(const engine::Node& node, glm::vec3 world) {
  return node.Parent() ? node.Parent()->InverseTransformPoint(world) : world;
}

// The spin, lift, swell and shake that a tapped prop and a start prop play before they burst.
engine::Sequence BurstSequence(engine::Node& node, glm::vec3 spin, const glm::vec3* flyTo) {
  engine::World& world = node.GetWorld();
  engine::Sequence seq = engine::Tweens(world).NewSequence();
  seq.Append(engine::TweenEuler(node, spin, 0.4f).SetEase(engine::Ease::OutQuad));
  // Start props pass null and stay at their start point.
  if (flyTo) seq.Join(engine::TweenPosition(node, InParent(node, *flyTo), 0.3f).SetEase(engine::Ease::OutQuad));
  // With the spin over at 0.4 s, the scaling runs from 0.5 s to 0.8 s and the shake from 0.6 s to
  // 0.9 s, so the burst comes 0.9 s after the start.
  seq.Insert(0.5f, engine::TweenScale(node, 0.8f, 0.3f).SetEase(engine::Ease::OutQuad));
  seq.Insert(0.6f, engine::Shake(node, engine::NodeChannel::Position, glm::vec3(0.15f), 0.3f, world.Rng(), 20, true)
                       .SetEase(engine::Ease::OutQuad));
  seq.SetTarget(node);
  return seq;
}

// A rocket on its way to one claimed element; it removes the element when it gets there.
class FlyRocket final : public engine::Component {
 public:
  engine::Ref<EleObj> target;
  engine::Ref<EleLogic> board;

 protected:
  // LaunchRockets fills in target and board after adding the component, so this counts on OnStart
  // running later than Add. A rocket whose target has gone by then removes itself.
  void OnStart() override {
    if (!target) {
      GetWorld().Destroy(Host());
      return;
    }
    engine::Node& node = Host();
    // Read once at the launch: the path does not follow the element, while the explosion below is
    // put where the element is on arrival.
    const glm::vec3 to = target->Host().WorldPosition();
    auto path = ArcPath(node.WorldPosition(), to, 8, 1.5f);
    for (auto& p : path) p = InParent(node, p);
    engine::Ref<FlyRocket> self(this);
    engine::TweenPath(node, path, 0.5f, {.orient = engine::PathOrient::Look3D, .fromCurrent = false})
        .SetEase(engine::Ease::InSine)
        .OnComplete([self] {
          if (!self) return;
          // If the target has gone during the flight, the rocket disappears without an explosion.
          if (EleObj* hit = self->target.Get()) {
            if (self->board && self->board->eleObjListParent) {
              RocketBaozhaParticle::Create(*self->board->eleObjListParent.Get(), hit->Host().WorldPosition()).Play();
            }
            hit->DoDestroy();
          }
          self->GetWorld().Destroy(self->Host());
        });
  }
};

// The glow plays while the object lies on the heap to be tapped (a target's preview is no such object).
void StartGlow(ClickObj& object, engine::Ref<GlowParticle>& glow) {
  if (object.eleState != EleState::Col_Wait) return;
  // Created on first use and kept in the object's ref, so a later call plays the same glow again.
  if (!glow) glow = &GlowParticle::Create(object.Host());
  glow->Play();
}

void StopGlow(engine::Ref<GlowParticle>& glow) {
  if (glow) glow->Stop();
}

glm::vec3 PropFly(const EleLogic& board) { return board.posCtrl ? board.posCtrl->propFly : glm::vec3(0, 3, -1); }

}  // namespace

void KeyObj::SetUpData(std::string paramid) {
  keyid = std::move(paramid);
  ChangeLayerMask(kTappableLayer);
}

void KeyObj::OnStart() {
  ClickObj::OnStart();
  StartGlow(*this, glowParticle);
}

void KeyObj::DOClick() {
  // CollectKey uses the board without testing it, so a key without one has to be turned away here.
  if (eleState != EleState::Col_Wait || !board) return;
  // Set before the flight begins, so that a second tap fails the test above and the key is counted
  // once.
  eleState = EleState::Col_Removing;
  CollectKey();
}

void KeyObj::CollectKey() {
  RemoveRigidBody();
  ChangeLayerMask(kUntappableLayer);
  StopGlow(glowParticle);
  engine::Node& node = Host();
  // Without a view there is no place to fly to, and the key ends where it was tapped.
  const glm::vec3 target = board->View() ? board->View()->KeyTargetPoint() : node.WorldPosition();
  engine::World& world = GetWorld();
  flyquence_ = engine::Tweens(world).NewSequence();
  flyquence_.Append(engine::TweenEuler(node, normalrotate, 0.4f).SetEase(engine::Ease::OutQuad));
  flyquence_.Join(engine::TweenPosition(node, InParent(node, PropFly(*board)), 0.3f).SetEase(engine::Ease::OutQuad));
  // Starts at 0.4 s, after the lift has ended at 0.3 s, so the two position tweens do not overlap.
  // The key arrives at 0.9 s.
  flyquence_.Insert(0.4f, engine::TweenPosition(node, InParent(node, target), 0.5f).SetEase(engine::Ease::OutQuad));
  flyquence_.Join(engine::TweenScale(node, 0.2f, 0.5f).SetEase(engine::Ease::OutQuad));
  engine::Ref<KeyObj> self(this);
  flyquence_.SetTarget(node).OnComplete([self] {
    if (!self || !self->board) return;
    // Held apart from the key, because the board is still needed after the key's node is
    // destroyed. OnCounted comes last, when the tally has the key and the list no longer does.
    EleLogic& b = *self->board.Get();
    b.Collect(self->keyid, 1);
    b.RemoveKeyObj(*self.Get());
    self->GetWorld().Destroy(self->Host());
    if (b.View()) b.View()->OnCounted();
  });
}

void PropObj::SetUpData(std::string paramid) {
  propid = std::move(paramid);
  ChangeLayerMask(kTappableLayer);
}

void PropObj::OnStart() {
  ClickObj::OnStart();
  StartGlow(*this, glowParticle);
}

void PropObj::DOClick() {
  if (eleState != EleState::Col_Wait || !board) return;
  // As with the keys, the state changes before the sequence starts, so a prop bursts only once.
  eleState = EleState::Col_Removing;
  CollectProp();
}

void PropObj::CollectProp() {
  RemoveRigidBody();
  ChangeLayerMask(kUntappableLayer);
  StopGlow(glowParticle);
  const glm::vec3 fly = PropFly(*board);
  // BurstSequence reads the point while it builds the tweens and does not keep the pointer, so a
  // local is enough.
  flyquence_ = BurstSequence(Host(), normalrotate, &fly);
  engine::Ref<PropObj> self(this);
  flyquence_.OnComplete([self] {
    if (!self) return;
    // Comes before the prop is unlisted and destroyed, since the bursts read the position of its
    // node and use the board.
    self->Burst();
    if (self->board) self->board->RemovePropObj(*self.Get());
    self->GetWorld().Destroy(self->Host());
  });
}

void FunnelObj::Burst() {
  // Both effects belong to the view, so without one the funnel does nothing.
  if (!board || !board->View()) return;
  const glm::vec3 at = Host().WorldPosition();
  board->View()->PlayTimeEffect(at, kAddSeconds);
  board->View()->PlayBurst(at);
}

void RocketObj::Burst() {
  if (!board) return;
  if (board->View()) board->View()->PlayBurst(Host().WorldPosition());
  const std::vector<EleObj*> claimed = board->GetRocketTarget();
  // GetRocketTarget gives three elements or none; with none the rocket only bursts.
  if (claimed.size() == 3) LaunchRockets(*board, Host(), claimed);
}

void LaunchRockets(EleLogic& board, engine::Node& from, const std::vector<EleObj*>& claimed) {
  // The rockets do not hang under the node they start from, because the callers destroy it while
  // they may still be flying.
  engine::Node* parent = board.eleObjListParent ? board.eleObjListParent.Get() : from.Parent();
  if (!parent) return;
  for (EleObj* e : claimed) {
    // Claimed at the launch and not at the hit, so that a pick made during the flight cannot
    // return the same element.
    e->DoRocketWaitToRemove();
    engine::Node& rocket = parent->AddChild("flying_rocket");
    rocket.SetWorldPosition(from.WorldPosition());
    rocket.SetLocalScale(0.5f);
    if (board.addLook) board.addLook(rocket, "rocket");
    auto& fly = rocket.Add<FlyRocket>();
    fly.target = e;
    fly.board = &board;
  }
}

namespace {

// A start prop's node over the heap at the board's start point, with the look of `look`.
engine::Node* StartPropNode(EleLogic* board, const char* name, const char* look) {
  // Null when there is no board or no heap parent to hang the node under; the callers test for it.
  if (!board || !board->eleObjListParent) return nullptr;
  engine::Node& node = board->eleObjListParent->AddChild(name);
  node.SetWorldPosition(board->posCtrl ? board->posCtrl->gameStartProp : glm::vec3(0, 4, -1));
  if (board->addLook) board->addLook(node, look);
  return &node;
}

}  // namespace

void GameStartFunnelObj::PlayPropAction(std::function<void()> finishAction) { Run(Play(std::move(finishAction))); }
void GameStartRocketObj::PlayPropAction(std::function<void()> finishAction) { Run(Play(std::move(finishAction))); }

engine::Routine GameStartFunnelObj::Play(std::function<void()> finishAction) {
  engine::Ref<engine::Node> shown(StartPropNode(board.Get(), "start_funnel", "funnel"));
  if (!shown) co_return;
  // The node stays in place for the 0.9 s of the burst. Afterwards node, board and view are all
  // tested again, since they may have gone during the wait.
  co_await BurstSequence(*shown.Get(), normalrotate, nullptr);
  if (shown && board && board->View()) {
    board->View()->PlayTimeEffect(shown->WorldPosition(), FunnelObj::kAddSeconds);
    board->View()->PlayBurst(shown->WorldPosition());
  }
  if (shown) GetWorld().Destroy(*shown.Get());
  // Called after the node has been removed, and also when the node went early.
  if (finishAction) finishAction();
}

engine::Routine GameStartRocketObj::Play(std::function<void()> finishAction) {
  engine::Ref<engine::Node> shown(StartPropNode(board.Get(), "start_rocket", "rocket"));
  if (!shown) co_return;
  co_await BurstSequence(*shown.Get(), normalrotate, nullptr);
  if (shown && board && board->View()) board->View()->PlayBurst(shown->WorldPosition());
  // At most three volleys, so up to nine elements. They start 0.4 s apart while a flight takes 0.5
  // s, so one volley is still in the air when the next picks; its elements are already claimed and
  // are not picked again.
  for (int volley = 0; volley < 3 && shown && board; ++volley) {
    const std::vector<EleObj*> claimed = board->GetRocketTarget();
    // A failed pick uses up its volley without a wait; the next one draws afresh and may hit on
    // another kind.
    if (claimed.size() != 3) continue;
    LaunchRockets(*board.Get(), *shown.Get(), claimed);
    co_await engine::Seconds(0.4f);
  }
  // The last rockets can still be flying here; they hang under the heap's parent and finish
  // without this node.
  if (shown) GetWorld().Destroy(*shown.Get());
  if (finishAction) finishAction();
}

}  // namespace mode3d
