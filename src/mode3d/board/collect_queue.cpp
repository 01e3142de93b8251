/*
 * Joins the row's bookkeeping in CollectRow to the elements and platforms in the scene. The row
 * works with integer handles and slot numbers; this class turns handles into elements through the
 * board and slots into nodes through SlotPoint. A change goes to the row first, and the moves it
 * returns are then played by MoveEle. SetUp has to run after platformList is filled, since its
 * size becomes the row's capacity.
 */
#include "mode3d/board/collect_queue.h"

#include "engine/anim/punch_shake.h"
#include "engine/log.h"
#include "engine/node.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/ele_obj.h"

namespace mode3d {

// Replaces the row, so whatever it held is forgotten.
void CollectQueue::SetUp() { row_ = CollectRow(static_cast<int>(platformList.size())); }

int CollectQueue::HandleOf(const EleObj& element) { return element.handle; }

bool CollectQueue::HasEleObj(const EleObj& element) const { return row_.Contains(element.handle); }

// Returns false before touching the element or the board when the row is full or refuses the
// insertion. Otherwise the neighbours shift, the element is counted and flies to its slot, and a
// completed triple is marked for removal.
bool CollectQueue::AddEleObj(EleObj& element) {
  if (!board || row_.Full()) return false;
  auto insertion = row_.Insert(element.handle, element.eleid);
  if (!insertion) return false;
  element.eleState = EleState::InQue_Wait;
  MoveEle(insertion->shifts);
  board->Collect(element.eleid, 1);
  if (engine::Node* slot = SlotPoint(insertion->slot)) element.MoveToPlatfromFromBox(*slot, insertion->slot);
  if (insertion->triple) {
    std::array<EleObj*, 3> three{};
    for (size_t i = 0; i < 3; ++i) three[i] = board->ByHandle((*insertion->triple)[i]);
    // The three are marked together or not at all, since each needs references to the whole
    // triple.
    if (three[0] && three[1] && three[2]) {
      for (EleObj* member : three) {
        member->GoToRemoving();
        member->AddToDisappearCache(*three[0], *three[1], *three[2]);
      }
    }
  }
  if (insertion->lost) engine::Log::Info("失败");
  board->RowChanged(insertion->lost);
  return true;
}

void CollectQueue::OtherEleMove(const std::vector<engine::Ref<EleObj>>& triple) {
  if (triple.size() != 3) return;
  std::array<int, 3> handles{};
  // A member that is gone is passed as -1 to keep the array at three.
  for (size_t i = 0; i < 3; ++i) handles[i] = triple[i] ? triple[i]->handle : -1;
  MoveEle(row_.RemoveTriple(handles));
}

void CollectQueue::RemoveEleObj(EleObj& element) { MoveEle(row_.Remove(element.handle)); }

EleObj* CollectQueue::GetPopEle() const {
  const auto handle = row_.LastWaiting();
  return handle && board ? board->ByHandle(*handle) : nullptr;
}

std::vector<EleObj*> CollectQueue::GetPopEleList() const {
  std::vector<EleObj*> out;
  if (!board) return out;
  for (const auto& entry : row_.Entries()) {
    if (entry.standing != CollectRow::Standing::Waiting) continue;
    // Both the row and the element itself must say it is waiting; one already leaving is left out.
    if (EleObj* e = board->ByHandle(entry.handle); e && e->IsQueWait()) out.push_back(e);
  }
  return out;
}

// Out-of-range slots give null, which BezierPathCtrl relies on when it passes -1.
engine::Node* CollectQueue::SlotPoint(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(platformList.size())) return nullptr;
  const CollectPlatform* platform = platformList[static_cast<size_t>(slot)].Get();
  return platform ? platform->posTransform.Get() : nullptr;
}

std::vector<EleObj*> CollectQueue::GetEleObjsById(const std::string& kind) const {
  std::vector<EleObj*> out;
  if (!board) return out;
  for (int handle : row_.GetEleObjsById(kind)) {
    if (auto* e = board->ByHandle(handle)) out.push_back(e);
  }
  return out;
}

void CollectQueue::MoveEle(const std::vector<CollectRow::Move>& moves) {
  if (!board) return;
  for (const auto& move : moves) {
    auto* element = board->ByHandle(move.handle);
    engine::Node* slot = SlotPoint(move.slot);
    if (element && slot) element->MoveToPlatfromFromPlatform(*slot, move.slot);
  }
}

void CollectQueue::PlayPopEmptyAction() {
  for (size_t k = 0; k < platformList.size(); ++k) {
    engine::Node* slot = SlotPoint(static_cast<int>(k));
    if (!slot) continue;
    engine::Ref<engine::Node> ref(slot);
    // The delay grows with the slot index, making a wave: slot 3 starts after 3 × 0.07 = 0.21. The
    // node may be gone by then, hence the check inside.
    Delay(static_cast<float>(k) * 0.07f, [ref] {
      if (ref) engine::Punch(*ref.Get(), engine::NodeChannel::Position, {0, 0.5f, 0}, 0.2f, 1, 0.1f);
    });
  }
}

}  // namespace mode3d
