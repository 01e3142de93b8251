// One lot of offers as the game puts it together: what it connects to the running game, what it adds to the
// home screen and to the persistent hub of level events, and the dialogs it brings to each scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

struct OfferLot {
  std::function<void(engine::World&)> connect;
  std::function<void(engine::Node& homeRoot)> addToHome;
  std::function<void(engine::Node& globalEvents)> addLevelEvents;
  std::function<std::vector<DialogTemplate>()> homeDialogs;
  std::function<std::vector<DialogTemplate>()> levelDialogs;
};

OfferLot PassLot();     // the royal pass
OfferLot WinsLot();     // the winning streak, the victory chest, the two wheels and the piggy bank
OfferLot LaddersLot();  // the king's treasure, the star exchange and the daily challenge
OfferLot FlowersLot();  // the flower house, its pass, its shop and its tutorial

// Every lot, in the order their icons and pop-ups come.
std::vector<OfferLot> OfferLots();

}  // namespace larder
