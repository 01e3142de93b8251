// One round of the mode from a row of its table: it places the heap, runs the clock, answers the board's and
// the tools' requests with the HUD, and ends in a win (every target collected) or a loss (a full row, or the
// time is up) with a result card whose retry opens the scene again. Nothing is saved or rewarded.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "mode3d/board/board_view.h"
#include "mode3d/board/prop_group_ui.h"
#include "mode3d/round_table.h"
#include "mode3d/rules/combo_ui.h"
#include "mode3d/rules/time_ui.h"

namespace mode3d {

class EleLogic;
class CollectQueue;
class GameUI;
class GameStartFunnelObj;
class GameStartRocketObj;
class ClickCtrl;

enum class RoundOutcome { Playing, Won, Lost };

class Mode3DRound final : public engine::Component, public BoardView, public ToolEffects {
 public:
  engine::Ref<EleLogic> board;
  engine::Ref<CollectQueue> queue;
  engine::Ref<ClickCtrl> tap;
  engine::Ref<PropGroupUI> tools;
  engine::Ref<GameUI> hud;
  engine::Ref<GameStartFunnelObj> startFunnel;
  engine::Ref<GameStartRocketObj> startRocket;
  RoundRow row;
  // The element rows, for the looks of the heap's ids.
  RoundTable table;
  std::string sceneName = "Mode3D";

  RoundOutcome Outcome() const { return outcome_; }
  const std::string& OutcomeReason() const { return reason_; }
  TimeUI& Clock() { return countdown_; }
  const ComboUI& Combo() const { return combo_; }
  // The stars the combo has won this round (shown, not kept).
  int Stars() const { return stars_; }
  void Retry();

  // BoardView
  void OnCollected(const std::string& kind) override;
  void OnUncollected(const std::string& kind) override;
  void OnRowChanged(bool lost) override;
  void OnCounted() override;
  void PlayCombinationParticle(glm::vec3 world) override;
  void PlayBurst(glm::vec3 world) override;
  void PlayTimeEffect(glm::vec3 world, int seconds) override;
  glm::vec3 KeyTargetPoint() override;
  // ToolEffects
  void ShowToolIcon(const std::string& tool, bool shown) override;
  void ToolCountChanged(const std::string& tool, int count) override;
  glm::vec3 MagnifierPoint() override;
  void PlayToolEffect(const std::string& tool, std::function<void()> done) override;
  void LockTime() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // `reason` is for the log, `text` (a text id) and `icon` (a sprite) for the player.
  void End(RoundOutcome outcome, std::string reason, const std::string& text, const std::string& icon);
  void RefreshTarget(const std::string& kind, bool counted);
  glm::vec3 HudPointInWorld(glm::vec2 canvasPoint) const;

  TimeUI countdown_;
  ComboUI combo_;
  RoundOutcome outcome_ = RoundOutcome::Playing;
  std::string reason_;
  bool frozenShown_ = false;
  int stars_ = 0;
};

}  // namespace mode3d
