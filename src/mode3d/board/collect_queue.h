// The row on the screen: its slot points and the rules of CollectRow, played out by the elements' flights and
// shifts. Taps hand elements to it; it counts them, starts their flights, marks triples and says when a full
// row loses. One per board, set up with the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "mode3d/rules/collect_row.h"

namespace mode3d {

class EleLogic;
class EleObj;

class CollectQueue final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> platformList;
  engine::Ref<EleLogic> board;

  // Call once the slot points are set: their number is the row's capacity.
  void SetUp();
  const CollectRow& Row() const { return row_; }

  // Takes a tapped element in; false, changing nothing, when the row is full.
  bool AddEleObj(EleObj& element);
  // The last of a triple has landed: the three leave the row and those behind close the gap.
  void OtherEleMove(const std::vector<engine::Ref<EleObj>>& triple);
  // The element leaves the row (back on the heap, or into the magnifier); those behind close the gap.
  void RemoveEleObj(EleObj& element);
  void MarkLeaving(EleObj& element) { row_.MarkLeaving(HandleOf(element)); }
  bool HasEleObj(const EleObj& element) const;
  // The gloves' pick: the last waiting element.
  EleObj* GetPopEle() const;
  std::vector<EleObj*> GetEleObjsById(const std::string& kind) const;
  // The slots' little upward jump, one after the other: nothing to take back.
  void PlayPopEmptyAction();

 private:
  static int HandleOf(const EleObj& element);
  void PlayMoves(const std::vector<CollectRow::Move>& moves);

  CollectRow row_{7};
};

}  // namespace mode3d
