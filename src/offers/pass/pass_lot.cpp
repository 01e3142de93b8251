#include "data/records/offers/pass/pass_records.h"
#include "offers/offer_lot.h"
#include "offers/pass/pass_dialog.h"
#include "offers/pass/pass_entry.h"
#include "ui/ports.h"

namespace larder {

OfferLot PassLot() {
  OfferLot lot;
  lot.connect = [](engine::World& world) {
    // The reward pop-up tells, after a claim, when the running period no longer takes keys.
    UiPorts::Of(world).passKeyEnd = []() -> std::optional<engine::LocalTime> {
      PassRecords* record = PassRecord();
      if (!record || !record->GetTimeClip()) return std::nullopt;
      return record->GetEndDateTime();
    };
  };
  lot.addToHome = AddPassToHome;
  lot.homeDialogs = PassDialogTemplates;
  lot.levelDialogs = PassLevelTemplates;
  return lot;
}

}  // namespace larder
