// The rows of the leaderboard dialog, worked out without a screen: what each row shows (place, name, avatar,
// score), its style by place and whether it is the player's own. Names and avatar names from the service are
// other players' text: they come out as one short line of plain text and a plain picture name, or empty.
#pragma once

#include <string>
#include <string_view>

#include "ranking/client/ranking_results.h"

namespace larder::ranking {

// S1 to S3 are the podium places, S4 every other; the own-row highlight (S5) is the row's `own` flag.
enum class RankRowStyle { S1, S2, S3, S4 };

struct UIPlayerWorldRankSlot {
  static constexpr int kAbsent = 111;  // the own index when the player is not in the list

  int userIndx = 0;  // 0-based place, or kAbsent
  std::string rankNum;
  // Plain text: the view shows it with rich text off.
  std::string userName;
  // A picture of the avatar set by name; empty shows no picture.
  std::string userIcon;
  std::string userScore;
  RankRowStyle style = RankRowStyle::S4;
  bool own = false;
  bool levelList = true;  // shows the level mark, else the star mark

  int GetRankIndx() const { return userIndx; }
  // The mark beside the score: the level flag of the level list, or the star of the star list.
  void SetupLevelRank() { levelList = true; }
  void SetupStarRank() { levelList = false; }
  bool operator==(const UIPlayerWorldRankSlot&) const = default;
};

// The local player's profile as the rows show it.
struct LocalProfile {
  std::string deviceId;
  std::string name;
  std::string avatar;
};

class RankRows {
 public:
  static constexpr size_t kMaxNameLength = 24;  // code points

  static RankRowStyle StyleFor(int index);
  // One entry of the fetched list at `index`. The player's own entry shows the local profile. The caller sets
  // the row up for its list.
  static UIPlayerWorldRankSlot UpdateUI(int rankIndx, const QvRankingInfo& rankingInfo, const LocalProfile& self);
  // A debug filler row with a simulated player and score 0, set up by the caller the same way.
  static UIPlayerWorldRankSlot RandomUI(int rankIndx, std::string_view name, std::string_view avatar);
  // The pinned own row: place, or "99+" past 100; the score is the level the player has reached (the current
  // level less one) or the star total.
  static UIPlayerWorldRankSlot UpdateMyUI(int rankIndx, const LocalProfile& self, bool isLevel, int currentLevelName,
                                          int totalStars);

  // Text from the service made one short line: control characters, line and paragraph breaks and direction
  // overrides go, invalid UTF-8 becomes U+FFFD, and it is cut at kMaxNameLength code points.
  static std::string PlainName(std::string_view text);
  // A picture name is letters, digits, '_' and '-' only; anything else names no picture.
  static std::string PictureName(std::string_view text);
};

}  // namespace larder::ranking
