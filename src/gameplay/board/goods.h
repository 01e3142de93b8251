// A goods is one item on the board: a component on the node the goods template makes, carrying its kind, the
// slot it stands in and its layer there, its flags and its looks (lit at the front, dark behind, green for the
// chosen few) and its animations. The level build creates goods under its own node; slots re-parent them; the
// controller, boosters and effects destroy, re-kind and animate them.
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace larder {
struct GridItem;
}  // namespace larder

namespace engine {
class Animator;
class Image;
class SortingOrder;
}  // namespace engine

namespace larder {

class Grid;
class GridGroup;
class GridLayerPack;

class GoodPrefab : public engine::Component {
 public:
  int id = 0;
  engine::Ref<Grid> grid;
  GridItem* gridItem = nullptr;
  int layerIdx = 0;
  bool isOpenLight = false;
  bool isCollectItem = false;
  bool isGreenItem = false;
  bool isChangeItem = false;
  engine::Ref<GridGroup> testGroup;
  bool isKeepPosition = false;
  glm::vec3 keepPosition{0};
  bool isMarkChanged = false;
  bool isLocked = false;
  int moveLayers = 0;

  // Kind and looks.
  void SetGridItem(GridItem* item, bool changeItem);
  void UpdateMaterial();
  void OpenLight();
  void CloseLight();
  void UpdateCollectItem();
  // Seen by the main camera now (without drawing).
  bool IsVisible() const;
  void ShowNum() const;

  // Animations; without an animator they do nothing and callbacks are not called.
  void PlayStartEffect();
  void PlayHint();
  void StopHint();
  void PlayChangeEffect(std::function<void()> action);
  void PlayDestoryEffect(std::function<void()> action);

  // Slot, layer and life.
  void SetGrid(Grid* newGrid);
  Grid* GetGrid() const { return grid.Get(); }
  GridGroup* GetGridGroup() const;
  int GetGridItemId() const;
  void MarkDestroy();
  void Destroy();
  bool IsDestroy() const { return isDestroy_ || destoryCount_ > 0; }
  void KeepPosition();
  void ClearGridData();
  void ClearAll();
  void MarkChanged() { isMarkChanged = true; }
  void ClearMarkChanged() { isMarkChanged = false; }
  GridLayerPack* GetGridLayerPack() const { return userObject_; }
  void SetGridLayerPack(GridLayerPack* pack) { userObject_ = pack; }
  int GetSortWeight() const;
  int GetGridGroupSort() const;

  // Drawing: the order of the goods' pictures among the board's (front goods over the dark ones behind).
  void SetDrawOrder(int order);
  int DrawOrder() const { return drawOrder_; }
  // Off the board: a goods in the player's hand, or on its way back into a slot, draws whole, clear of the band a
  // drop-down board is clipped to.
  void SetOffBoard(bool off);
  // Wired by the goods template.
  void BindLooks(engine::Node& body, engine::Image& picture, engine::Node& glow, engine::Node& collectMark);

 protected:
  void OnLateUpdate() override;

 private:
  void ApplyLook(bool lit);
  bool isDestroy_ = false;
  int destoryCount_ = 0;
  GridLayerPack* userObject_ = nullptr;
  int drawOrder_ = 0;
  engine::Ref<engine::Node> body_;
  engine::Ref<engine::Image> picture_;
  engine::Ref<engine::Node> glow_;
  engine::Ref<engine::Node> collectMark_;
};

// Builds the goods template under a node: the goods component, its pictures and its animation states.
void BuildGoodsTemplate(engine::Node& root);

}  // namespace larder
