/*
 * Runs the closing page of a finished theme and the notice that stars are short. Open stores the
 * caller's action and passes the theme id as a dialog parameter; OnInitParam turns the id into the
 * theme's row, and OnInitUI fills the page from it. Closing the page hands the theme's rewards and
 * the stored action on to PrizeDialogMultiple.
 */
#include "mainscene/decoration/theme_dialogs.h"

#include "data/config/decoration/decoration_rows.h"
#include "data/ports.h"
#include "engine/anim/node_tweens.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/role_theme_dialog.h"
#include "mainscene/home/home_shell.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/rewards/ui_main_scene_tol_slot.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// The action sits in one static slot, so a later Open replaces the one stored before.
ThemeFinishDialog* ThemeFinishDialog::Open(const std::string& themeid, std::function<void()> onComplete) {
  OnCompleteAction = std::move(onComplete);
  return UIDialogMgr::Open<ThemeFinishDialog>(kNickName, {themeid});
}

void ThemeFinishDialog::OnInitParam(const UiParams& uiParams) {
  const std::string* id = ParamAt<std::string>(uiParams, 0);
  themeid = id ? *id : "";
  themeJson = FindTheme(themeid);
}

void ThemeFinishDialog::OnInitUI() {
  // Only a finished theme has a closing page to show.
  if (!themeJson) {
    CloseDialog();
    return;
  }
  if (continueText) continueText->SetActive(false);
  UpdateUI();
  Run(PlayDelayShow());
}

void ThemeFinishDialog::UpdateUI() {
  const std::vector<Tol> none;
  const std::vector<Tol>& tols = themeJson ? themeJson->tols : none;
  // Slots beyond the reward list are hidden: with five slots and three rewards, 0 to 2 are filled
  // and 3 and 4 are switched off.
  for (size_t i = 0; i < prizeList.size(); ++i) {
    UIMainSceneTolSlot* slot = prizeList[i].Get();
    if (!slot) continue;
    slot->Host().SetActive(i < tols.size());
    if (i < tols.size()) slot->UpdateUI(tols[i]);
  }
  if (stroyText) stroyText->SetTranslateText(themeJson ? themeJson->na1 : "");
  if (nameText) nameText->SetTranslateText(themeJson ? themeJson->na : "");
}

engine::Routine ThemeFinishDialog::PlayDelayShow() {
  co_await engine::Seconds(1);
  if (!continueText) co_return;
  continueText->SetActive(true);
  continueText->SetLocalScale(0.0f);
  engine::TweenScale(*continueText, 1.0f, 0.5f);
}

// Taps count only once PlayDelayShow has switched the hint on, so a tap in the first second does
// nothing.
void ThemeFinishDialog::OnBgClick() {
  if (!continueText || !continueText->ActiveSelf()) return;
  CloseDialog();
}

void ThemeFinishDialog::OnDialogClosing() {
  // Closed by the tap or by any other road, the chapter goes on: the reward dialog tells of what the theme's
  // last step granted and adds only a video's extra, and its claim runs the rest of the chain.
  if (!themeJson) return;
  // The copy keeps this dialog's action for the claim, even if another Open has changed the static
  // slot by then.
  auto complete = OnCompleteAction;
  PrizeDialogMultiple::OpenAd(themeJson->tols, "end_chapter", "end_chapter", false, [complete] {
    if (complete) complete();
  });
}

ThemeStarLackDialog* ThemeStarLackDialog::Open(std::function<void()> onComplete) {
  OnCompleteAction = std::move(onComplete);
  return UIDialogMgr::Open<ThemeStarLackDialog>(kNickName);
}

void ThemeStarLackDialog::OnOkClick() {
  CloseDialog();
  if (MainSceneLvUI* panel = MainSceneLvUI::Ins()) panel->OnStartGameButtonClick();
}

void RoleThemeDialogOpenAuto(std::function<void()> onComplete) { RoleThemeDialog::Open(true, std::move(onComplete)); }

}  // namespace larder
