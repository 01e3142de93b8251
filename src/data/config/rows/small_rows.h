// The small tables: pop-up priorities ("APUW"), keys ("key"), ranked players ("player"), elements ("ele"), and
// the id rows of the shop and pass tables that the id look-up enters until the shop and pass folders supply
// their own rows.
#pragma once

#include <string>

#include <boost/describe.hpp>

#include "data/config/tables/json_base.h"

namespace larder {

struct APUWJson {
  static constexpr JsonClassLink kTable{"APUW"};
  std::string id;  // the name of a main-scene pop-up task
  int pry = 0;     // its priority in the pop-up queue

  static Rows<APUWJson>* GetAPUWJsons();
  static APUWJson* GetAPUWJson(std::string_view id);
};
BOOST_DESCRIBE_STRUCT(APUWJson, (), (id, pry))

class KeyJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"key"};
  std::string na;
  std::string GetKeyPrefabName() const;
};
BOOST_DESCRIBE_STRUCT(KeyJson, (JsonBase), (na))

class PlayerJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"player"};
  std::string na;
};
BOOST_DESCRIBE_STRUCT(PlayerJson, (JsonBase), (na))

class EleJson : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"ele"};
  std::string na;
};
BOOST_DESCRIBE_STRUCT(EleJson, (JsonBase), (na))

// A shop row as the id look-up sees it: keyed "ShopJson" followed by its id.
class ShopIdRow : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"shop"};
  std::string GetID() const override { return "ShopJson" + id; }
};
BOOST_DESCRIBE_STRUCT(ShopIdRow, (JsonBase), ())

class PassIdRow : public JsonBase {
 public:
  static constexpr JsonClassLink kTable{"pass"};
};
BOOST_DESCRIBE_STRUCT(PassIdRow, (JsonBase), ())

}  // namespace larder
