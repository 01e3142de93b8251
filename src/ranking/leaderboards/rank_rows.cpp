/*
 * Builds the leaderboard rows as plain data, from a fetched entry, a simulated player or the local
 * profile. Each row's names pass through PlainName, which decodes UTF-8, filters and re-encodes
 * it, and each avatar through PictureName, which accepts or refuses it whole. Place indexes are
 * 0-based throughout and become 1-based only in the shown text.
 */
#include "ranking/leaderboards/rank_rows.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "ranking/leaderboards/user_info.h"

namespace larder::ranking {

namespace {

// Decodes one UTF-8 sequence at `i`; false (and one byte consumed) when it is not well formed.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n = 0;
  // The smallest value that needs a sequence of this length, used below to refuse overlong forms:
  // C0 80 decodes to 0, which is under 0x80.
  char32_t min = 0;
  if (c < 0x80) {
    cp = c;
    ++i;
    return true;
  }
  if ((c & 0xE0) == 0xC0) {
    n = 1, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3, cp = c & 0x07, min = 0x10000;
  } else {
    ++i;
    return false;
  }
  for (size_t k = 1; k <= n; ++k) {
    if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so a valid character right after it survives: E2 41 gives
      // one failure and then "A".
      ++i;
      return false;
    }
    // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six is 0xC0, and adding
    // 0x29 gives U+00E9.
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Besides overlong forms, this refuses values past the end of Unicode and the surrogate range,
  // which UTF-8 may not encode.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += n + 1;
  return true;
}

// Expects a valid code point, as NextCodePoint yields, and does not check it again. U+FFFD takes
// the three-byte branch and becomes EF BF BD.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Covers the C0 and C1 controls with DEL, the line and paragraph separators, the directional
// embeddings, overrides and isolates, and U+FEFF. Tab and newline fall under 0x20, so they are
// dropped and not replaced by a space.
bool BreaksALine(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

RankRowStyle RankRows::StyleFor(int index) {
  switch (index) {
    case 0:
      return RankRowStyle::S1;
    case 1:
      return RankRowStyle::S2;
    case 2:
      return RankRowStyle::S3;
    default:
      return RankRowStyle::S4;
  }
}

UIPlayerWorldRankSlot RankRows::UpdateUI(int rankIndx, const QvRankingInfo& rankingInfo, const LocalProfile& self) {
  UIPlayerWorldRankSlot row;
  row.userIndx = rankIndx;
  row.rankNum = std::to_string(rankIndx + 1);
  row.style = StyleFor(rankIndx);
  // The empty check matters: without it, a player with no device id would claim any entry whose
  // user_id is empty too.
  if (!self.deviceId.empty() && rankingInfo.user_id == self.deviceId) {
    row.userName = PlainName(self.name);
    row.userIcon = PictureName(self.avatar);
  } else if (auto profile = UserInfo::Parse(rankingInfo.extends_info)) {
    row.userName = PlainName(profile->name);
    row.userIcon = PictureName(profile->icon);
  } else {
    engine::Log::Warning("Leaderboard entry {} has no readable profile; shown without name or avatar", rankIndx + 1);
  }
  if (rankingInfo.scores.empty()) engine::Log::Warning("Leaderboard entry {} has no score; shown as 0", rankIndx + 1);
  // Only the first score counts, which matches CommitRanking sending exactly one.
  row.userScore = std::to_string(rankingInfo.scores.empty() ? 0 : rankingInfo.scores.front());
  return row;
}

UIPlayerWorldRankSlot RankRows::RandomUI(int rankIndx, std::string_view name, std::string_view avatar) {
  UIPlayerWorldRankSlot row;
  row.userIndx = rankIndx;
  row.rankNum = std::to_string(rankIndx + 1);
  row.userName = PlainName(name);
  row.userIcon = PictureName(avatar);
  row.userScore = "0";
  row.style = StyleFor(rankIndx);
  return row;
}

UIPlayerWorldRankSlot RankRows::UpdateMyUI(int rankIndx, const LocalProfile& self, bool isLevel, int currentLevelName,
                                           int totalStars) {
  UIPlayerWorldRankSlot row;
  row.userIndx = rankIndx;
  row.own = true;
  row.userName = PlainName(self.name);
  row.userIcon = PictureName(self.avatar);
  // Index 0 gives "1" and 99 gives "100"; kAbsent is 111, so a player missing from the list gets
  // "99+".
  row.rankNum = rankIndx <= 100 ? std::to_string(rankIndx + 1) : "99+";
  if (isLevel) {
    // A player now on level 8 shows 7, and the links' default level of 1 shows 0.
    row.userScore = std::to_string(currentLevelName - 1);
    row.SetupLevelRank();
  } else {
    row.userScore = std::to_string(totalStars);
    row.SetupStarRank();
  }
  row.style = StyleFor(rankIndx);
  return row;
}

std::string RankRows::PlainName(std::string_view text) {
  std::string out;
  size_t count = 0;
  // NextCodePoint moves i forward even on failure, so the loop ends on any input. Dropped
  // characters do not count towards the length limit.
  for (size_t i = 0; i < text.size() && count < kMaxNameLength;) {
    char32_t cp = 0;
    if (!NextCodePoint(text, i, cp)) cp = 0xFFFD;
    if (BreaksALine(cp)) continue;
    AppendUtf8(out, cp);
    ++count;
  }
  return out;
}

std::string RankRows::PictureName(std::string_view text) {
  // One character outside the set refuses the whole name, so "a/b" gives an empty string and not
  // "ab". The limit of 64 is in bytes, which equal characters here.
  const bool plain = !text.empty() && text.size() <= 64 && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  return plain ? std::string(text) : std::string();
}

}  // namespace larder::ranking
