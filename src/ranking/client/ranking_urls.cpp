/*
 * Pairs each service action with its relative path and builds the two base addresses those paths
 * are appended to by plain concatenation.
 */
#include "ranking/client/ranking_urls.h"

namespace larder::ranking {

std::string_view ActionPath(RankingAction action) {
  switch (action) {
    case RankingAction::CommitActivityScore:
      return "v2/a/commit";
    case RankingAction::FetchActivityRoom:
      return "v2/a/fetchRoom";
    case RankingAction::FetchTopHistory:
      return "v2/a/fetchTopHistory";
    case RankingAction::JoinActivity:
      return "v2/a/join";
    case RankingAction::FetchActivity:
      return "v2/a/fetch";
    case RankingAction::FetchRanking:
      return "v1/r/fetch";
    case RankingAction::CommitRankingScore:
      return "v1/r/commit";
  }
  return "";
}

RankingUrls RankingUrls::ForService(std::string_view base) {
  std::string root(base);
  // "host" becomes "host/" and "host/" is kept, while an empty base stays empty instead of turning
  // into a lone slash.
  if (!root.empty() && root.back() != '/') root += '/';
  RankingUrls urls;
  urls.ranking = root;
  urls.activity = root;
  return urls;
}

}  // namespace larder::ranking
