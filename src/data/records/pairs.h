// Plain persisted pairs kept inside records: an item count, an id with a level, an id with a received mark.
#pragma once

#include <boost/describe.hpp>

#include "data/serial/text.h"

namespace data {

struct IdNum {
  Text id;
  int num = 0;
};
BOOST_DESCRIBE_STRUCT(IdNum, (), (id, num))

struct IdLv {
  Text id;
  int lv = 0;
};
BOOST_DESCRIBE_STRUCT(IdLv, (), (id, lv))

struct IdRec {
  Text id;
  int rec = 0;
};
BOOST_DESCRIBE_STRUCT(IdRec, (), (id, rec))

}  // namespace data
