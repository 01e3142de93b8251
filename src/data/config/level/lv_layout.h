// LvLayout is one shelf layout of the "LvLayout" table: the picture of a board from which every level that names
// it (its LvGrid row's `loc`) is built. Rows of shelf cells, top first: 'N' a normal shelf, 'S' a Single
// dispenser, '.' nothing; a row that begins with '>' or '<' is a conveyor running that way. A drop-down layout
// is a stack of crates three wide instead, `drop` rows of them, the first row in front.
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "data/config/tables/json_base.h"

namespace larder {

struct LvLayout {
  static constexpr JsonClassLink kTable{"LvLayout"};
  int id = 0;
  std::vector<std::string> rows;
  int drop = 0;

  bool IsDropDown() const { return drop > 0; }
  bool IsConveyorRow(size_t r) const;
  // Shelf cells of a row, the conveyor mark left out.
  std::string_view Cells(size_t r) const;
  int Columns() const;
  int ShelfCount() const;
  int SingleCount() const;
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(LvLayout, (), (id, rows, drop))

}  // namespace larder
