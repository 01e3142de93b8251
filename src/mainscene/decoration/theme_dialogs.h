// The two small dialogs of the decoration layer. ThemeFinishDialog ("0691") shows a finished theme's closing
// text and rewards; a tap after a second leads to the shared reward dialog, where they are claimed (twice after
// a rewarded video), and then to the caller's action. ThemeStarLackDialog ("0692") tells the player that stars
// are short and starts the next level, where stars are won.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/config/rows/tol.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace larder {

class ThemeJson;
class UITexts;
class UIMainSceneTolSlot;

class ThemeFinishDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0691";

  std::vector<engine::Ref<UIMainSceneTolSlot>> prizeList;
  engine::Ref<UITexts> stroyText, nameText;
  engine::Ref<engine::Node> continueText;
  std::string themeid;
  const ThemeJson* themeJson = nullptr;
  static inline std::function<void()> OnCompleteAction;

  static ThemeFinishDialog* Open(const std::string& themeid, std::function<void()> onComplete);
  void OnInitParam(const UiParams& uiParams) override;
  void OnInitUI() override;
  void UpdateUI();
  void OnBgClick();
  void OnDialogClosing() override;

 private:
  engine::Routine PlayDelayShow();
};

class ThemeStarLackDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0692";
  static inline std::function<void()> OnCompleteAction;

  static ThemeStarLackDialog* Open(std::function<void()> onComplete);
  void OnOkClick();
  void UpdateUI() {}
};

// Opens the selection dialog in its automatic-unlock mode; it calls `onComplete` when it closes itself.
void RoleThemeDialogOpenAuto(std::function<void()> onComplete);

void BuildThemeFinishDialog(engine::Node& root);
void BuildThemeStarLackDialog(engine::Node& root);

}  // namespace larder
