/*
 * Parse looks up the same three keys that ToJson writes, so the two must change together: a key
 * renamed on one side reads back as its default, with no error.
 */
#include "ranking/leaderboards/user_info.h"

#include <nlohmann/json.hpp>

namespace larder::ranking {

std::string UserInfo::ToJson() const {
  // Keeps the order of insertion; plain nlohmann::json would sort the keys and put icon before
  // name.
  nlohmann::ordered_json json;
  json["name"] = name;
  json["icon"] = icon;
  json["val"] = val;
  // Invalid UTF-8 in a name is replaced rather than refused: the submission still goes out.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<UserInfo> UserInfo::Parse(std::string_view text) {
  // The false turns exceptions off: malformed text gives a discarded value, tested next.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  UserInfo info;
  if (auto it = json.find("name"); it != json.end() && it->is_string()) info.name = it->get<std::string>();
  if (auto it = json.find("icon"); it != json.end() && it->is_string()) info.icon = it->get<std::string>();
  // Takes integers only: 12 is read, while 12.5 or "12" leaves val at 0.
  if (auto it = json.find("val"); it != json.end() && it->is_number_integer()) info.val = it->get<int>();
  return info;
}

}  // namespace larder::ranking
