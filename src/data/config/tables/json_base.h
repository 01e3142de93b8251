// JsonBase is the base of the configuration rows that the id look-up can find: one id, unique across those
// tables. The other row types are plain described structs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace data {

class JsonBase {
 public:
  virtual ~JsonBase() = default;
  std::string id;
  virtual std::string GetID() const { return id; }
};

BOOST_DESCRIBE_STRUCT(JsonBase, (), (id))

// The rows of one table, shared by every caller for the life of the process: a row changed by one caller is
// changed for all, and rows never move.
template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

}  // namespace data
