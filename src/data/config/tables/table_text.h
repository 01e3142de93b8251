// Turns the text of a table (a JSON list of rows, or an object whose "array" holds that list) into rows of T,
// each made by T's constructor and filled through T's field list. A row of the wrong form fails the whole table
// with a message naming the table and the row.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/config/tables/json_base.h"
#include "data/serial/fields.h"

namespace larder {

// The list of rows in a parsed table text, or an error.
bool TableRowsOf(const JsonDocument& doc, JsonView& rows, std::string& error);
std::string RowLabel(std::string_view table, size_t index, JsonView row);

template <class T>
std::shared_ptr<Rows<T>> ParseTable(std::string_view table, std::string_view text, std::string& error) {
  JsonDocument doc;
  std::string parseError;
  if (!doc.Parse(text, parseError, {.maxBytes = size_t{64} * 1024 * 1024, .maxDepth = 32})) {
    error = "table " + std::string(table) + " " + parseError;
    return nullptr;
  }
  JsonView list;
  if (!TableRowsOf(doc, list, parseError)) {
    error = "table " + std::string(table) + " " + parseError;
    return nullptr;
  }
  auto rows = std::make_shared<Rows<T>>();
  rows->reserve(list.Size());
  for (size_t i = 0; i < list.Size(); ++i) {
    auto row = std::make_shared<T>();
    ReadError rowError;
    if (!ReadValue(list.At(i), *row, rowError)) {
      error = RowLabel(table, i, list.At(i)) + ": " + rowError.message;
      return nullptr;
    }
    rows->push_back(std::move(row));
  }
  return rows;
}

}  // namespace larder
