// The load-time checks of the offers' content: the pass tiers, the flower pass and shop tables, and the activity
// rows of king's treasure ("8"), star exchange ("9"), the piggy bank ("12"), the daily challenge ("15") and the
// flower house ("17"). Registered with the other table checks; a problem stops the start naming table and row.
#pragma once

namespace larder {

void AddOfferTableChecks();

}  // namespace larder
