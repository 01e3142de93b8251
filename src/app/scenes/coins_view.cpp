/*
 * Writes the cash count into the pill's text at start and again after each resource update,
 * whichever resource changed.
 */
#include "app/scenes/coins_view.h"

#include "data/records/record_mgr.h"

namespace larder {

void CoinsView::OnStart() {
  Show();
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->resRecords || !records->resRecords->GetOnResUpdateEvent()) return;
  // The listener checks this reference, so an update after the view is gone does nothing.
  engine::Ref<CoinsView> self(this);
  records->resRecords->GetOnResUpdateEvent()->AddListener(&Host(), [self](const std::string&) {
    if (self) self->Show();
  });
}

void CoinsView::Show() {
  RecordMgr* records = RecordMgr::Ins();
  if (amount) amount->SetText(records && records->resRecords ? records->resRecords->GetCashNum() : 0);
}

}  // namespace larder
