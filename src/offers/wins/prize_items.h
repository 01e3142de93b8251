// Two reward widgets of the collection goals built on the asset look-up's reward-icon lists: a goal's cell (its
// number, its first reward's bare icon, taken and locked marks) and a box's row of small bare icons with a tip
// that a tap on the box shows or hides. Each belongs to its node.
#pragma once

#include <vector>

#include "data/config/rows/tol.h"
#include "data/config/rows/wheel_rows.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace larder {

class NodeStateConfig;
class NodeStateSingleConfig;
class PrizeIconItem;
class UITexts;

class CollectItem : public engine::Component {
 public:
  engine::Ref<engine::Node> prizeParent;
  engine::Ref<NodeStateConfig> recState;
  engine::Ref<NodeStateSingleConfig> lockState;
  engine::Ref<UITexts> idxText;
  int collectionIdx = 0;
  CollectionJson collectionJson;
  engine::Ref<PrizeIconItem> prizeItem;

  void SetUpData(int idx, const CollectionJson& json);
  // The goal's number, its icon's amount, taken (1) once the record has passed it, locked (1) while it lies
  // more than one goal ahead.
  void UpdateUI();

 private:
  void InitUI();
};

class BoxPrizeItem : public engine::Component {
 public:
  engine::Ref<engine::Node> prizeTipNode;
  engine::Ref<engine::Node> prizeParent;
  engine::Ref<NodeStateConfig> boxState;
  std::vector<Tol> prizetols;

  void SetUpData(const std::vector<Tol>& data);
  void SetBoxState(int state);
  void OnBoxClick();

 private:
  void InitUI();
};

}  // namespace larder
