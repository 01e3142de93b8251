// The checks of the tables this layer reads, added once to TableChecks: every row of the right form, the ids
// the game reads by name present, wheels numbered from 1, boxes without cycles, decoration links that resolve,
// and ids unique across the id-addressed tables.
#pragma once

namespace data {

void AddDataTableChecks();

}  // namespace data
