/*
 * Runs boosters one at a time: a used or queued id is resolved to its clip, the clip is started
 * with a callback, and that callback takes the next id from the queue or, when it is empty, clears
 * IsUsingItem. Picks made before the level wait in static lists until they are moved into the
 * queue. The search for three goods of one kind also lives here.
 */
#include "gameplay/boosters/ui_game_item_logic.h"

#include <algorithm>
#include <map>

#include "data/config/rows/tool_json.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/ports.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/shelf.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/ports.h"

namespace larder {

void UIGameLogicClip::DoLogic(std::function<void()> onFinish) {
  isStart = true;
  isFinish = false;
  OnFinishAction = std::move(onFinish);
  OnLogic();
}

// Clears isStart before the callback runs, because the callback may start this same clip again for
// the next queued id.
void UIGameLogicClip::CallFinish() {
  isStart = false;
  isFinish = true;
  if (OnFinishAction) {
    // Runs a copy, since a restart from inside the callback assigns OnFinishAction anew and would
    // destroy the function while it executes.
    auto action = OnFinishAction;
    action();
  }
}

namespace {

// Returns the first kind to reach three in list order, not the most frequent one: ids 5, 7, 5, 7,
// 7, 5 give the three 7s, as their third comes before the third 5. Null, destroyed and
// isChangeItem goods don't count.
std::optional<std::vector<GoodPrefab*>> FindThree(const std::vector<GoodPrefab*>& goods, bool skipLocked) {
  std::map<int, std::vector<GoodPrefab*>> groups;
  for (GoodPrefab* g : goods) {
    if (!g || g->isChangeItem || g->IsDestroy()) continue;
    if (skipLocked) {
      GridGroup* shelf = g->GetGridGroup();
      if (shelf && shelf->HasAdBlock()) continue;
    }
    auto& group = groups[g->GetGridItemId()];
    group.push_back(g);
    if (group.size() == 3) return group;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<GoodPrefab*>> UIGameLogicClip::FindSameGoods(const std::vector<GoodPrefab*>& goods) {
  return FindThree(goods, false);
}

// Prefers goods on shelves without an ad block and falls back to the whole list only when those
// hold no three of a kind.
std::optional<std::vector<GoodPrefab*>> UIGameLogicClip::FindHintGoods(const std::vector<GoodPrefab*>& goods) {
  if (auto found = FindThree(goods, true)) return found;
  return FindSameGoods(goods);
}

void GlobalParamLogic::AddToPropList(const std::string& id) {
  if (HasPropList(id)) return;
  useItemList.push_back(id);
  GetOnPropChangedEvent().Invoke();
}

void GlobalParamLogic::RemoveProp(const std::string& id) {
  auto it = std::find(useItemList.begin(), useItemList.end(), id);
  if (it == useItemList.end()) return;
  useItemList.erase(it);
  GetOnPropChangedEvent().Invoke();
}

bool GlobalParamLogic::HasPropList(const std::string& id) {
  return std::find(useItemList.begin(), useItemList.end(), id) != useItemList.end();
}

void UIGameItemLogic::OnLogicStart() {
  if (auto hud = GameplayPorts::Of(GetWorld()).Hud()) hud->RefreshBoosterButtons();
  engine::Ref<UIGameItemLogic> self(this);
  if (GameRunningData* running = GameRunningData::Ins()) {
    running->GetOnItemUseEvent().AddListener(*this, [self](const std::string& id) {
      if (self) self->OnItemUsed(id);
    });
  }
  if (RecordMgr* records = RecordMgr::Ins(); records && records->resRecords->GetOnResUpdateEvent()) {
    records->resRecords->GetOnResUpdateEvent()->AddListener(Host(), [self](const std::string&) {
      if (self) self->OnToolCountUpdate();
    });
  }
}

void UIGameItemLogic::OnToolCountUpdate() {
  if (auto hud = GameplayPorts::Of(GetWorld()).Hud()) hud->RefreshBoosterButtons();
}

void UIGameItemLogic::UpdateToolItems() {
  if (GlobalParamLogic::useAdItems) {
    // The sort below turns these into tol_05, tol_04, tol_03, as the queue runs in descending id
    // order.
    for (const char* id : {"tol_05", "tol_03", "tol_04"}) usedItems.emplace_back(id);
    GlobalParamLogic::useAdItems = false;
  } else {
    for (const std::string& id : GlobalParamLogic::useItemList) {
      engine::Log::Warning("-- 使用物品道具 : {}", id);
      // Tested before UseOne, so an id already waiting in the queue isn't spent a second time.
      if (std::find(usedItems.begin(), usedItems.end(), id) != usedItems.end()) continue;
      // Free in unlimited-use time, else one spent from stock; skipped when none is owned.
      const ToolJson* tool = ToolJson::Find(id);
      if (tool && tool->UseOne(true)) usedItems.push_back(id);
    }
  }
  GlobalParamLogic::useItemList.clear();
  std::sort(usedItems.begin(), usedItems.end(), std::greater<>());
  // A booster still at work takes the queue with it when it finishes; starting one now would overlap it.
  if (IsUsingItem) return;
  DoItems(true);
}

void UIGameItemLogic::DoItems(bool isUpdateToolItems) {
  if (!usedItems.empty()) {
    const std::string id = usedItems.front();
    // Taken out before the start: a clip that finishes within its own DoLogic re-enters this
    // method and must find only the remaining ids.
    usedItems.erase(usedItems.begin());
    OnItemUsed(id);
    return;
  }
  // Reached with false only from a finished clip; that is the one place where the busy flag drops.
  if (!isUpdateToolItems && IsUsingItem) IsUsingItem = false;
}

void UIGameItemLogic::OnItemUsed(const std::string& itemId) {
  UIGameLogicClip* clip = GetLogicClip(itemId);
  if (!clip) return;
  // Ends a drag in progress before the booster touches the board, even if the clip turns out to be
  // running already.
  if (GameGestureController* drag = gameGestureController.Get()) drag->ReleaseDrag();
  if (clip->isStart) return;
  // Set before DoLogic, because a clip that finishes at once clears the flag from its callback,
  // and setting it afterwards would leave it stuck on.
  IsUsingItem = true;
  engine::Ref<UIGameItemLogic> self(this);
  clip->DoLogic([self] {
    if (self) self->DoItems(false);
  });
  WithPort(DataPorts().conversion, [&](ConversionPort& tracker) { tracker.OnUseItem(itemId); });
}

UIGameLogicClip* UIGameItemLogic::GetLogicClip(const std::string& key) const {
  for (auto& c : gameLogicClips) {
    if (c && c->key == key) return c.Get();
  }
  return nullptr;
}

}  // namespace larder
