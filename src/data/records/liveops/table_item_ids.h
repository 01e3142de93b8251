// Every item id that a table can put into a reward or task cell: the item packs' contents, the activities'
// reward lists and the speed race's pieces, and the wheels' prizes. The screens' sprite check walks it when the
// tables load, so no cell can show a blank picture.
#pragma once

#include <string>
#include <vector>

namespace larder {

class TableManager;

struct TableItemId {
  std::string table;
  std::string row;
  std::string id;
};

// The ids in table order; a table the manager does not serve or that does not parse adds nothing.
std::vector<TableItemId> TableItemIds(TableManager& m);

}  // namespace larder
