// JsonBase is the base of the configuration rows that the id look-up can find: one id, unique across those
// tables. The other row types are plain described structs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace larder {

class JsonBase {
 public:
  virtual ~JsonBase() = default;
  std::string id;
  virtual std::string GetID() const { return id; }
};

BOOST_DESCRIBE_STRUCT(JsonBase, (), (id))

// The table a row type reads, attached to the row type as `static constexpr JsonClassLink kTable{"name"}`: the
// name of the table's file, compared exactly. It reads as that name wherever a table name is asked for.
struct JsonClassLink {
  std::string_view jsonName;
  constexpr operator std::string_view() const { return jsonName; }
};

// A plain row of a table that no id look-up reaches: such row types are described structs and need no base, so
// nothing derives from this.
struct JsonClass {};

// The rows of one table, shared by every caller for the life of the process: a row changed by one caller is
// changed for all, and rows never move.
template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

}  // namespace larder
