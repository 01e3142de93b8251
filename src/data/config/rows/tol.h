// Tol is one reward or cost entry of the tables: an item id with an amount, or with seconds of unlimited use.
#pragma once

#include <string>

#include <boost/describe.hpp>

namespace data {

struct Tol {
  std::string id;
  int sm = 0;
  int time = 0;

  bool IsTime() const { return time > 0; }
  bool IsNumber() const { return sm > 0; }
  // The duration time * mul as compact text: 1d, 1d1h, 2h, 1h1m, 1m, 1m1s or 00:45.
  std::string GetTimeStr(float mul = 1) const;
  // The display key of the reward icon, "" for ids without one; timed forms carry the "unlimited" prefix.
  std::string GetPrizeKey() const;
  // "" when the entry is well formed.
  std::string Check() const;
};

BOOST_DESCRIBE_STRUCT(Tol, (), (id, sm, time))

}  // namespace data
