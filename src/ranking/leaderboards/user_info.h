// The small profile a player's leaderboard entry carries as compact JSON in its extends_info: display name,
// avatar picture name and the submitted value. Written by the game, read back from whatever the service returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace larder::ranking {

struct UserInfo {
  std::string name;
  std::string icon;
  int val = 0;

  // {"name":"…","icon":"…","val":N}, members in this order, no blanks.
  std::string ToJson() const;
  // Empty when the text is not a JSON object; a member that is missing or of another type reads as its default.
  static std::optional<UserInfo> Parse(std::string_view text);
};

}  // namespace larder::ranking
