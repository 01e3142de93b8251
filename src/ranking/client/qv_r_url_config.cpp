#include "ranking/client/qv_r_url_config.h"

namespace larder::ranking {

std::string_view ActionPath(TAction action) {
  switch (action) {
    case TAction::COMMIT_ACTIVITY_SCORE:
      return "v2/a/commit";
    case TAction::FETCH_ACTIVITY_ROOM:
      return "v2/a/fetchRoom";
    case TAction::FETCH_TOP_HISTORY:
      return "v2/a/fetchTopHistory";
    case TAction::JOIN_ACTIVITY:
      return "v2/a/join";
    case TAction::FETCH_ACTIVITY:
      return "v2/a/fetch";
    case TAction::FETCH_RANKING:
      return "v1/r/fetch";
    case TAction::COMMIT_RANKING_SCORE:
      return "v1/r/commit";
  }
  return "";
}

QvRURLConfig QvRURLConfig::ForService(std::string_view base) {
  std::string root(base);
  if (!root.empty() && root.back() != '/') root += '/';
  QvRURLConfig urls;
  urls.ranking = root;
  urls.activity = root;
  return urls;
}

}  // namespace larder::ranking
