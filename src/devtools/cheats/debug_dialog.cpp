/*
 * Carries out the cheat panel's buttons, one method per button, each acting at once. A method
 * usually fetches a singleton through Ins, leaves quietly when it is null, and otherwise changes a
 * player record, the level to play or a running object. Amounts come from the shared input field,
 * read strictly by WholeNumber or loosely by DigitNumber. The level jumps keep one order: change
 * the level record, copy its current level into GameDataConfig, then load a scene.
 */
#include "devtools/cheats/debug_dialog.h"

#include <charconv>
#include <limits>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/offers/pass/pass_records.h"
#include "data/records/offers/wins/collect_records.h"
#include "data/records/record_mgr.h"
#include "devtools/cheats/debug_links.h"
#include "devtools/cheats/debug_singletons.h"
#include "devtools/logview/game_debug_canvas.h"
#include "devtools/logview/game_log_serivce.h"
#include "engine/app/scene_drawer.h"
#include "engine/canvas/text_input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/render/resolution_controller.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/level/da_record.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "platform/ads/ad_logic.h"
#include "platform/purchase/pay_logic.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/ui_switch.h"

namespace larder {
namespace {

constexpr const char* kBoosters[] = {"tol_03", "tol_04", "tol_05", "tol_06", "tol_07", "tol_08", "tol_09"};

// Null when there is no record manager or it holds no resource records, so callers test the
// result. The manager keeps ownership.
ResRecords* Inventory() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->resRecords.get() : nullptr;
}

// Adds one unit of the item with a duration instead of a larger count; 1800 seconds is half an
// hour.
void GrantTimed(const char* id, int seconds) {
  if (ResRecords* inventory = Inventory()) inventory->AddRes(Tol{id, 1, seconds});
}

// Asks for the record first, so that RemoveRecord runs only for a timer that exists.
void RemoveTimer(const char* id) {
  RecordMgr* records = RecordMgr::Ins();
  if (records && records->timeRecords->HasRecords(id)) records->timeRecords->RemoveRecord(id);
}

void NotBuilt(const char* operation, const char* what) {
  engine::Log::Warning("{}: {} is not part of this build, nothing changes", operation, what);
}

}  // namespace

// Opens under the same nickname that HasShow looks up; the two must stay on one key.
DebugDialog* DebugDialog::Open() { return UIDialogMgr::Open<DebugDialog>(kNickName); }

bool DebugDialog::HasShow() {
  UIDialogMgr* mgr = UIDialogMgr::Ins();
  return mgr && mgr->HasDialogByNickName(kNickName);
}

// The whole text must be consumed, so "12a" gives 0, and so does a leading space or a number too
// large for int. A minus sign is accepted: "-5" gives -5.
int DebugDialog::WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Signs and letters are skipped, so the result is never negative: "-5" reads 5. The 64-bit sum is
// checked after each digit, before it can outgrow int: 2147483647 passes, 2147483648 returns 0.
int DebugDialog::DigitNumber(std::string_view text) {
  int64_t value = 0;
  bool any = false;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int>::max()) return 0;
  }
  return any ? static_cast<int>(value) : 0;
}

// An unset field reads as empty text, which both number readers turn into 0.
std::string DebugDialog::Input() const { return inputText ? inputText->Text() : std::string(); }

void DebugDialog::OnInitUI() { UpdateThemeUI(); }

// Fills the two jump fields with the 1-based place of the first theme below its top level,
// scanning roles in table order. A hit at r = 1, t = 0 shows "2" and "1", the numbering
// JumpToTheme reads back. With no such theme the fields keep their text.
void DebugDialog::UpdateThemeUI() {
  JsonMgr* tables = JsonMgr::Ins();
  IDQueryMgr* ids = IDQueryMgr::Ins();
  auto* roles = tables && tables->Serves(RoleJson::kTable) ? tables->GetJsonObjectArray<RoleJson>() : nullptr;
  if (!roles || !ids) return;
  for (size_t r = 0; r < roles->size(); ++r) {
    const auto& themes = (*roles)[r]->themes;
    for (size_t t = 0; t < themes.size(); ++t) {
      ThemeJson* theme = ids->Get<ThemeJson>(themes[t]);
      // A theme id without a row is passed over but still counts as a place in the role's list.
      if (!theme || theme->IsMaxLv()) continue;
      if (roleText) roleText->SetText(std::to_string(r + 1));
      if (themeText) themeText->SetText(std::to_string(t + 1));
      return;
    }
  }
}

// ---- resources

void DebugDialog::AddCash() {
  if (ResRecords* inventory = Inventory()) inventory->AddCash(1000, true);
}

void DebugDialog::ClearCash() {
  if (ResRecords* inventory = Inventory()) inventory->ClearCash();
}

void DebugDialog::AddPower() {
  if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->AddLife(1, true);
}

void DebugDialog::ClearPower() {
  if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->ClearLife();
}

void DebugDialog::AddStar() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  // 100 is the floor, not a default alone: an empty field or "30" gives 100, "250" gives 250. The
  // same amount goes to both star records, which ClearStar also empties together.
  const int n = std::max(100, DigitNumber(Input()));
  records->starRecords->AddStar(n);
  records->themeEleRecord->RecStar(n);
}

void DebugDialog::ClearStar() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  records->starRecords->ClearStar();
  records->themeEleRecord->ClearStar();
}

void DebugDialog::AddCollect() {
  if (RecordMgr* records = RecordMgr::Ins()) records->collectRecords->AddCollect(100);
}

void DebugDialog::ClearCollect() {
  if (RecordMgr* records = RecordMgr::Ins()) records->collectRecords->ClearCol();
}

void DebugDialog::AddPass() {
  if (RecordMgr* records = RecordMgr::Ins()) records->passRecords->AddKey(3);
}

void DebugDialog::ClearPass() {
  if (RecordMgr* records = RecordMgr::Ins()) records->passRecords->ClearKey();
}

void DebugDialog::AddAllProp() {
  ResRecords* inventory = Inventory();
  if (!inventory) return;
  // At least 5 of each booster: "3" gives 5 and "12" gives 12.
  const int n = std::max(5, DigitNumber(Input()));
  for (const char* id : kBoosters) inventory->AddRes(id, n, true);
}

void DebugDialog::ClearAllProp() {
  ResRecords* inventory = Inventory();
  if (!inventory) return;
  for (const char* id : kBoosters) inventory->ClearRes(id);
  // These two ids are outside kBoosters, so AddAllProp does not grant them, but a clear takes them
  // too.
  inventory->ClearRes("tol_10");
  inventory->ClearRes("tol_11");
}

void DebugDialog::AddUnLimitPower() { GrantTimed("tol_02", 1800); }
void DebugDialog::AddUnLimitRocket() { GrantTimed("tol_03", 10); }
void DebugDialog::AddUnLimitClock() { GrantTimed("tol_04", 10); }
void DebugDialog::AddUnLimitDoubleStar() { GrantTimed("tol_05", 10); }

// Unlike the other timers this one is ended through the life records. The update event follows the
// removal, so its listeners run when the timer has already been ended.
void DebugDialog::RemoveUnLimitPower() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->timeRecords->HasRecords("tol_02")) return;
  records->lifeRecords->RemoveUnlimitUseTime();
  records->lifeRecords->GetOnLifeUpdateEvent().Invoke();
}

void DebugDialog::RemoveUnLimitRocket() { RemoveTimer("tol_03"); }
void DebugDialog::RemoveUnLimitClock() { RemoveTimer("tol_04"); }
void DebugDialog::RemoveUnLimitDoubleStar() { RemoveTimer("tol_05"); }

// Adds two minutes to both online counters and to the daily play count, and saves the two records
// separately. The read-out is refreshed last so that it shows the new total.
void DebugDialog::AddOnLineTime() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  records->onLineRecords->onLineTime += 120;
  records->onLineRecords->onLinePrizeTime += 120;
  records->onLineRecords->Save();
  // Without daily data only the online counters move on.
  if (auto daily = records->dailyCountRecords->GetDailyCountData("DailyPlayTimeKey", true)) daily->AddCount(120);
  records->dailyCountRecords->Save();
  if (debugInfo) debugInfo->UpdateUI();
}

void DebugDialog::AddWaterDrop() {
  if (RecordMgr::Ins()) FlowerPassRecord::Load().AddWaterDrop(WholeNumber(Input()));
}

// ---- levels

void DebugDialog::JumpToLv() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  // An empty or zero field would name the index before the first level, which has no row: it means level 1.
  records->levelRecords->levelidx = std::max(0, WholeNumber(Input()) - 1);
  // The field counts levels from 1 and the record from 0, so "25" stores index 24. The config is
  // set after that, because it takes its level from the record.
  if (GameDataConfig* config = GameDataConfig::Ins()) config->SetLevel(records->levelRecords->GetCurrentLevel());
  LoadSceneLogic::GoToNextScene(GetWorld(), kGameScene);
}

// Lets the level record produce the next level itself, then follows the same path as JumpToLv:
// config first, scene last.
void DebugDialog::GoToNextLv() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  records->levelRecords->GenNextLevelData();
  if (GameDataConfig* config = GameDataConfig::Ins()) config->SetLevel(records->levelRecords->GetCurrentLevel());
  LoadSceneLogic::GoToNextScene(GetWorld(), kGameScene);
}

void DebugDialog::UnLockAllActivity() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  // Counted from 0 as in JumpToLv, index 20 is level 21.
  records->levelRecords->JumpToLvIdx(20);
  // The level to play must follow the record, or home shows one level and the next level plays another.
  if (GameDataConfig* config = GameDataConfig::Ins()) config->SetLevel(records->levelRecords->GetCurrentLevel());
  // Loaded afresh also from home, which would otherwise go on showing the level it was built with.
  LoadSceneLogic::ForceGoToNextScene(GetWorld(), kMainScene);
}

// Rebuilds the decoration state so that the chosen theme is the one in progress. For role 2, theme
// 3: every theme of role 1 and themes 1 and 2 of role 2 go to their top level, theme 3 is set to
// "0", and theme 4 and role 3 get no entry.
void DebugDialog::JumpToTheme() {
  RecordMgr* records = RecordMgr::Ins();
  JsonMgr* tables = JsonMgr::Ins();
  IDQueryMgr* ids = IDQueryMgr::Ins();
  if (!records || !tables || !ids || !tables->Serves(RoleJson::kTable)) return;
  auto* roles = tables->GetJsonObjectArray<RoleJson>();
  if (!roles) return;
  const int r = roleText ? WholeNumber(roleText->Text()) : 0;
  const int t = themeText ? WholeNumber(themeText->Text()) : 0;
  ThemeEleRecord& decoration = *records->themeEleRecord;
  // The qualified name runs the base class's Clear, not one the decoration record may define
  // itself. It comes after the table checks, so a missing table leaves the progress as it was. A
  // role field reading 0 stops the loop below at its first role, and the record stays empty.
  decoration.KeyValueRecords::Clear();
  for (size_t i = 0; i < roles->size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    const RoleJson& role = *(*roles)[i];
    if (p > r) break;
    decoration.SetKeyValue(role.id, "1");
    for (size_t j = 0; j < role.themes.size(); ++j) {
      const int q = static_cast<int>(j) + 1;
      ThemeJson* theme = ids->Get<ThemeJson>(role.themes[j]);
      if (!theme) continue;
      // An earlier role is finished whole, whatever t is; only in the chosen role does the theme's
      // place decide.
      if (p < r || q < t) {
        theme->ForceToMaxLv();
      } else if (q == t) {
        decoration.SetKeyValue(theme->id, "0");
      }
    }
  }
  LoadSceneLogic::ForceGoToNextScene(GetWorld(), kMainScene);
}

void DebugDialog::QuickWin() {
  if (GameLogic* logic = GameLogic::Ins()) logic->QuickWin();
}

void DebugDialog::Time8() {
  if (GameRunningData* running = GameRunningData::Ins()) running->gameCurrentTimes = 8;
}

// ---- display and diagnostics

void DebugDialog::Fps() {
  if (GameDebugCanvas* overlay = GameDebugCanvas::Ins()) overlay->FpsOnOff();
}

void DebugDialog::HideUI() {
  if (GameDebugCanvas* overlay = GameDebugCanvas::Ins()) overlay->HideUI();
}

void DebugDialog::SwitchUIActive() {
  if (DebugMgrUI* mgr = DebugMgrUI::Ins()) mgr->SwitchUIActive();
}

void DebugDialog::ShowLogs() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) service->ShowLogs();
}

void DebugDialog::ShowMaxDebug() {
  // An unfilled std::function tests false, so the link is called only where the app has set it.
  if (auto& show = DebugLinks::Of(GetWorld()).showMediationDebugger) {
    show();
  } else {
    NotBuilt("ShowMaxDebug", "the ad network's mediation debugger");
  }
}

void DebugDialog::UserOpt() { ShowMaxDebug(); }

// The quality level is set on each call, the buffer scale only for a positive value. The RS
// methods pass 0, so the scale, QualityStr and the overlay's text stay as the last QualityNarmal
// or QualityLow left them.
void DebugDialog::SetQuality(int level, float bufferScale, const char* note) {
  engine::RenderSettings& settings = engine::RenderSettings::Of(GetWorld());
  settings.qualityLevel = level;
  if (bufferScale > 0) {
    settings.bufferScale = bufferScale;
    QualityStr = note;
    engine::Log::Warning(QualityStr);
    GameDebugCanvas::SetResolution(QualityStr);
  }
}

void DebugDialog::QualityNarmal() { SetQuality(1, 1, "QualityNarmal SBM 1 "); }

// Lowers the quality level, the buffer scale and the screen resolution together; QualityNarmal
// leaves the resolution alone.
void DebugDialog::QualityLow() {
  SetQuality(0, 0.5f, "QualityLow SBM 0.5 ");
  if (ResolutionController* scale = ResolutionController::Ins()) scale->Set720p();
}

void DebugDialog::RS1() {
  SetQuality(1, 0, "");
  if (ResolutionController* scale = ResolutionController::Ins()) scale->Set1080p();
}

void DebugDialog::RS06() {
  SetQuality(0, 0, "");
  if (ResolutionController* scale = ResolutionController::Ins()) scale->Set720p();
}

void DebugDialog::RS05() {
  SetQuality(0, 0, "");
  if (ResolutionController* scale = ResolutionController::Ins()) scale->Set640p();
}

// An empty field or one that is not a number sets 0.
void DebugDialog::ChangeDA() { DARecord::Load()->SetDA(WholeNumber(Input())); }

void DebugDialog::ChangeABTest() {
  ABTest* test = ABTest::Ins();
  if (!test) return;
  // Flips between 0 and 1; a code other than 0 goes back to 0. The overlay is told afterwards so
  // that it can show the new group.
  test->code = test->code == 0 ? 1 : 0;
  if (GameDebugCanvas* overlay = GameDebugCanvas::Ins()) overlay->UpdateADTest();
}

// ---- switches

void DebugDialog::DebugPurchase() {
  if (PayLogic* pay = PayLogic::Ins()) {
    pay->isDebug = !pay->isDebug;
    engine::Log::Warning("purchases through the simulation: {}", pay->isDebug);
  }
}

void DebugDialog::DebugVideo() {
  if (ADLogic* ads = ADLogic::Ins()) ads->isDebug = !ads->isDebug;
}

// Called with OnUnChecked by the check box's listener, so the flag follows the box instead of
// being flipped.
void DebugDialog::OnChecked() {
  if (DebugTools* tools = DebugTools::Ins()) tools->infiniteCash = true;
}

void DebugDialog::OnUnChecked() {
  if (DebugTools* tools = DebugTools::Ins()) tools->infiniteCash = false;
}

// These three buttons change no state; the log line shows that the press arrived.
void DebugDialog::GoMaxLv() { engine::Log::Info("GoMaxLv: nothing to do"); }
void DebugDialog::UnlockCamera() { engine::Log::Info("UnlockCamera: nothing to do"); }
void DebugDialog::SwitchAbValue() { engine::Log::Info("SwitchAbValue: nothing to do"); }

}  // namespace larder
