// The pieces of a theme stage: the sub-elements the player builds up level by level (SubEleLogic, drawn by
// SubEleArt, one look per level with a build and a rest animation), the role figures that stand for the theme's
// levels and speak in timed bubbles (RoleLogic, RoleDialogue), the upgrade buttons over them (SubEleUpGrade,
// ThemeUpGrade) with the two upgrade sequences, the smoke effects and the touch sparkle. Each lives in the
// stage built from the theme's template, and goes with it.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace larder {

class ThemeJson;
class SubEleJson;
class UITexts;
class UIButtonBlockStyle;
class SubEleLogic;

// The stand-in for the skeletal art of a sub-element: child i of `levels` is its look at level i. "0n_2" shows
// the rest pose of level n; "0n_1" builds it (pops in); the last pose holds.
class SubEleArt : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> levels;
  std::string lastAnimation;

  void Play(const std::string& animation);
};

class RoleDialogue : public engine::Component {
 public:
  engine::Ref<UITexts> contentText;
  std::string lastState;

  void SetText(const std::string& text);
  void PlayPopOut();
  void PlayPopIn();
};

class RoleLogic : public engine::Component {
 public:
  engine::Ref<engine::Node> skeg, smokeNode, upGradeNode, contentNode;
  std::vector<std::string> contentTexts;
  const ThemeJson* themeJson = nullptr;
  int contendidx = 0;
  bool forceshow = false;
  bool isactivatedialog = false;
  bool isshowdialog = false;
  float curdialogtime = 0;
  float showdialogtime = 5;
  float dialogintervaltime = 10;

  void SetUpData(const ThemeJson* pthemeJson);
  void ResetActivateDialog();
  void ResetCloseDialog();
  void ShowDialogueContent();
  void CloseDialogueContent();
  void AutoHide();
  void ForceHide();
  void ForceShowDialog();
  void ForceHideDialog();
  engine::Routine PlayFadeIn();
  engine::Routine PlayFadeOut();
  // The theme upgrade sequence.
  void UpGrade();

 protected:
  void OnUpdate() override;

 private:
  RoleDialogue* Bubble() const;
  engine::Routine UpGradeSequence();
};

// What both upgrade buttons share: the click lock, the affordable and short looks, the level bars with the
// price, the hint.
class UpGradeButton : public engine::Component {
 public:
  engine::Ref<engine::Node> anitarget;
  // The button's face: its own colour while the stars pay for the upgrade, grey while they fall short.
  engine::Ref<UIButtonBlockStyle> face;
  // The price, shown whenever the button shows.
  engine::Ref<UITexts> numText;
  std::vector<engine::Ref<engine::Node>> progressBars;
  const ThemeJson* themeJson = nullptr;
  bool playAniEnable = false;
  bool upgradeclickenable = true;
  float delaytm = 1.0f;
  std::string lastState;

  void PlayAni();
  void ResetSize();
  void SetPlayAniState(bool enable) { playAniEnable = enable; }
  void SwitchClickEnable() {
    upgradeclickenable = false;
    delaytm = 1.0f;
  }
  bool UpGradeClickEnable() const { return upgradeclickenable; }
  void OnUpGradeClick();
  bool IsShown() const;
  // Shown on screen, not locked after a click, and paid for by the stars at hand: a press would upgrade now.
  bool ReadyToUpgrade() const;

 protected:
  void OnUpdate() override;
  void ShowLook(bool affordable, int cost, float progress);
  virtual bool Affordable() const = 0;
  virtual engine::Node* FlyTarget() const = 0;
  virtual void StartSequence() = 0;
};

class ThemeUpGrade : public UpGradeButton {
 public:
  void SetUpData(const ThemeJson* pthemeJson);
  void UpdateUI(engine::Node* targettr);

 protected:
  bool Affordable() const override;
  engine::Node* FlyTarget() const override;
  void StartSequence() override;
};

class SubEleUpGrade : public UpGradeButton {
 public:
  std::string subeleid;
  const SubEleJson* subEleJson = nullptr;
  engine::Ref<SubEleLogic> subEleLogic;

  void SetUpData(SubEleLogic& psubEleLogic, const std::string& psubeleid, const ThemeJson* pthemeJson);
  void UpdateUI();
  void PlayAni();

 protected:
  bool Affordable() const override;
  engine::Node* FlyTarget() const override;
  void StartSequence() override;
};

class SubEleLogic : public engine::Component {
 public:
  engine::Ref<SubEleArt> skeg;
  engine::Ref<engine::Node> smokeNode, upGradeNode;
  engine::Ref<SubEleUpGrade> subEleUpGrade;
  std::vector<engine::Ref<RoleLogic>> bindRoleLogicList;
  std::string subeleid;
  const SubEleJson* subEleJson = nullptr;
  const ThemeJson* themeJson = nullptr;

  void SetUpData(const ThemeJson* pthemeJson);
  void UpdateUI();
  void PlayShowAni(const std::string& aniname);
  void PlayMaxLvAni() { PlayShowAni("04_1"); }
  bool IsUpGradeShow() const;
  void ForceHideUpGrade();
  void HideBindRole();
  // The sub-element upgrade sequence.
  void UpGrade();

 private:
  engine::Routine UpGradeSequence();
};

// The two smoke puffs of the home scene: over a sub-element being built, over a role figure being replaced.
class SmokeEffect : public engine::Component {
 public:
  std::string stateName;
  std::string lastState;

  engine::Routine ShowSmoke(engine::Node& targettr);
  void HideSmoke();
};

class SmokeToolEffect final : public SmokeEffect {
 public:
  SmokeToolEffect() { stateName = "升级建造烟雾"; }
};

class SmokeVideoEffect final : public SmokeEffect {
 public:
  SmokeVideoEffect() { stateName = "升级视频烟雾"; }
};

// A star burst and a sound wherever the player presses on the stage.
class ThemeTouch : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::Ref<engine::Node> touchStar;
  int touches = 0;

  void OnPointerDown(engine::PointerEvent& e) override;

 protected:
  void OnStart() override;
};

}  // namespace larder
