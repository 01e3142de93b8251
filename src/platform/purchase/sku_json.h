// SKUJson is one row of the store's product list, the "SKU" table that the purchase bridge announces to the
// store at start. A plain row: it has no global id.
#pragma once

#include <string>

#include <boost/describe.hpp>

namespace larder {

struct SKUJson {
  std::string id;  // a store product id
};
BOOST_DESCRIBE_STRUCT(SKUJson, (), (id))

}  // namespace larder
