#include "data/config/rows/reward_rows.h"

#include "data/key_val.h"
#include "data/text_numbers.h"

namespace data {

const ResJson& OnLineJson::GetPrize() const {
  if (!resJson_) resJson_ = std::make_shared<ResJson>(ResJson::GenResJson(prizes));
  return *resJson_;
}

const std::vector<ResJson>& SignJson::GetPrize() const {
  if (!resJsonList_) {
    resJsonList_ = std::make_shared<std::vector<ResJson>>();
    for (const auto piece : Split(prizes, '&')) resJsonList_->push_back(ResJson::GenResJson(piece));
  }
  return *resJsonList_;
}

std::string TaskJson::GetDataKey() const { return data.empty() ? "" : std::string(Split(data, '_')[0]); }

int TaskJson::GetDataValue() const {
  const auto parts = Split(data, '_');
  return parts.size() > 1 ? ToInt(parts[1]) : 0;
}

int TaskJson::GetTargetVal() const {
  if (targetvalue_ < 0) targetvalue_ = GetDataValue();
  return targetvalue_;
}

const ResJson& TaskJson::GetReward() const {
  if (!reward_) reward_ = std::make_shared<ResJson>(ResJson::GenResJson(reward));
  return *reward_;
}

}  // namespace data
