// Index-driven state lists: NodeStateConfig shows and hides object sets per state, NodeStateSingleConfig shows
// the one object of the selected state and hides the others. The first SetState after creation always applies;
// later ones only when the index changes. NodeDefaultConfig fixes its node's visibility at creation. Each
// belongs to the node it switches.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace larder {

template <class State>
class IndexedStates : public engine::Component {
 public:
  std::vector<State> states;
  int stateidx = 0;
  bool isfirst = true;

  void SetState(int idx) {
    if (!isfirst && idx == stateidx) return;
    isfirst = false;
    stateidx = idx;
    Refresh();
  }
  void SetStateByName(const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i) {
      if (states[i].des == name) {
        SetState(static_cast<int>(i));
        return;
      }
    }
  }
  void GoNext() {
    stateidx = states.empty() ? 0 : (stateidx + 1) % static_cast<int>(states.size());
    Refresh();
  }

 protected:
  bool Valid() const { return stateidx >= 0 && stateidx < static_cast<int>(states.size()); }
  virtual void Refresh() = 0;
};

struct NodeStateSet {
  std::string des;
  std::vector<engine::Ref<engine::Node>> showObjects;
  std::vector<engine::Ref<engine::Node>> hideObjects;
};

class NodeStateConfig : public IndexedStates<NodeStateSet> {
 protected:
  void Refresh() override;
};

struct NodeStateSingle {
  engine::Ref<engine::Node> Object;
  std::string des;
};

class NodeStateSingleConfig : public IndexedStates<NodeStateSingle> {
 protected:
  void Refresh() override;
};

class NodeDefaultConfig : public engine::Component {
 public:
  bool showFlag = true;

 protected:
  void OnCreate() override { Host().SetActive(showFlag); }
};

}  // namespace larder
