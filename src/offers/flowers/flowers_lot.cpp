#include "data/records/offers/flowers/flower_pass_record.h"
#include "data/records/record_mgr.h"
#include "offers/flowers/flower_dialogs.h"
#include "offers/flowers/flower_house.h"
#include "offers/flowers/flower_pass_events.h"
#include "offers/flowers/flower_shop_json.h"
#include "offers/offer_lot.h"
#include "platform/purchase/pay_logic.h"

namespace larder {

namespace {

// Purchases that complete without a request of this run (the game was quit during payment) still grant: the
// gold track through its record, which grants it once, and each shop pack.
void RegisterFlowerGrants() {
  PayLogic* pay = PayLogic::Ins();
  if (!pay) return;
  pay->RegisterGrant(FlowerPassRecord::GetSKU(), [] {
    if (RecordMgr::Ins()) FlowerPassRecord::Load().BuyGold();
  });
  FlowerShopJson::RegisterStoreGrants();
}

}  // namespace

OfferLot FlowersLot() {
  return {
      .connect = [](engine::World&) { RegisterFlowerGrants(); },
      .addToHome =
          [](engine::Node& homeRoot) {
            RegisterFlowerGrants();
            AddFlowerHouseToHome(homeRoot);
          },
      .addLevelEvents =
          [](engine::Node& globalEvents) {
            globalEvents.AddChild("FlowerPassEventAdapter").Add<FlowerPassEventAdapter>();
          },
      .homeDialogs =
          [] {
            std::vector<DialogTemplate> list = FlowerHouseDialogs();
            for (DialogTemplate& t : FlowerScreenDialogs()) list.push_back(std::move(t));
            return list;
          },
      .levelDialogs = {},
  };
}

}  // namespace larder
