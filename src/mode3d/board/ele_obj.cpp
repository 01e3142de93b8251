/*
 * Carries one element through its flights: into the row, along it, into a collapse, back to the
 * heap or to the magnifier. A tap only offers the element to the row. When a flight into a slot
 * ends, CheckDisappearAni looks whether the whole triple has landed and then starts the collapse
 * for all three. The flags flyingBack, taken and collapsing_ keep a row shift from catching an
 * element that is on its way out. Since several tweens move the same node, a new flight first
 * kills those it replaces.
 */
#include "mode3d/board/ele_obj.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/node_tweens.h"
#include "engine/anim/path_tween.h"
#include "engine/anim/tween_runner.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/layers.h"
#include "mode3d/rules/arc_path.h"

namespace mode3d {
namespace {

// Points of the world in the space of the node's parent, where its position tweens move it.
std::vector<glm::vec3> ToParentSpace(const engine::Node& node, std::vector<glm::vec3> points) {
  // The result holds for the parent the node has now, so a change of parent has to come before
  // this call. A node without a parent keeps the world points.
  if (const engine::Node* parent = node.Parent()) {
    for (auto& p : points) p = parent->InverseTransformPoint(p);
  }
  return points;
}

}  // namespace

void EleObj::SetUpData(std::string peleid, int elementHandle) {
  eleid = std::move(peleid);
  handle = elementHandle;
  ChangeLayerMask(kTappableLayer);
}

void EleObj::DOClick() {
  // Stops a second tap on an element that has left the waiting state. The state is not changed
  // here, because the row may still refuse the element.
  if (eleState != EleState::Col_Wait) return;
  GoToCollectQueue();
}

void EleObj::GoToCollectQueue() {
  if (board && board->queue) board->queue->AddEleObj(*this);
}

// The member that lands last starts the collapse from its own list, so all three need theirs
// filled. The entries are appended and CheckDisappearAni wants exactly three, so this may run only
// once for an element.
void EleObj::AddToDisappearCache(EleObj& first, EleObj& second, EleObj& third) {
  disappearEleObjsList.emplace_back(&first);
  disappearEleObjsList.emplace_back(&second);
  disappearEleObjsList.emplace_back(&third);
}

glm::vec3 EleObj::GetMiddleVector3(glm::vec3 from) const {
  const glm::vec3 fly = board && board->posCtrl ? board->posCtrl->propFly : glm::vec3(0);
  return {fly.x, fly.y, from.z};
}

std::vector<glm::vec3> EleObj::GetPathVector3Array(glm::vec3 from, glm::vec3 to) {
  return {from, {from.x, 6, from.z}, to};
}

glm::vec3 EleObj::LandingPoint() const {
  // Lifts the node's origin so that its bottom point, shrunk to the row's scale, rests on the
  // slot: a bottom at y -0.5 with scale 0.63 gives a lift of 0.315.
  const float below = bottom ? std::abs(bottom->LocalPosition().y * collectScale) : 0.0f;
  return {0, below, 0};
}

void EleObj::MoveToPlatfromFromBox(engine::Node& slotPoint, int index, std::function<void()> done) {
  posidx = index;
  // Cleared before the flight starts, so that a triple waits for this landing even if the element
  // has been in the row before.
  isfinishfly_boxplatform = false;
  RemoveRigidBody();
  ChangeLayerMask(kUntappableLayer);
  engine::Node& node = Host();
  // Must come before the path is worked out, since ToParentSpace turns the arc into the space of
  // the new parent.
  node.SetParent(&slotPoint, true);
  const glm::vec3 from = node.WorldPosition();
  const glm::vec3 to = slotPoint.TransformPoint(LandingPoint());
  const float lift = board ? board->addheight : 3.0f;
  auto& tweens = engine::Tweens(GetWorld());
  flySequence_.Kill();
  flySequence_ = tweens.NewSequence();
  flySequence_.Append(
      engine::TweenRotation(node, glm::quat(glm::radians(normalrotate)), 0.5f).SetEase(engine::Ease::OutQuad));
  flySequence_.Join(
      engine::TweenPath(node, ToParentSpace(node, ArcPath(from, to, 100, lift)), 0.5f, {.fromCurrent = false})
          .SetEase(engine::Ease::OutQuad));
  flySequence_.Join(engine::TweenScale(node, 1.3f, 0.2f).SetEase(engine::Ease::OutQuad));
  // The element grows to 1.3 in the first 0.2 s and shrinks from 0.3 s to 0.6 s. The path is over
  // at 0.5 s, so the landing callback comes 0.1 s after the element has reached its slot.
  flySequence_.Insert(0.3f, engine::TweenScale(node, collectScale, 0.3f).SetEase(engine::Ease::OutQuad));
  engine::Ref<EleObj> self(this);
  flySequence_.SetTarget(node).OnComplete([self, done = std::move(done)] {
    // Runs even if the element is gone by now, and may itself end it, which is why self is tested
    // only afterwards.
    if (done) done();
    if (!self) return;
    self->isfinishfly_boxplatform = true;
    self->CheckDisappearAni();
  });
}

void EleObj::MoveToPlatfromFromPlatform(engine::Node& slotPoint, int index) {
  posidx = index;
  // On its way out of the row already: the new slot is only written down.
  if (flyingBack || taken || collapsing_) return;
  // The raised number outdates the shifts still waiting for a landing: of shifts 1 and 2 called
  // during one flight, only 2 moves the element.
  Run(Shift(engine::Ref<engine::Node>(&slotPoint), ++shiftGeneration_));
}

engine::Routine EleObj::Shift(engine::Ref<engine::Node> slotPoint, int generation) {
  if (flySequence_.IsPlaying()) {
    // At double speed, a flight with 0.4 s left lands after 0.2 s.
    flySequence_.SetTimeScale(2);
    co_await flySequence_;
  }
  // A later shift has taken over while this one waited for the landing.
  if (generation != shiftGeneration_ || !slotPoint) co_return;
  moveTween_.Kill();
  engine::Node& node = Host();
  // Under the new slot, LandingPoint is already a local position and needs no conversion.
  node.SetParent(slotPoint.Get(), true);
  moveTween_ = engine::TweenPosition(node, LandingPoint(), 0.2f).SetEase(engine::Ease::OutQuad).OnComplete([] {
    engine::Log::Info("平移完成!");
  });
}

// An empty list would count as finished, so CheckDisappearAni tests the size first. A member that
// is gone counts as not landed.
bool EleObj::IsFlyAllFinish() const {
  return std::all_of(disappearEleObjsList.begin(), disappearEleObjsList.end(),
                     [](const auto& e) { return e && e->isfinishfly_boxplatform; });
}

void EleObj::CheckDisappearAni() {
  if (disappearEleObjsList.size() != 3 || collapsing_ || !IsFlyAllFinish()) return;
  const std::vector<engine::Ref<EleObj>> three = disappearEleObjsList;
  // All three are marked before the first routine starts, so that none of them can start the same
  // collapse again and shifts leave them alone.
  for (const auto& member : three) member->collapsing_ = true;
  for (const auto& member : three) member->Run(member->DoDisappearAni(three[1]));
  // The row is told as the collapse begins; the three play on for about 0.4 s and then destroy
  // themselves.
  if (board && board->queue) board->queue->OtherEleMove(three);
}

engine::Routine EleObj::DoDisappearAni(engine::Ref<EleObj> centre) {
  engine::Node& node = Host();
  moveTween_.Kill();
  glm::vec3 up = node.LocalPosition();
  up.y = 1.5f;
  co_await engine::TweenPosition(node, up, 0.2f).SetEase(engine::Ease::OutQuart);
  if (centre) {
    // The centre's place is read after the rise, so the other two meet it at its raised height.
    // Each element hangs under its own slot, hence the turn into its own parent's space.
    const glm::vec3 meet = node.Parent() ? node.Parent()->InverseTransformPoint(centre->Host().WorldPosition())
                                         : centre->Host().WorldPosition();
    co_await engine::TweenPosition(node, meet, 0.2f).SetEase(engine::Ease::OutQuad);
  }
  // Only the middle one plays the particles, so a triple shows them once.
  if (centre.Get() == this && board) {
    if (auto* view = board->View()) view->PlayCombinationParticle(node.WorldPosition());
  }
  DoDestroy();
}

void EleObj::MoveToBoxFromPlatform(glm::vec3 target, std::function<void()> done) {
  flyingBack = true;
  // The element is only marked here. It keeps its place in the row until it lands, when
  // RemoveEleObj takes it out.
  if (board && board->queue) board->queue->MarkLeaving(*this);
  engine::Node& node = Host();
  if (board && board->eleObjListParent) node.SetParent(board->eleObjListParent.Get(), true);
  moveTween_.Kill();
  flySequence_.Kill();
  const float lift = board ? board->addheight : 3.0f;
  backSequence_ = engine::Tweens(GetWorld()).NewSequence();
  backSequence_.Append(engine::TweenPath(node, ToParentSpace(node, ArcPath(node.WorldPosition(), target, 5, lift)),
                                         1.0f, {.orient = engine::PathOrient::Look3D, .fromCurrent = false})
                           .SetEase(engine::Ease::InSine));
  backSequence_.Join(engine::TweenScale(node, 1.0f, 0.5f).SetEase(engine::Ease::OutQuad));
  engine::Ref<EleObj> self(this);
  backSequence_.SetTarget(node).OnComplete([self, done = std::move(done)] {
    if (!self) return;
    EleObj& e = *self.Get();
    // The row and the tally let go of the element before it becomes tappable and waiting again, so
    // a new tap finds it fully on the heap.
    e.RecoverRigidBody();
    if (e.board && e.board->queue) e.board->queue->RemoveEleObj(e);
    if (e.board) e.board->PopEle(e.eleid, 1);
    e.ChangeLayerMask(kTappableLayer);
    e.eleState = EleState::Col_Wait;
    e.flyingBack = false;
    e.posidx = -1;
    if (done) done();
  });
}

void EleObj::MoveToPropPos(glm::vec3 target, std::function<void(EleObj&)> done) {
  taken = true;
  engine::Node& node = Host();
  // The layer tells where the element is: in the row, or flying into it, it is untappable and gets
  // the shorter flight.
  const bool inRow = node.Layer() == kUntappableLayer;
  const float travel = inRow ? 0.3f : 0.5f;
  moveTween_.Kill();
  flySequence_.Kill();
  const glm::vec3 local = node.Parent() ? node.Parent()->InverseTransformPoint(target) : target;
  pointSequence_ = engine::Tweens(GetWorld()).NewSequence();
  pointSequence_.Append(engine::TweenPosition(node, local, travel).SetEase(engine::Ease::OutQuad));
  // The shrinking fills the last tenth of a second: with a travel of 0.3 it runs from 0.2 to 0.3.
  pointSequence_.Insert(travel - 0.1f, engine::TweenScale(node, 0.0f, 0.1f).SetEase(engine::Ease::OutQuad));
  engine::Ref<EleObj> self(this);
  pointSequence_.SetTarget(node).OnComplete([self, done = std::move(done)] {
    // eleState is left as it was, so the callback can still tell a row element from one of the
    // heap.
    if (self && done) done(*self.Get());
  });
}

void EleObj::DoRocketWaitToRemove() {
  // The layer hides the element from the tap ray; the state keeps it out of GetClickObjs and of
  // the next GetRocketTarget, so two volleys do not claim it.
  ChangeLayerMask(kUntappableLayer);
  eleState = EleState::Col_Removing;
}

void EleObj::DoDestroy() {
  // Only the board's lists are cleared here. For an element in the row, the caller has to see to
  // the row as well.
  if (board) board->RemoveEleObj(*this);
  GetWorld().Destroy(Host());
}

}  // namespace mode3d
