// Every booster of a level runs through one dispatcher: UIGameItemLogic starts the clip of a booster used from
// the HUD (after the running state spent it) or picked before the level, one after another from its queue, and
// tells the drag input and the HUD through IsUsingItem that a booster is at work. UIGameLogicClip is the base of
// the seven booster clips and holds the two searches for three goods of one kind. Components of the level scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"

namespace larder {

class GoodPrefab;
class GameGestureController;

class UIGameLogicClip : public engine::Component {
 public:
  std::string key;
  std::function<void()> OnFinishAction;
  bool isStart = false;
  bool isFinish = false;

  void DoLogic(std::function<void()> onFinish);
  void CallFinish();
  bool IsStart() const { return isStart; }
  bool IsFinish() const { return isFinish; }
  virtual void OnLogic() {}

  static std::optional<std::vector<GoodPrefab*>> FindSameGoods(const std::vector<GoodPrefab*>& goods);
  static std::optional<std::vector<GoodPrefab*>> FindHintGoods(const std::vector<GoodPrefab*>& goods);
};

// The boosters picked in the level-start dialog, handed to the level: the picks in the order made (each once),
// the flag of the three boosters a video gave for the next level, and whether the last life check passed in
// unlimited-life time. It outlives the scene change into the level.
struct GlobalParamLogic {
  static inline std::vector<std::string> useItemList;
  static inline bool useAdItems = false;
  static inline bool isunlimitPowerEnter = false;

  static void ClearUsePropList() { useItemList.clear(); }
  static void AddToPropList(const std::string& id);
  static void RemoveProp(const std::string& id);
  static bool HasPropList(const std::string& id);
  // Raised on every pick and unpick.
  static GameObjectEvent<>& GetOnPropChangedEvent() { return OnPropChangedEvent; }

 private:
  static inline GameObjectEvent<> OnPropChangedEvent;
};

class UIGameItemLogic : public engine::Component {
 public:
  static UIGameItemLogic* Ins() { return ins_.Get(); }

  engine::Ref<GameGestureController> gameGestureController;
  std::vector<engine::Ref<UIGameLogicClip>> gameLogicClips;
  std::vector<std::string> usedItems;
  bool IsUsingItem = false;

  void OnLogicStart();
  void OnToolCountUpdate();
  void UpdateToolItems();
  void OnItemUsed(const std::string& itemId);
  void DoItems(bool isUpdateToolItems);
  UIGameLogicClip* GetLogicClip(const std::string& key) const;
  static bool UsingItem() { return ins_ && ins_->IsUsingItem; }

 protected:
  void OnCreate() override { ins_ = this; }
  void OnStart() override { OnLogicStart(); }

 private:
  static inline engine::Ref<UIGameItemLogic> ins_;
};

}  // namespace larder
