// One element on the board: an object of one kind that lies on the heap, flies into the row when tapped,
// shifts along it, collapses with two alike, flies back to the heap (gloves) or into the HUD (magnifier).
// Its flights are tweens bound to its node; it destroys itself when it leaves the board.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/sequence.h"
#include "engine/routine.h"
#include "mode3d/board/click_obj.h"

namespace mode3d {

class EleObj final : public ClickObj {
 public:
  float collectScale = 0.63f;
  std::string eleid;
  int handle = 0;
  int posidx = -1;
  bool isfinishfly_boxplatform = false;
  bool flyingBack = false;
  // Picked by the magnifier and on its way there.
  bool taken = false;
  glm::vec3 normalrotate{0};
  // The three of the triple it belongs to, in row order; empty while it belongs to none.
  std::vector<engine::Ref<EleObj>> disappearEleObjsList;

  void SetUpData(std::string peleid, int elementHandle);
  void DOClick() override;
  // Hands the element to the row, which may refuse it.
  void GoToCollectQueue();
  const std::string& Id() const override { return eleid; }

  // Into slot `index` of the row along an arc; `done` runs on landing, before a collapse is looked for.
  void MoveToPlatfromFromBox(engine::Node& slotPoint, int index, std::function<void()> done = {});
  // Along the row to another slot, once a flight into the row has landed (sped up meanwhile).
  void MoveToPlatfromFromPlatform(engine::Node& slotPoint, int index);
  // Back onto the heap near `target`, then tappable again.
  void MoveToBoxFromPlatform(glm::vec3 target, std::function<void()> done = {});
  // Into a world point (the magnifier in the HUD), shrinking on the way.
  void MoveToPropPos(glm::vec3 target, std::function<void(EleObj&)> done);
  bool FlightRunning() const { return flySequence_.IsPlaying(); }
  // The three of its triple, in row order.
  void AddToDisappearCache(EleObj& first, EleObj& second, EleObj& third);
  bool IsFlyAllFinish() const;
  bool IsRemoving() const { return eleState == EleState::InQue_Removing; }
  void GoToRemoving() { eleState = EleState::InQue_Removing; }
  bool IsQueWait() const { return eleState == EleState::InQue_Wait; }
  // Above the point props fly to, at the depth of `from`.
  glm::vec3 GetMiddleVector3(glm::vec3 from) const;
  // A three-point path from `from` over a point six units up to `to`.
  static std::vector<glm::vec3> GetPathVector3Array(glm::vec3 from, glm::vec3 to);
  // Starts the collapse of its triple once the last of the three has landed.
  void CheckDisappearAni();
  // Claimed by a rocket: stays on the heap, untappable.
  void DoRocketWaitToRemove();
  void DoDestroy();

 private:
  glm::vec3 LandingPoint() const;
  engine::Routine Shift(engine::Ref<engine::Node> slotPoint, int generation);
  engine::Routine DoDisappearAni(engine::Ref<EleObj> centre);

  engine::Sequence flySequence_;
  engine::Sequence backSequence_;
  engine::Sequence pointSequence_;
  engine::Tween moveTween_;
  int shiftGeneration_ = 0;
  bool collapsing_ = false;
};

}  // namespace mode3d
