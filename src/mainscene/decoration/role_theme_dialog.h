// The role and theme dialog ("0690"): every role in a snapping strip and the themes of the chosen role in a list
// that grows upwards, each with its progress; a theme's button previews the whole theme built up. Opened from the
// home screen for browsing, or by the decoration layer to play the unlock of the next theme, in which mode the
// player cannot close it and it closes itself, then runs the caller's action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "framework/core/singleton.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class HorizontalSelection;
class ReverseVerticalScrollList;
class ThemeLogic;
class ThemeJson;
class RoleJson;
class UITexts;

class ThemeSpriteMgr : public engine::Component, public Singleton<ThemeSpriteMgr> {
 public:
  std::vector<std::string> resSprites;

  // The picture of that name, or "" when the set has none.
  std::string GetSpriteByName(const std::string& name) const;
  void RefreshImageByName(engine::Node& image, const std::string& spritename) const;
  void Clear() { resSprites.clear(); }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

class ThemeSelItem : public engine::Component {
 public:
  engine::Ref<engine::Node> themeImg1, lockedNode, finishedNode, previewButton, unlockAni, progressBar;
  engine::Ref<UITexts> naText1, progressText;
  std::string themeid;
  const ThemeJson* themeJson = nullptr;
  // 0 unlocked, 1 locked, 2 finished.
  int themeState = 1;
  std::string lastState;

  void SetUpData(const std::string& pthemeid);
  void UpdateUI();
  void WaitToUnlock();
  void PlayUnLockAni(std::function<void()> finishAction);
  void OnPlayVideoClick();

 private:
  void ShowState(int state);
  engine::Routine UnlockSequence(std::function<void()> finishAction);
};

class RoleSelItem : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Ref<engine::Node> scaleNode, selNode, roleImg1, lockedNode, progressBar;
  engine::Ref<UITexts> naText, progressText;
  std::string roleid;
  const RoleJson* roleJson = nullptr;
  int roleidx = 0;
  int roleState = 1;
  std::function<void(int)> OnRoleClickAction;

  void SetUpData(const std::string& proleid, int pidx);
  void UpdateUI();
  void SetSelState(bool issel);
  void OnPointerClick(engine::PointerEvent& e) override;
};

class RoleThemeDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0690";

  engine::Ref<HorizontalSelection> roleSelection;
  engine::Ref<ReverseVerticalScrollList> themeScrollList;
  engine::Template themeSelItemPrefab, roleSelItemPrefab;
  engine::Ref<engine::Node> previewParent, listsNode;
  bool checkauto = false;
  std::vector<engine::Ref<RoleSelItem>> roleSelItemArr;
  int selRoleIdx = -1;
  std::vector<engine::Ref<ThemeSelItem>> themeSelItemArr;
  int selThemeIdx = -1;
  engine::Ref<ThemeLogic> previewThemeLogic;
  bool roleDragState = false;
  bool isplaypreview = false;
  static inline engine::Ref<RoleThemeDialog> Ins;
  static inline std::function<void()> OnCompleteAction;

  static RoleThemeDialog* Open(bool checkauto, std::function<void()> onComplete);
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void OnDialogShowFinish() override;
  void OnCloseClick();
  void OnPlayPreViewClick(const std::string& themeid);
  void OnSelRoleClick(int roleidx);
  void OnSelRoleChange(int roleidx);
  void OnRolePointDownEvent() { roleDragState = false; }
  void OnRoleDragEvent() { roleDragState = true; }

 private:
  void BuildRoleItems();
  void BuildThemeItems();
  int ChooseTheme(const RoleJson& role) const;
  void UpdateThemeItems();
  void InitJump();
  void UpdateSelLooks();
  engine::Routine PlayAutoUnlockNextTheme();
};

void BuildRoleThemeDialog(engine::Node& root);

}  // namespace larder
