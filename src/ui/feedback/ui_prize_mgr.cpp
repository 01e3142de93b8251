/*
 * One coroutine makes all the copies first, then launches them in turn. A Flight, shared between
 * that coroutine and the tween callbacks, counts the copies whose landing or punch is still
 * outstanding, and the coroutine waits on that count before it ends. The manager's reactDic is
 * shared by all flights and keeps a node from being punched again while a punch is running.
 */
#include "ui/feedback/ui_prize_mgr.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/node.h"

namespace larder {
namespace {

// Callbacks hold this by shared_ptr, so the count stays valid however long a tween runs. The
// manager is looked up again at each use because it may be destroyed in the meantime.
struct Flight {
  engine::Ref<UIPrizeMgr> mgr;
  int pending = 0;
};

// Gives back the landed copy's pending count once: immediately when there is nothing to punch or
// the node is already being punched, otherwise when the punch completes. Icons landing 0.05 s
// apart therefore do not stack punches on one scale.
void React(const std::shared_ptr<Flight>& flight, const engine::Ref<engine::Node>& react) {
  UIPrizeMgr* mgr = flight->mgr.Get();
  engine::Node* node = react.Get();
  const bool busy =
      mgr && std::any_of(mgr->reactDic.begin(), mgr->reactDic.end(), [&](const auto& r) { return r.Get() == node; });
  if (!mgr || !node || busy) {
    --flight->pending;
    return;
  }
  mgr->reactDic.emplace_back(node);
  engine::Punch(*node, engine::NodeChannel::Scale, glm::vec3(0.15f), 0.1f, 10, 1)
      .SetEase(engine::Ease::InOutElastic)
      .OnComplete([flight, react] {
        if (UIPrizeMgr* m = flight->mgr.Get()) {
          // Entries whose node has died are swept out as well; left in, they would keep reactDic
          // from becoming empty, which the coroutine's final wait tests.
          std::erase_if(m->reactDic, [&](const auto& r) { return !r || r.Get() == react.Get(); });
        }
        --flight->pending;
      });
}

}  // namespace

UIPrizeMgr* UIPrizeMgr::GetEdiorIns(engine::World& world) {
  if (UIPrizeMgr* mgr = Ins()) return mgr;
  return world.FindObjectOfType<UIPrizeMgr>(true);
}

const engine::Template& UIPrizeMgr::TemplateOf(FlyPrizeType type) const {
  switch (type) {
    case FlyPrizeType::Gold:
    case FlyPrizeType::Power:
      return goldTemplate;
    case FlyPrizeType::PowerUnlimited:
      return unlimitpowerTemplate;
    case FlyPrizeType::Blow:
      return blowTemplate;
    case FlyPrizeType::Frozen:
      return frozenTemplate;
    case FlyPrizeType::Pop:
      return popTemplate;
    case FlyPrizeType::Star:
      return starTemplate;
    case FlyPrizeType::DoubleStar:
      return doubledstarTemplate;
    case FlyPrizeType::Time:
      return timeTemplate;
    case FlyPrizeType::Key:
      return keyTemplate;
  }
  // Reached only by a value outside the enumerators, since the switch covers them all.
  return goldTemplate;
}

void UIPrizeMgr::PlayFlyPrize(int num, FlyPrizeType prizetype, engine::Node* parent, engine::Node* from,
                              engine::Node* to, engine::Node* react) {
  Run(PlayNodeFlyEffect(num, -1, TemplateOf(prizetype), parent, from, to, react));
}

engine::Routine UIPrizeMgr::PlayNodeFlyEffect(int num, int scope, engine::Template iconTemplate, engine::Node* parent,
                                              engine::Node* from, engine::Node* to, engine::Node* react) {
  return PlayNodeFlyEffect(num, scope, std::move(iconTemplate), parent, from ? from->WorldPosition() : defaultPos, to,
                           react);
}

engine::Routine UIPrizeMgr::PlayNodeFlyEffect(int num, int scope, engine::Template iconTemplate, engine::Node* parent,
                                              glm::vec3 from, engine::Node* to, engine::Node* react) {
  auto flight = std::make_shared<Flight>();
  flight->mgr = this;
  engine::Ref<engine::Node> parentRef(parent), toRef(to), reactRef(react);
  // Everything needed later is copied before the first co_await. After it the code uses only
  // locals and the Flight, so a manager destroyed in mid-flight is not reached through this.
  const glm::vec2 lb = leftbottom, rt = righttop;
  const float seconds = duration;
  engine::World& world = GetWorld();
  std::vector<engine::Ref<engine::Node>> copies;
  for (int i = 0; i < num && parentRef && iconTemplate; ++i) {
    engine::Node& copy = world.Instantiate(*parentRef, iconTemplate, "prize");
    glm::vec3 offset{0};
    // A scope of -1 picks from the leftbottom to righttop rectangle, by default up to 120 units
    // either way. Another scope gives whole-number offsets in a square: 50 stays within 50 on each
    // axis.
    if (scope == -1) {
      offset = {world.Rng().Range(lb.x, rt.x), world.Rng().Range(lb.y, rt.y), 0};
    } else {
      offset = {static_cast<float>(world.Rng().Range(-scope, scope)),
                static_cast<float>(world.Rng().Range(-scope, scope)), 0};
    }
    copy.SetWorldPosition(from + offset);
    copies.emplace_back(&copy);
  }
  if (copies.empty()) co_return;
  // The last made leaves first, one every 0.05 s.
  for (const auto& made : std::ranges::reverse_view(copies)) {
    engine::Node* copy = made.Get();
    if (!copy) continue;
    engine::Node* target = toRef.Get();
    // Read at launch, so a copy does not follow a target that moves later. With the target gone,
    // the copy tweens to where it already is and still completes.
    const glm::vec3 end = target ? target->WorldPosition() : copy->WorldPosition();
    glm::vec3 local = copy->Parent() ? copy->Parent()->InverseTransformPoint(end) : end;
    local.z = copy->LocalPosition().z;
    ++flight->pending;
    engine::Ref<engine::Node> copyRef(copy);
    engine::TweenPosition(*copy, local, seconds).SetEase(engine::Ease::InBack).OnComplete([flight, copyRef, reactRef] {
      if (engine::Node* c = copyRef.Get()) c->GetWorld().Destroy(*c);
      React(flight, reactRef);
    });
    co_await engine::Seconds(0.05f);
  }
  // A flight whose copy went early never calls back; the wait ends with every one that still flies.
  co_await engine::Until([flight, copies] {
    const bool flying = std::any_of(copies.begin(), copies.end(), [](const auto& c) { return c.Get() != nullptr; });
    // If three copies leave and one is destroyed in mid-air, pending stops at 1. The second test
    // then ends the wait once no copy exists and reactDic is empty or the manager is gone.
    return flight->pending <= 0 || (!flying && (!flight->mgr || flight->mgr->reactDic.empty()));
  });
}

}  // namespace larder
