// The board's own effects: a cleared triple pops with a burst of sparkles, booster-cleared goods fly to the middle
// of the screen, the rearrange sucks the goods into one point, collect goods and stars fly to the HUD, and the
// goods-stuck prompt asks the player to accept the failure. A component of the level scene (Ins); the flights aim
// at the HUD's points through its port. Cosmetic chance comes from a generator of its own, seeded once from the
// world's at the level's first frame, so that the board's draws stay in their fixed order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/ease.h"
#include "engine/component.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "ui/effects/game_effect_pack.h"

namespace larder {

class GoodPrefab;
class GameEffectRunner;

// One goods moved in world space, a step each frame while running: the pulls and the rearrange's suck are made
// of them. It finishes at the end (also when the goods has gone meanwhile) and runs its finish action then.
class MoveGoodPrefabEffect : public GameEffectPack {
 public:
  engine::Ref<GoodPrefab> goodPrefab;
  glm::vec3 moveStartPos{0};
  glm::vec3 moveEndPos{0};
  float timing = 0;
  // The share of the way travelled a second: 5 takes 0.2 s.
  float speed = 1;
  engine::Ease ease = engine::Ease::Linear;
  int frameCount = 0;
  bool isRunning = true;

  void OnUpdate(float dt) override;
};

class BoardEffects : public engine::Component {
 public:
  static BoardEffects* Ins() { return ins_.Get(); }
  static constexpr float kDestroySeconds = 0.3f;

  engine::Ref<engine::Node> effectFolder;
  engine::Ref<engine::Node> stuckPrompt;
  glm::vec3 taskCollectPos{0};

  void PlayGoodDestroyEffect(const std::vector<engine::Ref<GoodPrefab>>& goods, std::function<void()> onFinish);
  void PlayGoodDestroyItemEffect(const std::vector<engine::Ref<GoodPrefab>>& goods, float speed,
                                 std::function<void()> first, std::function<void()> last);
  void PlayGoodsBackHoleEffect(std::function<void()> action);
  void PlayCollectEffect(GoodPrefab& goods, std::function<void()> onFinish);
  void PlayCollectStarEffect(const std::vector<GoodPrefab*>& goods, int stars, float delay);
  void PlayGoodsStuckObject(std::function<void()> OnClickAction);
  void HideGoodsStuckObject();
  // The prompt's tap: it hides and the player accepts the failure.
  void ClickGoodsStuckObject();
  void PlayAddItem(const std::string& toolId);
  void SetTaskCollectPos(const std::vector<engine::Ref<GoodPrefab>>& goods);
  // The mean world position of the goods.
  static glm::vec3 GetWorldPos(const std::vector<engine::Ref<GoodPrefab>>& goods);
  // Moves the goods under the effect folder where they stand, pinned there when `keepPosition`.
  void MoveToEffectLayer(const std::vector<engine::Ref<GoodPrefab>>& goods, bool keepPosition);
  void Burst(glm::vec3 at, int count);
  glm::vec3 ScreenCentre() const;
  // Flights and pops still in the air.
  bool IsBusy() const { return busy_ > 0; }

 protected:
  void OnCreate() override { ins_ = this; }
  void OnStart() override;

 private:
  // A move for a group, and one that runs from the next frame on.
  std::shared_ptr<MoveGoodPrefabEffect> MakeMove(GoodPrefab& goods, glm::vec3 to, float seconds, engine::Ease ease,
                                                 bool running);
  std::shared_ptr<MoveGoodPrefabEffect> AddMove(GoodPrefab& goods, glm::vec3 to, float seconds, engine::Ease ease,
                                                bool running);
  GameEffectRunner& Runner();
  std::function<void()> OnGoodsStuckObjectClickAction;
  engine::Random cosmetic_;
  int busy_ = 0;
  static inline engine::Ref<BoardEffects> ins_;
};

}  // namespace larder
