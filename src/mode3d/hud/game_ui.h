// The mode's HUD, built from the UI kit: the clock, the star counter (GameStarUI), the targets with what is left of
// each (TargetItemUI), the four tool buttons with their counts and names (PropItemUI), the combo's pop-ups (ComboText)
// over its time bar and the stars it wins, the tools' screen effects, the time that flies in from a funnel and the
// result window with its retry. It shows what the round tells it and forwards presses.
#pragma once

#include <functional>
#include <map>
#include <string>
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

  // Told when a met target goes out of sight (false) and when one taken back comes again (true).
  std::function<void(const std::string& kind, bool shown)> onTargetShown;

  // A target whose element has no preview shows its picture instead.
  void ShowTargetPicture(const std::string& kind);

  void SetTime(const std::string& text, bool frozen);
  // What is left of a target; `counted` plays the little jump of a unit coming in.
  void SetTargetLeft(const std::string& kind, int left, bool counted);
  void ShowToolIcon(const std::string& tool, bool shown);
  void SetToolCount(const std::string& tool, int count);
  void PlayToolEffect(const std::string& tool, std::function<void()> done);
  // The freeze's tint fades out again.
  void HideFrozen();
  // A clock flies from `from` (a canvas point) to the time; `arrived` runs when it gets there.
  void PlayTimeFlight(glm::vec2 from, std::function<void()> arrived);
  // `icon` is a sprite, `detail` a text id.
  void ShowResult(bool won, const std::string& icon, const std::string& detail, std::function<void()> retry);
  // The combo: a new link of the chain (its length and pop-up size: 0 small, 1 medium, 2 large), the share of its
  // waiting time left, and the chain gone. A link too short to show clears the pop-ups.
  void ShowComboLink(int length, int popup);
  void ClearComboPopups();
  void SetComboTimeLeft(float share);
  void HideCombo();
  // `count` stars fly from `from` (a canvas point) to the star counter; `arrived` runs as each gets there.
  void PlayStarFlight(glm::vec2 from, int count, std::function<void()> arrived);
  void SetStars(int stars);

  // Canvas points of the HUD's parts, for what flies to them.
  glm::vec2 TargetPoint(const std::string& kind) const;
  glm::vec2 ToolPoint(const std::string& tool) const;
  glm::vec2 TimePoint() const;

  // The height of the band the bottom of the HUD covers, from the screen's lower edge.
  static constexpr float kBottomBand = 300;

 private:
  engine::Node& EffectNode(const std::string& tool);
  void EndEffect(const std::string& tool);

  engine::Ref<larder::UITexts> time_;
  engine::Ref<engine::Node> timePill_;
  std::map<std::string, engine::Ref<TargetItemUI>> targets_;
  std::map<std::string, engine::Ref<PropItemUI>> tools_;
  engine::Ref<engine::Node> effects_;
  std::map<std::string, engine::Ref<engine::Node>> toolEffects_;
  // Each effect keeps one completion action; playing it again replaces it.
  std::map<std::string, std::function<void()>> effectDone_;
  engine::Ref<engine::Node> frost_;
  engine::Ref<engine::Node> result_;
  engine::Ref<engine::Node> combo_;
  engine::Ref<engine::Node> comboPopups_;
  engine::Ref<ComboText> comboPopup_;
  engine::Ref<GameStarUI> starUI_;
};

}  // namespace mode3d
