// The drag input: turns presses and drags on the board into moves. A press on a slot picks its front goods, which
// then follows the finger a little above it; the release drops it into the slot nearest to where it was let go,
// by fixed rules (into an open slot of another shelf, a swap inside the same shelf, or back where it came from).
// A press on a lock offers the video that opens it; a tap on a collect goods collects it. A component of the
// level scene; all picking goes through rays from the main camera against three collider layers.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/physics_ray.h"
#include "engine/ref.h"
#include "gameplay/board/board_types.h"

namespace larder {

class GoodPrefab;
class Grid;
class GridGroup;

class GameGestureController : public engine::Component {
 public:
  struct DragPack {
    engine::Ref<GoodPrefab> dragGoods;
    glm::vec3 dragOffset{0, -40, 0};
    engine::Ref<GridGroup> gridGroup;
    engine::Ref<Grid> grid;
  };
  struct SimulateDragPack {
    engine::Ref<GoodPrefab> dragGoods;
    engine::Ref<Grid> moveToGrid;
    float speed = 1;
    float timing = 0;
    bool isDone = false;
  };

  static GameGestureController* Ins() { return ins_.Get(); }
  static constexpr float kRayLength = 1000;

  uint32_t gridLayer = LayerBit(kGridLayer);
  uint32_t moveLayer = LayerBit(kMoveLayer);
  uint32_t adLayer = LayerBit(kAdLayer);
  bool isPause = false;
  std::function<void(GoodPrefab&)> OnDragStartAction;
  std::optional<DragPack> dragPack;
  bool isSdkConsentDialogDismissed = false;
  std::optional<SimulateDragPack> simulateDragPack;

  void OnSdkConsentDialogDismissedEvent();
  void ReleaseDrag();
  SimulateDragPack* SimulateMovement(GoodPrefab* moveGood, Grid* moveToGrid, float speed);
  bool IsDragging() const { return dragPack && dragPack->dragGoods; }

  static void ChangeGoods(Grid& a, Grid& b, const char* label);

 protected:
  void OnCreate() override { ins_ = this; }
  void OnUpdate() override;

 private:
  std::optional<engine::RaycastHit> Cast(uint32_t mask) const;
  void StartDrag();
  bool IsClickADGrid();
  void Follow();
  void EndDrag();
  void SendBack(GoodPrefab& goods);
  void Lift(GoodPrefab& goods, bool lifted);
  void StepSimulation();
  static inline engine::Ref<GameGestureController> ins_;
};

}  // namespace larder
