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
#include "mode3d/rules/arc_path.h"

namespace mode3d {
namespace {

glm::vec3 InParent(const engine::Node& node, glm::vec3 world) {
  return node.Parent() ? node.Parent()->InverseTransformPoint(world) : world;
}

// The spin, lift, swell and shake that a tapped prop and a start prop play before they burst.
engine::Sequence BurstSequence(engine::Node& node, glm::vec3 spin, const glm::vec3* flyTo) {
  engine::World& world = node.GetWorld();
  engine::Sequence seq = engine::Tweens(world).NewSequence();
  seq.Append(engine::TweenEuler(node, spin, 0.4f).SetEase(engine::Ease::OutQuad));
  if (flyTo) seq.Join(engine::TweenPosition(node, InParent(node, *flyTo), 0.3f).SetEase(engine::Ease::OutQuad));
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
  void OnStart() override {
    if (!target) {
      GetWorld().Destroy(Host());
      return;
    }
    engine::Node& node = Host();
    const glm::vec3 to = target->Host().WorldPosition();
    auto path = ArcPath(node.WorldPosition(), to, 8, 1.5f);
    for (auto& p : path) p = InParent(node, p);
    engine::Ref<FlyRocket> self(this);
    engine::TweenPath(node, path, 0.5f, {.orient = engine::PathOrient::Look3D, .fromCurrent = false})
        .SetEase(engine::Ease::InSine)
        .OnComplete([self] {
          if (!self) return;
          if (EleObj* hit = self->target.Get()) {
            if (self->board && self->board->View()) self->board->View()->PlayBurst(hit->Host().WorldPosition());
            hit->DoDestroy();
          }
          self->GetWorld().Destroy(self->Host());
        });
  }
};

}  // namespace

void KeyObj::SetUp(std::string id) {
  keyId = std::move(id);
  ChangeLayer(kTappableLayer);
}

void KeyObj::DoClick() {
  if (eleState != EleState::Col_Wait || !board) return;
  eleState = EleState::Col_Removing;
  RemoveRigidBody();
  ChangeLayer(kUntappableLayer);
  engine::Node& node = Host();
  const glm::vec3 target = board->View() ? board->View()->KeyTargetPoint() : node.WorldPosition();
  engine::World& world = GetWorld();
  flight_ = engine::Tweens(world).NewSequence();
  flight_.Append(engine::TweenEuler(node, normalRotate, 0.4f).SetEase(engine::Ease::OutQuad));
  flight_.Join(engine::TweenPosition(node, InParent(node, board->propFly), 0.3f).SetEase(engine::Ease::OutQuad));
  flight_.Insert(0.4f, engine::TweenPosition(node, InParent(node, target), 0.5f).SetEase(engine::Ease::OutQuad));
  flight_.Join(engine::TweenScale(node, 0.2f, 0.5f).SetEase(engine::Ease::OutQuad));
  engine::Ref<KeyObj> self(this);
  flight_.SetTarget(node).OnComplete([self] {
    if (!self || !self->board) return;
    EleLogic& b = *self->board.Get();
    b.Collect(self->keyId, 1);
    b.RemoveKeyObj(*self.Get());
    self->GetWorld().Destroy(self->Host());
    if (b.View()) b.View()->OnCounted();
  });
}

void PropObj::SetUp(std::string id) {
  propId = std::move(id);
  ChangeLayer(kTappableLayer);
}

void PropObj::DoClick() {
  if (eleState != EleState::Col_Wait || !board) return;
  eleState = EleState::Col_Removing;
  RemoveRigidBody();
  ChangeLayer(kUntappableLayer);
  flight_ = BurstSequence(Host(), normalRotate, &board->propFly);
  engine::Ref<PropObj> self(this);
  flight_.OnComplete([self] {
    if (!self) return;
    self->Burst();
    if (self->board) self->board->RemovePropObj(*self.Get());
    self->GetWorld().Destroy(self->Host());
  });
}

void FunnelObj::Burst() {
  if (!board || !board->View()) return;
  const glm::vec3 at = Host().WorldPosition();
  board->View()->PlayTimeEffect(at, kAddSeconds);
  board->View()->PlayBurst(at);
}

void RocketObj::Burst() {
  if (!board) return;
  if (board->View()) board->View()->PlayBurst(Host().WorldPosition());
  const std::vector<EleObj*> claimed = board->GetRocketTarget();
  if (claimed.size() == 3) LaunchRockets(*board, Host(), claimed);
}

void LaunchRockets(EleLogic& board, engine::Node& from, const std::vector<EleObj*>& claimed) {
  engine::Node* parent = board.eleObjListParent ? board.eleObjListParent.Get() : from.Parent();
  if (!parent) return;
  for (EleObj* e : claimed) {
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

void StartPropPlayer::PlayFunnel(std::function<void()> done) { Run(Funnel(std::move(done))); }
void StartPropPlayer::PlayRocket(std::function<void()> done) { Run(Rocket(std::move(done))); }

engine::Routine StartPropPlayer::Funnel(std::function<void()> done) {
  if (!board || !board->eleObjListParent) co_return;
  engine::Node& node = board->eleObjListParent->AddChild("start_funnel");
  node.SetWorldPosition(point);
  if (board->addLook) board->addLook(node, "funnel");
  engine::Ref<engine::Node> shown(&node);
  co_await BurstSequence(node, {410, -360, 0}, nullptr);
  if (shown && board && board->View()) {
    board->View()->PlayTimeEffect(shown->WorldPosition(), FunnelObj::kAddSeconds);
    board->View()->PlayBurst(shown->WorldPosition());
  }
  if (shown) GetWorld().Destroy(*shown.Get());
  if (done) done();
}

engine::Routine StartPropPlayer::Rocket(std::function<void()> done) {
  if (!board || !board->eleObjListParent) co_return;
  engine::Node& node = board->eleObjListParent->AddChild("start_rocket");
  node.SetWorldPosition(point);
  if (board->addLook) board->addLook(node, "rocket");
  engine::Ref<engine::Node> shown(&node);
  co_await BurstSequence(node, {410, 360, 0}, nullptr);
  if (shown && board && board->View()) board->View()->PlayBurst(shown->WorldPosition());
  for (int volley = 0; volley < 3 && shown && board; ++volley) {
    const std::vector<EleObj*> claimed = board->GetRocketTarget();
    if (claimed.size() != 3) continue;
    LaunchRockets(*board.Get(), *shown.Get(), claimed);
    co_await engine::Seconds(0.4f);
  }
  if (shown) GetWorld().Destroy(*shown.Get());
  if (done) done();
}

}  // namespace mode3d
