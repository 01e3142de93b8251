/*
 * Handles the home scene's clicks and keeps its tabs, level button, lives, gold and star displays
 * up to date. MainTabMgr owns the current tab and decides how the shop, the theme dialog and a
 * level open, while MainSceneLvUI sends its start button through the task queue first. Many click
 * handlers give up while MainSceneTaskManager::Blocks() holds, so that they don't cut into queued
 * pop-ups. The bars draw themselves once at the start and then again on record events.
 */
#include "mainscene/home/home_shell.h"

#include <fmt/format.h>

#include "data/config/rows/config_json.h"
#include "data/config/rows/tool_json.h"
#include "data/ports.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/log.h"
#include "framework/ports.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_logic.h"
#include "level_ui/dialogs/start/lv_start_dialog.h"
#include "level_ui/tutorial/game_guide.h"
#include "mainscene/decoration/role_theme_dialog.h"
#include "mainscene/home/main_scene_tasks.h"
#include "mainscene/home/power_dialog.h"
#include "mainscene/tutorial/theme_guide.h"
#include "shop/no_ad_offer.h"
#include "shop/shop_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui/kit/kit.h"
#include "ui/ports.h"
#include "ui/settings/setting_dialog.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

constexpr const char* kShopNick = "0001";
constexpr const char* kLevelStartNick = "0008";

void Tip(const std::string& key) {
  if (UITipMgr* tips = UITipMgr::Ins()) tips->ShowLangTip(key);
}

}  // namespace

void MainTabMgr::InitPanel() {
  if (MainSceneLvUI* panel = MainSceneLvUI::Ins()) panel->UpdateLevel();
}

// A move to the current tab does nothing, so lastPanelState holds the last real change, written as
// "from-to" in enum numbers.
void MainTabMgr::MovePanel(MainTabType nextTabType) {
  if (nextTabType == currentPanel) return;
  lastPanelState = fmt::format("主页面 {}-{}", static_cast<int>(currentPanel), static_cast<int>(nextTabType));
  currentPanel = nextTabType;
  // The shop's page stands in place over the home page; the theme tab and the shop dialog open over it.
  if (shopPanel) shopPanel->SetActive(nextTabType == MainTabType::Shop && static_cast<bool>(showShopPage));
  if (homePanel) homePanel->SetActive(true);
  // The tab strip counts from 0 and the enum's tabs from 1, so an enum value of 2 selects index 1.
  if (tabs) kit::SelectTab(*tabs, static_cast<int>(nextTabType) - 1);
}

void MainTabMgr::OnHomeClick() {
  // Away from home the way back always works, so that no queued pop-up can strand the player on another tab.
  if (currentPanel == MainTabType::Home && MainSceneTaskManager::Blocks()) return;
  // Brings back the dialogs that JumpToShop put away. The flag is cleared first, and closing the
  // shop may call this method again through its close action; that second pass then finds nothing
  // left to restore, and the later MovePanel returns at once.
  if (dialogsHidden) {
    dialogsHidden = false;
    if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->MoveAllDialogDisPlay();
  }
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) dialogs->CloseDialog(kShopNick);
  MovePanel(MainTabType::Home);
}

void MainTabMgr::OnThemeClick() {
  if (MainSceneTaskManager::Blocks()) return;
  // The tab changes before the dialog opens, because the close action compares against
  // currentPanel. If no dialog comes up, the tab goes straight back to Home.
  MovePanel(MainTabType::Theme);
  engine::Ref<MainTabMgr> self(this);
  if (RoleThemeDialog* dialog = RoleThemeDialog::Open(false, {})) {
    dialog->OnCloseFinishAction = [self] {
      // Goes home only if the theme tab is still the current one, so a player who has moved on to
      // the shop is not pulled back.
      if (self && self->currentPanel == MainTabType::Theme) self->MovePanel(MainTabType::Home);
    };
  } else {
    MovePanel(MainTabType::Home);
  }
}

void MainTabMgr::OnShopClick() {
  if (MainSceneTaskManager::Blocks()) return;
  shopArrowShowCount = 0;
  OnShopClick(ShopTypeEnum::None);
}

void MainTabMgr::OnShopClickNew() {
  if (MainSceneTaskManager::Blocks()) return;
  shopArrowShowCount = 0;
  // Opens at the 金币礼包 section while hasADGoldRedPoint is set, and otherwise with no section
  // chosen.
  OnShopClick(hasADGoldRedPoint ? ShopTypeEnum::金币礼包 : ShopTypeEnum::None);
}

void MainTabMgr::OnShopClick(ShopTypeEnum shopTypeEnum) {
  shopArrowShowCount = 0;
  // The page hook comes first and fills the panel before MovePanel shows it. If the hook is unset
  // or returns false, the shop dialog is tried instead.
  if (showShopPage && shopPanel && showShopPage(*shopPanel, shopTypeEnum)) {
    MovePanel(MainTabType::Shop);
    return;
  }
  // Until the shop has a page of its own, the tab shows the shop dialog.
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  if (!dialogs || !dialogs->GetDialogByNickName(kShopNick)) {
    engine::Log::Warning("the shop is not available in this build");
    return;
  }
  // Must come before the dialog is shown: its close action returns home only while currentPanel is
  // Shop.
  MovePanel(MainTabType::Shop);
  engine::Ref<MainTabMgr> self(this);
  if (UIDialogAdapter* shop = dialogs->ShowDialogByNickName(kShopNick, {static_cast<int>(shopTypeEnum), true, ""})) {
    shop->OnCloseFinishAction = [self] {
      if (self && self->currentPanel == MainTabType::Shop) self->OnHomeClick();
    };
  }
}

// Unlike the overload that takes a shop type, this one leaves open dialogs where they are when it
// switches to the shop tab.
void MainTabMgr::JumpToShop() {
  if (MainTabMgr* tabs = Ins()) {
    tabs->OnShopClick(ShopTypeEnum::None);
    return;
  }
  // Outside the home the shop opens as a dialog over the scene, with its close button.
  ShopDialog::Open(ShopTypeEnum::金币礼包, false, "");
}

void MainTabMgr::JumpToShop(ShopTypeEnum shopTypeEnum) {
  MainTabMgr* tabs = Ins();
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  if (!tabs) {
    ShopDialog::Open(ShopTypeEnum::金币礼包, false, "");
    return;
  }
  // Checked before any dialog is put away, since otherwise the open dialogs would vanish with no
  // shop opening in their place.
  if (!tabs->ShopAvailable()) {
    engine::Log::Warning("the shop is not available in this build");
    return;
  }
  // The dialogs open now are hidden until Home is chosen again; the shop opens above them.
  if (dialogs && dialogs->HasDialogs()) {
    // Done before the shop opens, so that a shop shown as a dialog isn't put away with the rest.
    // The flag tells OnHomeClick to bring them back.
    dialogs->MoveAllDialogToCache();
    tabs->dialogsHidden = true;
  }
  tabs->OnShopClick(shopTypeEnum);
}

void MainTabMgr::JumpToShop(bool tip) {
  JumpToShop();
  if (tip) Tip("tx0065");
}

bool MainTabMgr::ShopAvailable() const {
  if (showShopPage) return true;
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  return dialogs && dialogs->GetDialogByNickName(kShopNick);
}

// Gives the current level's guide only if it has a lesson on the home scene, and null in all other
// cases, including when the config is not there.
GameGuide* MainTabMgr::MainSceneDialogGuide() const {
  GameDataConfig* config = GameDataConfig::Ins();
  if (!config) return nullptr;
  engine::World& world = GetWorld();
  GameGuide* guide = GameGuides::Of(world).GetGameGuide(world, config->GetLevelInt());
  return guide && guide->HasMainSceneDialogGuide() ? guide : nullptr;
}

bool MainTabMgr::HasMainSceneDialogGuide() const { return MainSceneDialogGuide() != nullptr; }

// One unlocked tool is enough. Ids without a row are skipped, and an empty list gives false, which
// makes OnStartGameButtonClick load the game scene without the start dialog.
bool MainTabMgr::HasUnlockTool() {
  for (const auto& id : toolIds) {
    if (ToolJson* tool = ToolJson::Find(id); tool && tool->IsUnLock()) return true;
  }
  return false;
}

// Tries the cases in a fixed order: no life left opens the power dialog, a pending lesson opens
// the start dialog in lesson mode, and otherwise the start dialog or the game scene follows. The
// life check comes first so that a player who can't start is not given the lesson's booster.
// Without records, both the life check and the lesson are skipped.
void MainTabMgr::OnStartGameButtonClick() {
  if (GameDataConfig* config = GameDataConfig::Ins()) config->ClearTaskLevel();
  RecordMgr* records = RecordMgr::Ins();
  if (records && !records->lifeRecords->HasLife(1)) {
    PowerDialog::Open(true);
    return;
  }
  // The level's lesson of a pre-level booster begins here: the booster is unlocked and one handed over, and the
  // level-start dialog shows it in its lesson mode.
  if (GameGuide* guide = MainSceneDialogGuide(); guide && records) {
    {
      // The unlock and the booster handed over are saved together: a kill in between would end the lesson
      // before it began, with nothing in hand.
      SaveGroup saves;
      AnalyticsSources::propGet = "coin_get";
      records->unlockRecords->AddUnlock(guide->unlockItemId);
      records->resRecords->AddRes(guide->unlockItemId, 1, true);
      guide->StartGuide();
    }
    // The callback runs later, from the dialog, so it captures the world and does not depend on
    // this component still being there.
    engine::World* world = &GetWorld();
    LvStartDialog::OpenGuideDialog([world] { LoadSceneLogic::GoToNextScene(*world, kGameScene); }, guide->unlockItemId);
    return;
  }
  UIDialogMgr* dialogs = UIDialogMgr::Ins();
  if (!HasUnlockTool() || !dialogs || !dialogs->GetDialogByNickName(kLevelStartNick)) {
    LoadSceneLogic::GoToNextScene(GetWorld(), kGameScene);
    return;
  }
  dialogs->ShowDialogByNickName(kLevelStartNick);
}

void MainTabMgr::OnActivityGameButtonClick(const LvConfig* /*config*/) {
  RecordMgr* records = RecordMgr::Ins();
  if (records && !records->lifeRecords->HasLife(1)) {
    PowerDialog::Open(true);
    return;
  }
  // The level-start dialog starts the current level; the activity's row does not change which.
  LvStartDialog::Open();
}

void MainSceneLvUI::UpdateLevel() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  lvConfig = records->levelRecords->GetCurrentLevel();
  if (lvidText) lvidText->SetTranslateFormat("tx0632", records->levelRecords->GetCurrentLevelName());
}

// Moves the theme guide on, then lets queued home tasks go first: with a task waiting, the tap is
// spent on DoTask and no level starts. Only with an empty queue does the tap reach MainTabMgr. The
// start from ThemeStarLackDialog passes through here too.
void MainSceneLvUI::OnStartGameButtonClick() {
  ThemeGuideManager::GoNextStep();
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  if (queue && queue->HasTask()) {
    const auto tasks = queue->GetTask();
    engine::Log::Warning("OnStartGameButtonClick.HasTask : {} queued", tasks.size());
    engine::Log::Warning("Task : {}", tasks.front()->TypeName());
    if (DebugOverlayPort* overlay = FrameworkPorts::Of(GetWorld()).DebugOverlay()) {
      overlay->ShowNote("Task : " + tasks.front()->TypeName());
    }
    queue->DoTask();
    return;
  }
  if (MainTabMgr* tabs = MainTabMgr::Ins()) tabs->OnStartGameButtonClick();
}

namespace {

// Flips the column between its two states and slides it to x = 0 or to `away`, keeping its y. The
// starting state "空" counts as open, so the first press on the left column gives "左侧收起" and x =
// -260, and the second gives "左侧打开" and x = 0. The state changes even when there is no column to
// move.
void ToggleColumn(engine::Node* column, std::string& state, const char* open, const char* closed, float away) {
  state = (state == open || state == "空") ? closed : open;
  if (!column) return;
  const bool shown = state == open;
  // A quick second press would otherwise leave two tweens pulling the column in opposite
  // directions.
  engine::Tweens(column->GetWorld()).KillTweensOf(*column);
  glm::vec2 to = column->AnchoredPosition();
  to.x = shown ? 0 : away;
  engine::TweenAnchored(*column, to, 0.3f).SetEase(engine::Ease::OutQuad);
}

}  // namespace

void MainSceneLvUI::OnLeftBtnClick() { ToggleColumn(leftColumn.Get(), leftState, "左侧打开", "左侧收起", -260); }

void MainSceneLvUI::OnRightBtnClick() { ToggleColumn(rightColumn.Get(), rightState, "右侧打开", "右侧收起", 260); }

void MainSceneLvUI::OnThemeBtnClick() {
  if (MainSceneTaskManager::Blocks()) return;
  RoleThemeDialog::Open(false, {});
}

void MainSceneLvUI::OnNoADClick() {
  if (MainSceneTaskManager::Blocks()) return;
  UIBuyNoADDialog::Open();
}

void MainSceneLvUI::GoNextStep() {
  GuidePort* guide = UiPorts::Of(GetWorld()).Guide();
  if (guide && guide->HasRunningGuide()) guide->DoNextGuide();
}

void UIMainSceneLifeBar::OnStart() {
  UpdateUI();
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  engine::Ref<UIMainSceneLifeBar> self(this);
  records->lifeRecords->GetOnLifeUpdateEvent().AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
  // The royal track raises the lives maximum while it is bought, and a new pass period takes it back.
  records->passRecords->GetOnDataUpdateEvent().AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
}

// Refreshes the countdown about once a second. Frames of 0.4 s add up to 0.8 and then 1.2, so the
// refresh comes on the third frame and the extra 0.2 is dropped. That shifts only the refresh, as
// the time left is asked from the clip.
void UIMainSceneLifeBar::OnUpdate() {
  timing += GetWorld().Time().DeltaTime();
  if (timing < 1) return;
  timing = 0;
  // Both clips write to the same label; the state check inside UpdateTime lets through only the
  // one that fits.
  UpdateTime(lifeTimerClip, timeText.Get());
  UpdateTime(timeLimitClip, timeText.Get());
}

// Picks one of three states, with unlimited lives tested first so that they win over a full count.
// TimeLimit shows the infinity sign in place of the number, Close shows a fixed text, and Open
// counts down to the next life.
void UIMainSceneLifeBar::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  LifeRecords& lives = *records->lifeRecords;
  if (lifeText) lifeText->SetText(lives.GetLifeNum());
  if (lives.IsUnlimitUseTime()) {
    state = State::TimeLimit;
    timeLimitClip = lives.GetUnlimitUseTime();
  } else if (lives.IsFull()) {
    state = State::Close;
    lifeTimerClip.reset();
    if (timeText) timeText->SetTranslateText("tx0610");
  } else {
    state = State::Open;
    lifeTimerClip = lives.GetRecoverTimeClip();
    timeLimitClip.reset();
  }
  if (infinityNode) infinityNode->SetActive(state == State::TimeLimit);
  if (lifeText) lifeText->Host().SetActive(state != State::TimeLimit);
  UpdateTime(lifeTimerClip, timeText.Get());
  UpdateTime(timeLimitClip, timeText.Get());
}

// A clip may still be held from an earlier state, so it writes only when the state matches its
// kind. An expired clip writes nothing, and the last text stays until UpdateUI runs again.
void UIMainSceneLifeBar::UpdateTime(const std::shared_ptr<TimerClip>& timeClip, UITexts* text) {
  if (!timeClip || !text || timeClip->IsExpired()) return;
  if (timeClip == lifeTimerClip && state != State::Open) return;
  if (timeClip == timeLimitClip && state != State::TimeLimit) return;
  text->SetText(timeClip->GetLeftTimeStrDHM());
}

// Unlimited lives give only a tip, and full lives give no response; the power dialog opens only
// when a life can be added.
void UIMainSceneLifeBar::OnLifeAddClick() {
  if (MainSceneTaskManager::Blocks()) return;
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  if (records->lifeRecords->IsUnlimitUseTime()) {
    Tip("tx0073");
  } else if (!records->lifeRecords->IsFull()) {
    PowerDialog::Open(false);
  }
}

// Draws once straight away, then on each resource event, whichever resource it names. Unfollow
// takes the listener off again by the host node.
void ResourceCounter::Follow() {
  UpdateUI();
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->resRecords->GetOnResUpdateEvent()) return;
  engine::Ref<ResourceCounter> self(this);
  records->resRecords->GetOnResUpdateEvent()->AddListener(*this, [self](const std::string&) {
    if (self) self->UpdateUI();
  });
}

void ResourceCounter::Unfollow() {
  RecordMgr* records = RecordMgr::Ins();
  if (records && records->resRecords->GetOnResUpdateEvent()) {
    records->resRecords->GetOnResUpdateEvent()->RemoveListener(Host());
  }
}

void ResourceCounter::UpdateUI() {
  UITextBase* text = Target();
  // The record check here covers the Count() overrides, which use RecordMgr::Ins() without testing
  // it. Call Count() elsewhere only when the records are known to exist.
  if (!text || !RecordMgr::Ins()) return;
  if (auto* numbers = dynamic_cast<UINumbers*>(text)) {
    numbers->SetNum(Count());
  } else {
    text->SetText(Count());
  }
}

int GoldUI::Count() const { return RecordMgr::Ins()->resRecords->GetCashNum(); }

int StarUI::Count() const {
  RecordMgr* records = RecordMgr::Ins();
  // This is the count in starRecords; UIMainSceneStarBar shows the one in themeEleRecord. They are
  // separate fields, so one can't simply stand in for the other.
  return records->starRecords ? records->starRecords->starCount : 0;
}

void UIMainSceneGoldBar::OnClickAddGold() {
  if (MainSceneTaskManager::Blocks()) return;
  MainTabMgr::JumpToShop(ShopTypeEnum::金币礼包);
}

void UIMainSceneStarBar::OnStart() {
  UpdateUI();
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->themeEleRecord) return;
  engine::Ref<UIMainSceneStarBar> self(this);
  records->themeEleRecord->OnStarCountChangeEvent->AddListener(*this, [self] {
    if (self) self->UpdateUI();
  });
}

void UIMainSceneStarBar::UpdateUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (records && records->themeEleRecord && starText) starText->SetNum(records->themeEleRecord->starCount);
}

void MainSceneGameResUI::OnGoldAddClick() {
  if (MainSceneTaskManager::Blocks()) return;
  MainTabMgr::JumpToShop(ShopTypeEnum::金币礼包);
}

void MainSceneGameResUI::OnSetButtonClick() {
  if (MainSceneTaskManager::Blocks()) return;
  SettingDialog::Open();
}

// Adds a named slot of size kSlot to the column on the given side. A missing column gives null, so
// the caller must test the result before building an icon into it.
engine::Node* ActivityColumns::AddSlot(Side side, const std::string& name) {
  engine::Node* column = side == Side::Left ? left.Get() : right.Get();
  if (!column) return nullptr;
  engine::Node& slot = column->AddUiChild(name);
  slot.Place({0.5f, 0.5f}, {0, 0}, kSlot);
  // An activity that hides its icon gives its place to the icons below it.
  slot.Add<engine::LayoutElement>().ignoreWhenEmpty = true;
  return &slot;
}

size_t ActivityColumns::Count(Side side) const {
  engine::Node* column = side == Side::Left ? left.Get() : right.Get();
  return column ? column->ChildCount() : 0;
}

}  // namespace larder
