#include "data/config/tables/table_text.h"

namespace data {

bool TableRowsOf(const JsonDocument& doc, JsonView& rows, std::string& error) {
  const JsonView root = doc.Root();
  if (root.IsArray()) {
    rows = root;
    return true;
  }
  if (root.IsObject()) {
    if (auto array = root.Find("array"); array && array->IsArray()) {
      rows = *array;
      return true;
    }
  }
  error = "is neither a list of rows nor an object with an \"array\" list";
  return false;
}

std::string RowLabel(std::string_view table, size_t index, JsonView row) {
  std::string label = "table " + std::string(table) + ", row " + std::to_string(index + 1);
  for (const char* key : {"id", "lv", "wheel"}) {
    if (auto value = row.Find(key)) {
      if (value->IsString()) return label + " (" + std::string(value->String()) + ")";
      if (auto n = value->Integer()) return label + " (" + key + " " + std::to_string(*n) + ")";
    }
  }
  return label;
}

}  // namespace data
