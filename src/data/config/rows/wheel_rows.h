// The rows of the repeating reward tracks: the collection challenge ("collection"), the star wheel ("star") and
// the victory chest ("victory"), one row per step ordered by `wheel`. Their records find the current row by
// `wheel` and advance it.
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "data/config/rows/tol.h"
#include "data/config/tables/json_base.h"

namespace larder {

struct CollectionJson {
  static constexpr JsonClassLink kTable{"collection"};
  int wheel = 0;
  int lv = 0;
  int mu = 0;  // items collected to reach the step
  std::vector<Tol> tol;

  bool RecEnable(int collected) const { return collected >= mu; }
  const Tol* GetTol() const { return tol.empty() ? nullptr : &tol.front(); }
  // The key under which the collection record keeps the step as taken.
  std::string GetId() const { return std::to_string(wheel); }
  // Whether the collection record holds the step as taken in this round; MarkTake marks it so and reports the
  // goal as reached.
  bool IsFinish() const;
  void MarkTake() const;
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(CollectionJson, (), (wheel, lv, mu, tol))

struct StarJson {
  static constexpr JsonClassLink kTable{"star"};
  int wheel = 0;
  int mu = 0;  // stars to reach the step
  std::vector<Tol> tol;

  // The spendable stars over `mu` (may exceed 1).
  float GetProgress() const;
  std::string GetProgressStr() const;
  bool RecEnable() const;
  // Pays `mu` stars, grants the rewards with the star-collection source and moves the star record on.
  void RecPrize() const;
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(StarJson, (), (wheel, mu, tol))

struct VictoryJson {
  static constexpr JsonClassLink kTable{"victory"};
  int wheel = 0;
  int mu = 0;  // wins to reach the step
  std::vector<Tol> tol;

  bool RecEnable(int victoryCount) const { return victoryCount >= mu; }
  const Tol* GetTol() const { return tol.empty() ? nullptr : &tol.front(); }
  void RecPrize() const {}
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(VictoryJson, (), (wheel, mu, tol))

// The combo table "batter", read as BatterJson by the main manager and as ComboJson by the level one.
struct BatterJson {
  static constexpr JsonClassLink kTable{"batter"};
  int wheel = 0;  // the combo count at which the row applies
  int add = 0;    // stars added for a clear at this combo
  int time = 0;   // seconds the combo stays alive
  std::string Check() const;
};
BOOST_DESCRIBE_STRUCT(BatterJson, (), (wheel, add, time))

struct ComboJson : BatterJson {};
BOOST_DESCRIBE_STRUCT(ComboJson, (BatterJson), ())

// "" when a wheel table numbers its steps 1, 2, 3 ... in row order.
template <class Row>
std::string CheckWheelSteps(const std::vector<std::shared_ptr<Row>>& rows) {
  if (rows.empty()) return "it needs a first step";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->wheel != static_cast<int>(i) + 1) {
      return "row " + std::to_string(i + 1) + " has wheel " + std::to_string(rows[i]->wheel) + ", expected " +
             std::to_string(i + 1);
    }
  }
  return "";
}

}  // namespace larder
