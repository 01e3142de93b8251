/*
 * Feeds the home icon and the royal track's sales page from the pass records, and passes clicks on
 * to the dialogs and the shop row. The home logic decides whether the icon shows at all. The icon
 * redraws in full on the records' update event and renews only its countdown in between, about
 * once a second. A purchase goes through the shop row, and its completion raises that same event,
 * so the icon follows without knowing the page.
 */
#include "offers/pass/pass_entry.h"

#include <algorithm>

#include "data/config/rows/tool_json.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/progress/level_records.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "data/records/timers/timer_clip.h"
#include "engine/log.h"
#include "engine/world.h"
#include "offers/pass/pass_dialog.h"
#include "platform/purchase/shop_json.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

namespace {

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The home logic.

void PassCheckLogic::OnLogicInit() {
  PassRecords* record = PassRecord();
  RecordMgr* records = RecordMgr::Ins();
  // The test stops at the first missing piece, so OnHomeStart runs only when the level records are
  // there; in the other cases the icon is hidden.
  const bool shown =
      record && records && records->levelRecords && record->OnHomeStart(records->levelRecords->GetCurLevelId());
  if (passActivityUI) passActivityUI->Host().SetActive(shown);
}

void PassCheckLogic::OnClose() {
  if (passActivityUI) passActivityUI->Host().SetActive(false);
}

// The icon.

void PassActivityUI::OnStart() {
  if (PassRecords* record = PassRecord()) {
    // The listener tests this reference before it draws, so an update raised after the icon is
    // gone does nothing.
    engine::Ref<PassActivityUI> self(this);
    record->GetOnDataUpdateEvent().AddListener(*this, [self] {
      if (self) self->UpdateUI();
    });
  }
  // The event tells only of later changes, so the first picture is drawn here; this also fetches
  // the clip OnUpdate waits for.
  UpdateUI();
}

void PassActivityUI::UpdateUI() {
  PassRecords* record = PassRecord();
  if (!record) return;
  timerClip = record->GetTimeClip();
  UpdateText();
  const int n = GetPassCount();
  // One count drives state, badge and bar. With 3 tiers waiting the badge reads 3 and the bar is
  // full; with 0 the badge hides and the bar shows the next tier's real progress.
  objectState = n <= 0 ? ObjectState::Base : ObjectState::Extra;
  SetShown(badge.Get(), n > 0);
  if (numText) numText->SetText(n);
  if (bar) kit::SetBar(*bar, n <= 0 ? GetPassProgress() : 1.f);
}

void PassActivityUI::UpdateText() {
  PassRecords* record = PassRecord();
  if (!timerClip || !timeText || !record) return;
  // The royal track changes the countdown's source: once bought it runs to the record's end time,
  // with a fixed text on the last day; before that it runs on the timer clip.
  if (record->IsPurchased()) {
    if (record->IsLastDay()) {
      timeText->SetTranslateText("tx0035");
    } else {
      timeText->SetText(GetLeftTimeStrDHM(record->GetEndDateTime()));
    }
  } else {
    timeText->SetText(MainSceneActivityIcon::GetLeftTimeStrDHM(std::max(0.0, timerClip->GetLeftTime())));
  }
}

int PassActivityUI::GetPassCount() const {
  PassRecords* record = PassRecord();
  return record ? record->GetPassCount() : 0;
}

float PassActivityUI::GetPassProgress() const {
  PassRecords* record = PassRecord();
  return record ? std::clamp(record->GetPassProgress(), 0.f, 1.f) : 0;
}

std::string PassActivityUI::GetLeftTimeStrDHM(const engine::LocalTime& end) {
  // An end already past counts as 0, never as a negative time.
  return MainSceneActivityIcon::GetLeftTimeStrDHM(std::max(0.0, end.seconds - RecordEnv::Now().seconds));
}

void PassActivityUI::OnClickButton() {
  if (MainSceneTaskManager::Blocks()) return;
  PassDialog::Open();
}

void PassActivityUI::OnUpdate() {
  if (!timerClip) return;
  timing += GetWorld().Time().DeltaTime();
  if (timing < 1) return;
  // The rest is dropped, not carried over: frames of 0.4 s redraw at 1.2 s and start again from 0,
  // which is enough for a text.
  timing = 0;
  UpdateText();
}

// The royal track's page.

PassDetailDialog* PassDetailDialog::Open() { return UIDialogMgr::Open<PassDetailDialog>(kNickName); }

void PassDetailDialog::OnInitUI() {
  shopJson = ShopJson::GetShopJson(shopItemId);
  UpdateUI();
  PassRecords* record = PassRecord();
  timerClip = record ? record->GetTimeClip() : nullptr;
  if (timeText && timerClip)
    timeText->SetText(MainSceneActivityIcon::GetLeftTimeStrDHM(std::max(0.0, timerClip->GetLeftTime())));
  if (livesText) {
    const ToolJson* extra = ToolJson::Find("tol_12");
    livesText->SetText("+" + std::to_string(extra ? extra->val : 0));
  }
}

void PassDetailDialog::UpdateUI() {
  const bool enabled = shopJson && shopJson->IsBuyEnable();
  if (costText && shopJson) costText->SetText(shopJson->GetPrice());
  if (buyState) buyState->SetState(enabled ? ObjectState::Open : ObjectState::Close);
}

void PassDetailDialog::OnBuyClick() {
  ShopJson* row = shopJson;
  if (!row) {
    engine::Log::Error("Table shop has no row {}: the royal track cannot be bought", shopItemId);
    return;
  }
  // Asked again at the click, since the button's look dates from the last UpdateUI.
  if (!row->IsBuyEnable()) return;
  engine::Ref<PassDetailDialog> self(this);
  // The shop row stores and grants the purchase itself; what follows must not hang on this page being open.
  row->StartPurchase(
      [self] {
        OnShopItemPurchaseComplete();
        if (!self) return;
        self->UpdateUI();
        self->CloseDialog();
      },
      true);
}

void PassDetailDialog::OnShopItemPurchaseComplete() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  // The lives maximum has grown: the recovery timer is based anew and the lives and the pass are redrawn.
  records->lifeRecords->CheckLifeTimeRecord();
  records->lifeRecords->GetOnLifeUpdateEvent().Invoke();
  records->passRecords->GetOnDataUpdateEvent().Invoke();
}

void PassDetailDialog::OnUpdate() {
  if (!timerClip) return;
  timming += GetWorld().Time().DeltaTime();
  if (timming < 1) return;
  timming = 0;
  if (timeText) timeText->SetText(MainSceneActivityIcon::GetLeftTimeStrDHM(std::max(0.0, timerClip->GetLeftTime())));
}

PassDesDialog* PassDesDialog::Open() { return UIDialogMgr::Open<PassDesDialog>(kNickName); }

}  // namespace larder
