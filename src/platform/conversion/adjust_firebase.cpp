/*
 * Claims the instance, then loads both conversion records and updates their start dates as it is
 * created.
 */
#include "platform/conversion/adjust_firebase.h"

namespace larder {

void AdjustFirebase::OnCreate() {
  ClaimIns(*this, SingletonRule::LastWins);
  adjustRecords = LoadRecord<AdjustRecords1128>();
  firebaseRecords = LoadRecord<FirebaseRecords1128>();
  adjustRecords->UpdateStartDate();
  firebaseRecords->UpdateStartDate();
}

}  // namespace larder
