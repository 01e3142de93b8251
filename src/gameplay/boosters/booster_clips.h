// The seven booster clips. Each shows an effect node whose animation drives its steps through the events of an
// AnimatorEvent relay: extra time and the star multiplier fly to the HUD, the freeze lays frost over the board,
// the hammer strikes a triple away at each blow, the magnifier clears one triple, the magic stick turns up to
// three triples into a kind not on the board, and the rearrange sucks the goods into one point and lays them out
// anew. Components of the level scene, registered with the booster dispatch by their tool ids.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ref.h"
#include "gameplay/boosters/ui_game_item_logic.h"

namespace larder {
struct GridItem;
}  // namespace larder

namespace larder {

class GoodPrefab;
class GoodsLayoutLogic;
class GameDifficultyLogic;

// Hands the events "e1", "e2" and "e3" of the effect's animation to one action each.
class AnimatorEvent : public engine::Component {
 public:
  void SetEvent(int n, std::function<void()> action) { events_[static_cast<size_t>(n - 1)] = std::move(action); }
  void Fire(int n);

 private:
  std::array<std::function<void()>, 3> events_;
};

// An effect node: shown and hidden by its clip, which restarts its default state on each activation.
struct BoosterEffect {
  engine::Ref<engine::Node> node;
  engine::Ref<AnimatorEvent> events;
  void Show() const;
  void Hide() const;
};

int ToolVal(const std::string& key);

class UIGameItemAddTime : public UIGameLogicClip {
 public:
  BoosterEffect effects;
  glm::vec3 srcPos{0};
  void OnLogic() override;
};

class UIGameItemStarX2 : public UIGameLogicClip {
 public:
  BoosterEffect effects;
  glm::vec3 srcPos{0};
  void OnLogic() override;
};

class UIGameItemFrozen10 : public UIGameLogicClip {
 public:
  BoosterEffect effects;
  void OnLogic() override;
};

class UIGameItemDestory1 : public UIGameLogicClip {
 public:
  void OnLogic() override;
  void DoOneGroup(bool callFinish);
  std::optional<std::vector<GoodPrefab*>> FindSame3();
};

class UIGameItemDestory4 : public UIGameItemDestory1 {
 public:
  BoosterEffect effects;
  void OnLogic() override;
};

// The change booster's markers: one flies from the booster's effect to each changed goods, 0.1 s apart, and on
// landing hands its goods to the action (which shows the goods' new look).
class UIChangeItemEffect : public engine::Component {
 public:
  struct Marker {
    engine::Ref<engine::Node> node;
    engine::Ref<GoodPrefab> goods;
    glm::vec3 target{0};
  };
  std::vector<Marker> markers;
  // Where the markers are made and leave from.
  engine::Ref<engine::Node> folder;
  glm::vec3 origin{0};
  float flySeconds = 0.4f;

  // One hidden marker per goods, aimed at it.
  void SetPosition(const std::vector<engine::Ref<GoodPrefab>>& goods);
  void PlayAnimation(const std::function<void(GoodPrefab&)>& action);
};

class UIGameItemChange : public UIGameLogicClip {
 public:
  struct SearchResult {
    std::vector<std::vector<GoodPrefab*>> searchPacks;
    std::vector<int> checkIds;
    bool CheckGrids(const std::vector<GoodPrefab*>& list);
    void Add(const std::vector<GoodPrefab*>& list);
    void Mark();
    std::vector<GoodPrefab*> GetGoodPrefabs() const;
  };
  BoosterEffect effects;
  SearchResult GetChangeGoods();
  engine::Ref<UIChangeItemEffect> markers;
  void OnLogic() override;
};

class UIGameItemRefresh : public UIGameLogicClip {
 public:
  BoosterEffect effects;
  engine::Ref<GoodsLayoutLogic> layoutLogic;
  engine::Ref<GameDifficultyLogic> difficultyLogic;
  bool step1 = false;
  bool step2 = false;
  void OnLogic() override;
  void PlayStep2();
};

// Builds the seven clips and their effect nodes under `root`, the effects under `effectFolder`.
std::vector<UIGameLogicClip*> BuildBoosterClips(engine::Node& root, engine::Node& effectFolder);

}  // namespace larder
