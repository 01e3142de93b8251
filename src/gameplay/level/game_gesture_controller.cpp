/*
 * Reads the pointer once a frame and turns it into a lift, a follow and a drop, with the goods in
 * hand kept in dragPack between frames. A press goes first to the video locks and then to the
 * slots; a release picks a target by distance and ends in an exchange of two slots' front goods or
 * a return home. A scripted move runs through the same exchange and blocks the pointer while it
 * lasts. Most frames that see the player busy or the board blocked also reset the hint timer.
 */
#include "gameplay/level/game_gesture_controller.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/anim/node_tweens.h"
#include "engine/camera.h"
#include "engine/canvas/ui_events.h"
#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/grid_group_ad.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"
#include "gameplay/boosters/game_hint_tools.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/ports.h"
#include "ui/sound/sound_tables.h"

namespace larder {

void GameGestureController::OnSdkConsentDialogDismissedEvent() {
  isSdkConsentDialogDismissed = true;
  engine::Log::Warning("GameGestureController.OnSdkConsentDialogDismissedEvent");
}

std::optional<engine::RaycastHit> GameGestureController::Cast(uint32_t mask) const {
  engine::World& world = GetWorld();
  engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return std::nullopt;
  // The pointer is kept in canvas design units while the camera builds its ray from screen ones.
  // Without a main camera there is no hit, which callers treat as a miss.
  const glm::vec2 screen = engine::Camera::CanvasToScreen(world.GetInput().PointerDesign());
  return engine::Raycast(world, camera->ScreenPointToRay(screen), kRayLength, mask);
}

// The first check that applies ends the frame, so their order is the priority. The release is
// tested before the pointer-over-UI case; otherwise letting go over a button would leave the goods
// in the air.
void GameGestureController::OnUpdate() {
  engine::World& world = GetWorld();
  const engine::Input& input = world.GetInput();
  if (isPause) {
    GameHintTools::ResetHintTime();
    return;
  }
  // The flag is used up by one frame. During a pause it waits, because the pause test returns
  // earlier.
  if (isSdkConsentDialogDismissed) {
    isSdkConsentDialogDismissed = false;
    GameHintTools::ResetHintTime();
    EndDrag();
    return;
  }
  if (GameplayPorts::Of(world).HasGuide28() || UIGameItemLogic::UsingItem()) {
    GameHintTools::ResetHintTime();
    return;
  }
  if (simulateDragPack) {
    StepSimulation();
    if (simulateDragPack && simulateDragPack->isDone) simulateDragPack.reset();
    return;
  }
  if (dragPack && input.PointerReleased()) {
    GameHintTools::ResetHintTime();
    GameHintTools::StopHint();
    EndDrag();
    return;
  }
  if (engine::UiEvents::Of(world).PointerOverUi()) {
    GameHintTools::ResetHintTime();
    GameHintTools::StopHint();
    Follow();
    return;
  }
  if (input.PointerPressed()) {
    GameHintTools::ResetHintTime();
    // A drag whose release never came (a tap within one frame, a lost focus) goes home before a new one starts.
    if (dragPack) {
      if (GoodPrefab* old = dragPack->dragGoods.Get()) SendBack(*old);
      dragPack.reset();
    }
    if (IsClickADGrid()) {
      GameHintTools::StopHint();
    } else {
      StartDrag();
    }
    return;
  }
  Follow();
}

void GameGestureController::StartDrag() {
  auto hit = Cast(gridLayer);
  Grid* slot = hit ? hit->collider->Host().Get<Grid>() : nullptr;
  GridGroup* shelf = slot ? slot->GetGridGroup() : nullptr;
  if (!slot || !shelf || shelf->isLocked || shelf->HasAdBlock() || shelf->IsDestroyed()) {
    engine::Log::Warning("没有识别点击对象 ");
    return;
  }
  if (GoodPrefab* front = slot->GetFirstGoods()) {
    // A handler set here takes the press over completely: nothing is lifted and no collect goods
    // is removed.
    if (OnDragStartAction) {
      OnDragStartAction(*front);
    } else if (front->isCollectItem) {
      slot->RemoveCollectGoods(front);
    } else {
      // Follow subtracts the offset from the pointer's point, so -40 in y holds the goods 40 units
      // above it.
      dragPack = DragPack{front, {0, -40, 0}, shelf, slot};
      Lift(*front, true);
      Follow();
    }
  }
  // A press on an empty slot of a usable shelf starts the clock too.
  if (GameRunningData* running = GameRunningData::Ins()) running->StartTiming();
  GameHintTools::StopHint();
}

bool GameGestureController::IsClickADGrid() {
  auto hit = Cast(adLayer);
  auto ads = GameplayPorts::Of(GetWorld()).Ads();
  // False passes the press on to StartDrag, which refuses a shelf that still has its ad block.
  if (!hit || !ads || !ads->HasVideo(GridGroupAd::unlock_container)) return false;
  engine::Log::Warning("点击到了视频柜子");
  GridGroup* shelf = hit->collider->Host().GetInParents<GridGroup>();
  engine::Ref<GridGroupAd> lock = shelf ? shelf->ad : engine::Ref<GridGroupAd>();
  ads->TrackVideoEvent(GridGroupAd::unlock_container, "click_ad");
  // The lock is held by Ref and tested again, since the board may be gone when the video ends. An
  // unfinished video leaves it in place.
  ads->ShowVideo(GridGroupAd::unlock_container, [lock](bool watched) {
    if (watched && lock) lock->Destory();
  });
  return true;
}

void GameGestureController::Follow() {
  if (!dragPack) return;
  GoodPrefab* goods = dragPack->dragGoods.Get();
  if (!goods) return;
  GameHintTools::ResetHintTime();
  if (auto hit = Cast(moveLayer)) goods->Host().SetWorldPosition(hit->point - dragPack->dragOffset);
  GameHintTools::StopHint();
}

void GameGestureController::Lift(GoodPrefab& goods, bool lifted) {
  engine::Node* body = goods.Host().Find("body");
  if (lifted) {
    goods.SetDrawOrder(BoardOrder::kDragged);
    goods.SetOffBoard(true);
    if (body) engine::TweenScale(*body, 1.18f, 0.08f).SetEase(engine::Ease::OutQuad);
  } else if (body) {
    // The enlarging tween is stopped first, or a quick release within its 0.08 would let it
    // overwrite the scale set here.
    engine::Tweens(GetWorld()).KillTweensOf(*body);
    body->SetLocalScale(1.0f);
  }
}

void GameGestureController::SendBack(GoodPrefab& goods) {
  Lift(goods, false);
  if (Grid* slot = goods.GetGrid()) {
    slot->SortGoods(2, true);
  } else {
    goods.SetDrawOrder(BoardOrder::kGoodsFront);
    goods.SetOffBoard(false);
  }
}

void GameGestureController::ReleaseDrag() {
  if (dragPack) {
    if (GoodPrefab* goods = dragPack->dragGoods.Get()) SendBack(*goods);
  }
  dragPack.reset();
}

// Exchanges the front goods of two slots. Either may be null, which is how a move into an open
// slot works: the goods goes over and nothing comes back. Both are taken out before either is put
// in, so neither slot holds both at once.
void GameGestureController::ChangeGoods(Grid& a, Grid& b, const char* label) {
  if (&a == &b) {
    engine::Log::Error(" ??? ----> {}", label);
    return;
  }
  GoodPrefab* ga = a.GetFirstGoods();
  GoodPrefab* gb = b.GetFirstGoods();
  a.TakeOutGoods(ga);
  b.TakeOutGoods(gb);
  const float speed = GameRunningData::Ins() ? GameRunningData::Ins()->goodsSpeed : 1.0f;
  a.PutGoods(gb, speed);
  b.PutGoods(ga, speed);
}

void GameGestureController::EndDrag() {
  if (!dragPack) return;
  DragPack drag = *dragPack;
  // Cleared before any rule runs, so the early returns below end the drag as well and IsDragging
  // is already false during the checks.
  dragPack.reset();
  GoodPrefab* goods = drag.dragGoods.Get();
  Grid* origin = drag.grid.Get();
  GameRunningData* running = GameRunningData::Ins();
  if (!goods || goods->IsDestroy() || !origin || !running) return;
  // The pointer's last move may arrive in the release's own frame (a quick flick): the goods first goes to
  // where it was let go, so the drop is judged there and not where it stood a frame ago.
  if (auto hit = Cast(moveLayer)) goods->Host().SetWorldPosition(hit->point - drag.dragOffset);
  Lift(*goods, false);
  const glm::vec3 at = goods->Host().WorldPosition();
  // Filled slots and the origin compete too. If the origin is nearest, the goods goes home even
  // when an open slot lies close by.
  Grid* target = nullptr;
  float best = 0;
  for (Grid* slot : running->GetGrids()) {
    GridGroup* shelf = slot->GetGridGroup();
    if (!shelf || shelf->IsDestroyed() || shelf->HasAdBlock()) continue;
    const float d = glm::distance(slot->Host().WorldPosition(), at);
    if (!target || d < best) {
      target = slot;
      best = d;
    }
  }
  GridGroup* targetShelf = target ? target->GetGridGroup() : nullptr;
  GridGroup* originShelf = drag.gridGroup.Get();
  const bool onShelf = target && target != origin && targetShelf->gridType != GridType::Single &&
                       targetShelf->gridType != GridType::Vert_1;
  // A swap inside one shelf leaves the same goods in front, so no triple or failure check is
  // needed.
  if (onShelf && targetShelf == originShelf) {
    ChangeGoods(*origin, *target, "相同格子移动");
  } else if (onShelf && targetShelf->HasEmptyGrid()) {
    // The nearest slot only chose the shelf; the goods lands in that shelf's closest open slot.
    // Dropped on a filled slot 0 with slot 2 open, it goes to 2.
    Grid* dest = targetShelf->GetCloseEmptyGrid(at);
    ChangeGoods(*origin, *dest, "自动空位填充");
    // The origin's front is checked before failure is judged, so a layer that comes forward
    // counts. A triple leaves the failure check to the end of GameLogic::OnSameItemAction.
    if (originShelf) originShelf->CheckFirstLayer(true);
    if (!targetShelf->CheckSameGoods(dest)) running->CheckGameFailure();
  } else {
    SendBack(*goods);
  }
  GameSoundData::Play(&GameSoundData::putup);
}

GameGestureController::SimulateDragPack* GameGestureController::SimulateMovement(GoodPrefab* moveGood, Grid* moveToGrid,
                                                                                 float speed) {
  if (!moveGood) {
    engine::Log::Error("SimulateMovement : moveGood = null");
    return nullptr;
  }
  if (!moveToGrid) {
    engine::Log::Error("SimulateMovement : moveToGrid = null");
    return nullptr;
  }
  if (moveGood->GetGrid() == moveToGrid) {
    engine::Log::Error("SimulateMovement : moveGood.GetGrid() == moveToGrid");
    return nullptr;
  }
  simulateDragPack = SimulateDragPack{moveGood, moveToGrid, speed, 0, false};
  // The pointer looks into simulateDragPack itself: it is dead once OnUpdate resets the finished
  // move, and a new call reuses its place.
  return &*simulateDragPack;
}

void GameGestureController::StepSimulation() {
  if (!simulateDragPack) return;
  SimulateDragPack& pack = *simulateDragPack;
  GoodPrefab* goods = pack.dragGoods.Get();
  Grid* to = pack.moveToGrid.Get();
  if (!goods || !to) {
    pack.isDone = true;
    return;
  }
  pack.timing += GetWorld().Time().DeltaTime() * pack.speed;
  const float t = std::clamp(pack.timing, 0.0f, 1.0f);
  const glm::vec3 from = goods->Host().WorldPosition();
  // The start is read anew each frame, so t is a share of the distance still left: from 100 units
  // away, frames at 0.25 and 0.5 leave 75 and then 37.5. At t = 1 the goods is exactly on the
  // slot.
  goods->Host().SetWorldPosition(from + (to->Host().WorldPosition() - from) * t);
  if (pack.timing < 1) return;
  // Taken before the exchange, after which the goods belongs to the target slot.
  engine::Ref<GridGroup> originShelf(goods->GetGridGroup());
  if (Grid* origin = goods->GetGrid()) ChangeGoods(*origin, *to, "SimulateDragPack 模拟自动移动");
  if (GridGroup* shelf = to->GetGridGroup()) shelf->CheckFirstLayer(true);
  if (GridGroup* shelf = originShelf.Get()) shelf->CheckFirstLayer(true);
  if (GridGroup* shelf = to->GetGridGroup()) shelf->CheckSameGoods(to);
  pack.isDone = true;
}

}  // namespace larder
