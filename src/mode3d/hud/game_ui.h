// The mode's HUD, built from the UI kit: the clock, the star counter (GameStarUI), the targets with what is left of
// each (TargetItemUI), the four tool buttons with their counts and names (PropItemUI), the combo's pop-ups (ComboText)
// over its time bar and the stars it wins, the tools' screen effects, the time that flies in from a funnel and the
// result window with its retry. It shows what the round tells it and forwards presses.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
class UITexts;
}  // namespace larder

namespace mode3d {

class TargetItemUI;
class PropItemUI;
class ComboText;
class GameStarUI;

struct HudTarget {
  std::string kind;
  std::string sprite;
  int wanted = 0;
};

struct HudTool {
  std::string id;
  std::string name;
};

class GameUI final : public engine::Component {
 public:
  // Lays the HUD out under this component's node, a root canvas.
  void Build(const std::vector<HudTarget>& targets, const std::vector<HudTool>& tools,
             const std::function<void(const std::string& tool)>& onTool);

  // The canvas the result card goes on (this component's node when none).
  engine::Ref<engine::Node> resultLayer;

  // Told when a met target goes out of sight (false) and when one taken back comes again (true).
  std::function<void(const std::string& kind, bool shown)> onTargetShown;

  // A target whose element has no preview shows its picture instead.
  void ShowTargetPicture(const std::string& kind);

  void SetTime(const std::string& text, bool frozen);
  // What is left of a target; `counted` plays the little jump of a unit coming in.
  void SetTargetLeft(const std::string& kind, int left, bool counted);
  void ShowToolIcon(const std::string& tool, bool shown);
  void SetToolCount(const std::string& tool, int count);
  // The tools' screen effects; each keeps one completion action, which playing it again replaces.
  void PlayMagnifierShowEffect(std::function<void()> finishAction);
  // The end of the magnifier's animation: it goes and its action runs.
  void PlayMagnifierHideEffect();
  // The gloves and the fan go when their animation completes, and their action runs.
  void PlayGlovesShowEffect(std::function<void()> finishAction);
  void PlayFanShowEffect(std::function<void()> finishAction);
  // The freeze's tint fades in over the whole screen; when it is in, the freeze's picture goes and the action runs.
  void PlayForzenShowEffect(std::function<void()> finishAction);
  // The freeze's tint fades out again.
  void PlayForzenHideEffect();
  // The targets come in one after the other as the round opens.
  void PlayShowTarget();
  // The mode has no pause: a press changes nothing.
  void OnPauseClick() {}
  // A clock flies from `from` (a canvas point) to the time; `arrived` runs when it gets there.
  void PlayTimeFlight(glm::vec2 from, std::function<void()> arrived);
  // `icon` is a sprite, `detail` a text id.
  void ShowResult(bool won, const std::string& icon, const std::string& detail, std::function<void()> retry);
  // The combo: a new link of the chain (its length and pop-up size: 0 small, 1 medium, 2 large), the share of its
  // waiting time left, and the chain gone. A link too short to show clears the pop-ups.
  void GenNewCombo(int length, int popup);
  // The pop-up on screen plays out and goes.
  void PlayMoveOutCombo();
  // The combo's animations run on game time and need no pause of their own: these change nothing.
  void PauseAnimator() {}
  void ResumeAnimator() {}
  void ClearComboPopups();
  void SetComboTimeLeft(float share);
  void HideCombo();
  // `count` stars fly from `from` (a canvas point) to the star counter; `arrived` runs as each gets there.
  void PlayStarFlyAction(glm::vec2 from, int count, std::function<void()> arrived);
  void SetStars(int stars);

  // Canvas points of the HUD's parts, for what flies to them.
  glm::vec2 TargetPoint(const std::string& kind) const;
  glm::vec2 ToolPoint(const std::string& tool) const;
  glm::vec2 TimePoint() const;

  // The height of the band the bottom of the HUD covers, from the screen's lower edge.
  static constexpr float kBottomBand = 300;

 private:
  void PlayEffect(std::string_view tool, std::function<void()> finishAction);
  void EndEffect(std::string_view tool);

  engine::Ref<larder::UITexts> time_;
  engine::Ref<engine::Node> timePill_;
  std::map<std::string, engine::Ref<TargetItemUI>> targets_;
  std::vector<std::pair<std::string, engine::Ref<TargetItemUI>>> targetOrder_;
  std::map<std::string, engine::Ref<PropItemUI>> tools_;
  engine::Ref<engine::Node> effects_;
  std::map<std::string, engine::Ref<engine::Node>, std::less<>> toolEffects_;
  std::map<std::string, std::function<void()>, std::less<>> effectDone_;
  engine::Ref<engine::Node> frost_;
  engine::Ref<engine::Node> result_;
  engine::Ref<engine::Node> combo_;
  engine::Ref<engine::Node> comboPopups_;
  engine::Ref<ComboText> comboPopup_;
  engine::Ref<GameStarUI> starUI_;
};

}  // namespace mode3d
