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

// One slot of the row: the point on which a row element stands.
class CollectPlatform final : public engine::Component {
 public:
  engine::Ref<engine::Node> posTransform;
};

class CollectQueue final : public engine::Component {
 public:
  std::vector<engine::Ref<CollectPlatform>> platformList;
  engine::Ref<EleLogic> board;

  // Call once the slots are set: their number is the row's capacity.
  void SetUp();
  // The point of a slot; none outside the row.
  engine::Node* SlotPoint(int slot) const;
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
  // Every waiting element, in row order.
  std::vector<EleObj*> GetPopEleList() const;
  std::vector<EleObj*> GetEleObjsById(const std::string& kind) const;
  // The slots' little upward jump, one after the other: nothing to take back.
  void PlayPopEmptyAction();

 private:
  static int HandleOf(const EleObj& element);
  void MoveEle(const std::vector<CollectRow::Move>& moves);

  CollectRow row_{7};
};

}  // namespace mode3d
