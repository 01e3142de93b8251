// Rows whose rewards are resource strings: the online-time rewards ("online"), the sign-in days ("signin") and
// the tasks ("task"). Each parses its strings once, on first use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "data/config/res/res_json.h"
#include "data/config/tables/json_base.h"

namespace larder {

struct OnLineJson {
  static constexpr JsonClassLink kTable{"online"};
  std::string id;
  std::string na;
  int time = 0;  // seconds of online play needed
  std::string prizes;

  const ResJson& GetPrize() const;

 private:
  mutable std::shared_ptr<ResJson> resJson_;
};
BOOST_DESCRIBE_STRUCT(OnLineJson, (), (id, na, time, prizes))

struct SignJson {
  static constexpr JsonClassLink kTable{"signin"};
  std::string id;
  std::string prizes;  // resource strings joined by "&"

  const std::vector<ResJson>& GetPrize() const;

 private:
  mutable std::shared_ptr<std::vector<ResJson>> resJsonList_;
};
BOOST_DESCRIBE_STRUCT(SignJson, (), (id, prizes))

struct TaskJson {
  static constexpr JsonClassLink kTable{"task"};
  std::string id;
  std::string na;
  std::string des;
  int order = 0;
  int ttp = 0;
  std::string data;  // key and value joined by "_"
  std::string tv;
  std::string reward;

  std::string GetDataKey() const;
  int GetDataValue() const;
  int GetTargetVal() const;
  const ResJson& GetReward() const;
  int GetCurVal() const { return 0; }
  int GetCarNumByQuailty(int) const { return 0; }

 private:
  mutable std::shared_ptr<ResJson> reward_;
  mutable int targetvalue_ = -1;
};
BOOST_DESCRIBE_STRUCT(TaskJson, (), (id, na, des, order, ttp, data, tv, reward))

}  // namespace larder
