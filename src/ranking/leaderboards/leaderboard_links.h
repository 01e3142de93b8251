// What the world leaderboards read of the rest of the game: the player's name and avatar, the current level, the
// star total, the profile-change event, debug mode, the random rival names and the "ranking_list" analytics
// event. app/ fills these from the records, the platform bridge and the rival names; each one left unset answers
// as an absent manager would (the defaults below), so the leaderboards work, plainly, on their own. Per World.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/component.h"
#include "engine/world.h"

namespace larder::ranking {

struct LeaderboardLinks {
  static constexpr std::string_view kDefaultName = "Player";
  static constexpr std::string_view kDefaultAvatar = "UserAvatar";

  // The stored display name or avatar picture name, else the default given.
  std::function<std::string(const std::string& defName)> userName;
  std::function<std::string(const std::string& defName)> userAvatarName;
  // The level number the player sees on the level button, which goes on past the last table row.
  std::function<int()> currentLevelName;
  std::function<int()> totalStars;
  std::function<bool()> isDebug;
  // A simulated player for the debug filler rows: a name and an avatar picture name.
  std::function<std::pair<std::string, std::string>()> randomUser;
  // Registers `action` on the profile-update event under `owner`; dropped when the owner goes.
  std::function<void(const engine::Component& owner, std::function<void()> action)> onProfileChanged;
  // The analytics event "ranking_list".
  std::function<void(std::string_view listType, int rank)> rankingListShown;

  static LeaderboardLinks& Of(engine::World& world);

  std::string UserName() const { return userName ? userName(std::string(kDefaultName)) : std::string(kDefaultName); }
  std::string UserAvatarName() const {
    return userAvatarName ? userAvatarName(std::string(kDefaultAvatar)) : std::string(kDefaultAvatar);
  }
  int CurrentLevelName() const { return currentLevelName ? currentLevelName() : 1; }
  int TotalStars() const { return totalStars ? totalStars() : 0; }
  bool IsDebug() const { return isDebug && isDebug(); }
};

}  // namespace larder::ranking
