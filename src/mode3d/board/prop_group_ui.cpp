/*
 * Runs the tools the player holds: a press checks the count, starts the tool's action and takes
 * one off only when the action reports that it did something. The actions work on the board, the
 * row or the clock and then play the tool's effect, with its icon hidden until the effect ends.
 * Elements picked by the magnifier are settled later, each on its own arrival.
 */
#include "mode3d/board/prop_group_ui.h"

#include "engine/node.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/ele_obj.h"

namespace mode3d {

void PropGroupUI::SetEffects(engine::Component& owner, ToolEffects& effects) {
  effectsOwner_ = &owner;
  effects_ = &effects;
}

void PropGroupUI::SetCount(std::string_view tool, int count) {
  counts_[std::string(tool)] = count;
  if (auto* fx = Effects()) fx->ToolCountChanged(std::string(tool), count);
}

int PropGroupUI::Count(std::string_view tool) const {
  // A tool without an entry counts as 0, and asking does not add one.
  auto it = counts_.find(tool);
  return it == counts_.end() ? 0 : it->second;
}

bool PropGroupUI::OnPropItemClick(std::string_view tool) {
  if (Count(tool) <= 0) return false;
  bool used = false;
  if (tool == larder::KeyWords::Item_Search) {
    used = DoPropAnimate_Prop003();
  } else if (tool == larder::KeyWords::Item_Change) {
    used = DoPropAnimate_Prop004();
  } else if (tool == larder::KeyWords::Item_Refresh) {
    used = DoPropAnimate_Prop005();
  } else if (tool == larder::KeyWords::Item_Frozen) {
    used = DoPropAnimate_Prop006();
  }
  if (used) SetCount(tool, Count(tool) - 1);
  return used;
}

void PropGroupUI::PlayEffect(std::string_view id) {
  const std::string tool(id);
  auto* fx = Effects();
  if (!fx) return;
  fx->ShowToolIcon(tool, false);
  // The effect may end after its owner has gone, so the callback tests the owner before it touches
  // the plain pointer.
  engine::Ref<engine::Component> owner = effectsOwner_;
  ToolEffects* effects = effects_;
  fx->PlayToolEffect(tool, [owner, effects, tool] {
    if (owner) effects->ShowToolIcon(tool, true);
  });
}

bool PropGroupUI::DoPropAnimate_Prop003() {
  if (!board) return false;
  const std::vector<EleObj*> pick = board->GetAutoCollect(true);
  if (pick.empty()) return false;
  const glm::vec3 point = Effects() ? Effects()->MagnifierPoint() : glm::vec3(0);
  engine::Ref<EleLogic> b = board;
  engine::Ref<CollectQueue> q = queue;
  for (EleObj* e : pick) {
    e->RemoveRigidBody();
    // Row elements are marked at once but leave the row only on arrival.
    if (q && q->HasEleObj(*e)) q->MarkLeaving(*e);
    e->MoveToPropPos(point, [b, q](EleObj& arrived) {
      // An element from the row is just taken out, with no Collect; one from the heap is counted
      // here.
      if (arrived.eleState == EleState::InQue_Wait) {
        if (q) q->RemoveEleObj(arrived);
        arrived.DoDestroy();
      } else if (arrived.eleState == EleState::Col_Wait) {
        // Copied first, since DoDestroy ends the element that holds the string.
        const std::string kind = arrived.eleid;
        arrived.DoDestroy();
        if (b) {
          b->Collect(kind, 1);
          if (b->View()) b->View()->OnCounted();
        }
      }
    });
  }
  PlayEffect(larder::KeyWords::Item_Search);
  return true;
}

bool PropGroupUI::DoPropAnimate_Prop004() {
  if (!board || !queue) return false;
  EleObj* last = queue->GetPopEle();
  if (!last) {
    // With no waiting element the slots jump and the tool is not spent.
    queue->PlayPopEmptyAction();
    return false;
  }
  last->MoveToBoxFromPlatform(board->posCtrl ? board->posCtrl->GenEleRecoverPos() : glm::vec3(0, 3, 0));
  PlayEffect(larder::KeyWords::Item_Change);
  return true;
}

bool PropGroupUI::DoPropAnimate_Prop005() {
  if (!board) return false;
  for (ClickObj* o : board->GetClickObjs()) o->AddWindForce();
  PlayEffect(larder::KeyWords::Item_Refresh);
  return true;
}

bool PropGroupUI::DoPropAnimate_Prop006() {
  if (auto* fx = Effects()) fx->LockTime();
  PlayEffect(larder::KeyWords::Item_Frozen);
  return true;
}

}  // namespace mode3d
