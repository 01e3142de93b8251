// The load-time check of the "activity" table beyond each row's own: the races' rows are there, their schedules
// can offer a start, and their rewards name item packs that exist.
#pragma once

#include <string>

#include "data/records/liveops/activity_json.h"

namespace larder {

class TableManager;

// "" when the table is sound, else the first problem naming the row.
std::string CheckActivityTable(const Rows<ActivityJson>& rows, TableManager& m);

}  // namespace larder
