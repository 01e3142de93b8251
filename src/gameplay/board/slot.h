// A slot is one position on a shelf: a component on a child node of the shelf that keeps the stack of goods in
// that position, front (index 0) to back, where an empty entry is an empty position. It turns the list order into
// what the player sees (lit front, dark second, hidden deeper) and animates goods into their places. Owned by its
// shelf's node; the shelf, the drag input, the controller and the boosters change it through these operations.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"

namespace larder {

class GoodPrefab;
class GridGroup;

class Grid : public engine::Component {
 public:
  // One goods move inside the slot, in local units: linear, optionally along the path point above or below.
  struct UIMoveEffect {
    engine::Ref<GoodPrefab> good;
    glm::vec3 moveStartPos{0};
    glm::vec3 moveEndPos{0};
    float timing = 0;
    float speed = 1;
    bool usePathPos = false;
    bool isInit = false;
    glm::vec3 movePathPos{0};
    bool finished = false;
    // The small settle at the end of a move into place.
    bool bounce = false;
    void OnUpdate(float dt);
  };

  std::string id;
  std::vector<engine::Ref<GoodPrefab>> goodsArray;
  engine::Ref<GridGroup> gridGroup;
  std::vector<UIMoveEffect> effectPacks;
  bool isStart = false;

  void OnGameStart(GridGroup& group);
  void PackGoods(GoodPrefab* goods);
  void TakeOutGoods(GoodPrefab* goods);
  void PutGoods(GoodPrefab* goods, float moveScale);
  void RemoveGoods(GoodPrefab* goods);
  GoodPrefab* RemoveFirstGoods();
  void RemoveCollectGoods(GoodPrefab* goods);
  void ClearFirstNull();
  void ClearAll() { goodsArray.clear(); }
  GoodPrefab* GetFirstGoods() const;
  // Entry 0 as it stands, whatever its layer index; null for an empty position or an empty list.
  GoodPrefab* Entry0() const;
  bool IsFirstEmpty() const;
  void SortGoods(float moveScale, bool usePathPos);
  void MoveTo(GoodPrefab& goods, glm::vec3 moveToPos, bool usePathPos, float moveScale);
  void ForceUpdatePos();
  void CheckGridError();
  bool CheckSameGoods();
  void CheckFirstLayer(bool sortGridGroup);
  GridGroup* GetGridGroup();
  GameObjectEvent<>& GetOnCountChangedEvent() { return OnCountChangedEvent; }
  bool IsMoving() const { return !effectPacks.empty(); }

 protected:
  void OnStart() override { isStart = true; }
  void OnUpdate() override;

 private:
  GameObjectEvent<> OnCountChangedEvent;
};

}  // namespace larder
