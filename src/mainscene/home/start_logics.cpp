/*
 * Start-up and timer components of the home scene, each working on its own through the record
 * singletons and the ports. They look those up when they run and do without the ones they test for
 * and do not find.
 */
#include "mainscene/home/start_logics.h"

#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/ports.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/level/game_logic.h"
#include "ui/sound/sound_tables.h"

namespace larder {

void GuideLogic::OnLogicStart() {
  GameDataConfig* config = GameDataConfig::Ins();
  // The load is asynchronous, so the music, banner and overlay steps below still run for a player
  // who is sent on to level 1.
  if (isRunning && config && config->GetLevelInt() == 1) {
    GetWorld().LoadSceneAsync(std::string(kGameScene));
  }
  if (SoundMgr* sounds = SoundMgr::Ins()) sounds->PlayMainBGM();
  if (BannerPort* banner = FrameworkPorts::Of(GetWorld()).Banner()) banner->HideBanner();
  if (DebugOverlayPort* overlay = FrameworkPorts::Of(GetWorld()).DebugOverlay()) overlay->ClearText();
}

void GuideLogic::GuideTask::OnStart() {
  if (!logic_) return;
  // Held weakly: the task ends with the scene whose logic waits for it.
  std::weak_ptr<MainSceneTask> weak = weak_from_this();
  engine::Ref<GuideLogic> logic = logic_;
  // Both the logic and the task may be gone when the second is over, so each is tested separately.
  GameExtensions::StartDelayAction(*logic_, 1, [weak, logic] {
    if (logic) LoadSceneLogic::GoToNextScene(logic->GetWorld(), kGameScene);
    if (auto task = weak.lock()) task->CallFinish();
  });
}

void RoleThemeInitLogic::OnLogicInit() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->themeEleRecord) return;
  ThemeEleRecord& rec = *records->themeEleRecord;
  // The default of -1 marks a key that was never stored. A stored value is left alone, so a "0"
  // under theme_01_01 is not written again and later progress survives a restart.
  if (rec.GetValueInt("role_01", -1) == -1) rec.SetKeyValue("role_01", "1");
  if (rec.GetValueInt("theme_01_01", -1) == -1) rec.SetKeyValue("theme_01_01", "0");
}

void MainBaseLogic::OnStart() {
  GameLogic::ResetRevive();
  if (DebugOverlayPort* overlay = FrameworkPorts::Of(GetWorld()).DebugOverlay()) overlay->UpdateDA();
}

void GlobalTimeLogic::OnStart() {
  GameExtensions::StartRepeatingAction(*this, 0, 0.5f, [] {
    // Looked up on each tick, since this component outlives the scene and must not hold on to an
    // old manager.
    RecordMgr* records = RecordMgr::Ins();
    if (!records) return;
    if (records->lifeRecords) records->lifeRecords->UpdateLifeTime();
    if (records->resRecords) records->resRecords->UpdateResTime();
  });
}

void OnLineLogic::OnStart() {
  engine::Ref<OnLineLogic> self(this);
  GameExtensions::StartRepeatingAction(*this, 0, 1, [self] {
    RecordMgr* records = RecordMgr::Ins();
    if (!records || !records->onLineRecords || !self) return;
    records->onLineRecords->UpdateTime();
    // An unset tutorialRunning counts as no tutorial. UpdateTime above runs in either case.
    if (!(self->tutorialRunning && self->tutorialRunning())) records->onLineRecords->UpdatePrizeTime();
  });
}

}  // namespace larder
