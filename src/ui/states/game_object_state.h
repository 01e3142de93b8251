// Shows and hides sets of child objects per named state, the way most screens switch their looks: each state
// has a mark with objects to show and objects to hide, and `autoHides` are hidden before any state is applied.
// Belongs to the screen's node; the objects it names are its descendants.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

enum class ObjectState : int {
  None = 0,
  Locked = 1,
  UnLocked = 2,
  Open = 3,
  Close = 4,
  Full = 5,
  AD = 6,
  NoAD = 7,
  TimeLimit = 8,
  ItemCount = 9,
  Base = 10,
  Extra = 11,
  OK = 12,
  S1 = 21,
  S2 = 22,
  S3 = 23,
  S4 = 24,
  S5 = 25,
  S6 = 26,
  S7 = 27,
  S8 = 28,
  S9 = 29,
  On = 30,
  Off = 31,
  Unfinished = 50,
  Finished = 51,
  Received = 52,
  VipLocked = 61,
  VipUnLocked = 62,
  VipOK = 63,
};

std::optional<ObjectState> ObjectStateOf(int value);

class GameObjectState : public engine::Component {
 public:
  struct ObjectMark {
    ObjectState objectState = ObjectState::None;
    std::vector<engine::Ref<engine::Node>> showObjects;
    std::vector<engine::Ref<engine::Node>> hideObjects;

    void SetStatus(bool isDebug) const {
      DoShow(isDebug);
      DoHide(isDebug);
    }
    void DoShow(bool isDebug) const;
    void DoHide(bool isDebug) const;
  };

  std::vector<engine::Ref<engine::Node>> autoHides;
  std::vector<ObjectMark> objectMarks;
  bool isDebug = false;
  ObjectState lastState = ObjectState::None;

  void SetState(ObjectState objectState);
  // Numbers that name no state change nothing.
  void SetState(int i);
  const ObjectMark* GetObjectState(ObjectState objectState) const;
  void ShowAll();
  void HideAll();
};

}  // namespace larder
