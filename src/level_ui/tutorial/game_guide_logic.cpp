/*
 * Runs the tutorial of the current level, from choosing it to recording it as passed. StartGuide
 * has GetNextGuide link an unpassed guide to the adapter with the same level, then starts it or
 * resumes at its step. From then on DoNext raises the step and calls the adapter's OnStep, whose
 * versions teach a drag, collecting or a booster. The last step calls CallFinish, which saves the
 * pass and has the logic drop the adapter. The step lives in the guide, not in the adapter, and
 * callbacks check their references first.
 */
#include "level_ui/tutorial/game_guide_logic.h"

#include <algorithm>

#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/progress_ovk.h"
#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/render/resolution_controller.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "level_ui/tutorial/game_guide.h"
#include "level_ui/tutorial/unlock_dialogs.h"
#include "platform/ads/banner_ad.h"

namespace larder {
namespace {

bool IsInLevelBooster(const std::string& id) {
  return id == "tol_06" || id == "tol_07" || id == "tol_08" || id == "tol_09";
}

bool IsPreLevelBooster(const std::string& id) { return id == "tol_03" || id == "tol_04" || id == "tol_05"; }

}  // namespace

void GameGuideAdapter::OnGuideStart(GameGuide& guide) {
  gameGuide = &guide;
  OnStep(guide);
}

void GameGuideAdapter::DoNext() {
  if (!gameGuide) return;
  gameGuide->AddStep();
  OnStep(*gameGuide);
}

void GameGuideAdapter::CallFinish() {
  // The pass must be saved first: DoGameGuideFinish drops the adapter only if the guide already
  // reads as passed.
  if (gameGuide) gameGuide->SavePass(GetWorld());
  if (GameGuideLogic* logic = GameGuideLogic::Ins()) logic->DoGameGuideFinish();
}

void GameGuideLogic::OnCreate() {
  ins_ = this;
  for (auto& adapter : adapters) {
    if (adapter) adapter->Host().SetActive(false);
  }
}

bool GameGuideLogic::HasGuide() { return ins_ && ins_->guideAdapter; }
bool GameGuideLogic::HasDialog() { return HasGuide(); }
bool GameGuideLogic::HasDialog(int level) { return HasGuide() && ins_->guideAdapter->level == level; }
bool GameGuideLogic::HasGuide21() { return HasDialog(21); }

bool GameGuideLogic::HasGuideOf(int from, int to) {
  if (!HasGuide()) return false;
  const int level = ins_->guideAdapter->level;
  return level >= from && level <= to;
}

// The level configuration comes first and the running level's own config is the fallback; 0 means
// neither is there, and no shipped tutorial has that level.
int GameGuideLogic::CurrentLevel() {
  if (GameDataConfig* config = GameDataConfig::Ins()) return config->GetLevelInt();
  GameRunningData* running = GameRunningData::Ins();
  return running && running->lvConfig ? running->lvConfig->GetLevelInt() : 0;
}

bool GameGuideLogic::HasNewGuideDialog() {
  if (disableNewGuide || !guideNewDialog) return false;
  return guideNewDialog->HasNewDialg(CurrentLevel());
}

void GameGuideLogic::ShowNewGuideDialog(std::function<void()> action) {
  if (!guideNewDialog) return;
  guideNewDialog->Host().SetActive(true);
  guideNewDialog->ShowNewDialog(CurrentLevel(), std::move(action));
}

bool GameGuideLogic::HasUnlockTool() const {
  return std::any_of(std::begin(toolIds), std::end(toolIds), [](const char* id) {
    ToolJson* tool = ToolJson::Find(id);
    return tool && tool->IsUnLock();
  });
}

GameGuideAdapter* GameGuideLogic::GetGameGuideAdapter(GameGuide& guide) {
  for (auto& adapter : adapters) {
    if (adapter && adapter->level == guide.level) return adapter.Get();
  }
  return nullptr;
}

GameGuideAdapter* GameGuideLogic::GetNextGuide() {
  if (!GameDataConfig::Ins()) return nullptr;
  engine::World& world = GetWorld();
  GameGuide* guide = GameGuides::Of(world).GetGameGuide(world, CurrentLevel());
  if (!guide) return nullptr;
  GameGuideAdapter* adapter = GetGameGuideAdapter(*guide);
  if (!adapter) {
    engine::Log::Warning("tutorial of level {} has no adapter", guide->level);
    return nullptr;
  }
  // The adapter points into the GameGuides list, so the step it raises is still there when the
  // level is entered again.
  adapter->gameGuide = guide;
  return adapter;
}

void GameGuideLogic::OnStart() {
  StartGuide();
  RecordMgr* records = RecordMgr::Ins();
  GameRunningData* running = GameRunningData::Ins();
  if (records && records->CanShowAD() && running && running->ShouldShowBannerAD()) {
    if (BannerAd* banner = BannerAd::Ins()) {
      banner->ShowBanner();
      if (auto* event = records->resRecords->GetOnResUpdateEvent()) {
        event->AddListener(Host(), [](const std::string& id) {
          if (id == "tol_10") {
            if (BannerAd* b = BannerAd::Ins()) b->HideBanner();
          }
        });
      }
    }
  }
  if (records) {
    LevelEnterOvk event;
    const int streak = records->winRecord->winState;
    // Streaks 1 to 3 give win1 to win3; anything else, such as 0 or 4, is reported as win0.
    event.winning_streak_status = streak >= 1 && streak <= 3 ? "win" + std::to_string(streak) : "win0";
    WmDataAgentSDK::Track(event);
  }
  // The first level is played at full resolution whatever the machine.
  if (CurrentLevel() == 1) {
    if (ResolutionController* scale = ResolutionController::Ins()) scale->dynamicOptimize = false;
  }
}

void GameGuideLogic::StartGuide() {
  guideAdapter = GetNextGuide();
  GameGuideAdapter* adapter = guideAdapter.Get();
  if (!adapter) {
    // With no tutorial to run, the booster buttons are refreshed here; otherwise that waits for
    // DoGameGuideFinish.
    if (UIGameItemLogic* items = UIGameItemLogic::Ins()) items->UpdateToolItems();
    return;
  }
  adapter->Host().SetActive(true);
  GameGuide& guide = *adapter->gameGuide;
  // A guide begun in an earlier visit resumes at its step, for example at 3, while StartGuide
  // would set it back to 1. GetNextGuide has already linked the guide, so OnStep can be called
  // directly.
  if (guide.isStart) {
    adapter->OnStep(guide);
  } else {
    guide.StartGuide();
    adapter->OnGuideStart(guide);
  }
}

std::string GameGuideLogic::RunningGuideItem() {
  return guideAdapter && guideAdapter->gameGuide ? guideAdapter->gameGuide->unlockItemId : std::string();
}

void GameGuideLogic::DoNext() {
  if (!guideAdapter) {
    guideAdapter = GetNextGuide();
    if (!guideAdapter) return;
  }
  // OnStep may finish the guide and clear guideAdapter during the call, so a local reference
  // remembers which adapter ran. The check after it drops the adapter only if it is still the
  // current one and its guide is passed.
  engine::Ref<GameGuideAdapter> adapter = guideAdapter;
  adapter->DoNext();
  if (guideAdapter && guideAdapter == adapter && adapter->gameGuide && adapter->gameGuide->IsPass(GetWorld())) Drop();
}

// Reached from CallFinish inside an adapter's step, so the adapter's node is switched off while
// that call is still on the stack; the adapters do nothing after CallFinish but return.
void GameGuideLogic::DoGameGuideFinish() {
  if (UIGameItemLogic* items = UIGameItemLogic::Ins()) items->UpdateToolItems();
  if (guideAdapter && guideAdapter->gameGuide && guideAdapter->gameGuide->IsPass(GetWorld())) Drop();
}

void GameGuideLogic::Drop() {
  if (GameGuideAdapter* adapter = guideAdapter.Get()) adapter->Host().SetActive(false);
  guideAdapter = nullptr;
}

void GameGuideAdapterLv1::OnStep(GameGuide& guide) {
  const int s = guide.step;
  if (s == 1) {
    GameGuideLogic* logic = GameGuideLogic::Ins();
    if (logic && logic->HasNewGuideDialog()) {
      engine::Ref<GameGuideAdapterLv1> self(this);
      // When the dialog calls back, step 1 is over and OnStep runs again for step 2.
      logic->ShowNewGuideDialog([self] {
        if (!self || !self->gameGuide) return;
        self->gameGuide->AddStep();
        self->OnStep(*self->gameGuide);
      });
      return;
    }
    // Without the dialog the first drag is shown in step 1 itself, and the offset makes up for it:
    // step 2 gives 2 + 1 = 3, the second drag, and step 3 gives 4, which finishes.
    stepOffset = 1;
    ShowAnimation();
    return;
  }
  if (s + stepOffset == 2 || s + stepOffset == 3) {
    ShowAnimation();
    return;
  }
  isRunning = false;
  if (pointer) pointer->SetActive(false);
  if (hintText) hintText->SetActive(false);
  CallFinish();
}

// Looks for a shelf with exactly two goods in front and an empty place, then for goods of the
// first one's kind in the front layer of another shelf. The pointer shows that move; when no shelf
// fits it stays hidden and OnUpdate idles.
void GameGuideAdapterLv1::ShowAnimation() {
  moveGoods = nullptr;
  moveToGrid = nullptr;
  isRunning = false;
  if (pointer) pointer->SetActive(false);
  GameRunningData* running = GameRunningData::Ins();
  if (!running) return;
  for (auto& ref : running->gridGroups) {
    GridGroup* shelf = ref.Get();
    if (!shelf || shelf->IsDestroyed()) continue;
    std::vector<GoodPrefab*> front = shelf->GetFirstLayerGoods();
    if (front.size() != 2 || !front[0]->gridItem) continue;
    Grid* target = shelf->GetEmptyGrid();
    const int kind = front[0]->gridItem->id;
    GoodPrefab* goods = nullptr;
    for (auto& g : running->goodPrefabs) {
      GoodPrefab* candidate = g.Get();
      if (!candidate || candidate->IsDestroy() || !candidate->gridItem || candidate->gridItem->id != kind) continue;
      if (candidate->GetGridGroup() == shelf || candidate->layerIdx != 0) continue;
      goods = candidate;
      break;
    }
    if (!target || !goods) continue;
    moveGoods = goods;
    moveToGrid = target;
    break;
  }
  if (!moveGoods || !moveToGrid) return;
  if (pointer) {
    pointer->SetActive(true);
    pointer->SetWorldPosition(moveGoods->Host().WorldPosition());
  }
  if (hintText) hintText->SetActive(true);
  isRunning = true;
  timing = 0;
}

void GameGuideAdapterLv1::OnUpdate() {
  if (!isRunning) return;
  GoodPrefab* goods = moveGoods.Get();
  Grid* target = moveToGrid.Get();
  if (!goods || goods->IsDestroy() || !target) {
    isRunning = false;
    if (pointer) pointer->SetActive(false);
    return;
  }
  timing += GetWorld().Time().DeltaTime();
  const glm::vec3 from = goods->Host().WorldPosition();
  const glm::vec3 to = target->Host().WorldPosition();
  // One sweep lasts a second. At a timing of 0.97 and a frame of 0.05 s the sum is 1.02, which is
  // clamped to 1, so the pointer is drawn on the target before the reset below starts again from
  // the goods.
  glm::vec3 at = from + (to - from) * std::clamp(timing, 0.0f, 1.0f);
  if (pointer) {
    at.z = pointer->WorldPosition().z;
    pointer->SetWorldPosition(at);
  }
  if (timing > 1) timing = 0;
}

void GameGuideAdapterCollect::OnStep(GameGuide& guide) {
  if (guide.step != 1) {
    if (canvas) canvas->SetActive(false);
    if (worldPointer) worldPointer->SetActive(false);
    CallFinish();
    return;
  }
  collectItem = nullptr;
  if (GameRunningData* running = GameRunningData::Ins()) {
    for (GoodPrefab* g : running->GetLayerGoods(0)) {
      if (g && g->isCollectItem && !g->IsDestroy()) {
        collectItem = g;
        break;
      }
    }
  }
  UIGameItemLogic* items = UIGameItemLogic::Ins();
  GameGestureController* drag = items ? items->gameGestureController.Get() : nullptr;
  // Without a collect goods in front there is nothing to teach: the board and the buttons stay free.
  if (!collectItem || !drag) {
    CallFinish();
    return;
  }
  if (worldPointer) {
    worldPointer->SetActive(true);
    glm::vec3 at = collectItem->Host().WorldPosition();
    at.z = worldPointer->WorldPosition().z;
    worldPointer->SetWorldPosition(at);
  }
  engine::Ref<GameGestureController> dragRef(drag);
  drag->OnDragStartAction = [dragRef](GoodPrefab& touched) {
    // Other goods leave the hook in place, so it waits for the first collect goods touched.
    if (!touched.isCollectItem) return;
    Grid* slot = touched.GetGrid();
    // The hook serves once. Clearing it may destroy this closure, so the next line uses the local
    // slot and the parameter, not a capture.
    if (dragRef) dragRef->OnDragStartAction = nullptr;
    if (slot) slot->RemoveCollectGoods(&touched);
  };
  engine::Ref<GameGuideAdapterCollect> self(this);
  Delay(0.05f, [self] {
    if (!self || !self->collectItem) return;
    if (self->canvas) self->canvas->SetActive(true);
  });
}

void GameGuideAdapterUnlockItem::OnStep(GameGuide& guide) {
  if (IsInLevelBooster(guide.unlockItemId)) {
    InLevelStep(guide);
  } else if (IsPreLevelBooster(guide.unlockItemId)) {
    PreLevelStep(guide);
  }
}

// Either way the step moves on once: by the panel's callback, or at once when there is no panel
// for the level.
void GameGuideAdapterUnlockItem::PanelThenNext() {
  GameGuideLogic* logic = GameGuideLogic::Ins();
  if (logic && logic->HasNewGuideDialog()) {
    engine::Ref<GameGuideAdapterUnlockItem> self(this);
    logic->ShowNewGuideDialog([self] {
      if (self) self->DoNext();
    });
  } else {
    DoNext();
  }
}

void GameGuideAdapterUnlockItem::InLevelStep(GameGuide& guide) {
  const std::string id = guide.unlockItemId;
  engine::Ref<GameGuideAdapterUnlockItem> self(this);
  switch (guide.step) {
    case 1: {
      PanelThenNext();
      return;
    }
    case 2:
      UIUnlockItemDialog::Open(id);
      return;
    case 3: {
      // Unlocked before the grant, so that the tool is already open when the boosters land on its
      // button.
      if (ToolJson* tool = ToolJson::Find(id)) tool->Unlock();
      auto next = [self](int) {
        if (self) self->DoNext();
      };
      // The manager grants one booster at each landing, so nothing is added here; only without it
      // is the whole amount added at once. Either way next runs after the grant.
      if (UIGameEffectManager* effects = UIGameEffectManager::Ins()) {
        effects->PlayAddItem(id, kInLevelGrant, next);
      } else {
        if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(id, kInLevelGrant, true);
        next(kInLevelGrant);
      }
      return;
    }
    case 4:
      ShowFinger(id);
      return;
    default:
      HideFinger();
      CallFinish();
      return;
  }
}

void GameGuideAdapterUnlockItem::PreLevelStep(GameGuide& guide) {
  const std::string id = guide.unlockItemId;
  engine::Ref<GameGuideAdapterUnlockItem> self(this);
  switch (guide.step) {
    case 1: {
      AnalyticsSources::propGet = "coin_get";
      if (ToolJson* tool = ToolJson::Find(id)) tool->Unlock();
      if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(id, 1, true);
      // The level-start guide is tried first; if the hook is unset or returns false, the unlock
      // dialog opens instead, so the step does not end up without a screen.
      const bool opened = GameGuideLogic::openLevelStartGuide && GameGuideLogic::openLevelStartGuide(GetWorld(), id);
      if (!opened) UIUnlockItemDialog::Open(id);
      return;
    }
    case 2: {
      PanelThenNext();
      return;
    }
    case 3:
      // The use and the finish share one delay, so the guide is saved as passed only after the
      // booster's use has been called.
      Delay(kUseDelay, [self, id] {
        if (!self) return;
        if (GameRunningData* running = GameRunningData::Ins()) running->CallUseGameToolItem(id, false);
        self->CallFinish();
      });
      return;
    default:
      CallFinish();
      return;
  }
}

void GameGuideAdapterUnlockItem::ShowFinger(const std::string& toolId) {
  engine::Node* finger = guideState.Get();
  engine::Node* button = buttonOf ? buttonOf(toolId) : nullptr;
  if (guideLine) guideLine->SetActive(true);
  if (!finger) return;
  // The finger rides on the button itself, so it stands on it whatever the screen's shape.
  if (button) {
    // The parent is changed first, because the anchors, position and scale that follow are
    // relative to it.
    finger->SetParent(button, false);
    finger->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    finger->SetAnchoredPosition({0, 0});
    finger->SetLocalScale(1.0f);
    // Under the button's count badge, which the ring would otherwise cut across.
    if (engine::Node* badge = button->Find("count")) finger->SetSiblingIndex(badge->SiblingIndex());
  }
  finger->SetActive(true);
}

void GameGuideAdapterUnlockItem::HideFinger() {
  if (guideState) guideState->SetActive(false);
  if (guideLine) guideLine->SetActive(false);
}

}  // namespace larder
