// The cheat panel ("9000"): one button per operation on the player's records, the levels, the decoration themes,
// the running level and the diagnostics, with a number field most operations read, two fields for the theme jump
// and a check box. Opened by the Back key in debug mode only. Every operation acts at once; one whose object is
// absent does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/ref.h"
#include "ui/dialogs/ui_dialog_adapter.h"

namespace engine {
class TextInput;
}

namespace larder {

class UISwitch;
class DebugInfo;

class DebugDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "9000";
  static constexpr int kSortOrder = 1800;

  engine::Ref<engine::TextInput> inputText, roleText, themeText;
  engine::Ref<UISwitch> cashCheck;
  engine::Ref<DebugInfo> debugInfo;
  static inline std::string QualityStr;

  static DebugDialog* Open();
  static bool HasShow();
  // The text as a whole number: 0 when empty or not a number.
  static int WholeNumber(std::string_view text);
  // Every digit of the text in order, read as one number: "a1b2" reads 12; 0 without digits or on overflow.
  static int DigitNumber(std::string_view text);

  void OnInitParam(const UiParams& /*uiParams*/) override {}
  void OnInitUI() override;
  void UpdateThemeUI();

  // Resources.
  void AddCash();
  void ClearCash();
  void AddPower();
  void ClearPower();
  void AddStar();
  void ClearStar();
  void AddCollect();
  void ClearCollect();
  void AddPass();
  void ClearPass();
  void AddAllProp();
  void ClearAllProp();
  void AddUnLimitPower();
  void AddUnLimitRocket();
  void AddUnLimitClock();
  void AddUnLimitDoubleStar();
  void RemoveUnLimitPower();
  void RemoveUnLimitRocket();
  void RemoveUnLimitClock();
  void RemoveUnLimitDoubleStar();
  void AddOnLineTime();
  void AddWaterDrop();
  // Levels, themes and the running level.
  void JumpToLv();
  void GoToNextLv();
  void UnLockAllActivity();
  void JumpToTheme();
  void QuickWin();
  void Time8();
  // Display and diagnostics.
  void Fps();
  void HideUI();
  void SwitchUIActive();
  void ShowLogs();
  void ShowMaxDebug();
  void UserOpt();
  void QualityNarmal();
  void QualityLow();
  void RS1();
  void RS06();
  void RS05();
  void ChangeDA();
  void ChangeABTest();
  // Switches.
  void DebugPurchase();
  void DebugVideo();
  void OnChecked();
  void OnUnChecked();
  void GoMaxLv();
  void UnlockCamera();
  void SwitchAbValue();

 private:
  std::string Input() const;
  void SetQuality(int level, float bufferScale, const char* note);
};

void BuildDebugDialog(engine::Node& root);

}  // namespace larder
