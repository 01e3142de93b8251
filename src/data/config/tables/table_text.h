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

// The parsed form of one table: its rows in `array`. The managers' caches hold these.
template <class T>
struct JsonObjectArray {
  Rows<T> array;

  JsonObjectArray() = default;
  explicit JsonObjectArray(Rows<T> list) : array(std::move(list)) {}
  Rows<T>& ToList() { return array; }

  // Parses a table text (`table` names it in the error), or null with the error.
  static std::shared_ptr<JsonObjectArray> FromJson(std::string_view table, std::string_view text, std::string& error);
};

// The rows of any table text, parsed without caching: the wrapper's list, or null with the error.
template <class T>
std::shared_ptr<Rows<T>> ParserJsonObjectArray(std::string_view table, std::string_view text, std::string& error) {
  auto parsed = JsonObjectArray<T>::FromJson(table, text, error);
  if (!parsed) return nullptr;
  return std::shared_ptr<Rows<T>>(parsed, &parsed->array);
}

struct JsonExtensions {
  // The wrapper of a table text; only forwards to FromJson.
  template <class T>
  static std::shared_ptr<JsonObjectArray<T>> ToJsonArray(std::string_view table, std::string_view text,
                                                         std::string& error) {
    return JsonObjectArray<T>::FromJson(table, text, error);
  }
};

template <class T>
std::shared_ptr<JsonObjectArray<T>> JsonObjectArray<T>::FromJson(std::string_view table, std::string_view text,
                                                                 std::string& error) {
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
  auto parsed = std::make_shared<JsonObjectArray>();
  parsed->array.reserve(list.Size());
  for (size_t i = 0; i < list.Size(); ++i) {
    auto row = std::make_shared<T>();
    ReadError rowError;
    if (!ReadValue(list.At(i), *row, rowError)) {
      error = RowLabel(table, i, list.At(i)) + ": " + rowError.message;
      return nullptr;
    }
    parsed->array.push_back(std::move(row));
  }
  return parsed;
}

}  // namespace larder
