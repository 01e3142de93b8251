/*
 * Lets the player see and refill lives, in a dialog (PowerDialog) and a small widget (PowerUI)
 * that read the same LifeRecords through shared helpers. A change of lives redraws the whole view,
 * while a repeating action refreshes just the countdown. Both refills pass PowerCheck first; once
 * one succeeds the dialog closes, and the static isStartGame decides whether the level scene
 * follows.
 */
#include "mainscene/home/power_dialog.h"

#include <fmt/format.h>

#include "data/config/rows/config_json.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "mainscene/home/home_shell.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/ports.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

int ConfigInt(std::string_view id) {
  // A missing row counts as 0, so callers need no check of their own.
  ConfigJson* row = ConfigJson::Get(id);
  return row ? row->GetIntVal() : 0;
}

// 0 full, 1 refilling, 2 unlimited-life time.
int LivesState(LifeRecords& lives) { return lives.IsUnlimitUseTime() ? 2 : lives.IsFull() ? 0 : 1; }

// The countdown of the unlimited-life time while it runs, else of the next life; "00:00" without either.
std::string LivesTimeLeft(LifeRecords& lives) {
  std::shared_ptr<TimerClip> clip = lives.IsUnlimitUseTime() ? lives.GetUnlimitUseTime() : lives.GetRecoverTimeClip();
  return clip ? clip->GetLeftTimeStr(2) : "00:00";
}

// The position in the list is the state number: shown = 1 turns states[1] on and the others off.
// An empty slot is skipped but keeps its place, and a number outside the list hides them all.
void ShowState(const std::vector<engine::Ref<engine::Node>>& states, int shown) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i]) states[i]->SetActive(static_cast<int>(i) == shown);
  }
}

}  // namespace

// The leading 0002 is the same text as kNickName, by which Open asks for the dialog.
DialogTemplate PowerDialogTemplate() { return {"0002 PowerDialog", BuildPowerDialog}; }

PowerDialog* PowerDialog::Open(bool startGame) {
  // Set before the dialog opens; being static, the flag needs no instance.
  isStartGame = startGame;
  return UIDialogMgr::Open<PowerDialog>(kNickName);
}

void PowerDialog::OnInitParam(const UiParams& params) {
  // Without a bool as first parameter the flag keeps the value it had, such as the one Open has
  // just set.
  if (const bool* startGame = ParamAt<bool>(params, 0)) isStartGame = *startGame;
}

void PowerDialog::OnInitUI() {
  engine::Ref<PowerDialog> self(this);
  GameExtensions::StartRepeatingAction(*this, 1, 1, [self] {
    if (self) self->UpdateTime();
  });
  // Drawn once by hand, because the repeating action first fires after a second.
  UpdateTime();
  UpdateUI();
  if (RecordMgr* records = RecordMgr::Ins()) {
    records->lifeRecords->GetOnLifeUpdateEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
}

void PowerDialog::UpdateTime() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !timeText) return;
  timeText->SetText(LivesTimeLeft(*records->lifeRecords));
}

void PowerDialog::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  LifeRecords& lives = *records->lifeRecords;
  if (powerText) powerText->SetText(lives.GetLifeNum());
  if (goldcostText) goldcostText->SetText(ConfigInt("conf_08"));
  shownState = LivesState(lives);
  ShowState(fullState, shownState);
  if (stateText) stateText->SetTranslateText(shownState == 0 ? "tx0072" : shownState == 2 ? "tx0073" : "tx0611");
  UpdateTime();
  if (auto counter = records->dailyCountRecords->GetDailyCountData(kPlacement, true)) {
    // The cap is read from the config on each redraw, before the text is made. With 2 videos
    // watched and a cap of 5 the text is "2/5".
    counter->maxTodayCount = ConfigInt("Video_Of_Universal");
    if (todayTime) todayTime->SetText(fmt::format("{}/{}", counter->todayCount, counter->maxTodayCount));
  }
}

bool PowerDialog::PowerCheck() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return false;
  UITipMgr* tips = UITipMgr::Ins();
  // Unlimited time is tested before full lives, the same order as in LivesState, so the tip agrees
  // with the state on show. Only the refilling state returns true.
  if (records->lifeRecords->IsUnlimitUseTime()) {
    if (tips) tips->ShowLangTip("tx0073");
    return false;
  }
  if (!records->lifeRecords->IsFull()) return true;
  if (tips) tips->ShowLangTip("tx0072");
  return false;
}

void PowerDialog::OnAddPower_GoldClick() {
  RecordMgr* records = RecordMgr::Ins();
  // Lives may have filled up while the dialog stood open: nothing is charged then.
  if (!records || !PowerCheck()) return;
  const int price = ConfigInt("conf_08");
  AnalyticsSources::coinUse = "energe_get";
  engine::Ref<PowerDialog> self(this);
  // Taken before CloseDialog, so that the scene change does not have to go through a dialog that
  // is already closing.
  engine::World& world = GetWorld();
  // The refill runs as SpendCash's callback; the result then decides between closing and the way
  // to the shop.
  const bool paid = records->resRecords->SpendCash(price, [records] { records->lifeRecords->GotoMaxLife(); }, {});
  if (paid) {
    CloseDialog();
    if (isStartGame) LoadSceneLogic::GoToNextScene(world, kGameScene);
    return;
  }
  // After a failed payment the dialog is closed here only if there is no MainTabMgr.
  if (!MainTabMgr::Ins()) CloseDialog();
  MainTabMgr::JumpToShop(ShopTypeEnum::金币礼包);
}

void PowerDialog::OnAddPower_AdClick() {
  if (!PowerCheck()) return;
  RewardedVideoPort* video = UiPorts::Of(GetWorld()).Video();
  if (!video) return;
  engine::Ref<PowerDialog> self(this);
  engine::World* world = &GetWorld();
  // The reward may arrive after the dialog is gone. The life is therefore granted through
  // RecordMgr, looked up afresh, and the scene change uses the captured world and the static flag;
  // only closing needs self.
  video->ShowVideo(kPlacement,
                   [self, world] {
                     if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->AddLife(1, true);
                     if (self) self->CloseDialog();
                     if (isStartGame) LoadSceneLogic::GoToNextScene(*world, kGameScene);
                   },
                   {});
}

void PowerDialog::OnAddGoldClick() { MainTabMgr::JumpToShop(ShopTypeEnum::金币礼包); }

void PowerUI::Follow() {
  engine::Ref<PowerUI> self(this);
  if (RecordMgr* records = RecordMgr::Ins()) {
    records->lifeRecords->GetOnLifeUpdateEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
  // A delay of 0 starts the countdown at once, unlike the dialog's, which waits a second.
  GameExtensions::StartRepeatingAction(*this, 0, 0.5f, [self] {
    if (self) self->UpdateTime();
  });
  UpdateUI();
}

void PowerUI::Unfollow() {
  if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->GetOnLifeUpdateEvent().RemoveListener(Host());
}

void PowerUI::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  LifeRecords& lives = *records->lifeRecords;
  if (powerText) powerText->SetText(lives.GetLifeNum());
  shownState = LivesState(lives);
  ShowState(fullState, shownState);
  UpdateTime();
}

void PowerUI::UpdateTime() {
  RecordMgr* records = RecordMgr::Ins();
  if (records && timeText) timeText->SetText(LivesTimeLeft(*records->lifeRecords));
}

}  // namespace larder
