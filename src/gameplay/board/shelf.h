// A shelf is one unit of the board: a component on a node that owns an ordered list of slots (normally three),
// answers every board question the level asks (a match, where a goods may go, how full it is), removes a front
// layer that has emptied, pulls the next layer forward after a match, and removes itself when it is a Solid shelf.
// Shelves are made from the shelf templates of the resource manager and live under the placed level object.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/board/board_types.h"

namespace larder {

class Grid;
class GoodPrefab;
class GridGroupAd;

class GridGroup : public engine::Component {
 public:
  // Named shelves across the process; never reset, so a second level does not start again at 0.
  static inline int IdInt = 0;

  std::string id;
  GridType gridType = GridType::Normal;
  glm::ivec2 mapPos{0, 0};
  glm::vec2 size{1, 1};
  std::vector<engine::Ref<Grid>> grids;
  glm::vec3 goodsPos2{0, -0.02f, 0};
  engine::Ref<GridGroupAd> ad;
  engine::Ref<engine::Node> hintObject;
  bool isLocked = false;
  std::function<void(GridGroup&)> OnDestoryAction;
  std::any useObject;
  int rank = 0;
  bool _isDestroy = false;

  // Life cycle and layers.
  void OnGameStart();
  void SetupGrids();
  void AddLayer(const std::vector<GoodPrefab*>& goodPrefabs);
  void ClearAll();
  void PrepareForGameStart() { SortGoods(); }
  void SortGoods();
  void ClearFirstNull();
  void CheckGridError();
  void CheckFirstLayer(bool sortGridGroup);
  std::vector<GoodPrefab*> RemoveFirstLayer(bool sortGridGroup);
  void TryPullFirstLayer();
  void MarkDestroy() { _isDestroy = true; }
  void Destroy();
  void PlayDisappear(std::function<void()> action);
  void ShowHint();
  void HideHint();
  void ClearRank() { rank = 0; }
  void AddRank(int n) { rank += n; }

  // Queries.
  bool IsEmpty() const;
  bool IsAllSame() const;
  bool CheckSameGoods(Grid* goodsGrid);
  bool HasPutSlot() const;
  bool IsAllowFillEmpty() const;
  bool IsSupportADObject() const { return static_cast<bool>(ad); }
  bool HasAdBlock() const;
  int GetSort() const;
  std::vector<GoodPrefab*> GetFirstLayerGoods() const;
  std::vector<GoodPrefab*> GetAllLayerGoods() const;
  std::vector<GoodPrefab*> GetAllLayerGoods(int layerIndex) const;
  int GetSameGoodPrefabCount(const GoodPrefab& goods) const;
  int GetChangeGoodPrefabCount() const;
  int GetEmptyGridCount() const;
  std::vector<Grid*> GetEmptyGrids() const;
  bool HasEmptyGrid() const;
  Grid* GetEmptyGrid() const;
  int GetEmptyGrids(bool checkCollectItem) const;
  bool HasCollectItem() const;
  Grid* GetCloseEmptyGrid(glm::vec3 worldPos) const;
  glm::vec3 GetMinPos() const;
  glm::vec3 GetMaxPos() const;
  template <class T>
  T* GetUserObject() {
    if (!useObject.has_value()) return nullptr;
    return std::any_cast<T*>(useObject);
  }
  std::string ToString() const { return id; }
  bool IsDestroyed() const { return _isDestroy || IsDestroying(); }
  // Ids of slots that still exist, in slot order.
  std::vector<Grid*> Slots() const;
};

}  // namespace larder
