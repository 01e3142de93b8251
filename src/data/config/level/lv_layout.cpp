/*
 * Measures and checks a shelf layout from its text rows. The shelf counts, the width and the
 * checks read rows through Cells, which strips the conveyor mark, so a mark is never taken for a
 * shelf; drop-down layouts are computed from `drop` alone.
 */
#include "data/config/level/lv_layout.h"

#include <algorithm>

#include <fmt/format.h>

namespace larder {

bool LvLayout::IsConveyorRow(size_t r) const {
  return r < rows.size() && !rows[r].empty() && (rows[r][0] == '>' || rows[r][0] == '<');
}

// The view points into `rows` and is valid only while they are unchanged.
std::string_view LvLayout::Cells(size_t r) const {
  if (r >= rows.size()) return {};
  std::string_view line = rows[r];
  return IsConveyorRow(r) ? line.substr(1) : line;
}

// Rows may differ in length; the widest counts, so ">NNN" is 3.
int LvLayout::Columns() const {
  if (IsDropDown()) return 3;
  size_t widest = 0;
  for (size_t r = 0; r < rows.size(); ++r) widest = std::max(widest, Cells(r).size());
  return static_cast<int>(widest);
}

// A drop of 4 gives 12.
int LvLayout::ShelfCount() const {
  if (IsDropDown()) return 3 * drop;
  int n = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (char c : Cells(r)) n += c == 'N' || c == 'S' ? 1 : 0;
  }
  return n;
}

int LvLayout::SingleCount() const {
  int n = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (char c : Cells(r)) n += c == 'S' ? 1 : 0;
  }
  return n;
}

std::string LvLayout::Check() const {
  if (IsDropDown()) {
    if (!rows.empty()) return fmt::format("layout {}: a drop-down layout has no shelf rows", id);
    return "";
  }
  if (rows.empty()) return fmt::format("layout {}: no shelves", id);
  for (size_t r = 0; r < rows.size(); ++r) {
    // A row holding just the conveyor mark also fails here.
    if (Cells(r).empty()) return fmt::format("layout {}: row {} is empty", id, r);
    for (char c : Cells(r)) {
      if (c != 'N' && c != 'S' && c != '.') return fmt::format("layout {}: row {} holds '{}'", id, r, c);
    }
    // On a conveyor even a gap is refused.
    if (IsConveyorRow(r) && Cells(r).find_first_not_of('N') != std::string_view::npos) {
      return fmt::format("layout {}: conveyor row {} carries only normal shelves", id, r);
    }
  }
  return "";
}

}  // namespace larder
