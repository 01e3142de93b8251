// The HUD's share of the level's effects: boosters bought or taught in the level fly into their buttons and are
// granted as they land, the combo label pops over the board after a clear, and goods that count for an
// activity's task fly to that task's cell. The board's own pops, pulls and flights stay with the board's
// effects. A component of the level scene (Ins); the booster buttons refuse presses while a booster flight runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace larder {

class GameEffectPack;
class GoodPrefab;

// The combo label over the board: one word per combo index, shown alone; it pops up, rises, fades and goes.
class GameComboEffect : public engine::Component {
 public:
  // One word each, by combo label index.
  std::vector<engine::Ref<engine::Node>> sprites;
  // Shows word `idx` alone (none when out of range).
  void SetIndex(int idx);
  void PlayAndDestory(int idx);
};

class UIGameEffectManager : public engine::Component {
 public:
  static UIGameEffectManager* Ins() { return ins_.Get(); }
  static constexpr float kFlightSpacing = 0.25f;
  static constexpr float kStartSeconds = 0.35f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kEndSeconds = 0.2f;
  static constexpr int kComboLabels = 9;

  // The rectangle flights and labels are made under (a stretched child of the HUD's canvas).
  engine::Ref<engine::Node> folder;
  // Where each booster's flight lands: its button.
  std::map<std::string, engine::Ref<engine::Node>> addItemTargets;
  // Where a flight leaves from, in the folder's coordinates, and where the combo label stands, from its top edge.
  glm::vec2 flightStart{0, 0};
  glm::vec2 comboPos{0, -480};
  // The combo label on show: a new one takes its place, so two words never stand over each other.
  engine::Ref<engine::Node> comboLabel;
  bool isPlayingEffect = false;
  std::vector<std::string> tasks;
  glm::vec2 taskCollectPos{0, 0};
  // Where a task's flight lands, by task id (the HUD's task cells).
  std::function<engine::Node*(const std::string&)> taskTarget;
  // A task flight has landed (the task cell redraws).
  std::function<void(const std::string&)> onTaskLanded;

  // `itemCount` flights of `toolId`, 0.25 s apart; each landing grants one (none when they are `inStock` already),
  // and after the last `onComplete` gets the count. Only the four in-level boosters have a flight; another id
  // grants at once.
  void PlayAddItem(const std::string& toolId, int itemCount, const std::function<void(int)>& onComplete,
                   bool inStock = false);
  // The combo label `idx` (one of nine words; a larger index shows none but still plays and goes).
  void PlayComboTextEffect(int idx);
  void PlayTaskCollectEffect(const std::string& taskId);
  // The label word of a combo index, empty when there is none.
  static std::string ComboText(int idx);

 protected:
  void OnCreate() override { ins_ = this; }
  void OnStart() override;

 private:
  static inline engine::Ref<UIGameEffectManager> ins_;
};

// A row of goods pictures standing where the goods stand on the screen, with their centre; nothing makes one.
class GoodGroupEffectPrefab : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> goodsImage;
  glm::vec3 worldCenterPos{0};

  void UpdateGridItem(const std::vector<engine::Ref<GoodPrefab>>& goodPrefabs);
  std::vector<std::shared_ptr<GameEffectPack>> GetEffectPacks() const { return {}; }
};

// The booster's picture in the sprite set.
std::string BoosterSprite(const std::string& toolId);
// The state of a screen with one look per booster: S1 to S4 the in-level boosters, S5 to S7 those picked before
// levels; 0 for another id.
int BoosterLook(const std::string& toolId);
// The booster's name and its one-line description (text ids).
std::string BoosterName(const std::string& toolId);
std::string BoosterLine(const std::string& toolId);

}  // namespace larder
