/*
 * Turns the reward and goal strings of the rows into ResJson objects and numbers when first asked.
 * The parsed prizes sit behind shared pointers, so a copy of a row made after the first use shares
 * them, and a later change to the string is not picked up.
 */
#include "data/config/rows/reward_rows.h"

#include "data/config/tables/table_manager.h"
#include "framework/extensions/common_extensions.h"

namespace larder {

const ResJson& OnLineJson::GetPrize() const {
  if (!resJson_) resJson_ = std::make_shared<ResJson>(ResJson::GenResJson(prizes));
  return *resJson_;
}

const std::vector<ResJson>& SignJson::GetPrize() const {
  if (!resJsonList_) {
    resJsonList_ = std::make_shared<std::vector<ResJson>>();
    for (const auto piece : CommonExtensions::Split(prizes, "&")) resJsonList_->push_back(ResJson::GenResJson(piece));
  }
  return *resJsonList_;
}

std::string TaskJson::GetDataKey() const {
  return data.empty() ? "" : std::string(CommonExtensions::Split(data, "_")[0]);
}

int TaskJson::GetDataValue() const {
  // "win_5" gives 5; data without a "_" part gives 0.
  const auto parts = CommonExtensions::Split(data, "_");
  return parts.size() > 1 ? CommonExtensions::ToInt(parts[1]) : 0;
}

int TaskJson::GetTargetVal() const {
  // -1 marks a target that has not been read yet.
  if (targetvalue_ < 0) targetvalue_ = GetDataValue();
  return targetvalue_;
}

const ResJson& TaskJson::GetReward() const {
  if (!reward_) reward_ = std::make_shared<ResJson>(ResJson::GenResJson(reward));
  return *reward_;
}

}  // namespace larder
