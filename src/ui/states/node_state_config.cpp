/*
 * Applies the selected index to the nodes: out of range, the set version changes nothing, while
 * the single version matches no entry and hides every object.
 */
#include "ui/states/node_state_config.h"

namespace larder {

void NodeStateConfig::Refresh() {
  if (!Valid()) return;
  const NodeStateSet& state = states[static_cast<size_t>(stateidx)];
  for (const auto& n : state.showObjects) {
    if (n) n->SetActive(true);
  }
  for (const auto& n : state.hideObjects) {
    if (n) n->SetActive(false);
  }
}

void NodeStateSingleConfig::Refresh() {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].Object) states[i].Object->SetActive(static_cast<int>(i) == stateidx);
  }
}

}  // namespace larder
