// The decoration layer of the home scene. DecorationLogic (one per home scene) picks the current role and theme
// from the decoration record, builds the theme's stage from its template, moves the home UI aside while an
// upgrade plays and queues the pop-up that shows a waiting theme unlock. ThemeLogic (one per stage) holds the
// stage's sub-elements, role figures, theme button and bubble, decides which upgrade buttons show, cycles the
// can-upgrade hint every 4 seconds, and plays the whole-theme preview of the selection dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/routine.h"
#include "framework/core/named_template.h"
#include "framework/core/singleton.h"

namespace larder {

class ThemeJson;
class RoleJson;
class SubEleLogic;
class RoleLogic;
class ThemeUpGrade;
class RoleDialogue;
class SmokeToolEffect;
class SmokeVideoEffect;
class MainSceneTask;

class ThemeLogic : public engine::Component {
 public:
  std::vector<engine::Ref<SubEleLogic>> subEleLogicList;
  std::vector<engine::Ref<RoleLogic>> roleLogicList;
  engine::Ref<ThemeUpGrade> themeUpGrade;
  engine::Ref<RoleDialogue> roleDialogue;
  engine::Ref<engine::Node> uiNode;
  std::string themeid;
  const ThemeJson* themeJson = nullptr;
  engine::Ref<RoleLogic> currole;
  std::vector<engine::Ref<SubEleLogic>> sortsubEleLogicList;
  bool previewRunning = false;

  void SetUpData();
  void InitEvent();
  void UpdateUI();
  void UpdateUpGradeUI();
  void HideUpGradeUI();
  void ResetShowUpGradeUI();
  void CheckUpGradeAni();
  void CheckResetUpGradeAniState();
  // The preview runs on this stage and ends with it, or with StopPlayWholeAni.
  void PlayWholeAni();
  void StopPlayWholeAni();

 private:
  engine::Routine WholeAni();
};

// A home UI object that steps aside while an upgrade plays; it moves between two fixed places.
class ThemeNotification : public engine::Component {
 public:
  enum class MoveDir { None, Up, Down, Left, Right };
  MoveDir moveDir = MoveDir::None;
  float moveDis = 0;
  bool aside = false;

  void StartUpGrade();
  void EndUpGrade();

 protected:
  void OnStart() override;

 private:
  void Ensure();
  bool hasHome_ = false;
  glm::vec2 home_{0, 0};
};

// Shown only once decoration is open.
class ThemeUIVisible : public engine::Component {
 public:
  void UpdateUI();

 protected:
  void OnStart() override { UpdateUI(); }
};

class DecorationLogic : public engine::Component, public Singleton<DecorationLogic> {
 public:
  engine::Ref<engine::Node> decoractionNode;
  engine::Ref<SmokeToolEffect> smoketoolEffect;
  engine::Ref<SmokeVideoEffect> smokevideoEffect;
  std::vector<NamedTemplate> themeLogicPrefabs;
  // Makes the stage templates on the first frame, once the tables have loaded, when none were given.
  std::function<std::vector<NamedTemplate>()> makeThemePrefabs;
  std::vector<engine::Ref<ThemeNotification>> themeNotificationList;
  std::string curroleid, curthemeid;
  const RoleJson* curroleJson = nullptr;
  const ThemeJson* curthemeJson = nullptr;
  engine::Ref<ThemeLogic> curthemeLogic;
  std::shared_ptr<MainSceneTask> checkTask;
  // The upgrade star flights start here (the home star bar).
  engine::Ref<engine::Node> starSource;
  int upgradesRunning = 0;

  int ExecutionOrder() const override { return 50; }

  void CheckSetRoleAndThemeData();
  void InitUI(bool usepre);
  bool HasThemePrefab(const std::string& themename) const;
  static std::string GetNextThemeId();
  static std::pair<std::string, std::string> GetLastFinishThemeId();
  void NotificationStartUpGrade();
  void NotificationEndUpGrade();
  void UpdateUI();
  void ClearData();
  void AddStar();
  void SubStar();
  // The stage template of a theme, for the selection dialog's preview; null when none.
  const NamedTemplate* FindPrefab(const std::string& themeid) const;
  // What the closing of a theme chain runs: the next current theme, its stage, the UI back.
  void FinishChain();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override;
  void OnDestroy() override { ReleaseIns(*this); }
};

// The global theme order: roles in table order, each role's themes in order.
std::vector<const ThemeJson*> ThemeOrder();
const ThemeJson* FindTheme(std::string_view id);
const RoleJson* FindRole(std::string_view id);

}  // namespace larder
