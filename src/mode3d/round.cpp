/*
 * Carries a round from its table row to a win or a loss. OnStart sets up the clock, combo, targets
 * and tools, then fills the board with a shuffled heap. From there OnUpdate drives the time, while
 * the board and the tools call back in as things are collected, merged or used. Those paths meet
 * in End, which settles outcome_ once; OnUpdate stops on it and bonus time that arrives later is
 * dropped.
 */
#include "mode3d/round.h"

#include "engine/gfx/world_point.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "mode3d/board/click_ctrl.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/props.h"
#include "mode3d/effects/particles.h"
#include "mode3d/hud/game_ui.h"
#include "mode3d/look/object_builder.h"

namespace mode3d {

void Mode3DRound::OnStart() {
  if (!board || !tools || !hud) {
    engine::Log::Error("the round of {} is missing its board, tools or HUD", sceneName);
    return;
  }
  countdown_.SetUpData(row.time);
  combo_.SetRows(table.Batter());
  board->SetView(*this, *this);
  tools->SetEffects(*this, *this);
  std::vector<TargetUI::Target> targets;
  targets.reserve(row.targets.size());
  for (const auto& t : row.targets) targets.push_back({t.id, t.num});
  // The targets must be in the tally before the heap is listed, because IsTarget below marks the
  // heap's entries from them.
  board->tally.SetTargets(targets);
  for (const auto& t : row.tools) tools->SetCount(t.id, t.num);

  std::vector<HeapEntry> entries;
  for (const auto& e : row.heap) {
    // A row of counts becomes single objects: an id with num 3 gives three entries, and num 0
    // gives none.
    for (int i = 0; i < e.num; ++i) entries.push_back({e.id, HeapEntry::Kind::Element, board->tally.IsTarget(e.id)});
  }
  for (const auto& p : row.props) {
    for (int i = 0; i < p.num; ++i) entries.push_back({p.id, HeapEntry::Kind::Prop, false});
  }
  for (const auto& k : row.keys) {
    for (int i = 0; i < k.num; ++i) entries.push_back({k.id, HeapEntry::Kind::Key, false});
  }
  // The heap is mixed with the game's one generator, so a seed lays it out the same way every time.
  engine::Random& rng = GetWorld().Rng();
  // A Fisher-Yates shuffle. With three entries, place 2 swaps with one of 0 to 2, then place 1
  // with 0 or 1. It relies on Range leaving out its upper bound, since index i would already be
  // past the part being mixed.
  for (size_t i = entries.size(); i > 1; --i) {
    std::swap(entries[i - 1], entries[static_cast<size_t>(rng.Range(0, static_cast<int>(i)))]);
  }
  // The entry holds only an id, so the look comes from the element table; an id without a row
  // there yields null instead of an object.
  board->Place(entries, [this](engine::Node& parent, const HeapEntry& entry) -> ClickObj* {
    const ElementRow* element = table.Element(entry.id);
    return element ? BuildObject(parent, entry, element->na) : nullptr;
  });
  hud->PlayShowTarget();
  // Only these two names act, and only when their object is set; another name in the row is passed
  // over.
  for (const auto& p : row.startProps) {
    if (p == "funnel" && startFunnel) startFunnel->PlayPropAction();
    if (p == "rocket" && startRocket) startRocket->PlayPropAction();
  }
}

void Mode3DRound::OnUpdate() {
  // Once the round has ended, the clock, the combo and their displays stand still.
  if (outcome_ != RoundOutcome::Playing) return;
  countdown_.UpdateTime(GetWorld().Time().DeltaTime());
  // LockTime raises the flag. The first update that finds the clock running again lowers it, so
  // the hide effect plays once per freeze and not on every frame.
  if (frozenShown_ && !countdown_.Frozen()) {
    frozenShown_ = false;
    if (hud) hud->PlayForzenHideEffect();
  }
  if (hud) hud->SetTime(countdown_.Text(), countdown_.Frozen());
  if (combo_.UpdateTime(GetWorld().Time().DeltaTime()) && hud) hud->HideCombo();
  // The share of the wait still left: 2 s waited of 8 gives 0.75. The lower bound keeps a wait of
  // 0 from dividing by zero.
  if (hud && combo_.Shown()) hud->SetComboTimeLeft(1 - combo_.Waited() / std::max(combo_.Wait(), 1e-3f));
  if (countdown_.IsTimeOver()) End(RoundOutcome::Lost, "The time is up", "tx1819", "hourglass");
}

void Mode3DRound::End(RoundOutcome outcome, std::string reason, const std::string& text, const std::string& icon) {
  // The first result stands. A time-out or a full row reported after a win changes nothing and
  // shows no second card.
  if (outcome_ != RoundOutcome::Playing) return;
  outcome_ = outcome;
  reason_ = std::move(reason);
  if (outcome == RoundOutcome::Won) engine::Log::Info("胜利");
  engine::Log::Info("round {} {}: {}", row.id, outcome == RoundOutcome::Won ? "won" : "lost", reason_);
  if (tap) tap->SetClickEnable(false);
  // The card calls back later, when this component may be gone, so the callback holds a Ref and
  // tests it instead of keeping a bare pointer.
  engine::Ref<Mode3DRound> self(this);
  if (hud) {
    hud->ShowResult(outcome == RoundOutcome::Won, icon, text, [self] {
      if (self) self->Retry();
    });
  }
}

void Mode3DRound::Retry() { GetWorld().LoadScene(sceneName); }

void Mode3DRound::RefreshTarget(const std::string& kind, bool counted) {
  if (!hud || !board) return;
  if (board->tally.IsTarget(kind)) {
    hud->SetTargetLeft(kind, board->tally.Remaining(kind), counted);
    return;
  }
  // Keys have a target of their own in the HUD, counted apart from the round's win.
  for (const auto& k : row.keys) {
    // With 3 keys in the row and 1 collected the HUD shows 2; collecting more than the row asks
    // for stops at 0.
    if (k.id == kind) hud->SetTargetLeft(kind, std::max(0, k.num - board->tally.Collected(kind)), counted);
  }
}

void Mode3DRound::OnCollected(const std::string& kind) { RefreshTarget(kind, true); }
void Mode3DRound::OnUncollected(const std::string& kind) { RefreshTarget(kind, false); }

void Mode3DRound::OnRowChanged(bool lost) {
  if (!board) return;
  // The unit that meets the last target wins, even if it also fills the row.
  if (board->IsSuccess()) {
    End(RoundOutcome::Won, "Every target collected", "tx1817", "trophy");
  } else if (lost) {
    End(RoundOutcome::Lost, "The row is full", "tx1818", "no_entry");
  }
}

void Mode3DRound::OnCounted() {
  // This can only win, as no state of the row comes with it. If OnRowChanged has already ended the
  // round, End ignores the call.
  if (board && board->IsSuccess()) End(RoundOutcome::Won, "Every target collected", "tx1817", "trophy");
}

void Mode3DRound::PlayCombinationParticle(glm::vec3 world) {
  if (board && board->eleObjListParent) CombinationParticle::Create(*board->eleObjListParent.Get(), world).Play();
  // Every merge of three alike is a link of the combo chain.
  const ComboUI::Link link = combo_.FinishOne();
  if (!hud) return;
  if (!link.shown) {
    hud->ClearComboPopups();
    return;
  }
  hud->GenNewCombo(link.length, link.popup);
  // The link's stars fly from where the three merged to the counter, each counted as it lands.
  if (link.stars <= 0 || !board || !board->camera) return;
  engine::Ref<Mode3DRound> self(this);
  hud->PlayStarFlyAction(glm::vec2(engine::WorldToCanvasPoint(*board->camera, world)), link.stars, [self] {
    if (!self) return;
    // Unlike the time bonus, this does not test the outcome, so stars still in flight when the
    // round ends are counted too.
    ++self->stars_;
    if (self->hud) self->hud->SetStars(self->stars_);
  });
}

void Mode3DRound::PlayBurst(glm::vec3 world) {
  if (board && board->eleObjListParent) ExplodeParticle::Create(*board->eleObjListParent.Get(), world).Play();
}

void Mode3DRound::PlayTimeEffect(glm::vec3 world, int seconds) {
  engine::Ref<Mode3DRound> self(this);
  // The seconds are added on arrival, not at launch, so a flight that lands after the round has
  // ended adds nothing. Without a HUD or a camera there is no flight and the time is added at
  // once.
  auto arrived = [self, seconds] {
    if (self && self->outcome_ == RoundOutcome::Playing) self->countdown_.AddTime(seconds);
  };
  if (!hud || !board || !board->camera) {
    arrived();
    return;
  }
  hud->PlayTimeFlight(glm::vec2(engine::WorldToCanvasPoint(*board->camera, world)), arrived);
}

glm::vec3 Mode3DRound::HudPointInWorld(glm::vec2 canvasPoint) const {
  if (!board || !board->camera) return glm::vec3(0);
  return engine::CanvasPointToWorld(*board->camera, canvasPoint, 10);
}

glm::vec3 Mode3DRound::KeyTargetPoint() {
  // The first key row alone picks the point, so keys of further rows share it.
  const std::string key = row.keys.empty() ? std::string() : row.keys.front().id;
  return HudPointInWorld(hud ? hud->TargetPoint(key) : glm::vec2(0));
}

void Mode3DRound::ShowToolIcon(const std::string& tool, bool shown) {
  if (hud) hud->ShowToolIcon(tool, shown);
}

void Mode3DRound::ToolCountChanged(const std::string& tool, int count) {
  if (hud) hud->SetToolCount(tool, count);
}

glm::vec3 Mode3DRound::MagnifierPoint() {
  return HudPointInWorld(hud ? hud->ToolPoint(std::string(larder::KeyWords::Item_Search)) : glm::vec2(0));
}

// The callback goes down exactly one branch, which is why moving it is fine. With no HUD, or a
// tool that has no effect here, it runs at once so that the caller's next step still happens.
void Mode3DRound::PlayToolEffect(const std::string& tool, std::function<void()> done) {
  if (!hud) {
    if (done) done();
  } else if (tool == larder::KeyWords::Item_Search) {
    hud->PlayMagnifierShowEffect(std::move(done));
  } else if (tool == larder::KeyWords::Item_Change) {
    hud->PlayGlovesShowEffect(std::move(done));
  } else if (tool == larder::KeyWords::Item_Refresh) {
    hud->PlayFanShowEffect(std::move(done));
  } else if (tool == larder::KeyWords::Item_Frozen) {
    hud->PlayForzenShowEffect(std::move(done));
  } else if (done) {
    done();
  }
}

void Mode3DRound::LockTime() {
  countdown_.LockTime();
  // Tells OnUpdate that there is a freeze effect to hide once the clock runs again.
  frozenShown_ = true;
}

}  // namespace mode3d
